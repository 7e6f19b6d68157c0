/*
 * Copies pixels between TPicture and QImage in both directions, row by row. Both bridges start
 * from an empty result for an empty or null source. PictureFromImage first converts any QImage
 * format to RGBA8888.
 */
#include "UPictureQt.h"

#include <cstring>

namespace dorvessa {

QImage PictureToImage(const TPicture& picture) {
  if (picture.Empty()) return {};
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGBA8888);
  const auto rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
  // Each row is copied separately through scanLine, so the copy follows QImage's own row layout.
  for (int y = 0; y < picture.Height(); ++y)
    std::memcpy(image.scanLine(y), picture.Row(y), rowBytes);
  return image;
}

TPicture PictureFromImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  // The colour type comes from the source image's alpha channel, checked before conversion; every
  // result pixel is still four bytes.
  TPicture picture(rgba.width(), rgba.height(), TRgba{},
                   image.hasAlphaChannel() ? TColourType::RGBA : TColourType::RGB);
  const auto rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
  for (int y = 0; y < picture.Height(); ++y)
    std::memcpy(picture.Row(y), rgba.constScanLine(y), rowBytes);
  return picture;
}

}  // namespace dorvessa
