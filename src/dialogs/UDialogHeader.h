#pragma once
// The look of every dialog of the game: the face under its controls and the header at its top,
// by the settings PurpleDesign and AuxDesign (the painters are the decor's, UDialogLook.h):
// - purple: the dialog's background "GForm" + dialog from the dialog graphics library (its
//   84-pixel caption band as stored, its panel stretched to the dialog), the caption picture
//   of the current language centred 10 pixels from the top and the dialog's 48x48 icon
//   animated at (16, 18) while animations are on;
// - 1 "gray concise": the button face and the dialog's caption picture from the library
//   (the title in maroon over a thin gold rule where there is no picture);
// - 2 "gray aristocratic": the button face and the title in capitals, bold, in the "serif"
//   role, yellow with a dark shadow, on the caption bar "GCap" + width (a drawn maroon band
//   where the pictures hold none);
// - 3 "gray with red ribbons": the ribbon "GLenta" + size with the ribbon caption of the
//   library over it (the title written on the ribbon where there is no caption picture; the
//   caption bar where there is no ribbon).
// A look that needs the graphics library and finds it missing falls back to look 2 and
// reports it once (TDialogContext::LibraryMissing, else the attention box naming
// QelCGraph1.dll); a missing picture in a present library falls back without a word. Without
// any pictures (tests, the screenshot tool without archives) the grey looks draw their titles.

#include <memory>
#include <string>
#include <string_view>

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "UDialogKit.h"
#include "UDialogLookNames.h"

namespace dorvessa {

// The caption bar widths the pictures come in ("GCap150" ... "GCap610").
inline constexpr int CaptionBarWidths[] = {150, 280, 300, 430, 550, 610};
// The caption bar for a header of this width: the widest bar no wider than `width` (the
// narrowest when none is), so the bar and the title on it show whole.
int CaptionBarWithin(int width);
// The ribbon for a header of this width: the widest that fits, else the narrowest.
struct TRibbon {
  int Width;
  int Height;
  std::string Name() const { return RibbonName(Width, Height); }
};
TRibbon RibbonFor(int width);
// The room a grey look's caption picture keeps on each side within the header.
inline constexpr int CaptionMargin = 8;
// The header's height in a design.
int HeaderHeight(TDialogDesign design);
int HeaderHeight(int auxDesign);
// Where the purple look puts its parts, in the dialog's coordinates.
inline constexpr int PurpleBand = 84;          // the caption band above the gold rule
inline constexpr int PurpleCaptionTop = 10;    // the caption picture's top
inline constexpr QPoint PurpleIconAt{16, 18};  // the animated icon
inline constexpr int PurpleSide = 22;          // the background's frame: controls stay inside
inline constexpr int IconTickMs = 100;

// A dialog's word in the picture names and its icon strip ("" for none).
struct TDialogArt {
  std::string_view Dialog;  // "Speed", "Count", "EndG", ...
  std::string_view Icon;    // "Speed", "COunt", "Tour", ...
};

class TDialogHeader : public QWidget {
  Q_OBJECT
 public:
  // The header paints its parent window's face too: create it with the dialog as parent.
  TDialogHeader(const TDialogContext& context, TDialogArt art = {}, QWidget* parent = nullptr);
  TDialogHeader(const TDialogContext& context, QWidget* parent)
      : TDialogHeader(context, TDialogArt{}, parent) {}
  ~TDialogHeader() override;
  void SetTitle(const QString& title);
  const QString& Title() const { return FTitle; }
  QSize sizeHint() const override;
  // The look in use: the settings' one, or grey aristocratic after a fall-back.
  TDialogDesign Design() const { return FDesign; }
  bool LibraryWasMissing() const { return FLibraryMissing; }
  // The purple look's background picture as stored; empty in the grey looks.
  QSize BackgroundSize() const { return FBackground.size(); }
  // The context's look changed (the options dialog): choose the pictures again.
  void Restyle();
  // The icon animation's frame counter (1..20; 0 before the first frame).
  int IconCounter() const;
  bool IconRunning() const { return FIconTimer.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseDesign();
  void PaintFace(QPainter& p, QWidget* window);
  QImage PurpleFace(QSize size);
  QImage LibraryPng(const std::string& name) const;
  // The caption picture `name`, decoded once while the name stays the same: the purple icon
  // repaints the window ten times a second, a language change asks for another name.
  const QImage& Caption(const std::string& name);
  void IconTick();
  void ReportMissingLibrary();

  const TDialogContext& FContext;
  TDialogArt FArt;
  QString FTitle;
  TDialogDesign FDesign = TDialogDesign::GreyAristocratic;
  bool FLibraryMissing = false;
  bool FReported = false;
  QImage FBackground;  // purple: the library's background as stored
  QImage FFace;        // purple: the background fitted to the window
  QImage FStrip;       // purple: the icon strip
  QImage FIcon;        // purple: the icon's current picture
  std::string FCaptionName;
  QImage FCaption;  // the caption picture named FCaptionName
  QTimer FIconTimer;
  std::unique_ptr<TIconAnimator> FAnimator;
};

}  // namespace dorvessa
