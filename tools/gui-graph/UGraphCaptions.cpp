// The dialogs' caption pictures: the title in gold letters with a dark violet outline between
// two small purple medallions, one picture per dialog and picture language (the text shrinks
// until it fits, as on the menu screen's captions); and the language-free ribbon captions
// "GForm" + dialog + "L": the dialog's emblem in a medallion with gold flourishes, at the size
// of the red ribbon it is drawn on.

#include "UGraphContents.h"
#include "UGraphFamilies.h"
#include "UGraphKit.h"
#include "UGraphMotifs.h"

namespace dorvessa::graph {

using namespace dorvessa::pictures;

namespace {

// A tapered gold line from `from` (thick) to `to` (a point), with a dot at the thin end.
void GoldFlourish(QPainter& p, const QPointF& from, const QPointF& to, double thickness) {
  QPainterPath path;
  path.moveTo(from.x(), from.y() - thickness / 2);
  path.quadTo((from.x() + to.x()) / 2, from.y() - thickness * 0.1, to.x(), to.y());
  path.quadTo((from.x() + to.x()) / 2, from.y() + thickness * 0.1, from.x(),
              from.y() + thickness / 2);
  path.closeSubpath();
  p.setPen(QPen(QColor(0x20, 0x02, 0x38, 160), 1));
  p.setBrush(GoldGradient(path.boundingRect().adjusted(0, -2, 0, 2)));
  p.drawPath(path);
}

void EndMedallion(QPainter& p, const QPointF& c, double size) {
  const QRectF r(c.x() - size / 2, c.y() - size / 2, size, size);
  QPainterPath disc;
  disc.addEllipse(r);
  SoftShadow(p, disc, QPointF(1.5, 2), 3, 90);
  Medallion(p, r);
  Glint(p, c, size * 0.3);
}

QImage DrawCaption(const TCaptionLayout& layout) {
  QImage image = NewCanvas(layout.FWidth, layout.FHeight);
  QPainter p(&image);
  Prepare(p);
  const double h = layout.FHeight;
  const TCaptionText text = FitCaption(layout);
  const double ornament = h * 0.55;
  const QPointF left(layout.FTextArea.left() - ornament * 0.75, h / 2);
  const QPointF right(layout.FTextArea.right() + ornament * 0.75, h / 2);
  if (text.FInkBox.left() - (left.x() + ornament / 2) > 14) {
    GoldFlourish(p, QPointF(left.x() + ornament / 2, h / 2),
                 QPointF(text.FInkBox.left() - 2, h / 2), 6);
    GoldFlourish(p, QPointF(right.x() - ornament / 2, h / 2),
                 QPointF(text.FInkBox.right() + 2, h / 2), 6);
  }
  EndMedallion(p, left, ornament);
  EndMedallion(p, right, ornament);
  FancyText(p, layout.FText, text.FFont, layout.FTextArea, Palette::GoldLight,
            Mix(Palette::Gold, Palette::GoldDark, 0.35), QColor(0x24, 0x02, 0x44), 2.0);
  return image;
}

QImage RibbonCaption(const TGraphDialog& dialog) {
  const int w = dialog.FRibbonWidth, h = dialog.FRibbonHeight;
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  // The ribbon's band runs through the middle; the emblem sits on it and stands out above and
  // below, with flourishes along the band.
  const double size = h * 0.78;
  const QPointF c(w / 2.0, h / 2.0);
  GoldFlourish(p, QPointF(c.x() - size * 0.45, c.y()), QPointF(c.x() - w * 0.36, c.y()), 7);
  GoldFlourish(p, QPointF(c.x() + size * 0.45, c.y()), QPointF(c.x() + w * 0.36, c.y()), 7);
  for (int side = -1; side <= 1; side += 2)
    Glint(p, QPointF(c.x() + side * w * 0.38, c.y()), h * 0.09);
  const QRectF disc(c.x() - size / 2, c.y() - size / 2, size, size);
  QPainterPath shape;
  shape.addEllipse(disc);
  SoftShadow(p, shape, QPointF(2, 3), 4, 110);
  Medallion(p, disc);
  const double inner = size * 0.62;
  DrawMotif(p, dialog.FMotif, QRectF(c.x() - inner / 2, c.y() - inner / 2, inner, inner), 0.1);
  return image;
}

}  // namespace

void DrawDialogCaptions(TPictureSink& sink) {
  for (const TGraphDialog& dialog : GraphDialogs()) {
    for (const TPictureLanguage& language : PictureLanguages()) {
      const TCaptionLayout layout = DialogCaptionLayout(dialog, language.FLanguage);
      sink.Png(layout.FName, DrawCaption(layout));
    }
    if (dialog.FRibbonWidth > 0)
      sink.Png(std::string("GForm") + dialog.FName + "L", RibbonCaption(dialog));
  }
}

}  // namespace dorvessa::graph
