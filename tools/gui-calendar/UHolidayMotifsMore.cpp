// The holidays' flags, waving on a pole, and the motifs of the year's second half: the
// programmer's screen, the Halloween pumpkin, the Thanksgiving turkey and the Christmas tree.
#include <cmath>
#include <map>
#include <numbers>

#include "UCalendarPictures.h"
#include "UCalendarSheet.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// W and H hold the picture's size as doubles, so expressions such as W / 2 below are worked out in
// floating point and keep their half pixels.
constexpr double W = PictureWidth, H = PictureHeight;
// The flag's cloth before it waves.
constexpr int ClothW = 42, ClothH = 28;

using TCloth = void (*)(QPainter&, const QRectF&);

// Fills r with one equal band per colour, in list order, side by side when vertical is true and
// stacked otherwise. Band i starts at i/n of the size and is made 0.5 wider, so neighbours overlap
// and no background shows through at the antialiased seams. Example: three colours across the
// 42-wide cloth give bands starting at 0, 14 and 28, each 14.5 wide. With an empty list the loop
// never runs, so nothing is drawn.
void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    p.fillRect(vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n + 0.5,
                                 r.height())
                        : QRectF(r.left(), r.top() + r.height() * i / n, r.width(),
                                 r.height() / n + 0.5),
               c);
    ++i;
  }
}

void Usa(QPainter& p, const QRectF& r) {
  const QColor red(0xB2, 0x22, 0x34), blue(0x3C, 0x3B, 0x6E);
  // Thirteen stripes: even indices get red, so the first and last stripes are red. Each one is 0.3
  // taller than its share, so it overlaps the next one.
  for (int i = 0; i < 13; ++i)
    p.fillRect(QRectF(r.left(), r.top() + r.height() * i / 13, r.width(), r.height() / 13 + 0.3),
               i % 2 ? Qt::white : red);
  // The canton spans 0.42 of the width and exactly seven stripes' height, so its lower edge falls
  // on a stripe boundary.
  const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
  p.fillRect(canton, blue);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // A 4 by 4 grid of dots with odd rows shifted by 1.5. The offsets are in fixed pixels sized for
  // the ClothW by ClothH cloth and do not scale with r.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      p.drawEllipse(QPointF(canton.left() + 2.3 + col * 4.6 + (row % 2) * 1.5,
                            canton.top() + 2 + row * 3.8),
                    0.9, 0.9);
}

void Russia(QPainter& p, const QRectF& r) {
  Stripes(p, r, {Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
}
void France(QPainter& p, const QRectF& r) {
  Stripes(p, r, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39)}, true);
}
void Germany(QPainter& p, const QRectF& r) {
  Stripes(p, r, {QColor(0x10, 0x10, 0x10), QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)},
          false);
}
void Spain(QPainter& p, const QRectF& r) {
  // Paints the whole cloth, then the middle half from a quarter to three quarters of the height
  // over it. The small emblem sits a fixed 9 pixels from the left edge and is centred vertically.
  p.fillRect(r, QColor(0xAA, 0x15, 0x1B));
  p.fillRect(QRectF(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2),
             QColor(0xF1, 0xBF, 0x00));
  p.setPen(QPen(QColor(0xAA, 0x15, 0x1B), 1));
  p.setBrush(QColor(0xC8, 0x60, 0x30));
  p.drawRoundedRect(QRectF(r.left() + 9, r.center().y() - 4, 6, 8), 1.5, 1.5);
}
void England(QPainter& p, const QRectF& r) {
  const QColor red(0xCE, 0x11, 0x24);
  p.fillRect(r, Qt::white);
  // Two 6-wide bars crossing at the centre, drawn over the white ground.
  p.fillRect(QRectF(r.center().x() - 3, r.top(), 6, r.height()), red);
  p.fillRect(QRectF(r.left(), r.center().y() - 3, r.width(), 6), red);
}

// The cloth drawn flat, then laid on the pole in vertical strips that follow a wave, with
// light and shade along the folds.
void Flag(QPainter& p, TCloth cloth) {
  // The cloth is drawn once into a small image. The white fill shows wherever the cloth function
  // leaves area unpainted.
  QImage flat(ClothW, ClothH, QImage::Format_ARGB32_Premultiplied);
  flat.fill(Qt::white);
  {
    // The inner scope ends f before flat is read by drawImage below, so the image is not drawn
    // while its own painter is still active.
    QPainter f(&flat);
    f.setRenderHint(QPainter::Antialiasing);
    cloth(f, QRectF(0, 0, ClothW, ClothH));
  }
  const double left = 7, top = 10;
  for (int x = 0; x < ClothW; ++x) {
    // phase runs from 0 to 1.6π across the cloth, 0.8 of a wave. dy scales the sine by x / ClothW,
    // so the cloth is held still at the pole and swings by up to 2.6 at the free end. Example: x =
    // 21 gives phase 0.8π, sin ≈ 0.588 and dy ≈ 0.588 × 2.6 × 0.5 ≈ 0.76.
    const double phase = x / static_cast<double>(ClothW) * 1.6 * std::numbers::pi;
    const double dy = std::sin(phase) * 2.6 * x / ClothW;
    // Each one-pixel source column is drawn 1.2 wide, so neighbouring columns overlap and no gaps
    // open where their dy differ.
    p.drawImage(QRectF(left + x, top + dy, 1.2, ClothH), flat, QRectF(x, 0, 1, ClothH));
    // The cosine is the slope of the wave. Rising folds get white up to alpha 50 and falling folds
    // get black up to alpha 60; at x = 0 the cosine is 1, giving white at alpha 50.
    const double shade = std::cos(phase);
    p.fillRect(QRectF(left + x, top + dy, 1.2, ClothH),
               shade > 0 ? QColor(255, 255, 255, static_cast<int>(shade * 50))
                         : QColor(0, 0, 0, static_cast<int>(-shade * 60)));
  }
  // The pole with its gold knob.
  QLinearGradient pole(3, 0, 7, 0);
  pole.setColorAt(0, QColor(0x6A, 0x48, 0x20));
  pole.setColorAt(0.5, QColor(0xD8, 0xB0, 0x70));
  pole.setColorAt(1, QColor(0x5A, 0x38, 0x18));
  // The pole, its knob and its foot are painted after the cloth, so they lie on top of it.
  p.setPen(Qt::NoPen);
  p.setBrush(pole);
  p.drawRect(QRectF(3, 7, 4, H - 9));
  GlossBall(p, QRectF(1.5, 2, 7, 7), Palette::Gold);
  p.setBrush(QColor(0x40, 0x30, 0x20));
  p.drawRoundedRect(QRectF(0, H - 5, 10, 4), 1.5, 1.5);
}

void Programmer(QPainter& p) {
  // A monitor whose screen shows the day's number, 256, under a prompt.
  const QRectF frame(3, 12, W - 6, 38);
  p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1));
  QLinearGradient g(0, frame.top(), 0, frame.bottom());
  g.setColorAt(0, QColor(0x70, 0x74, 0x80));
  g.setColorAt(1, QColor(0x38, 0x3A, 0x44));
  p.setBrush(g);
  p.drawRoundedRect(frame, 3, 3);
  const QRectF screen = frame.adjusted(3, 3, -3, -3);
  p.setBrush(QColor(0x06, 0x20, 0x10));
  p.drawRect(screen);
  QFont mono;
  mono.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
  mono.setPixelSize(9);
  mono.setBold(true);
  p.setFont(mono);
  p.setPen(QColor(0x50, 0xF0, 0x70));
  // The prompt goes at the screen's top left in the small size. The number below uses the larger
  // size and is centred on a rectangle moved down 6, so it clears the prompt.
  p.drawText(screen.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral(">_"));
  mono.setPixelSize(15);
  p.setFont(mono);
  p.drawText(screen.adjusted(0, 6, 0, 0), Qt::AlignCenter, QStringLiteral("256"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x48, 0x4A, 0x54));
  // The stand's neck hangs from the frame's bottom edge, and the foot starts 6 below it, where the
  // neck ends.
  p.drawRect(QRectF(W / 2 - 4, frame.bottom(), 8, 6));
  p.drawRoundedRect(QRectF(W / 2 - 14, frame.bottom() + 6, 28, 4), 2, 2);
  // The keyboard below.
  p.setBrush(QColor(0xD8, 0xD8, 0xDC));
  p.setPen(QPen(QColor(0x60, 0x60, 0x68), 0.8));
  p.drawRoundedRect(QRectF(4, H - 12, W - 8, 9), 2, 2);
  p.setPen(QPen(QColor(0x90, 0x90, 0x98), 0.6));
  // Key gaps are drawn as vertical lines every 4 pixels from x = 7 for as long as x < W − 6.
  for (double x = 7; x < W - 6; x += 4) p.drawLine(QPointF(x, H - 10), QPointF(x, H - 5));
}

void Pumpkin(QPainter& p) {
  const QColor orange(0xF0, 0x80, 0x10);
  const QRectF body(2, 22, W - 4, 44);
  p.setPen(QPen(QColor(0x3A, 0x5A, 0x18), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(W / 2, 24), QPointF(W / 2 + 4, 12));
  // Three lobes: the centre one first, then the two side lobes, which are drawn over it. A lobe is
  // 0.64 − 0.4·|part| of the body wide and centred at part × body width from the middle. Example:
  // part 0.22 gives a width of 0.552 and a centre 0.22 of the width right of the middle. Each
  // ellipse is then widened by 6 on both sides.
  for (const double part : {0.0, 0.22, -0.22}) {
    const QRectF lobe(body.center().x() - body.width() * (0.32 - std::abs(part) * 0.2) +
                          part * body.width(),
                      body.top(), body.width() * (0.64 - std::abs(part) * 0.4), body.height());
    // The gradient's centre is moved up and left by (4, 8), so that side of each lobe looks lit.
    QRadialGradient g(lobe.center() - QPointF(4, 8), lobe.height());
    g.setColorAt(0, Lighter(orange, 0.35));
    g.setColorAt(1, Darker(orange, 0.35));
    p.setPen(QPen(Darker(orange, 0.55), 0.8));
    p.setBrush(g);
    p.drawEllipse(lobe.adjusted(-6, 0, 6, 0));
  }
  // The carved face, lit from within.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xE8, 0x40));
  QPolygonF eye;
  eye << QPointF(13, 38) << QPointF(21, 38) << QPointF(17, 31);
  p.drawPolygon(eye);
  // The second eye mirrors the first about the vertical centre line, using W − x.
  eye = QPolygonF() << QPointF(W - 13, 38) << QPointF(W - 21, 38) << QPointF(W - 17, 31);
  p.drawPolygon(eye);
  QPainterPath mouth;
  mouth.moveTo(10, 46);
  // A zigzag of seven points from x = 10 to W − 10, alternating between y 46 and 50, forms the
  // teeth. The quadratic curve through (W/2, 62) then returns to the start and closes the lower
  // lip.
  for (int i = 0; i <= 6; ++i) mouth.lineTo(10 + i * (W - 20) / 6, i % 2 ? 50 : 46);
  mouth.quadTo(W / 2, 62, 10, 46);
  p.drawPath(mouth);
}

void Turkey(QPainter& p) {
  // The fanned tail first, then the body, the head and its wattle.
  const QColor feathers[] = {QColor(0xB0, 0x30, 0x20), QColor(0xE0, 0x90, 0x20),
                             QColor(0x7A, 0x48, 0x20), QColor(0xD0, 0x60, 0x20)};
  const QPointF root(W / 2, 46);
  // Nine feathers rotated about root from −80° to +80° in steps of 20°. Their colours cycle
  // through four entries, so feathers 0, 4 and 8 match. save and restore undo each rotation before
  // the next feather.
  for (int i = 0; i < 9; ++i) {
    p.save();
    p.translate(root);
    p.rotate(-80 + i * 20);
    p.setPen(QPen(Darker(feathers[i % 4], 0.45), 0.8));
    p.setBrush(feathers[i % 4]);
    // In the rotated frame the feather lies at negative y, pointing away from root. The smaller,
    // lighter ellipse marks its tip.
    p.drawEllipse(QRectF(-5, -38, 10, 32));
    p.setBrush(Lighter(feathers[i % 4], 0.5));
    p.drawEllipse(QRectF(-2.5, -36, 5, 8));
    p.restore();
  }
  QRadialGradient body(root - QPointF(3, 4), 18);
  body.setColorAt(0, QColor(0xA0, 0x68, 0x38));
  body.setColorAt(1, QColor(0x50, 0x2C, 0x14));
  p.setPen(QPen(QColor(0x30, 0x18, 0x08), 0.8));
  p.setBrush(body);
  // The body is drawn after the tail, so it hides the feathers' bases at root.
  p.drawEllipse(QRectF(W / 2 - 13, 36, 26, 26));
  p.setBrush(QColor(0x8A, 0x5A, 0x30));
  p.drawEllipse(QRectF(W / 2 - 6, 28, 12, 13));
  p.setBrush(QColor(0xF0, 0xA0, 0x10));
  QPolygonF beak;
  beak << QPointF(W / 2 - 2, 35) << QPointF(W / 2 + 2, 35) << QPointF(W / 2, 39);
  p.drawPolygon(beak);
  p.setBrush(QColor(0xD0, 0x10, 0x20));
  p.drawEllipse(QRectF(W / 2 + 1, 36, 3, 6));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(W / 2 - 3, 32), 1.8, 1.8);
  p.drawEllipse(QPointF(W / 2 + 3, 32), 1.8, 1.8);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(W / 2 - 3, 32), 0.8, 0.8);
  p.drawEllipse(QPointF(W / 2 + 3, 32), 0.8, 0.8);
  p.setPen(QPen(QColor(0xE0, 0x90, 0x20), 1.6));
  p.drawLine(QPointF(W / 2 - 5, 61), QPointF(W / 2 - 6, 68));
  p.drawLine(QPointF(W / 2 + 5, 61), QPointF(W / 2 + 6, 68));
}

void ChristmasTree(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6A, 0x40, 0x1A));
  // The trunk is drawn first, so the lowest tier covers its top.
  p.drawRect(QRectF(W / 2 - 4, H - 12, 8, 9));
  const QColor green(0x1A, 0x7A, 0x30);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers run from 8–34, 23–49 and 38–64, with half-widths of 10, 17 and 24. Each lower tier is
    // drawn over the one above it, overlapping it by 11.
    const double top = 8 + tier * 15, bottom = 34 + tier * 15, half = 10 + tier * 7;
    QPolygonF t;
    t << QPointF(W / 2, top) << QPointF(W / 2 + half, bottom) << QPointF(W / 2 - half, bottom);
    QLinearGradient g(W / 2 - half, 0, W / 2 + half, 0);
    g.setColorAt(0, Lighter(green, 0.2));
    g.setColorAt(1, Darker(green, 0.35));
    p.setPen(QPen(Darker(green, 0.5), 0.8));
    p.setBrush(g);
    p.drawPolygon(t);
  }
  const QColor balls[] = {QColor(0xD0, 0x10, 0x20), QColor(0x20, 0x60, 0xD0),
                          Palette::Gold, QColor(0xC0, 0x20, 0xA0)};
  const QPointF at[] = {{W / 2 - 5, 28}, {W / 2 + 6, 40}, {W / 2 - 9, 47}, {W / 2 + 11, 58},
                        {W / 2 - 14, 61}, {W / 2 + 1, 52}};
  // Six balls; the colours cycle through four entries, so the fifth and sixth balls reuse the
  // first two colours.
  for (int i = 0; i < 6; ++i) GlossBall(p, QRectF(at[i].x() - 2.8, at[i].y() - 2.8, 5.6, 5.6), balls[i % 4]);
  p.setBrush(Palette::Gold);
  p.setPen(QPen(Palette::GoldDark, 0.8));
  // The star sits at (W/2, 8), the apex of the top tier.
  p.drawPath(StarPath({W / 2, 8}, 7, 3));
}

}  // namespace

THolidayMotif MoreHolidayMotif(std::string_view picture) {
  // The table is built once, on the first call. Its string_view keys refer to string literals, so
  // they stay valid for the whole run. Flag entries wrap Flag and a cloth function in lambdas
  // without captures.
  static const std::map<std::string_view, THolidayMotif> motifs = {
      {"R_USAFLAG", [](QPainter& p) { Flag(p, Usa); }},
      {"R_RUSFLAG", [](QPainter& p) { Flag(p, Russia); }},
      {"R_FRAFLAG", [](QPainter& p) { Flag(p, France); }},
      {"R_DEUFLAG", [](QPainter& p) { Flag(p, Germany); }},
      {"R_ISPFLAG", [](QPainter& p) { Flag(p, Spain); }},
      {"R_ENGFLAG", [](QPainter& p) { Flag(p, England); }},
      {"R_PROGRAM", Programmer},
      {"R_HALLOWN", Pumpkin},
      {"R_TURKEY0", Turkey},
      {"R_XMASTRE", ChristmasTree},
  };
  // Returns the drawing function stored for the name, or an empty THolidayMotif when the name is
  // not in the table. The caller's view only needs to live for this lookup.
  if (const auto it = motifs.find(picture); it != motifs.end()) return it->second;
  return {};
}

}  // namespace dorvessa::pictures
