#pragma once
// The header at the top of every grey dialog, by the auxiliary design of the settings:
// 1 "gray concise": the title in maroon over a thin gold rule;
// 2 "gray aristocratic": the title in capitals, bold, in the "serif" role, as yellow text with
//   a dark shadow, centred on a caption bar: the picture "GCap" + width when the pictures hold
//   one, else a drawn maroon band;
// 3 "gray with red ribbons": the same title on the ribbon "GLenta" + size at its named size
//   (the drawn band when the pictures hold none).
// The painting is a free function so a later skin can replace the widget's look in one place.

#include <QString>
#include <QWidget>

#include "UDialogKit.h"

namespace dorvessa {

// The caption bar widths the pictures come in ("GCap150" ... "GCap610").
inline constexpr int CaptionBarWidths[] = {150, 280, 300, 430, 550, 610};
// The picture name of the caption bar that fits a header of this width best.
QString CaptionBarName(int width);
// The ribbon for a header of this width: the widest that fits, else the narrowest.
struct TRibbon {
  const char* Name;
  int Width;
  int Height;
};
TRibbon RibbonFor(int width);
// The header's height in a design.
int HeaderHeight(int auxDesign);

void PaintDialogHeader(QPainter& p, const QRect& r, const QString& title,
                       const TDialogContext& context);

class TDialogHeader : public QWidget {
  Q_OBJECT
 public:
  TDialogHeader(const TDialogContext& context, QWidget* parent = nullptr);
  void SetTitle(const QString& title);
  const QString& Title() const { return FTitle; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TDialogContext& FContext;
  QString FTitle;
};

}  // namespace dorvessa
