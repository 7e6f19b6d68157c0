// The skinned button's frames: for each reference height (29, 44, 59 pixels) a left cap
// "_L", a right cap "_R" and a 2-pixel middle "_2", in the classic look "R" and the new look
// "Q", all in red (the button recolours them). The classic middle is exactly the button's
// gradient table, so a stretched middle and the line-drawn middle look the same; its caps are
// the same gradient inside a rounded end. The new look is a glass pill with a silver rim
// (the rim is far from red, so the "Cards" scheme leaves it silver).

#include <span>
#include <string>
#include <vector>

#include "UPictureFamilies.h"
#include "UPictureKit.h"
#include "URecolour.h"

namespace dorvessa::pictures {

namespace {

// The three reference sizes, by the button height they serve (30, 45, 60): the skin's stem
// ("R29" / "Q29"), cap width and gradient come from the button's own rules.
struct TButtonSize {
  int FHeight;  // the pictures' height: one under the button's
  int FCap;
  std::span<const uint32_t> FGradient;
};

std::vector<TButtonSize> Sizes() {
  std::vector<TButtonSize> sizes;
  for (int button : {30, 45, 60}) {
    const TButtonSkin skin = ButtonSkin(button, false);
    sizes.push_back({button - 1, skin.FCapWidth, ButtonGradient(ButtonHeightClass(button))});
  }
  return sizes;
}

QImage ClassicMiddle(const TButtonSize& size) {
  QImage image(2, size.FHeight, QImage::Format_ARGB32);
  for (int y = 0; y < size.FHeight; ++y) {
    const QRgb c = 0xFF000000u | size.FGradient[static_cast<std::size_t>(y)];
    image.setPixel(0, y, c);
    image.setPixel(1, y, c);
  }
  return image;
}

// A left cap; the right cap is its mirror image.
QImage ClassicCap(const TButtonSize& size) {
  const int h = size.FHeight, c = size.FCap;
  QImage image = NewCanvas(c, h);
  QPainter p(&image);
  Prepare(p);
  const double radius = c * 0.9;
  QPainterPath end;
  end.addRoundedRect(QRectF(0.5, 0.5, c + radius, h - 1), radius, radius);
  p.setClipPath(end);
  for (int y = 0; y < h; ++y)
    p.fillRect(QRectF(0, y, c, 1), QColor::fromRgb(size.FGradient[static_cast<std::size_t>(y)]));
  p.setClipping(false);
  // The rim of the rounded end, and a soft light along its inner left edge.
  p.setPen(QPen(QColor(0x50, 0x00, 0x00), 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(end);
  QLinearGradient light(0, 0, 0, h);
  light.setColorAt(0.0, QColor(255, 230, 230, 0));
  light.setColorAt(0.3, QColor(255, 230, 230, 110));
  light.setColorAt(0.55, QColor(255, 230, 230, 0));
  p.setPen(QPen(QBrush(light), 1.0));
  QPainterPath inner;
  inner.addRoundedRect(QRectF(1.6, 1.6, c + radius, h - 3.2), radius - 1, radius - 1);
  p.setClipRect(QRectF(0, 0, c * 0.6, h));
  p.drawPath(inner);
  return image;
}

// The new look, drawn as a whole pill of width w; caps and middle are cut out of it.
QImage GlassPill(int w, int h, int cap) {
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  const double radius = cap * 0.95;
  const QRectF rim(0.5, 0.5, w - 1, h - 1);
  QLinearGradient silver(rim.topLeft(), rim.bottomLeft());
  silver.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF8));
  silver.setColorAt(0.5, QColor(0x9C, 0xA0, 0xAA));
  silver.setColorAt(1.0, QColor(0x5C, 0x60, 0x6A));
  p.setPen(QPen(QColor(0x38, 0x38, 0x40), 1));
  p.setBrush(silver);
  p.drawRoundedRect(rim, radius, radius);
  const double inset = h >= 44 ? 3 : 2;
  const QRectF body = rim.adjusted(inset, inset, -inset, -inset);
  QLinearGradient red(body.topLeft(), body.bottomLeft());
  red.setColorAt(0.0, QColor(0xFF, 0x60, 0x60));
  red.setColorAt(0.48, QColor(0xE0, 0x10, 0x10));
  red.setColorAt(0.52, QColor(0xC0, 0x00, 0x00));
  red.setColorAt(1.0, QColor(0xFF, 0x30, 0x20));
  p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
  p.setBrush(red);
  p.drawRoundedRect(body, radius - inset, radius - inset);
  // The glass highlight over the upper half.
  const QRectF gloss(body.left() + 2, body.top() + 1, body.width() - 4, body.height() * 0.45);
  QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
  shine.setColorAt(0.0, QColor(255, 255, 255, 170));
  shine.setColorAt(1.0, QColor(255, 255, 255, 25));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawRoundedRect(gloss, radius - inset - 1, gloss.height() / 2);
  return image;
}

}  // namespace

void DrawButtonPictures(TPictureSink& sink) {
  for (const TButtonSize& size : Sizes()) {
    const std::string h = std::to_string(size.FHeight);
    const QImage cap = ClassicCap(size);
    sink.Png("R" + h + "_L", cap);
    sink.Png("R" + h + "_R", cap.mirrored(true, false));
    sink.Png("R" + h + "_2", ClassicMiddle(size));
    const int width = 2 * size.FCap + 2;
    const QImage pill = GlassPill(width + 40, size.FHeight, size.FCap);
    sink.Png("Q" + h + "_L", pill.copy(0, 0, size.FCap, size.FHeight));
    sink.Png("Q" + h + "_R", pill.copy(pill.width() - size.FCap, 0, size.FCap, size.FHeight));
    sink.Png("Q" + h + "_2", pill.copy(pill.width() / 2 - 1, 0, 2, size.FHeight));
  }
}

}  // namespace dorvessa::pictures
