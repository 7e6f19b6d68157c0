/*
 * Builds preview images from pictures already written, looking them up by name. It produces sample
 * dialogs composed as they appear on screen, the firework frames in a grid, three frames of each
 * icon strip, and two views of the table background. Each preview is returned as an RCDATA
 * picture. A preview is skipped when a picture it needs is absent, though a dialog preview is
 * still made without its icon.
 */
#include "UGraphPreviews.h"

#include <map>
#include <string>

#include "UGraphContents.h"
#include "UGraphKit.h"

namespace dorvessa::graph {

using namespace dorvessa::pictures;

std::vector<TWrittenPicture> ComposeGraphPreviews(const std::vector<TWrittenPicture>& written) {
  std::map<std::string, const QImage*> byName;
  // Only each picture's first frame is indexed, so every written picture needs at least one frame.
  // A later picture with the same name replaces an earlier entry. The stored pointers point into
  // written.
  for (const TWrittenPicture& picture : written) byName[picture.FName] = &picture.FFrames.front();
  const auto find = [&](const std::string& name) -> const QImage* {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  };
  std::vector<TWrittenPicture> previews;
  // Dialogs as they show themselves: background, caption centred at the top, icon at the left.
  for (const char* name : {"Opt", "Count", "Speed"}) {
    for (const char* suffix : {"Eng", "Chi"}) {
      const QImage* back = find(std::string("GForm") + name);
      const QImage* caption = find(std::string("GForm") + name + suffix);
      const QImage* icon =
          find(std::string("GIcon48") + (name == std::string("Count") ? "COunt" : name));
      if (back == nullptr || caption == nullptr) continue;
      QImage image = back->copy();
      QPainter p(&image);
      // The caption is centred horizontally 10 px from the top, and the icon strip's first 48x48
      // frame goes at (16, 18). This matches the layout the dialogs expect.
      p.drawImage((image.width() - caption->width()) / 2, 10, *caption);
      if (icon != nullptr) p.drawImage(QPoint(16, 18), *icon, QRect(0, 0, IconSize, IconSize));
      p.end();
      previews.push_back({std::string("preview dialog ") + name + suffix, "RCDATA", {image}});
    }
  }
  if (const QImage* touch = find("GTouch")) {
    // The 30 frames go into 10 columns by 3 rows: frame i goes to column i % 10, row i / 10. For
    // example, frame 23 is placed at (300, 200).
    QImage image(TouchSize * 10, TouchSize * 3, QImage::Format_RGB32);
    QPainter p(&image);
    Velvet(p, QRectF(image.rect()), 1);
    for (int i = 0; i < TouchFrames; ++i)
      p.drawImage(QPoint((i % 10) * TouchSize, (i / 10) * TouchSize), *touch,
                  QRect(i * TouchSize, 0, TouchSize, TouchSize));
    p.end();
    previews.push_back({"preview GTouch frames", "RCDATA", {image}});
  }
  {
    const auto strips = IconStrips();
    // Each row holds two strips, each in five 96 px slots, and rows are 96 high. With 12 strips
    // the image is 960x576. Each strip uses three 80 px cells of its 480.
    QImage image(IconSize * 2 * 5, IconSize * 2 * static_cast<int>(strips.size() / 2),
                 QImage::Format_RGB32);
    QPainter p(&image);
    Prepare(p);
    Velvet(p, QRectF(image.rect()), 2, 0);
    for (std::size_t k = 0; k < strips.size(); ++k) {
      const QImage* strip = find(std::string("GIcon48") + strips[k].FName);
      if (strip == nullptr) continue;
      const int column = static_cast<int>(k % 2) * 5 * IconSize, row = static_cast<int>(k / 2);
      // Frames 0, 7 and 14 at 80x80.
      int cell = 0;
      for (int frame : {0, 7, 14})
        p.drawImage(QRect(column + 80 * cell++, row * 96, 80, 80), *strip,
                    QRect(frame * IconSize, 0, IconSize, IconSize));
    }
    p.end();
    previews.push_back({"preview icons x2", "RCDATA", {image}});
  }
  if (const QImage* table = find("BGLilu")) {
    // The crop shows the table at its real pixel size. The second view squeezes the whole table
    // into 760x500, ignoring the aspect ratio.
    previews.push_back({"preview BGLilu corner 1:1", "RCDATA", {table->copy(0, 0, 900, 560)}});
    previews.push_back(
        {"preview BGLilu in the small window",
         "RCDATA",
         {table->scaled(760, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)}});
  }
  return previews;
}

}  // namespace dorvessa::graph
