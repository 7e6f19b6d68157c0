// The language flags beside the options dialog's language list: 100x68, "FlagO" + the
// language's flag name. Each is the country's flag on a slightly rounded card with a soft
// sheen and a dark edge, so the ten read as one set.

#include <cmath>
#include <functional>
#include <numbers>

#include "UPictureFamilies.h"
#include "UPictureKit.h"
#include "UWords.h"

namespace dorvessa::pictures {

namespace {

constexpr int W = 100, H = 68;
// The field is inset 2 pixels to leave room for the shadow and edge line. Every flag painter draws
// in field coordinates.
const QRectF Field(2, 2, W - 4, H - 4);

// Stripes splits the field into equal bands: three horizontal bands are each 64 / 3 ≈ 21.3 tall.
// Each band is 0.5 pixel larger so antialiased seams between bands don't show.
void Stripes(QPainter& p, std::initializer_list<QColor> colours, bool vertical) {
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    const QRectF r = vertical ? QRectF(Field.left() + Field.width() * i / n, Field.top(),
                                       Field.width() / n + 0.5, Field.height())
                              : QRectF(Field.left(), Field.top() + Field.height() * i / n,
                                       Field.width(), Field.height() / n + 0.5);
    p.fillRect(r, c);
    ++i;
  }
}

void UnitedKingdom(QPainter& p) {
  const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
  p.fillRect(Field, blue);
  const QPointF a = Field.topLeft(), b = Field.bottomRight(), c = Field.topRight(),
                d = Field.bottomLeft();
  // A 12-pixel white saltire is drawn first, with a 4-pixel red one over it.
  p.setPen(QPen(Qt::white, 12));
  p.drawLine(a, b);
  p.drawLine(c, d);
  p.setPen(QPen(red, 4));
  p.save();
  p.setClipRect(Field);
  // The red saltire is offset (counterchanged) against the white one.
  p.drawLine(a + QPointF(0, -2), b + QPointF(0, -2));
  p.drawLine(c + QPointF(0, 2), d + QPointF(0, 2));
  p.restore();
  const QPointF m = Field.center();
  // The white cross is 20 wide with a 12-wide red cross on top, leaving 4-pixel white borders.
  p.fillRect(QRectF(m.x() - 10, Field.top(), 20, Field.height()), Qt::white);
  p.fillRect(QRectF(Field.left(), m.y() - 10, Field.width(), 20), Qt::white);
  p.fillRect(QRectF(m.x() - 6, Field.top(), 12, Field.height()), red);
  p.fillRect(QRectF(Field.left(), m.y() - 6, Field.width(), 12), red);
}

void Spain(QPainter& p) {
  const QColor red(0xAA, 0x15, 0x1B), yellow(0xF1, 0xBF, 0x00);
  p.fillRect(Field, red);
  p.fillRect(
      QRectF(Field.left(), Field.top() + Field.height() / 4, Field.width(), Field.height() / 2),
      yellow);
  // A simplified crest: a crowned shield near the hoist.
  const QRectF shield(22, 24, 14, 18);
  // The crest uses fixed picture coordinates rather than field-relative ones.
  p.setPen(QPen(QColor(0x70, 0x10, 0x10), 1));
  p.setBrush(red);
  QPainterPath path;
  path.moveTo(shield.topLeft());
  path.lineTo(shield.topRight());
  path.lineTo(shield.right(), shield.top() + 11);
  path.quadTo(shield.center().x(), shield.bottom() + 3, shield.left(), shield.top() + 11);
  path.closeSubpath();
  p.drawPath(path);
  p.setBrush(yellow);
  p.drawRect(QRectF(shield.left() + 4, shield.top() + 3, 6, 7));
  p.setBrush(QColor(0xE0, 0xA0, 0x00));
  p.drawRect(QRectF(shield.left(), shield.top() - 5, 14, 4));
}

void China(QPainter& p) {
  p.fillRect(Field, QColor(0xDE, 0x29, 0x10));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xDE, 0x00));
  // u is 64 / 20 = 3.2 pixels. The large star is centred at (5u, 5u) with radius 3u.
  const double u = Field.height() / 20;  // the flag's own grid
  const QPointF o = Field.topLeft();
  p.drawPath(StarPath(o + QPointF(5 * u, 5 * u), 3 * u, 1.15 * u));
  // The small star centres are given in grid units and scaled by u.
  const QPointF small[4] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
  for (const QPointF& s : small) p.drawPath(StarPath(o + s * u, u, 0.4 * u));
}

void Japan(QPainter& p) {
  p.fillRect(Field, QColor(0xFA, 0xFA, 0xFA));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xBC, 0x00, 0x2D));
  // The disc's radius is 0.3 of the field height, 19.2 pixels.
  p.drawEllipse(Field.center(), Field.height() * 0.3, Field.height() * 0.3);
}

void Korea(QPainter& p) {
  p.fillRect(Field, QColor(0xFA, 0xFA, 0xFA));
  const QPointF c = Field.center();
  // r is 16. The red top half and the two half-size circles together form the S-shaped divide.
  const double r = Field.height() / 4;
  const QColor red(0xCD, 0x2E, 0x3A), blue(0x00, 0x47, 0xA0);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawEllipse(c, r, r);
  p.setBrush(red);
  // Qt counts these angles counter-clockwise from three o'clock, so 0 to 180 degrees is the upper
  // half.
  p.drawChord(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
  p.drawEllipse(c + QPointF(-r / 2, 0), r / 2, r / 2);
  p.setBrush(blue);
  p.drawEllipse(c + QPointF(r / 2, 0), r / 2, r / 2);
  // The four trigrams on the diagonals: three bars each, broken or whole.
  const int pattern[4][3] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
  // Each trigram is rotated by its angle plus 90 degrees, so bars drawn at negative y lie along
  // that diagonal.
  const double angles[4] = {-146.3, -33.7, 146.3, 33.7};
  for (int t = 0; t < 4; ++t) {
    p.save();
    p.translate(c);
    p.rotate(angles[t] + 90);
    for (int bar = 0; bar < 3; ++bar) {
      // The bars start 1.55 r (24.8 pixels) from the centre and are 4.2 pixels apart.
      const double y = -(r * 1.55 + bar * 4.2);
      // A 0 gives a whole 16-pixel bar. A 1 gives two 7-pixel halves with a 2-pixel gap.
      if (pattern[t][bar] == 0) {
        p.fillRect(QRectF(-8, y, 16, 3), Qt::black);
      } else {
        p.fillRect(QRectF(-8, y, 7, 3), Qt::black);
        p.fillRect(QRectF(1, y, 7, 3), Qt::black);
      }
    }
    p.restore();
  }
}

void Czechia(QPainter& p) {
  // Two horizontal bands are laid first, and the wedge from both hoist corners to the centre
  // covers their left end.
  Stripes(p, {QColor(0xFA, 0xFA, 0xFA), QColor(0xD7, 0x14, 0x1A)}, false);
  QPainterPath wedge;
  wedge.moveTo(Field.topLeft());
  wedge.lineTo(Field.center());
  wedge.lineTo(Field.bottomLeft());
  wedge.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x11, 0x45, 0x7E));
  p.drawPath(wedge);
}

// Flag draws the shadow, clips to the rounded card, runs the painter, lays the sheen over it,
// lifts the clip and finally draws the dark edge.
QImage Flag(const std::function<void(QPainter&)>& draw) {
  QImage image = NewCanvas(W, H);
  QPainter p(&image);
  Prepare(p);
  QPainterPath card;
  card.addRoundedRect(Field, 3, 3);
  SoftShadow(p, card, QPointF(1, 1.5), 1.5, 70);
  p.save();
  p.setClipPath(card);
  draw(p);
  // Sheen: light from the top left, a faint fold shadow across the middle.
  QLinearGradient sheen(Field.topLeft(), Field.bottomRight());
  sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
  sheen.setColorAt(0.35, QColor(255, 255, 255, 10));
  sheen.setColorAt(0.6, QColor(0, 0, 0, 30));
  sheen.setColorAt(0.8, QColor(255, 255, 255, 20));
  sheen.setColorAt(1.0, QColor(0, 0, 0, 60));
  // The sheen is drawn while the card clip is still set, so it stays within the card.
  p.fillRect(Field, sheen);
  p.restore();
  p.setPen(QPen(QColor(0x30, 0x30, 0x30, 200), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset keeps the 1-pixel edge crisp.
  p.drawRoundedRect(Field.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  return image;
}

}  // namespace

void DrawFlagPictures(TPictureSink& sink) {
  // Entries are chosen by language index, so their order must follow the language numbering. An
  // entry left empty would throw std::bad_function_call when Flag calls it.
  const std::function<void(QPainter&)> flags[LanguageCount] = {
      UnitedKingdom,
      [](QPainter& p) {
        Stripes(p, {QColor(0xFA, 0xFA, 0xFA), QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)},
                false);
      },
      [](QPainter& p) {
        Stripes(p, {QColor(0x10, 0x10, 0x10), QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)},
                false);
      },
      [](QPainter& p) {
        Stripes(p, {QColor(0x00, 0x23, 0x95), QColor(0xFA, 0xFA, 0xFA), QColor(0xED, 0x29, 0x39)},
                true);
      },
      Spain,
      China,
      [](QPainter& p) {
        Stripes(p, {QColor(0x00, 0x92, 0x46), QColor(0xFA, 0xFA, 0xFA), QColor(0xCE, 0x2B, 0x37)},
                true);
      },
      Czechia,
      Japan,
      Korea};
  for (int language = 0; language < LanguageCount; ++language)
    sink.Png(LanguageInfo(language).FFlag, Flag(flags[language]));
}

}  // namespace dorvessa::pictures
