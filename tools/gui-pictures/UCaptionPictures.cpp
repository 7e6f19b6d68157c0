/*
 * Draws the menu's caption and banner pictures. CaptionLayouts builds one caption and two banners
 * for each distinct picture suffix. FitCaption shrinks the decorative font one pixel at a time
 * until the text and its ink margin fit the layout's text area. DrawCaption reruns that fit and
 * paints a suit ornament at each end, flourishes towards the text when there is room, and then the
 * outlined text. The text area, ornament size and ink margin all derive from the same width and
 * height constants, so changing one changes how the others fit.
 */
#include "UCaptionPictures.h"

#include <set>

#include "UPictureFamilies.h"
#include "UPictureKit.h"
#include "UWords.h"
#include "UWordsRows.h"

namespace dorvessa::pictures {

namespace {

// CapHeight also works as a threshold: it decides the outline width, and DrawCaptionPictures uses
// it to choose banner styling.
constexpr int CapWidth = 800, CapHeight = 140;
constexpr int BannerWidth = 700, BannerHeight = 80;

double OutlineWidth(const TCaptionLayout& layout) {
  // Layouts at least CapHeight tall get a 3-pixel outline and shorter ones get 2. With
  // BannerHeight 80, every banner gets 2.
  return layout.FHeight >= CapHeight ? 3.0 : 2.0;
}
// Shadow and outline reach this far beyond the letters.
double InkMargin(const TCaptionLayout& layout) {
  // Caption: 3 * 1.8 + 5 = 10.4 pixels; banner: 2 * 1.8 + 5 = 8.6. FitCaption keeps this much free
  // on every side of the text area.
  return OutlineWidth(layout) * 1.8 + 5;
}

// The ornament at each end: a suit symbol inside a ring.
void Ornament(QPainter& p, const QPointF& centre, double size, TSuit suit) {
  // The ring is a size-by-size square centred on centre, and the shadow, ball and symbol are all
  // placed from it.
  const QRectF ring(centre.x() - size / 2, centre.y() - size / 2, size, size);
  SoftShadow(
      p,
      [&] {
        QPainterPath path;
        path.addEllipse(ring);
        return path;
      }(),
      QPointF(2, 3), 3, 80);
  // The shadow is painted first so the ball covers it except for its offset.
  GlossBall(p, ring, QColor(0xB0, 0x10, 0x18));
  const double inner = size * 0.56;
  const QRectF symbol(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner);
  p.setPen(QPen(QColor(0x30, 0x00, 0x00), 1.2));
  // Hearts and diamonds get a pale fill and the other suits a near-black one.
  p.setBrush(suit == TSuit::Hearts || suit == TSuit::Diamonds ? QColor(0xFF, 0xF0, 0xF0)
                                                              : QColor(0x20, 0x08, 0x08));
  p.drawPath(SuitPath(suit, symbol));
}

// A thin flourish: a tapered line from `from` to `to` with a diamond at its end.
void Flourish(QPainter& p, const QPointF& from, const QPointF& to, double thickness) {
  QLinearGradient g(from, to);
  g.setColorAt(0.0, QColor(0x60, 0x00, 0x00, 230));
  g.setColorAt(1.0, QColor(0xE0, 0x20, 0x20, 40));
  QPainterPath path;
  // The triangle is thickness tall at from and narrows to a point at to. The gradient fades from
  // nearly opaque dark red to mostly transparent along the same line.
  const double dy = thickness / 2;
  path.moveTo(from.x(), from.y() - dy);
  path.lineTo(to.x(), to.y());
  path.lineTo(from.x(), from.y() + dy);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
}

QImage DrawCaption(const TCaptionLayout& layout, bool banner) {
  QImage image = NewCanvas(layout.FWidth, layout.FHeight);
  QPainter p(&image);
  Prepare(p);
  const double h = layout.FHeight;
  // The fit is computed again here because the flourishes need to know where the text's ink begins
  // and ends.
  const TCaptionText text = FitCaption(layout);
  // These factors must match the ornament sizes CaptionLayouts uses to reserve room: 70 pixels for
  // the caption and 48 for a banner.
  const double ornament = banner ? h * 0.6 : h * 0.5;
  // Ornament centres sit 0.75 of a diameter outside the text area. For the caption the area starts
  // at 112, so the left centre is at 112 - 52.5 = 59.5 and the ornament's right edge is at 94.5.
  const QPointF left(layout.FTextArea.left() - ornament * 0.75, h / 2);
  const QPointF right(layout.FTextArea.right() + ornament * 0.75, h / 2);
  // Flourishes run from the ornaments towards the text.
  const double gapLeft = text.FInkBox.left() - (left.x() + ornament / 2);
  // Only the left gap is measured, and both flourishes are drawn under that single test.
  if (gapLeft > 12) {
    Flourish(p, QPointF(left.x() + ornament / 2 + 2, h / 2),
             QPointF(text.FInkBox.left() - 4, h / 2), banner ? 5 : 7);
    Flourish(p, QPointF(right.x() - ornament / 2 - 2, h / 2),
             QPointF(text.FInkBox.right() + 4, h / 2), banner ? 5 : 7);
  }
  // The ornaments are drawn after the flourishes so they cover the flourishes' thick ends.
  Ornament(p, left, ornament, banner ? TSuit::Diamonds : TSuit::Hearts);
  Ornament(p, right, ornament, banner ? TSuit::Clubs : TSuit::Spades);
  FancyText(p, layout.FText, text.FFont, layout.FTextArea, QColor(0xFF, 0x50, 0x50),
            QColor(0xB0, 0x00, 0x08), QColor(0x38, 0x00, 0x00), OutlineWidth(layout));
  return image;
}

}  // namespace

std::vector<TCaptionLayout> CaptionLayouts() {
  std::vector<TCaptionLayout> layouts;
  // Each suffix is used once. A language whose suffix was already seen adds nothing, so every
  // distinct suffix yields exactly three layouts.
  std::set<std::string> suffixes;
  for (int language = 0; language < LanguageCount; ++language) {
    const std::string suffix = LanguageInfo(language).FPictureSuffix;
    if (!suffixes.insert(suffix).second) continue;  // Japanese and Korean share English
    const double capOrnament = CapHeight * 0.5, bannerOrnament = BannerHeight * 0.6;
    layouts.push_back({"Cap" + suffix, CapWidth, CapHeight, Q(Text(Words::GameName, language)),
                       QRectF(capOrnament * 1.6, 8, CapWidth - capOrnament * 3.2, CapHeight - 16)});
    // For the banners: 48 * 1.6 = 76.8 from each end, giving a width of 546.4 and y from 4 to 76.
    // Both banners share this area.
    const QRectF bannerArea(bannerOrnament * 1.6, 4, BannerWidth - bannerOrnament * 3.2,
                            BannerHeight - 8);
    layouts.push_back({"Elite" + suffix, BannerWidth, BannerHeight,
                       Q(Text(Words::KindLocal, language)).toUpper(), bannerArea});
    layouts.push_back({"Net__" + suffix, BannerWidth, BannerHeight,
                       Q(Text(Words::KindNet, language)).toUpper(), bannerArea});
  }
  return layouts;
}

TCaptionText FitCaption(const TCaptionLayout& layout) {
  const double margin = InkMargin(layout);
  // For the caption, the room is 576 - 20.8 = 555.2 by 124 - 20.8 = 103.2.
  const QSizeF room = layout.FTextArea.size() - QSizeF(2 * margin, 2 * margin);
  // The search starts at 72% of the picture height (100.8 px for the caption, 57.6 for a banner).
  // The loop has no condition of its own and ends only through the return.
  for (double px = layout.FHeight * 0.72;; px -= 1) {
    const QFont font = DecorFont(px);
    const QRectF box = TextPath(layout.FText, font, layout.FTextArea.center()).boundingRect();
    // At 8 px or below the font is accepted whether or not the text fits. The returned box is
    // widened by the margin so it covers the outline and shadow.
    if ((box.width() <= room.width() && box.height() <= room.height()) || px <= 8)
      return {font, box.adjusted(-margin, -margin, margin, margin)};
  }
}

void DrawCaptionPictures(TPictureSink& sink) {
  for (const TCaptionLayout& layout : CaptionLayouts())
    sink.Png(layout.FName, DrawCaption(layout, layout.FHeight < CapHeight));
}

}  // namespace dorvessa::pictures
