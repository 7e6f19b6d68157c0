/*
 * Draws the faces of a composed deck from scratch: paper, border ornament, two corner indexes,
 * then pips, an ace design or a figure cut from an SVG deck, all coloured by the TComposedLook in
 * FLook. The constructor opens the figure SVG, and the pip SVG when the look names one, and clears
 * FValid if either fails to load. Face runs the drawing steps in that order on one painter, then
 * finishes like RenderFace: opaque RGB for small sizes, rounded transparent corners for large
 * ones. Lengths are shares of the card's height or multiples of u, the height over 198. SvgPip
 * caches rendered pips by suit and pixel size.
 */
#include "UComposedFace.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "UBackMotifs.h"
#include "UCardRender.h"
#include "UComposedOrnaments.h"
#include "UDeckTable.h"
#include "USuitSymbols.h"

namespace dorvessa {

namespace {

// Shares of the card's height.
constexpr double BandOuter = 0.022, BandInner = 0.062;

// Ranks 11 to 14 read Letters from index 0. With ChineseNumbers set, ranks 2..10 pick one of the
// nine numerals at rank − 2.
QString RankText(const TComposedLook& look, int rank) {
  if (rank >= 11) return QString::fromStdString(look.Letters[static_cast<std::size_t>(rank - 11)]);
  if (look.ChineseNumbers) {
    static const char16_t numerals[] = u"二三四五六七八九十";
    return QString(QChar(numerals[rank - 2]));
  }
  return QString::number(rank);
}

double Luminance(QRgb c) {
  // The BT.601 luma weights, scaled to 0..1.
  return (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0;
}

// Maps the picture's lightness between `dark` and `light`, keeping its alpha. `gamma` above
// 1 keeps the middle tones dark, so bright artwork does not fade into the paper.
void Duotone(QImage& image, const QColor& dark, const QColor& light, double gamma) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Lightness of 0.08 or less maps to dark, and 0.92 or more to light. For example, luminance
      // 0.5 gives t = 0.5, and with gamma 1.9, pow(0.5, 1.9) ≈ 0.27 goes to Mix.
      const double t = std::clamp((Luminance(line[x]) - 0.08) / 0.84, 0.0, 1.0);
      const QColor c = Mix(dark, light, std::pow(t, gamma));
      line[x] = qRgba(c.red(), c.green(), c.blue(), qAlpha(line[x]));
    }
  }
}

}  // namespace

TComposedDeck::TComposedDeck(const TComposedLook& look, const std::string& decks) : FLook(look) {
  auto open = [&](const std::string& folder, const std::string& file) {
    auto svg = std::make_unique<QSvgRenderer>(QString::fromStdString(decks + "/" + folder + "/" +
                                                                     file));
    // A file that fails to load marks the deck invalid, but the renderer is kept all the same.
    if (!svg->isValid()) FValid = false;
    return svg;
  };
  FFigures = open(look.FigureFolder, look.FigureFile);
  // Without a pip folder, FPips stays null and DrawPip draws SuitPath shapes instead.
  if (!look.PipFolder.empty()) FPips = open(look.PipFolder, look.PipFile);
}

QImage TComposedDeck::Face(int suit, int rank, QSize size) {
  const bool small = size.width() < 100;
  const QSizeF s(size);
  // u is one pixel on the 198-pixel large card and about 0.47 on the 94-pixel small one.
  const double u = s.height() / 198.0;
  QImage face(size, QImage::Format_ARGB32_Premultiplied);
  // Large faces start transparent, so the corners outside DrawPaper's rounded rectangle stay
  // clear.
  face.fill(small ? FLook.Paper : QColor(Qt::transparent));
  {
    QPainter p(&face);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    DrawPaper(p, s, small);
    DrawOrnament(p, s, u);
    DrawIndex(p, suit, rank, s, u, small);
    // For example, at 146 × 198 with IndexScale 1, band is 12.28 and indexW is 16.83 + 4.91 =
    // 21.74, so the field starts at x = 34.0 and is 78 wide.
    const double band = s.height() * BandInner;
    const double indexW = s.height() * 0.085 * FLook.IndexScale + band * 0.4;
    const QRectF field(band + indexW, band + s.height() * 0.035, s.width() - 2 * (band + indexW),
                       s.height() - 2 * (band + s.height() * 0.035));
    // The figure panel reaches 0.35 of the index column into it on each side and 4u further up and
    // down.
    if (rank >= 11 && rank <= 13) {
      DrawFigure(p, suit, rank, field.adjusted(-indexW * 0.35, -u * 4, indexW * 0.35, u * 4), u);
    } else if (rank == 14) {
      DrawAce(p, suit, field, u);
    } else {
      DrawPips(p, suit, rank, field);
    }
  }
  if (small) return face.convertToFormat(QImage::Format_RGB32);
  return RoundCorners(face.convertToFormat(QImage::Format_ARGB32));
}

void TComposedDeck::DrawPaper(QPainter& p, QSizeF size, bool small) const {
  const QRectF card(0, 0, size.width(), size.height());
  QBrush paper(FLook.Paper);
  // An invalid PaperEdge means flat paper. Otherwise a radial gradient runs from Paper at the
  // centre to PaperEdge 0.62 of the height away.
  if (FLook.PaperEdge.isValid()) {
    QRadialGradient g(card.center(), size.height() * 0.62);
    g.setColorAt(0, FLook.Paper);
    g.setColorAt(1, FLook.PaperEdge);
    paper = QBrush(g);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(paper);
  if (small) {
    p.drawRect(card);
    return;
  }
  const double r = CardCornerRadius(size.toSize());
  p.drawRoundedRect(card, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
  // The stroke is inset half a pixel, so the whole 1-pixel line falls inside the card.
  p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
}

void TComposedDeck::DrawOrnament(QPainter& p, QSizeF size, double u) const {
  const double outer = size.height() * BandOuter, inner = size.height() * BandInner;
  // The ornament fills the ring between BandOuter and BandInner of the height, measured in from
  // each edge.
  const QRectF band(outer, outer, size.width() - 2 * outer, size.height() - 2 * outer);
  DrawBorderOrnament(p, FLook.Ornament, band, inner - outer, u, FLook.Frame, FLook.Accent,
                     FLook.Paper);
}

void TComposedDeck::DrawIndex(QPainter& p, int suit, int rank, QSizeF size, double u,
                              bool small) {
  const QString text = RankText(FLook, rank);
  QFont font(QString::fromStdString(FLook.Font));
  font.setBold(FLook.Bold);
  // Small faces get a slightly larger share: their letters must stay readable at 69 pixels.
  const double px = size.height() * 0.105 * FLook.IndexScale * (small ? 1.12 : 1.0);
  font.setPixelSize(std::max(6, static_cast<int>(std::lround(px))));
  const QFontMetricsF m(font);
  const double band = size.height() * BandInner;
  // This must match indexW in Face, which sets the field beside this column.
  const double column = size.height() * 0.085 * FLook.IndexScale + band * 0.4;
  const QColor ink = FLook.Ink[static_cast<std::size_t>(suit - 1)];
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    // The second index is the first one drawn again after a half turn about the card's centre.
    if (corner == 1) {
      p.translate(size.width(), size.height());
      p.rotate(180);
    }
    const double x0 = band * 0.75, y0 = band * 0.8;
    const double textW = m.horizontalAdvance(text);
    // Text wider than the column is squeezed horizontally only: 24 pixels of text in a 21.74-pixel
    // column is drawn at about 0.9 of its width. max(1, ...) guards against an empty string.
    const double squeeze = std::min(1.0, column / std::max(1.0, textW));
    p.save();
    p.translate(x0 + column / 2, y0 + m.ascent() * 0.95);
    p.scale(squeeze, 1.0);
    QPainterPath glyphs;
    glyphs.addText(-textW / 2, 0, font, text);
    p.fillPath(glyphs, ink);
    p.restore();
    // The square root makes the pip grow more slowly than the text. Passing small as hard turns
    // off antialiasing for SuitPath pips on small faces.
    const double pip = size.height() * 0.06 * std::sqrt(FLook.IndexScale) * (small ? 1.1 : 1.0);
    DrawPip(p, suit, QRectF(x0 + (column - pip) / 2, y0 + m.ascent() * 1.05 + u, pip, pip), false,
            small);
    p.restore();
  }
}

void TComposedDeck::DrawPips(QPainter& p, int suit, int rank, const QRectF& field) {
  // Pip places in the field: columns 0, 0.5, 1 and rows 0..1; those below the middle are
  // upside down.
  struct TPlace {
    double X, Y;
  };
  // Indexed by rank. Entries 0 and 1 are empty, so only ranks 2..10 place pips.
  static const std::array<std::vector<TPlace>, 11> places = {{
      {},
      {},
      {{0.5, 0}, {0.5, 1}},
      {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0.5, 0.5}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1},
       {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 1.0 / 6}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0, 2.0 / 3}, {1, 2.0 / 3},
       {0.5, 5.0 / 6}, {0, 1}, {1, 1}},
  }};
  // Centres are inset by about half a pip, so pips at columns or rows 0 and 1 stay inside the
  // field.
  const double pip = std::min(field.width() * 0.4, field.height() * 0.21);
  const QRectF centres = field.adjusted(pip * 0.55, pip * 0.5, -pip * 0.55, -pip * 0.5);
  for (const TPlace& place : places[static_cast<std::size_t>(rank)]) {
    const QPointF c(centres.left() + place.X * centres.width(),
                    centres.top() + place.Y * centres.height());
    // Only rows strictly below the middle are turned, so a pip at exactly 0.5 stays upright.
    DrawPip(p, suit, QRectF(c.x() - pip / 2, c.y() - pip / 2, pip, pip), place.Y > 0.5);
  }
}

void TComposedDeck::DrawAce(QPainter& p, int suit, const QRectF& field, double u) {
  const double size = std::min(field.width() * 0.78, field.height() * 0.5);
  const QPointF c = field.center();
  if (FLook.Ace == TAceStyle::Medallion) {
    const double r = size * 0.78;
    p.setPen(QPen(FLook.Frame, u * 2.2));
    p.setBrush(Mix(FLook.Paper, FLook.Accent, 0.18));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(FLook.Accent, u * 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - u * 3.5, r - u * 3.5);
    // Twelve dots every 30°, 4u outside the medallion's edge.
    for (int i = 0; i < 12; ++i) {
      const double a = i * 3.14159265 / 6;
      const QPointF d(c.x() + std::cos(a) * (r + u * 4), c.y() + std::sin(a) * (r + u * 4));
      p.setPen(Qt::NoPen);
      p.setBrush(FLook.Frame);
      p.drawEllipse(d, u * 1.6, u * 1.6);
    }
  } else if (FLook.Ace == TAceStyle::Crowned) {
    DrawCrown(p, QRectF(c.x() - size * 0.45, c.y() - size * 0.95, size * 0.9, size * 0.42),
              FLook.Accent, FLook.Frame, u);
  }
  // The large style fills size. The others use 0.72 of it, leaving room inside the medallion.
  const double pip = FLook.Ace == TAceStyle::Large ? size : size * 0.72;
  DrawPip(p, suit, QRectF(c.x() - pip / 2, c.y() - pip / 2, pip, pip), false);
}

void TComposedDeck::DrawFigure(QPainter& p, int suit, int rank, const QRectF& panel, double u) {
  // The SVG figure card cut to its picture: its own corner indexes fall outside the panel.
  const double CropX = FLook.CropX, CropY = FLook.CropY;
  const QSize px(static_cast<int>(std::ceil(panel.width())),
                 static_cast<int>(std::ceil(panel.height())));
  QImage picture(px, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  {
    QPainter q(&picture);
    q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The SVG card is drawn larger and shifted so only its middle share fills the picture. With
    // CropX 0.1 and 100 pixels, w is 125 drawn from −12.5, so the card's outer 10% on each side,
    // holding its own indexes, falls outside.
    const double w = px.width() / (1 - 2 * CropX), h = px.height() / (1 - 2 * CropY);
    FFigures->render(&q, QString::fromStdString(CardElement(suit, rank)),
                     QRectF(-w * CropX, -h * CropY, w, h));
  }
  switch (FLook.Tint) {
    case TTint::Sepia:
      Duotone(picture, QColor(0x3A, 0x20, 0x0C), FLook.Paper.lighter(104), 1.9);
      break;
    case TTint::Duotone:
      Duotone(picture, FLook.TintColour, FLook.Paper, 1.7);
      break;
    case TTint::Vivid:
      Duotone(picture, FLook.Ink[static_cast<std::size_t>(suit - 1)].darker(115), FLook.Paper, 0.8);
      break;
    case TTint::None:
      break;
  }
  // The picture is clipped to the rounded panel, and paper goes under it so its transparent parts
  // show paper. The frame is drawn after restore, so the clip does not cut its outer half.
  const double r = u * 5;
  QPainterPath clip;
  clip.addRoundedRect(panel, r, r);
  p.save();
  p.setClipPath(clip);
  p.fillRect(panel, FLook.Paper);
  p.drawImage(panel.topLeft(), picture);
  p.restore();
  p.setPen(QPen(FLook.Frame, u * 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(panel, r, r);
}

const QImage& TComposedDeck::SvgPip(int suit, int px) {
  const auto key = std::make_tuple(suit, px);
  if (auto it = FPipCache.find(key); it != FPipCache.end()) return it->second;
  QImage image(px, px, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QString id = QString::fromStdString(FLook.PipElements[static_cast<std::size_t>(suit - 1)]);
  if (FPips && FPips->elementExists(id)) {
    QPainter q(&image);
    q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF b = FPips->boundsOnElement(id);
    // Fits the element's longer side to px and centres it, keeping the aspect ratio.
    const double scale = px / std::max(b.width(), b.height());
    const double w = b.width() * scale, h = b.height() * scale;
    FPips->render(&q, id, QRectF((px - w) / 2, (px - h) / 2, w, h));
  }
  // A missing element still caches a transparent image, so the lookup is not repeated. Callers get
  // a reference into the cache, and DrawPip copies it before painting.
  return FPipCache.emplace(key, image).first->second;
}

void TComposedDeck::DrawPip(QPainter& p, int suit, const QRectF& box, bool upsideDown, bool hard) {
  const QColor ink = FLook.Ink[static_cast<std::size_t>(suit - 1)];
  p.save();
  p.translate(box.center());
  if (upsideDown) p.rotate(180);
  const double s = std::min(box.width(), box.height());
  QBrush brush(ink);
  if (FLook.PipStyle == TPipStyle::Shaded) {
    QLinearGradient g(-s / 2, -s / 2, s / 2, s / 2);
    g.setColorAt(0, Mix(ink, Qt::white, 0.55));
    g.setColorAt(0.6, ink);
    g.setColorAt(1, ink.darker(140));
    brush = QBrush(g);
  }
  if (!FLook.PipFolder.empty()) {
    // The SVG pip's outline, filled with the deck's own ink.
    const int px = std::max(4, static_cast<int>(std::lround(s * 2)));
    QImage pip = SvgPip(suit, px).copy();
    {
      QPainter q(&pip);
      // SourceIn keeps the SVG pip's alpha but replaces its colour with the brush, so the shaded
      // gradient applies too. The scale and translate map the box centred on zero onto the whole
      // image, the same coordinates the gradient uses.
      q.setCompositionMode(QPainter::CompositionMode_SourceIn);
      q.scale(px / s, px / s);
      q.translate(s / 2, s / 2);
      q.fillRect(QRectF(-s / 2, -s / 2, s, s), brush);
    }
    p.drawImage(QRectF(-s / 2, -s / 2, s, s), pip);
  } else {
    p.setRenderHint(QPainter::Antialiasing, !hard);
    QPainterPath path = SuitPath(suit);
    // The transform scales by s first, then shifts by −s/2, so a path spanning the unit square
    // lands on the box centred at the origin.
    QTransform t;
    t.translate(-s / 2, -s / 2);
    t.scale(s, s);
    path = t.map(path);
    // The outline style strokes the shape in ink, at least one pixel wide, and fills it with ink
    // faded 82% towards the paper.
    if (FLook.PipStyle == TPipStyle::Outline) {
      p.setPen(QPen(ink, std::max(1.0, s * 0.09)));
      p.setBrush(Mix(ink, FLook.Paper, 0.82));
      p.drawPath(path);
    } else {
      p.fillPath(path, brush);
    }
  }
  p.restore();
}

QImage TComposedDeck::Suit(int suit, int px, QColor background) {
  QImage image(px, px, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    const double m = px * 0.05;
    DrawPip(p, suit, QRectF(m, m, px - 2 * m, px - 2 * m), false);
  }
  // A background with any transparency keeps the soft, antialiased edges.
  if (background.alpha() != 255) return image;
  // On an opaque key colour the edges stay hard: a blended edge pixel would not match the
  // key and show as a fringe once the key turns transparent.
  for (int y = 0; y < px; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < px; ++x) {
      // Pixels at half alpha or more become fully opaque in their own colour, and the rest become
      // the key colour.
      line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xFF000000u) : background.rgba();
    }
  }
  return image;
}

}  // namespace dorvessa
