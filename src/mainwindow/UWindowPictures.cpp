#include "UWindowPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace dorvessa {

namespace {

QString RankLabel(char rank) {
  switch (rank) {
    case RankTen:
      return QStringLiteral("10");
    case RankJack:
      return QStringLiteral("J");
    case RankQueen:
      return QStringLiteral("Q");
    case RankKing:
      return QStringLiteral("K");
    case RankAce:
      return QStringLiteral("A");
    default:
      // Other ranks show as their own character, e.g. '7' gives "7".
      return QString(QLatin1Char(rank));
  }
}

QString SuitSymbol(char suit) {
  switch (suit) {
    case SuitHearts:
      return QStringLiteral("\u2665");
    case SuitDiamonds:
      return QStringLiteral("\u2666");
    case SuitClubs:
      return QStringLiteral("\u2663");
    // Any suit that is not hearts, diamonds or clubs gets the spade.
    default:
      return QStringLiteral("\u2660");
  }
}

bool IsRed(char suit) {
  return suit == SuitHearts || suit == SuitDiamonds;
}

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Glow(QColor colour) {
  QImage image = Transparent({64, 64});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient's radius is 32 in a 64x64 image. Inside the 0.55 stop (about 17.6 px) the colour
  // is flat at alpha 150, it fades to nothing at 32 px, and the corners stay clear.
  QRadialGradient g(32, 32, 32);
  QColor inner = colour;
  inner.setAlpha(150);
  QColor outer = colour;
  outer.setAlpha(0);
  g.setColorAt(0.55, inner);
  g.setColorAt(1.0, outer);
  p.fillRect(image.rect(), g);
  return image;
}

QImage Plate(QColor colour, QSize size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, colour.darker(160));
  p.setBrush(g);
  p.setPen(QPen(colour.darker(220), 1));
  // The corner radius is 40% of the height: 8 px for a 160x20 plate, 16 px for 320x40. The
  // half-pixel inset puts the 1 px pen on pixel centres.
  const qreal r = size.height() / 2.5;
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), r, r);
  return image;
}

QImage Pointer(bool down) {
  QImage image = Transparent({20, 30});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  // The arrow sits in a 20x30 box with a shaft 8 px wide (x 6 to 14) and a head 18 px wide. The
  // tip is at y=29 pointing down or y=1 pointing up.
  if (down) {
    arrow.moveTo(6, 1);
    arrow.lineTo(14, 1);
    arrow.lineTo(14, 15);
    arrow.lineTo(19, 15);
    arrow.lineTo(10, 29);
    arrow.lineTo(1, 15);
    arrow.lineTo(6, 15);
  } else {
    arrow.moveTo(10, 1);
    arrow.lineTo(19, 15);
    arrow.lineTo(14, 15);
    arrow.lineTo(14, 29);
    arrow.lineTo(6, 29);
    arrow.lineTo(6, 15);
    arrow.lineTo(1, 15);
  }
  arrow.closeSubpath();
  p.setBrush(QColor(0xFF, 0xD7, 0x40));
  p.setPen(QPen(QColor(0x60, 0x30, 0x00), 1.2));
  p.drawPath(arrow);
  return image;
}

QImage CounterFrame(QSize size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xF4, 0xE8, 0xC0));
  p.setPen(QPen(QColor(0x80, 0x50, 0x10), 3));
  // A 3 px outer frame at inset 2, then a thin inner line at inset 6.
  p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 10, 10);
  p.setPen(QPen(QColor(0xC8, 0x9A, 0x40), 1));
  p.drawRoundedRect(QRectF(6, 6, size.width() - 12, size.height() - 12), 7, 7);
  return image;
}

QImage DeckBand(QSize size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xFF, 0xF8, 0xDC));
  p.setPen(QPen(QColor(0x30, 0x30, 0x80), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
  return image;
}

}  // namespace

void TWindowPictures::SetTableSize(QSize size) {
  if (size == FTableSize) return;
  FTableSize = size;
  FKept.clear();
}

const QImage& TWindowPictures::Kept(const std::string& key,
                                    const std::function<QImage()>& make) const {
  auto it = FKept.find(key);
  // make runs only on a miss. The reference stays valid until the next clear, and each getter
  // copies the image at once.
  if (it == FKept.end()) it = FKept.emplace(key, make()).first;
  return it->second;
}

QImage TWindowPictures::DrawnFace(TCard card, QSize size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  p.setBrush(QColor(0xFF, 0xFE, 0xF8));
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 12, w / 12);
  const QColor ink = IsRed(card.Suit) ? QColor(0xC8, 0x10, 0x10) : QColor(0x10, 0x10, 0x10);
  p.setPen(ink);
  QFont corner(QStringLiteral("Liberation Sans"));
  corner.setBold(true);
  corner.setPixelSize(std::max(8, static_cast<int>(h * 0.2)));
  p.setFont(corner);
  const QString rank = RankLabel(card.Rank);
  const QString suit = SuitSymbol(card.Suit);
  const QRectF label(w * 0.05, h * 0.02, w * 0.4, h * 0.22);
  p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, rank);
  QFont small = corner;
  small.setPixelSize(std::max(7, static_cast<int>(h * 0.16)));
  p.setFont(small);
  // The suit starts 3% of the height above the rank box's bottom, so it sits tight under the rank.
  p.drawText(QRectF(label.left(), label.bottom() - h * 0.03, label.width(), h * 0.18),
             Qt::AlignHCenter | Qt::AlignTop, suit);
  p.save();
  p.translate(w, h);
  // Translating to (w,h) and turning 180 degrees maps the same label rectangle to the bottom-right
  // corner, upside down.
  p.rotate(180);
  p.setFont(corner);
  p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, rank);
  p.setFont(small);
  p.drawText(QRectF(label.left(), label.bottom() - h * 0.03, label.width(), h * 0.18),
             Qt::AlignHCenter | Qt::AlignTop, suit);
  p.restore();
  QFont big = corner;
  // Figures put rank over suit in a framed box at 34% of the height, and other cards show one
  // large suit at 42%.
  big.setPixelSize(std::max(12, static_cast<int>(h * (card.IsFigure() ? 0.34 : 0.42))));
  p.setFont(big);
  const QRectF centre(w * 0.2, h * 0.22, w * 0.6, h * 0.56);
  if (card.IsFigure()) {
    p.setPen(QPen(ink, 1));
    p.setBrush(IsRed(card.Suit) ? QColor(0xFF, 0xE4, 0xE0) : QColor(0xE4, 0xE8, 0xF4));
    p.drawRoundedRect(centre, 3, 3);
    p.drawText(centre.adjusted(0, 0, 0, -centre.height() / 2), Qt::AlignCenter, rank);
    p.drawText(centre.adjusted(0, centre.height() / 2, 0, 0), Qt::AlignCenter, suit);
  } else {
    p.drawText(centre, Qt::AlignCenter, suit);
  }
  return image;
}

QImage TWindowPictures::DrawnBack(QSize size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 12, w / 12);
  // The margin is w*0.08 on every side, the vertical ones included, so the white border is even.
  const QRectF inner(w * 0.08, w * 0.08, w * 0.84, h - w * 0.16);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, QColor(0x18, 0x30, 0x90));
  g.setColorAt(1, QColor(0x08, 0x14, 0x50));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(inner, w / 20, w / 20);
  p.setClipRect(inner);
  p.setPen(QPen(QColor(0x70, 0x90, 0xE0, 140), std::max(1.0, w / 60)));
  const qreal step = std::max(5.0, w / 8);
  // Sweeping d from -h to w+h with crossed diagonals covers the whole inner panel, and the clip
  // trims the overshoot. For 69x94, the step is 8.625 and d runs from -94 to 163.
  for (qreal d = -h; d < w + h; d += step) {
    p.drawLine(QPointF(inner.left() + d, inner.top()),
               QPointF(inner.left() + d - h, inner.bottom()));
    p.drawLine(QPointF(inner.left() + d - h, inner.top()),
               QPointF(inner.left() + d, inner.bottom()));
  }
  p.setClipping(false);
  p.setPen(QPen(QColor(0xE0, 0xC0, 0x50), std::max(1.0, w / 50)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner.adjusted(w * 0.04, w * 0.04, -w * 0.04, -w * 0.04), w / 24, w / 24);
  return image;
}

QImage TWindowPictures::DrawnCloth(QSize size) {
  // An opaque format, since the gradient fills every pixel.
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  QRadialGradient g(size.width() / 2.0, size.height() / 2.0,
                    std::max(size.width(), size.height()) * 0.7);
  g.setColorAt(0, QColor(0x1E, 0x7A, 0x3C));
  g.setColorAt(1, QColor(0x0A, 0x40, 0x1E));
  p.fillRect(image.rect(), g);
  // A faint weave, so the cloth does not look like a flat fill.
  p.setPen(QColor(0xFF, 0xFF, 0xFF, 10));
  // Light horizontal and dark vertical lines every 3 px give the weave.
  for (int y = 0; y < size.height(); y += 3) p.drawLine(0, y, size.width(), y);
  p.setPen(QColor(0, 0, 0, 14));
  for (int x = 0; x < size.width(); x += 3) p.drawLine(x, 0, x, size.height());
  return image;
}

QImage TWindowPictures::SmallFace(TCard card) const {
  QImage face = FAssets.SmallFace(card);
  if (!face.isNull()) return face;
  return Kept("s" + card.Code(), [card] { return DrawnFace(card, {69, 94}); });
}

QImage TWindowPictures::SmallBack() const {
  QImage back = FAssets.SmallBack();
  if (!back.isNull()) return back;
  return Kept("sback", [] { return DrawnBack({69, 94}); });
}

QImage TWindowPictures::LargeFace(TCard card) const {
  QImage face = FAssets.LargeFace(card);
  if (!face.isNull()) return face;
  return Kept("l" + card.Code(), [card] { return DrawnFace(card, {146, 198}); });
}

QImage TWindowPictures::LargeBack() const {
  QImage back = FAssets.LargeBack();
  if (!back.isNull()) return back;
  return Kept("lback", [] { return DrawnBack({146, 198}); });
}

QImage TWindowPictures::Background() const {
  // A non-null override beats both the assets and the cloth.
  if (!FBackgroundOverride.isNull()) return FBackgroundOverride;
  QImage background = FAssets.Background();
  if (!background.isNull()) return background;
  // The cloth is made at FTableSize, 760x500 until SetTableSize changes it.
  return Kept("cloth", [this] { return DrawnCloth(FTableSize); });
}

QImage TWindowPictures::Picture(std::string_view name) const {
  QImage picture = FAssets.Picture(name);
  if (!picture.isNull()) return picture;
  const std::string key(name);
  return Kept("p" + key, [key]() -> QImage {
    if (key == "LightY") return Glow(QColor(0xFF, 0xE0, 0x40));
    if (key == "LightR") return Glow(QColor(0xFF, 0x40, 0x20));
    if (key == "Hand_Up") return Pointer(false);
    if (key == "Hand_Down") return Pointer(true);
    if (key == "RamkaCBSm") return CounterFrame({130, 60});
    if (key == "RamkaCBBg") return CounterFrame({260, 120});
    if (key == "GKolodaSmall") return DeckBand({58, 25});
    if (key == "GKolodaSmallB") return DeckBand({116, 50});
    // A trailing 'B' on a name longer than two characters asks for a plate of double size:
    // "SPBlueB" gives base "SPBlue" at 320x40.
    const bool big = key.size() > 2 && key.back() == 'B';
    const QSize plate = big ? QSize(320, 40) : QSize(160, 20);
    const std::string base = big ? key.substr(0, key.size() - 1) : key;
    if (base == "SPYellow") return Plate(QColor(0xC8, 0x96, 0x00), plate);
    if (base == "SPBlue") return Plate(QColor(0x20, 0x40, 0xC0), plate);
    if (base == "SPGreen") return Plate(QColor(0x10, 0x90, 0x30), plate);
    if (base == "SPRed") return Plate(QColor(0xC0, 0x20, 0x20), plate);
    if (base == "SPFiolet") return Plate(QColor(0x80, 0x30, 0xA0), plate);
    return {};
  });
}

// Only over the loaded pictures: the drawn stand-ins of a missing deck are not replaced by
// another deck's artwork.
QImage TWindowPictures::SharpFace(TCard card, QSize size) const {
  // Returns null without a vector source or when neither size of this face was loaded.
  if (FVector == nullptr || (FAssets.LargeFace(card).isNull() && FAssets.SmallFace(card).isNull()))
    return {};
  return FVector->Face(card, size);
}

QImage TWindowPictures::SharpBack(QSize size) const {
  if (FVector == nullptr || (FAssets.LargeBack().isNull() && FAssets.SmallBack().isNull())) return {};
  return FVector->Back(size);
}

}  // namespace dorvessa
