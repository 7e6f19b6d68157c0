#pragma once
// TQelCardsButton: the program's push button, drawn from a picture skin. Two end caps and a
// middle piece (the pictures "R29_L" ... "Q59_R" of the own archive, stored in red) or, at the
// standard heights 30, 45 and 60 of the classic look, a middle drawn line by line from the
// height's gradient table; everything recoloured to one of eight colour schemes and
// optionally lightened towards white (URecolour). The "new buttons" look (Nata) takes the "Q"
// pictures and marks the focus with two dots instead of a rounded outline.
//
// API (a QPushButton, so text(), setText(), clicked(), setEnabled(), setDefault() work as
// everywhere):
// - Pictures come from a TButtonPictures (picture name -> QImage, the red original). Set one
//   for all buttons with SetDefaultPictures at start-up (the window hands in its TAssets:
//   [&assets](std::string_view n) { return assets.Picture(n); }), or per button with
//   SetPictures. A missing picture is drawn from the gradient of its height instead.
// - Look: SetColorSB (scheme), SetKLightSB (0..100 percent towards white), SetHeightSB (30,
//   45, 60), SetNata (new look; windows copy the setting NewButtons into every button when
//   shown), SetKontur (focus mark on/off), SetSmooth (bilinear resize at other heights).
// - Text: SetFontColor (default the palette's button text), SetLightFont + SetColorMouse
//   (text colour under the mouse), SetGrayDis (silver text while disabled).
// - Glyph: SetGlyph (an image; without alpha its bottom-left pixel's colour is see-through),
//   SetGlyphLayout (left, right, top), SetMargin (-1 centres the text; otherwise the text is
//   left-aligned after the glyph).
// - Events (called after the fact): OnDrawButton(painter, rect, pressed) after painting,
//   OnMouseEnter, OnMouseLeave.
// A disabled button is greyed by lightening it at least 50 percent. Return and Enter click a
// focused button, as Space does; a double click counts as a second press. A new button is
// 100 x 30.

#include <QImage>
#include <QPushButton>
#include <functional>
#include <string_view>

#include "URecolour.h"

namespace dorvessa {

using TButtonPictures = std::function<QImage(std::string_view name)>;

enum class THeightSB { D30, D45, D60 };
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop };

// What the skin is drawn from, and the skin itself: the w x h picture of caps, middle and
// middle, transparent where the caps are round (and in the last row and column, which the
// skin leaves to what is under the button).
struct TButtonLook {
  TColorSB ColorSB = TColorSB::DRed;
  int KLightSB = 0;
  bool Nata = false;
  bool Smooth = true;
  bool operator==(const TButtonLook&) const = default;
};
QImage PaintButtonSkin(const TButtonPictures& pictures, const TButtonLook& look, int width,
                       int height);

// The focus mark's colour of a scheme, in the classic and the new look.
QColor ButtonFocusColour(TColorSB scheme, bool nata);

class TQelCardsButton;
// What every window does when it is shown: copies the setting NewButtons into all its
// skinned buttons (they repaint). Returns how many buttons it found.
int ApplyNewButtons(QWidget* window, bool newButtons);

class TQelCardsButton : public QPushButton {
 public:
  explicit TQelCardsButton(QWidget* parent = nullptr);
  explicit TQelCardsButton(const QString& text, QWidget* parent = nullptr);

  static void SetDefaultPictures(TButtonPictures pictures);
  void SetPictures(TButtonPictures pictures);

  TColorSB ColorSB() const { return FLook.ColorSB; }
  void SetColorSB(TColorSB scheme);
  int KLightSB() const { return FLook.KLightSB; }
  void SetKLightSB(int percent);
  THeightSB HeightSB() const { return FHeightSB; }
  void SetHeightSB(THeightSB h);
  bool Nata() const { return FLook.Nata; }
  void SetNata(bool nata);
  bool Kontur() const { return FKontur; }
  void SetKontur(bool on);
  bool Smooth() const { return FLook.Smooth; }
  void SetSmooth(bool on);

  QColor FontColor() const;
  void SetFontColor(const QColor& colour);
  QColor ColorMouse() const { return FColorMouse; }
  void SetColorMouse(const QColor& colour);
  bool LightFont() const { return FLightFont; }
  void SetLightFont(bool on);
  bool GrayDis() const { return FGrayDis; }
  void SetGrayDis(bool on);

  void SetGlyph(const QImage& glyph);
  void SetGlyphLayout(TButtonLayout layout);
  void SetMargin(int margin);

  bool IsFocused() const { return FIsFocused; }
  bool MouseInPos() const { return FMouseInPos; }

  std::function<void(QPainter&, const QRect&, bool pressed)> OnDrawButton;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  TButtonLook EffectiveLook() const;
  const QImage& Skin();

  TButtonPictures FPictures;
  TButtonLook FLook;
  THeightSB FHeightSB = THeightSB::D30;
  bool FKontur = true;
  bool FIsFocused = false;
  bool FMouseInPos = false;
  bool FLightFont = false;
  bool FGrayDis = false;
  QColor FFontColor;
  QColor FColorMouse{0xFF, 0xFF, 0x00};
  QImage FGlyph;
  TButtonLayout FGlyphLayout = TButtonLayout::blGlyphLeft;
  int FMargin = -1;
  QImage FSkin;           // cached for FSkinKey
  TButtonLook FSkinLook;  // what FSkin was drawn with
  QSize FSkinSize;
  int FHintHeight = 30;
};

}  // namespace dorvessa
