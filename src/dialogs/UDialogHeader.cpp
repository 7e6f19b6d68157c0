/*
 * Paints the dialogs' headers in four designs and, for the purple design, the whole window's face.
 * ChooseDesign turns the context's settings into a design, loads the pictures it needs, and falls
 * back to grey aristocratic when they cannot be had, noting whether the library itself is absent.
 * The header filters its window's events: on a window paint it draws the face, and on show it
 * restyles buttons, sets margins and cursors and schedules the one missing-library report. Its own
 * paintEvent draws the grey titles; in the purple design the icon timer steps the icon and
 * repaints only the icon's square of the window.
 */
#include "UDialogHeader.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "UDialogMessages.h"
#include "UDialogParts.h"
#include "UWords.h"

namespace dorvessa {

namespace {

// Ordered by ascending width: RibbonFor keeps the last one that fits, which is the widest only
// with this order.
constexpr TRibbon Ribbons[] = {{200, 100}, {280, 90},  {300, 100},
                               {360, 100}, {380, 120}, {590, 116}};

// The drawn caption bar: a maroon band with a lighter middle, gold edges and rounded ends.
void PaintDrawnBar(QPainter& p, const QRectF& r) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0.0, QColor(0x5A, 0x00, 0x10));
  fill.setColorAt(0.45, QColor(0xA8, 0x10, 0x28));
  fill.setColorAt(1.0, QColor(0x48, 0x00, 0x0C));
  QPainterPath band;
  // The corner radius follows the height: a 40-pixel band gets radius 16.
  band.addRoundedRect(r, r.height() / 2.5, r.height() / 2.5);
  p.fillPath(band, fill);
  p.setPen(QPen(QColor(0xE8, 0xC0, 0x40), 2.0));
  p.drawPath(band);
  // A second, half-transparent gold rule runs 5 pixels inside the outer edge.
  p.setPen(QPen(QColor(0xE8, 0xC0, 0x40, 110), 1.0));
  p.drawRoundedRect(r.adjusted(5, 5, -5, -5), r.height() / 3.5, r.height() / 3.5);
}

// The largest font of the role from `base` down that fits the text into the box.
QFont FittedFont(const TDialogContext& context, const QString& text, const QSizeF& box, int base) {
  // The font at `base` is returned unchanged when base is 12 or less; otherwise the sizes go down
  // by 2 while above 12, and when none fits the last one tried (14 from an even base) is returned.
  QFont font = context.RoleFont(2, base, true);
  for (; base > 12; base -= 2) {
    font = context.RoleFont(2, base, true);
    const QFontMetrics m(font);
    // The line stays inside the bar's gold edges (accents on capitals included).
    if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height() - 8) break;
  }
  return font;
}

// The title on a caption bar centred in `r`: the bar picture as stored, or the drawn band.
void PaintTitleBar(QPainter& p, const QRect& r, const QImage& bar, const QString& title,
                   const TDialogContext& context) {
  QImage place = bar;
  if (place.isNull()) {
    // A drawn band is 12 pixels narrower and 8 lower than the header, with negative sizes clamped
    // to 0.
    const QSize size(std::max(0, r.width() - 12), std::max(0, r.height() - 8));
    place = QImage(size, QImage::Format_ARGB32_Premultiplied);
    place.fill(Qt::transparent);
    QPainter band(&place);
    band.setRenderHint(QPainter::Antialiasing);
    PaintDrawnBar(band, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  const QPoint at(r.left() + (r.width() - place.width()) / 2,
                  r.top() + (r.height() - place.height()) / 2);
  // The fit is measured on the capitalised text.
  const QString text = title.toUpper();
  // 40 pixels of the width are kept clear in all, 20 at each rounded end.
  const QSizeF room(place.width() - 40, place.height());  // clear of the rounded ends
  PaintCaptionBar(p, at, place, title, FittedFont(context, text, room, 40));
}

void PaintConciseTitle(QPainter& p, const QRect& r, const QString& title,
                       const TDialogContext& context) {
  // The text box stands 8 pixels in on each side and ends 6 pixels above the bottom, over the gold
  // rule drawn 2 pixels from the bottom.
  const QRectF box = QRectF(r).adjusted(8, 0, -8, -6);
  p.setFont(FittedFont(context, title, box.size(), 26));
  p.setPen(QColor(0x80, 0x00, 0x00));
  p.drawText(box, Qt::AlignCenter, title);
  p.setPen(QPen(QColor(0xB0, 0x8A, 0x3C), 1.5));
  p.drawLine(QPointF(r.left() + 20, r.bottom() - 2), QPointF(r.right() - 20, r.bottom() - 2));
}

}  // namespace

int CaptionBarWithin(int width) {
  // The widths are ascending, so the last one that fits is the widest: 320 gives 300, and 100
  // gives the first width, 150.
  int best = CaptionBarWidths[0];
  for (int w : CaptionBarWidths)
    if (w <= width) best = w;
  return best;
}

TRibbon RibbonFor(int width) {
  // The header keeps 12 pixels of room: width 400 allows 388 and gives the 380x120 ribbon, and
  // width 150 gives the first ribbon, 200x100.
  TRibbon best = Ribbons[0];
  for (const TRibbon& ribbon : Ribbons)
    if (ribbon.Width <= width - 12) best = ribbon;
  return best;
}

int HeaderHeight(TDialogDesign design) {
  switch (design) {
    case TDialogDesign::Purple:
      // 84 less 8 is 76 pixels.
      return PurpleBand - 8;  // the band less the dialogs' top margin
    case TDialogDesign::GreyConcise:
      return 64;
    case TDialogDesign::GreyRibbons:
      return 120;
    case TDialogDesign::GreyAristocratic:
      break;
  }
  return 56;
}

int HeaderHeight(int auxDesign) {
  // The purple flag is passed as false, so this gives a grey design's height only.
  return HeaderHeight(DialogDesignOf(false, auxDesign));
}

TDialogHeader::TDialogHeader(const TDialogContext& context, TDialogArt art, QWidget* parent)
    : QWidget(parent), FContext(context), FArt(art) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FIconTimer.setInterval(IconTickMs);
  connect(&FIconTimer, &QTimer::timeout, this, [this] { IconTick(); });
  // Without a parent no filter is installed, and the window's face and show-time styling are not
  // done.
  if (parent) parent->window()->installEventFilter(this);
  ChooseDesign();
}

TDialogHeader::~TDialogHeader() = default;

QImage TDialogHeader::LibraryPng(const std::string& name) const {
  // Without pictures or assets an empty image is returned.
  const TAssets* assets = FContext.Pictures ? FContext.Pictures->Assets() : nullptr;
  return assets ? assets->LoadLibraryPng(name, DialogGraphicsLibrary) : QImage();
}

const QImage& TDialogHeader::Caption(const std::string& name) {
  // The picture is decoded again only when the name changes.
  if (name != FCaptionName) {
    FCaption = LibraryPng(name);
    FCaptionName = name;
  }
  return FCaption;
}

void TDialogHeader::ChooseDesign() {
  FDesign = DialogDesignOf(FContext.Look.PurpleDesign, FContext.Look.AuxDesign);
  FLibraryMissing = false;
  // Every picture, the cached caption and the icon timer are reset, and a new animator restarts
  // the icon counter, so Restyle starts from nothing.
  FBackground = FFace = FStrip = FIcon = FCaption = QImage();
  FCaptionName.clear();
  FIconTimer.stop();
  FAnimator = std::make_unique<TIconAnimator>();
  int captionWidth = 0;
  const TAssets* assets = FContext.Pictures ? FContext.Pictures->Assets() : nullptr;
  // The missing flag is set only when the library itself is absent, so a missing picture in a
  // present library falls back without a report.
  const auto fallBack = [this](bool libraryMissing) {
    FDesign = TDialogDesign::GreyAristocratic;
    FLibraryMissing = libraryMissing;
  };
  const TLibraryPresence present = [this](std::string_view file) {
    return FContext.Pictures->LibraryPresent(file);
  };
  if (FDesign == TDialogDesign::Purple) {
    // Purple without assets or a dialog word falls back without a report.
    if (!assets || FArt.Dialog.empty()) {
      fallBack(false);
    } else {
      FBackground =
          assets->LoadLibraryJpeg(PurpleBackgroundName(FArt.Dialog), DialogGraphicsLibrary);
      if (FBackground.isNull())
        fallBack(!present(DialogGraphicsLibrary));
      else if (!FArt.Icon.empty())
        FStrip = LibraryPng(IconStripName(FArt.Icon));
    }
  } else if (FDesign != TDialogDesign::GreyAristocratic && assets && !FArt.Dialog.empty()) {
    // The caption picture of the concise and ribbon looks, drawn off the scratch picture.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    const std::string caption = FDesign == TDialogDesign::GreyConcise
                                    ? DialogCaptionName(FArt.Dialog, Language())
                                    : RibbonCaptionName(FArt.Dialog, Language());
    // Only a missing library makes the design fall back; any other result uses the cached
    // caption's width, 0 when that picture is null.
    if (DrawLibraryPicture(p, *assets, caption, QPoint(1, 1), present) ==
        TLibraryDraw::LibraryMissing)
      fallBack(true);
    else
      captionWidth = Caption(caption).width();
  }
  // The dialog is at least as wide as its caption picture, which is drawn whole.
  setMinimumWidth(captionWidth > 0 ? captionWidth + 2 * CaptionMargin : 0);
  // The window's command buttons take this design's look.
  if (QWidget* w = parentWidget())
    StyleCommandButtons(w->window(), FDesign == TDialogDesign::Purple, FContext.Look.NewButtons);
  // The icon animates only with a strip and animations turned on.
  if (!FStrip.isNull() && FContext.Look.GifAnimation) FIconTimer.start();
  setMinimumHeight(HeaderHeight(FDesign));
  updateGeometry();
}

void TDialogHeader::Restyle() {
  ChooseDesign();
  // The whole window is repainted, because the face it shows is painted from here.
  if (QWidget* w = parentWidget()) w->window()->update();
  update();
}

void TDialogHeader::SetTitle(const QString& title) {
  FTitle = title;
  update();
}

int TDialogHeader::IconCounter() const {
  return FAnimator->Counter();
}

QSize TDialogHeader::sizeHint() const {
  // The purple width is the background less its frame on both sides: a 500-pixel background gives
  // 456; otherwise 300.
  const int width = FDesign == TDialogDesign::Purple && !FBackground.isNull()
                        ? FBackground.width() - 2 * PurpleSide
                        : 300;
  return {width, HeaderHeight(FDesign)};
}

QImage TDialogHeader::PurpleFace(QSize size) {
  QImage face(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&face);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const int bw = FBackground.width(), bh = FBackground.height();
  // The band is cut to the background's height, so the source rectangles stay inside the picture.
  const int band = std::min(PurpleBand, bh);
  // A window of the background's size gets the picture as stored; otherwise the 84-pixel band is
  // stretched only across, and the panel under it in both directions.
  if (size == FBackground.size()) {
    p.drawImage(QPoint(0, 0), FBackground);
  } else {
    // The caption band keeps its height; the panel under it stretches to the dialog.
    p.drawImage(QRect(0, 0, size.width(), band), FBackground, QRect(0, 0, bw, band));
    p.drawImage(QRect(0, band, size.width(), size.height() - band), FBackground,
                QRect(0, band, bw, bh - band));
  }
  return face;
}

void TDialogHeader::IconTick() {
  // Ticks before the first window paint do nothing, because FFace is made there.
  if (FFace.isNull() || FStrip.isNull()) return;
  FIcon = FAnimator->Step(FFace, PurpleIconAt, FStrip);
  if (QWidget* w = parentWidget())
    w->window()->update(
        QRect(PurpleIconAt, QSize(TIconAnimator::IconSide, TIconAnimator::IconSide)));
}

void TDialogHeader::PaintFace(QPainter& p, QWidget* window) {
  if (FDesign != TDialogDesign::Purple) {
    PaintGreyFace(p, window->rect());
    return;
  }
  // The face is rebuilt when the window size changes, and the icon is cleared because it was taken
  // from the old face.
  if (FFace.size() != window->size()) {
    FFace = PurpleFace(window->size());
    FIcon = QImage();
  }
  const QImage& caption = Caption(DialogCaptionName(FArt.Dialog, Language()));
  const QPoint captionAt((window->width() - caption.width()) / 2, PurpleCaptionTop);
  PaintPurpleLook(p, FFace, caption, captionAt);
  // A first icon frame is made at once, so the icon shows before the first tick.
  if (FIcon.isNull() && !FStrip.isNull()) FIcon = FAnimator->Step(FFace, PurpleIconAt, FStrip);
  if (!FIcon.isNull()) p.drawImage(PurpleIconAt, FIcon);
}

void TDialogHeader::ReportMissingLibrary() {
  // The report is made at most once per header.
  if (FReported || !FLibraryMissing) return;
  FReported = true;
  // The context's own handler is preferred; without one a message box names the graphics library.
  if (FContext.LibraryMissing)
    FContext.LibraryMissing();
  else
    ShowMissingLibrary(parentWidget(), QString::fromLatin1(DialogGraphicsLibrary.data(),
                                                           DialogGraphicsLibrary.size()));
}

bool TDialogHeader::eventFilter(QObject* watched, QEvent* event) {
  QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
  // Only the window's paint and show events are acted on, and the base filter's result is
  // returned, so the window still gets every event.
  if (watched == window) {
    if (event->type() == QEvent::Paint) {
      QPainter p(window);
      // The face is drawn in the filter, before the window's own painting and its children's.
      PaintFace(p, window);
    } else if (event->type() == QEvent::Show) {
      // Buttons made after the header still took the settings' look: give them this one.
      StyleCommandButtons(window, FDesign == TDialogDesign::Purple, FContext.Look.NewButtons);
      if (FDesign == TDialogDesign::Purple) {
        UsePurpleTextColours(window);
        if (QLayout* column = window->layout()) {
          // Keep the controls inside the background's gold frame.
          const QMargins m = column->contentsMargins();
          // The left, right and bottom margins become at least PurpleSide; the top margin is kept.
          column->setContentsMargins(std::max(m.left(), PurpleSide), m.top(),
                                     std::max(m.right(), PurpleSide),
                                     std::max(m.bottom(), PurpleSide));
        }
      }
      if (FContext.ApplyCursors) FContext.ApplyCursors(window);
      // The zero-delay timer puts the report after the show has been handled, so it appears over a
      // dialog already on screen.
      if (FLibraryMissing && !FReported)
        QTimer::singleShot(0, this, [this] { ReportMissingLibrary(); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TDialogHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect r = rect();
  switch (FDesign) {
    case TDialogDesign::Purple:
      // The purple header paints nothing itself: the face drawn through the filter shows through
      // it.
      break;  // the window's face carries the caption
    case TDialogDesign::GreyConcise: {
      const QImage& caption = Caption(DialogCaptionName(FArt.Dialog, Language()));
      // Without the caption picture the title is drawn in the concise style instead.
      if (caption.isNull())
        PaintConciseTitle(p, r, FTitle, FContext);
      else
        PaintGreyCaption(p, r, caption);
      break;
    }
    case TDialogDesign::GreyRibbons: {
      const QImage& caption = Caption(RibbonCaptionName(FArt.Dialog, Language()));
      // The ribbon is first chosen by the header's width, then replaced by a ribbon whose size
      // matches the caption picture exactly.
      TRibbon ribbon = RibbonFor(r.width());
      for (const TRibbon& named : Ribbons)  // a ribbon caption comes in its ribbon's size
        if (!caption.isNull() && caption.size() == QSize(named.Width, named.Height)) ribbon = named;
      const QImage picture = FContext.Picture(ribbon.Name());
      // Without the ribbon picture, the caption bar look is drawn instead.
      if (picture.isNull()) {
        PaintTitleBar(p, r, FContext.Picture(CaptionBarName(CaptionBarWithin(r.width()))), FTitle,
                      FContext);
        break;
      }
      // The ribbon is centred across the header at its top.
      const QRect place(r.left() + (r.width() - ribbon.Width) / 2, r.top(), ribbon.Width,
                        ribbon.Height);
      PaintRibbon(p, place, picture, caption);
      if (caption.isNull()) {
        // The title on the ribbon's raised middle: the inner two thirds, upper part.
        const QString text = FTitle.toUpper();
        // For a 380x120 ribbon the text box starts about 63 pixels in and 14 pixels down, about
        // 253 pixels wide and 66 high.
        const QRectF middle(place.left() + place.width() / 6.0, place.top() + place.height() * 0.12,
                            place.width() * 2 / 3.0, place.height() * 0.55);
        p.setFont(FittedFont(FContext, text, middle.size(), 40));
        p.setPen(QColor(0x20, 0x00, 0x00));
        // The dark copy drawn 2 pixels down and right is the shadow under the yellow text.
        p.drawText(middle.translated(2, 2), Qt::AlignCenter, text);
        p.setPen(QColor(0xFF, 0xFF, 0x00));
        p.drawText(middle, Qt::AlignCenter, text);
      }
      break;
    }
    case TDialogDesign::GreyAristocratic:
      PaintTitleBar(p, r, FContext.Picture(CaptionBarName(CaptionBarWithin(r.width()))), FTitle,
                    FContext);
      break;
  }
}

}  // namespace dorvessa
