#pragma once
// The bridge between TPicture and Qt's QImage, for drawing: both directions copy the pixels.
// A TPicture becomes a QImage::Format_RGBA8888 (straight alpha); a QImage of any format is
// converted to RGBA and keeps RGB or RGBA as its colour type by whether it has alpha.

#include <QImage>

#include "UPicture.h"

namespace dorvessa {

QImage PictureToImage(const TPicture& picture);
TPicture PictureFromImage(const QImage& image);

}  // namespace dorvessa
