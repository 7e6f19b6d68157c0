#pragma once
// Hint balloons: a small borderless window with a pointer arrow, an icon, a bold title and a
// wrapped text (or a picture) that stands next to a control while the mouse is over it.
// TALHintBalloonControl holds the parameters of one balloon and shows it; the balloon window
// TALHintBalloon lives on by itself and frees itself when clicked, when it loses the focus or
// after its duration. CloseHintBalloons frees every open balloon (the mouse-leave handlers of
// the controls that show balloons call it). ShowInfoBalloon is the program's one text
// balloon: info icon, growing from the centre in 200 ms, gone after 5 s, the serif font role
// at size 9 (SetInfoBalloonFontFace), light yellow with a red outline.
//
// The geometry (content layout, side choice, arrow) is UHintBalloonGeometry; this unit only
// measures text and builds the windows. The balloon never takes the activation from the
// application's window.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "UHintBalloonGeometry.h"

class QVariantAnimation;

namespace dorvessa {

enum class TALHintBalloonMsgType { bmtInfo, bmtError, bmtWarning, bmtNone };

// The icon of a message type (32 x 32; empty for bmtNone).
QImage BalloonIcon(TALHintBalloonMsgType type);

// The window's shape: the rounded body joined with the arrow triangle.
QRegion BalloonRegion(const TBalloonWindow& window);
// The one-pixel frame just inside a region's outline.
QRegion RegionFrame(const QRegion& region);

// What a balloon shows: a text balloon (icon, title, text at a layout) or a picture.
struct TBalloonContent {
  QImage Icon;
  QString Title;
  QString Text;
  TBalloonTextLayout Layout;
  QImage Picture;  // a picture balloon when not null (already at its shown size)
};

struct TBalloonStyle {
  QFont Font;
  QColor TitleColour;
  QColor TextColour;
  QColor BorderColour;
  QColor Background;
  TALHintBalloonAnimationType Animation = TALHintBalloonAnimationType::batBlend;
  int AnimationSpeed = 300;
  int Duration = 0;
};

class TALHintBalloon : public QWidget {
 public:
  TALHintBalloon(const TBalloonWindow& window, TBalloonContent content, const TBalloonStyle& style);
  ~TALHintBalloon() override;

  const TBalloonWindow& Geometry() const { return FWindow; }
  // What a text balloon says (empty for a picture balloon).
  const QString& Title() const { return FTitle; }
  const QString& Text() const { return FText; }
  // The balloons open now, oldest first.
  static const std::vector<TALHintBalloon*>& Open();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Reveal(double progress);

  TBalloonWindow FWindow;
  TBalloonStyle FStyle;
  QString FTitle;
  QString FText;
  QRegion FShape;
  QWidget* FPanel = nullptr;
  QPoint FOffset;
  QVariantAnimation* FAnimation = nullptr;
  bool FWasActive = false;
};

class TALHintBalloonControl {
 public:
  TALHintBalloonAnimationType FAnimationType = TALHintBalloonAnimationType::batBlend;
  int FAnimationSpeed = 300;
  int FDuration = 0;
  QString FFontName;
  int FFSize = 9;
  QColor FFColor1{0x80, 0x00, 0x00};
  QColor FFColor2{0xFF, 0x00, 0x00};
  QColor FBorderColor{0xFF, 0x00, 0x00};
  QColor FBGColor{0xFF, 0xFF, 0xE1};
  // The screen area the balloon keeps within; empty: the available area of the control's
  // screen (or of the screen under the point).
  QRect FScreen;

  // At the control, or without one at the screen point (blnLeft, blnTop). Returns the shown
  // balloon (it owns itself).
  TALHintBalloon* ShowTextHintBalloon(TALHintBalloonMsgType blnMsgType, const QString& blnTitle,
                                      TALHintBalloonArrowPosition blnArrowPosition,
                                      QWidget* blnSourceControl, int blnTop, int blnLeft,
                                      int blnBestWidth, const QString& blnText);
  // Nothing is shown (nullptr) when the file cannot be read as a picture.
  TALHintBalloon* ShowPictureHintBalloon(const QString& blnImageFileName, int blnLeft,
                                         TALHintBalloonArrowPosition blnArrowPosition,
                                         QWidget* blnSourceControl, int blnTop);

 private:
  TBalloonStyle Style() const;
};

// The tournament's picture balloon of a seat: "<historyFolder>/<playerName>.bmp", without
// animation or duration; nothing when the file is missing or the name is not a plain file
// name (a name from the network must not reach outside the folder).
TALHintBalloon* ShowPlayerPictureBalloon(const QString& historyFolder, const QString& playerName,
                                         QWidget* control,
                                         TALHintBalloonArrowPosition arrowPosition);

// Frees every balloon window; returns how many there were.
int CloseHintBalloons();

// The face of the font role "serif" of the settings; the window sets it at start-up and when
// the fonts change.
void SetInfoBalloonFontFace(const QString& face);
TALHintBalloon* ShowInfoBalloon(const QString& title, const QString& text, QWidget* control,
                                TALHintBalloonArrowPosition arrowPosition);

}  // namespace dorvessa
