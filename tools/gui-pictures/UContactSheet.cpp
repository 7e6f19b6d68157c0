/*
 * Lays the drawn pictures out as tiles on fixed 1400x1000 checkered pages and saves each page as a
 * numbered sheet PNG in the folder. Tile turns a picture's frames into one strip.
 * WriteContactSheets places tiles left to right, wraps to a new row when the width runs out, and
 * starts a new page when the height does. The flush lambda saves the current page and resets the
 * shared page, position and row height. It runs once more after the loop so the last page is
 * written.
 */
#include "UContactSheet.h"

#include <algorithm>
#include <string>

#include <QPainter>

#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

constexpr int PageWidth = 1400;
constexpr int PageHeight = 1000;
constexpr int Gap = 8;
constexpr int LabelHeight = 14;
constexpr std::size_t MaxFrames = 8;

QImage NewPage() {
  QImage page(PageWidth, PageHeight, QImage::Format_RGB32);
  QPainter p(&page);
  // Squares alternate between two greys every 8 pixels, so transparent areas of a tile show as a
  // checkerboard.
  for (int y = 0; y < PageHeight; y += 8)
    for (int x = 0; x < PageWidth; x += 8)
      p.fillRect(x, y, 8, 8,
                 ((x + y) / 8) % 2 == 0 ? QColor(0x9A, 0x9A, 0x9A) : QColor(0xB8, 0xB8, 0xB8));
  return page;
}

// The tile of one picture: its frames (shrunk when very large) side by side.
QImage Tile(const TWrittenPicture& picture) {
  std::vector<QImage> frames;
  // Frames are sampled evenly. For example, 20 frames give step 2, and frames 0, 2, … 14 are taken
  // before the 8-frame limit stops the loop.
  const std::size_t step = std::max<std::size_t>(1, picture.FFrames.size() / MaxFrames);
  for (std::size_t i = 0; i < picture.FFrames.size() && frames.size() < MaxFrames; i += step) {
    QImage f = picture.FFrames[i];
    // Only frames larger than 700x300 are shrunk, keeping their aspect ratio.
    if (f.width() > 700 || f.height() > 300)
      f = f.scaled(700, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    frames.push_back(f);
  }
  int w = 0, h = 0;
  for (const QImage& f : frames) {
    w += f.width() + (w > 0 ? 4 : 0);
    h = std::max(h, f.height());
  }
  // The width is capped at the page width less both gaps, so frames past that point are cut off.
  QImage tile(std::min(w, PageWidth - 2 * Gap), h, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  QPainter p(&tile);
  int x = 0;
  for (const QImage& f : frames) {
    p.drawImage(x, 0, f);
    x += f.width() + 4;
  }
  return tile;
}

}  // namespace

bool WriteContactSheets(const std::vector<TWrittenPicture>& pictures,
                        const std::filesystem::path& folder) {
  std::error_code ec;
  // A failure to create the folder is ignored here and only shows up as a failed save.
  std::filesystem::create_directories(folder, ec);
  int pageNumber = 0;
  QImage page = NewPage();
  int x = Gap, y = Gap, rowHeight = 0;
  bool ok = true;
  auto flush = [&]() {
    const auto file = folder / ("sheet" + std::to_string(++pageNumber) + ".png");
    // The save comes before && ok so that every page is still attempted after an earlier failure.
    ok = page.save(QString::fromStdString(file.string())) && ok;
    page = NewPage();
    x = Gap;
    y = Gap;
    rowHeight = 0;
  };
  for (const TWrittenPicture& picture : pictures) {
    const QImage tile = Tile(picture);
    // The label reads the first frame's size, so every picture must have at least one frame.
    const QString label = Q(picture.FName) + QStringLiteral(" %1x%2")
                                                 .arg(picture.FFrames.front().width())
                                                 .arg(picture.FFrames.front().height());
    // The label's width is estimated at 8 pixels per character.
    const int w = std::max(tile.width(), 8 * static_cast<int>(label.size()));
    const int h = tile.height() + LabelHeight;
    if (x + w > PageWidth - Gap) {
      x = Gap;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    // A new page starts when the tile would cross the bottom. A tile taller than a page is still
    // drawn, starting at the top.
    if (y + h > PageHeight - Gap) flush();
    QPainter p(&page);
    p.drawImage(x, y, tile);
    p.setPen(Qt::black);
    p.setFont(SansFont(11, false));
    p.drawText(x, y + tile.height() + 11, label);
    x += w + Gap;
    rowHeight = std::max(rowHeight, h);
  }
  // This final flush also writes a page when there are no pictures at all.
  flush();
  return ok;
}

}  // namespace dorvessa::pictures
