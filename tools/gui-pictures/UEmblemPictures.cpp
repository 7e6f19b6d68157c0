// Emblems and backdrops: the menu screen's title plaque "GTitle" (600x180, shown resized in
// the place of the best-cycle panels, so it carries no text of any language), the deck
// element's count tag "GKolodaSmall" (58x25, "B" 116x50) and
// deck icon "GKolodaLarge" (60x60, "B" 120x120), the game's "Logo" (64x64), the resize
// template "GFree" (10x10 RGB), the recording background "GIFBackGr" (760x500; plain shades
// that survive the GIF's 256 colours) and the panels "PngMenu1", "PngMenu2" (160x200) under
// the menu screen's animations.

#include <cmath>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// Every size is multiplied by scale: 1 gives 58x25 and 2 gives 116x50.
QImage CountTag(double scale) {
  const int w = static_cast<int>(58 * scale), h = static_cast<int>(25 * scale);
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  // The plate stops 1.5 scale short of the right and bottom edges, which leaves room for its
  // shadow offset.
  const QRectF r(0.5 * scale, 0.5 * scale, w - 2 * scale, h - 2 * scale);
  ShadowedPlate(p, r, 7 * scale, Palette::Gold, QPointF(scale, scale), scale, 80, scale);
  const QRectF in = r.adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale);
  p.setPen(QPen(Palette::GoldDark, 0.8 * scale));
  p.setBrush(QColor(0xFF, 0xFB, 0xEC));
  p.drawRoundedRect(in, 5 * scale, 5 * scale);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC8, 0x10, 0x1E, 110));
  // A faint diamond sits at the left end and a club at the right, both at alpha 110.
  p.drawPath(SuitPath(TSuit::Diamonds, QRectF(in.left() + 1.5 * scale, in.center().y() - 4 * scale,
                                              7 * scale, 8 * scale)));
  p.setBrush(QColor(0x14, 0x14, 0x1C, 110));
  p.drawPath(SuitPath(TSuit::Clubs, QRectF(in.right() - 8.5 * scale, in.center().y() - 4 * scale,
                                           7 * scale, 8 * scale)));
  return image;
}

// A card back of the game's own simple design (wine with a gold lattice) in r.
void MiniBack(QPainter& p, const QRectF& r) {
  // The corner radius is 12% of the width. The inner panel is inset by 10% of the width on all
  // four sides, including top and bottom.
  const double radius = r.width() * 0.12;
  p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
  p.setBrush(QColor(0xFF, 0xFC, 0xF2));
  p.drawRoundedRect(r, radius, radius);
  const QRectF in =
      r.adjusted(r.width() * 0.1, r.width() * 0.1, -r.width() * 0.1, -r.width() * 0.1);
  QLinearGradient g(in.topLeft(), in.bottomRight());
  g.setColorAt(0.0, Lighter(Palette::Wine, 0.2));
  g.setColorAt(1.0, Palette::WineDark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(in, radius * 0.6, radius * 0.6);
  p.save();
  p.setClipRect(in);
  // The lattice pen is never thinner than 0.6.
  p.setPen(QPen(QColor(0xE8, 0xB8, 0x4A, 120), std::max(0.6, r.width() / 40)));
  const double step = r.width() / 5;
  // Starting at minus the height lets the diagonals cover the whole inner panel. The clip trims
  // them to it.
  for (double d = -in.height(); d < in.width() + in.height(); d += step) {
    p.drawLine(QPointF(in.left() + d, in.top()), QPointF(in.left() + d + in.height(), in.bottom()));
    p.drawLine(QPointF(in.left() + d, in.bottom()), QPointF(in.left() + d + in.height(), in.top()));
  }
  p.restore();
}

QImage DeckIcon(int size) {
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  Prepare(p);
  // The design is laid out in 60 units, so 120 pixels gives s = 2.
  const double s = size / 60.0;
  const QRectF card(0, 0, 30 * s, 42 * s);
  const double angles[3] = {-18, 0, 18};
  for (int i = 0; i < 3; ++i) {
    p.save();
    // Each card is rotated about the point (30, 52). The card's point (15, 44), at its middle and
    // 2 units below its bottom, lands on that pivot, so the three cards fan out from below.
    p.translate(30 * s, 52 * s);
    p.rotate(angles[i]);
    p.translate(-15 * s, -44 * s);
    QPainterPath shadow;
    shadow.addRoundedRect(card, 3 * s, 3 * s);
    // Each card's shadow is drawn just before its back, so later cards cover earlier ones together
    // with their shadows.
    SoftShadow(p, shadow, QPointF(1.2 * s, 1.2 * s), s, 60);
    MiniBack(p, card);
    p.restore();
  }
  return image;
}

QImage Logo() {
  QImage image = NewCanvas(64, 64);
  QPainter p(&image);
  Prepare(p);
  QPainterPath disc;
  disc.addEllipse(QRectF(2, 2, 59, 59));
  SoftShadow(p, disc, QPointF(1.5, 1.5), 2, 90);
  QRadialGradient rim(QPointF(24, 20), 40);
  rim.setColorAt(0.0, Palette::GoldLight);
  rim.setColorAt(0.6, Palette::Gold);
  rim.setColorAt(1.0, Palette::GoldDark);
  p.setPen(QPen(Palette::GoldDark, 1));
  p.setBrush(rim);
  p.drawPath(disc);
  // The wine ball sits 5 pixels inside the gold disc and leaves a gold rim.
  GlossBall(p, QRectF(7, 7, 49, 49), Palette::Wine);
  const TSuit suits[4] = {TSuit::Hearts, TSuit::Spades, TSuit::Diamonds, TSuit::Clubs};
  // The four suits sit 13.5 pixels above, right, below and left of the centre (31.5, 31.5).
  const QPointF places[4] = {{31.5, 18}, {45, 31.5}, {31.5, 45}, {18, 31.5}};
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(Palette::GoldDark, 0.8));
    p.setBrush(i % 2 == 0 ? Palette::Cream : Palette::GoldLight);
    p.drawPath(SuitPath(suits[i], QRectF(places[i].x() - 6.5, places[i].y() - 6.5, 13, 13)));
  }
  FancyText(p, QStringLiteral("4"), DecorFont(16), QRectF(24, 24, 15, 15), Palette::GoldLight,
            Palette::Gold, Palette::WineDark, 1.2);
  return image;
}

QImage TitlePlaque() {
  constexpr int w = 600, h = 180;
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  // The plate spans 6 to 592 across and 6 to 172 down.
  const QRectF r(6, 6, w - 14, h - 14);
  ShadowedPlate(p, r, 40, Palette::Gold, QPointF(4, 5), 5, 110, 3);
  // Wine velvet inside a gold bead, with a faint diamond damask.
  const QRectF velvet = r.adjusted(14, 14, -14, -14);
  // The highlight's centre sits 20 pixels above the velvet's centre.
  QRadialGradient cloth(velvet.center() - QPointF(0, 20), velvet.width() * 0.6);
  cloth.setColorAt(0.0, Lighter(Palette::Wine, 0.25));
  cloth.setColorAt(1.0, Palette::WineDark);
  p.setPen(QPen(Palette::GoldDark, 2));
  p.setBrush(cloth);
  p.drawRoundedRect(velvet, 28, 28);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(velvet, 28, 28);
  p.setClipPath(clip);
  p.setPen(QPen(QColor(0xFF, 0xD8, 0x90, 26), 1));
  // The damask lines cross the whole image 18 pixels apart, and the velvet clip trims them.
  for (double d = -h; d < w + h; d += 18) {
    p.drawLine(QPointF(d, 0), QPointF(d + h, h));
    p.drawLine(QPointF(d, h), QPointF(d + h, 0));
  }
  p.restore();
  p.setPen(QPen(Palette::GoldLight, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(velvet.adjusted(6, 6, -6, -6), 22, 22);
  // Four suit medallions in a row, joined by a gold chain of small diamonds.
  const TSuit suits[4] = {TSuit::Hearts, TSuit::Clubs, TSuit::Diamonds, TSuit::Spades};
  // The velvet is 558 wide, so step is 139.5 and each medallion is centred in one of four equal
  // columns.
  const double step = velvet.width() / 4, y = velvet.center().y();
  // The chain fills the three spaces between medallions, three diamonds each at quarter steps. It
  // is drawn before the medallions so they lie on top of it.
  for (int i = 0; i < 3; ++i)
    for (int k = 1; k <= 3; ++k) {
      const double x = velvet.left() + step * (i + 0.5) + step * k / 4;
      p.setPen(Qt::NoPen);
      p.setBrush(Palette::Gold);
      p.drawPath(SuitPath(TSuit::Diamonds, QRectF(x - 4, y - 6, 8, 12)));
    }
  for (int i = 0; i < 4; ++i) {
    const QPointF c(velvet.left() + step * (i + 0.5), y);
    const QRectF ring(c.x() - 50, c.y() - 50, 100, 100);
    QPainterPath disc;
    disc.addEllipse(ring);
    SoftShadow(p, disc, QPointF(3, 4), 3, 100);
    GlossBall(p, ring, Palette::Gold);
    p.setPen(QPen(Palette::GoldDark, 2));
    p.setBrush(Palette::Cream);
    p.drawEllipse(ring.adjusted(10, 10, -10, -10));
    // The symbol is 48x48, inset 24 at the top and 28 at the bottom, so it sits 2 pixels above the
    // ring's centre.
    const QRectF symbol = ring.adjusted(26, 24, -26, -28);
    QLinearGradient g(symbol.topLeft(), symbol.bottomRight());
    g.setColorAt(0.0, Lighter(SuitColour(suits[i]), 0.35));
    g.setColorAt(1.0, SuitColour(suits[i]));
    p.setPen(QPen(Darker(SuitColour(suits[i]), 0.5), 1.5));
    p.setBrush(g);
    p.drawPath(SuitPath(suits[i], symbol));
  }
  return image;
}

QImage ResizeTemplate() {
  // The format has no alpha, and every pixel gets the same light grey.
  QImage image(10, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) image.setPixel(x, y, qRgb(0xF0, 0xF0, 0xF0));
  return image;
}

QImage RecordingBackground() {
  QImage image(760, 500, QImage::Format_RGB32);
  QPainter p(&image);
  Prepare(p);
  QRadialGradient cloth(QPointF(380, 230), 470);
  cloth.setColorAt(0.0, QColor(0x1C, 0x8A, 0x44));
  cloth.setColorAt(0.7, Palette::Cloth);
  cloth.setColorAt(1.0, Palette::ClothDark);
  p.fillRect(image.rect(), cloth);
  // A faint woven diamond pattern and a gold-lined border.
  p.setPen(QPen(QColor(255, 255, 255, 14), 1));
  // The diagonals are spaced 24 pixels apart and span the full 500-pixel height.
  for (int d = -500; d < 760; d += 24) {
    p.drawLine(d, 0, d + 500, 500);
    p.drawLine(d, 500, d + 500, 0);
  }
  // The 10-pixel pen centred on a rectangle 5 pixels in covers the outer 10 pixels of each edge.
  p.setPen(QPen(QColor(0x3A, 0x1C, 0x08), 10));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(5, 5, 750, 490));
  p.setPen(QPen(Palette::Gold, 2));
  p.drawRoundedRect(QRectF(14, 14, 732, 472), 10, 10);
  return image;
}

QImage MenuPanel(const QColor& tint) {
  QImage image = NewCanvas(160, 200);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(2, 2, 155, 195);
  ShadowedPlate(p, r, 12, Palette::GoldDark, QPointF(2, 2), 3, 100, 2);
  QLinearGradient inner(r.topLeft(), r.bottomLeft());
  inner.setColorAt(0.0, Lighter(tint, 0.25));
  // The inner panel fades from a lightened tint at the top to a darkened one at the bottom.
  inner.setColorAt(1.0, Darker(tint, 0.45));
  p.setPen(QPen(Palette::GoldLight, 1.2));
  p.setBrush(inner);
  p.drawRoundedRect(r.adjusted(7, 7, -7, -7), 8, 8);
  return image;
}

}  // namespace

void DrawEmblemPictures(TPictureSink& sink) {
  sink.Png("GTitle", TitlePlaque());
  sink.Png("GKolodaSmall", CountTag(1));
  sink.Png("GKolodaSmallB", CountTag(2));
  sink.Png("GKolodaLarge", DeckIcon(60));
  sink.Png("GKolodaLargeB", DeckIcon(120));
  sink.Png("Logo", Logo());
  // These two are written without alpha because their images are opaque RGB32.
  sink.PngRgb("GFree", ResizeTemplate());
  sink.PngRgb("GIFBackGr", RecordingBackground());
  sink.Png("PngMenu1", MenuPanel(Palette::Navy));
  sink.Png("PngMenu2", MenuPanel(Palette::Wine));
}

}  // namespace dorvessa::pictures
