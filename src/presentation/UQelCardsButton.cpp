/*
 * Paints skinned push buttons. PaintButtonSkin builds a button face from named left, right and
 * middle pieces recoloured by the look, and falls back to gradient lines where a piece is missing.
 * TQelCardsButton caches that face and rebuilds it only when its effective look or size changes.
 * Over it, it paints the glyph, the text, an optional drawing hook and a focus mark. Pictures come
 * from the button's own source or, when that is empty, from a shared default set.
 */
#include "UQelCardsButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <string>

#include "UPictureQt.h"
#include "UPictureScale.h"
#include "URounding.h"

namespace dorvessa {

namespace {

TButtonPictures& DefaultPictures() {
  static TButtonPictures pictures;
  return pictures;
}

QColor ToColor(TRgba c) {
  return QColor(c.R, c.G, c.B);
}

int Round(int64_t num, int64_t den) {
  return static_cast<int>(RoundRatio(num, den));
}

// The gradient class of a picture set, for drawing a missing picture.
int SetClass(int height) {
  // Heights up to 30 give class 1, 31..45 class 2, taller class 3.
  return height <= 30 ? 1 : (height <= 45 ? 2 : 3);
}

// A piece whose picture is missing: the gradient of the set stretched over the target.
void DrawGradientPiece(QPainter& p, const QRect& target, int heightClass, const TButtonLook& look) {
  const int lines = static_cast<int>(ButtonGradient(heightClass).size());
  for (int y = 0; y < target.height(); ++y) {
    // Each row maps onto a 1-based gradient entry. With 30 entries and a 60-pixel target, rows 0
    // and 1 use entry 1 and row 59 uses entry 30.
    const int line = 1 + y * lines / std::max(1, target.height());
    p.fillRect(target.left(), target.top() + y, target.width(), 1,
               ToColor(ButtonGradientColour(heightClass, line, look.ColorSB, look.KLightSB)));
  }
}

}  // namespace

QImage PaintButtonSkin(const TButtonPictures& pictures, const TButtonLook& look, int width,
                       int height) {
  // The image is at least 1 x 1, so a zero or negative size still yields a valid image; under 2 in
  // either direction it stays transparent.
  QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  if (width < 2 || height < 2) return out;
  const int s = ButtonHeightClass(height);
  const TButtonSkin skin = ButtonSkin(height, look.Nata);
  const int q = skin.FScaledCap, c = skin.FCapWidth;
  const int h1 = height - 1;
  // Only height class 0 with Smooth resamples pieces; every other case leaves the stretching to
  // drawImage.
  const bool resize = s == 0 && look.Smooth;

  QPainter p(&out);
  // Loads one piece, recoloured; with bilinear resizing it arrives at its target size, else it
  // is stretched plainly when drawn. The 2-pixel middle is resized to its height the same way
  // as the caps, not just stretched, so its rows meet theirs at the seams.
  const auto draw = [&](const char* suffix, const QRect& target) {
    // An empty source, or a null image for stem plus suffix, falls back to the gradient over that
    // piece.
    const QImage source = pictures ? pictures(std::string(skin.FStem) + suffix) : QImage();
    if (source.isNull()) {
      DrawGradientPiece(p, target, SetClass(height), look);
      return;
    }
    TPicture picture = PictureFromImage(source);
    RecolourButtonPicture(picture, look.ColorSB, look.KLightSB, look.Nata);
    if (resize) ResizePng(picture, picture.Width() == 2 ? 2 : target.width(), target.height());
    const QImage image = PictureToImage(picture);
    if (image.size() == target.size())
      p.drawImage(target.topLeft(), image);
    else
      p.drawImage(target, image);
  };
  // Pieces are height - 1 high, and the right cap ends before the last column, so those pixels
  // keep the transparent fill.
  draw("_L", QRect(0, 0, q, h1));
  draw("_R", QRect(width - q - 1, 0, q, h1));
  // Class 0, DCards and Nata use the middle picture; other looks get one gradient line per row.
  if (s == 0 || look.ColorSB == TColorSB::DCards || look.Nata) {
    draw("_2", QRect(q, 0, width - 2 * q, h1));
  } else {
    // One line per gradient entry, from x = c up to (not including) x = width - c - 1.
    for (int i = 1; i <= h1; ++i)
      p.fillRect(c, i - 1, width - 2 * c - 1, 1,
                 ToColor(ButtonGradientColour(s, i, look.ColorSB, look.KLightSB)));
  }
  return out;
}

QColor ButtonFocusColour(TColorSB scheme, bool nata) {
  // Both tables are indexed by the scheme's enum value; Nata buttons use the second table.
  static constexpr std::array<QRgb, 8> Classic = {0xFFC8C8, 0xC8C8FF, 0xC8FFC8, 0xC8FFC8,
                                                  0xFFC8C8, 0xFFFFC8, 0xFF8040, 0xC8AF32};
  static constexpr std::array<QRgb, 8> New = {0xFFFF00, 0x0000FF, 0x0000FF, 0x00FF00,
                                              0xFF0000, 0xFFFFFF, 0xFFFFFF, 0xDCB4FF};
  const auto i = static_cast<std::size_t>(scheme);
  return QColor::fromRgb(nata ? New[i] : Classic[i]);
}

int ApplyNewButtons(QWidget* window, bool newButtons) {
  if (window == nullptr) return 0;
  int count = 0;
  // findChildren searches all descendants. Every button found is counted, whether or not its
  // setting changed.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (auto* button = dynamic_cast<TQelCardsButton*>(child)) {
      button->SetNata(newButtons);
      ++count;
    }
  }
  return count;
}

void TQelCardsButton::SetDefaultPictures(TButtonPictures pictures) {
  // Buttons whose own source is empty use this set.
  DefaultPictures() = std::move(pictures);
}

TQelCardsButton::TQelCardsButton(QWidget* parent) : TQelCardsButton(QString(), parent) {}

TQelCardsButton::TQelCardsButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  resize(100, 30);
  // The height is fixed by SetHeightSB, while the width may grow to sizeHint.
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TQelCardsButton::SetPictures(TButtonPictures pictures) {
  FPictures = std::move(pictures);
  // Clearing the cached face makes Skin rebuild it with the new pictures.
  FSkin = QImage();
  update();
}

void TQelCardsButton::SetColorSB(TColorSB scheme) {
  if (scheme == FLook.ColorSB) return;
  FLook.ColorSB = scheme;
  update();
}

void TQelCardsButton::SetKLightSB(int percent) {
  // Out-of-range values are pinned, e.g. 120 becomes 100; an unchanged value skips the repaint.
  percent = std::clamp(percent, 0, 100);
  if (percent == FLook.KLightSB) return;
  FLook.KLightSB = percent;
  update();
}

void TQelCardsButton::SetHeightSB(THeightSB h) {
  FHeightSB = h;
  // D30 gives 30, D45 gives 45 and any other value gives 60. updateGeometry lets layouts re-read
  // sizeHint.
  FHintHeight = h == THeightSB::D30 ? 30 : (h == THeightSB::D45 ? 45 : 60);
  resize(width(), FHintHeight);
  updateGeometry();
  update();
}

void TQelCardsButton::SetNata(bool nata) {
  if (nata == FLook.Nata) return;
  FLook.Nata = nata;
  update();
}

void TQelCardsButton::SetKontur(bool on) {
  FKontur = on;
  update();
}

void TQelCardsButton::SetSmooth(bool on) {
  FLook.Smooth = on;
  update();
}

QColor TQelCardsButton::FontColor() const {
  return FFontColor.isValid() ? FFontColor : palette().color(QPalette::ButtonText);
}

void TQelCardsButton::SetFontColor(const QColor& colour) {
  FFontColor = colour;
  update();
}

void TQelCardsButton::SetColorMouse(const QColor& colour) {
  FColorMouse = colour;
  update();
}

void TQelCardsButton::SetLightFont(bool on) {
  FLightFont = on;
  update();
}

void TQelCardsButton::SetGrayDis(bool on) {
  FGrayDis = on;
  update();
}

void TQelCardsButton::SetGlyph(const QImage& glyph) {
  // The glyph is converted first so a keyed pixel can be set to 0, which is fully transparent.
  // Only glyphs without an alpha channel are keyed.
  FGlyph = glyph.convertToFormat(QImage::Format_ARGB32);
  if (!glyph.isNull() && !glyph.hasAlphaChannel()) {
    // The bitmap convention: the bottom-left pixel's colour is see-through.
    const QRgb key = FGlyph.pixel(0, FGlyph.height() - 1);
    for (int y = 0; y < FGlyph.height(); ++y)
      for (int x = 0; x < FGlyph.width(); ++x)
        if (FGlyph.pixel(x, y) == key) FGlyph.setPixel(x, y, 0);
  }
  // The glyph's width enters sizeHint, hence updateGeometry.
  updateGeometry();
  update();
}

void TQelCardsButton::SetGlyphLayout(TButtonLayout layout) {
  FGlyphLayout = layout;
  update();
}

void TQelCardsButton::SetMargin(int margin) {
  FMargin = margin;
  update();
}

TButtonLook TQelCardsButton::EffectiveLook() const {
  TButtonLook look = FLook;
  // A disabled button is lightened to at least 50. Because the look is part of Skin's cache key,
  // enabling or disabling the button rebuilds the face.
  if (!isEnabled()) look.KLightSB = std::max(look.KLightSB, 50);
  return look;
}

const QImage& TQelCardsButton::Skin() {
  const TButtonLook look = EffectiveLook();
  // The face is rebuilt only when it is missing, or when the look or the size differs from those
  // it was built for.
  if (FSkin.isNull() || !(look == FSkinLook) || FSkinSize != size()) {
    FSkin = PaintButtonSkin(FPictures ? FPictures : DefaultPictures(), look, width(), height());
    FSkinLook = look;
    FSkinSize = size();
  }
  return FSkin;
}

QSize TQelCardsButton::sizeHint() const {
  const int q = ButtonSkin(FHintHeight, FLook.Nata).FScaledCap;
  // Ampersands are removed because they only mark the mnemonic. Example: text 60 wide, no glyph, q
  // 10 gives 60 + 20 + 24 = 104; shorter texts are floored at 100.
  const int textWidth = fontMetrics().horizontalAdvance(text().remove(QLatin1Char('&')));
  return {std::max(100, textWidth + FGlyph.width() + 2 * q + 24), FHintHeight};
}

QSize TQelCardsButton::minimumSizeHint() const {
  return sizeHint();
}

void TQelCardsButton::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  const int s = ButtonHeightClass(h);
  const int q = ButtonSkin(h, FLook.Nata).FScaledCap;
  const bool pressed = isDown();
  const int shift = pressed ? 1 : 0;
  static constexpr std::array<int, 3> GlyphInset = {15, 18, 20};
  static constexpr std::array<int, 3> TextInset = {25, 28, 30};
  // Classes 1..3 map to 0..2. Class 0 also maps to 0, but it uses inset values derived from q.
  const auto idx = static_cast<std::size_t>(std::max(s, 1) - 1);

  QPainter p(this);
  // When pressed, the skin and glyph move 1 pixel right and down. The transform is reset before
  // the text, which applies the same shift to its box itself.
  p.translate(shift, shift);
  p.drawImage(0, 0, Skin());
  const int gw = FGlyph.isNull() ? 0 : FGlyph.width();
  if (gw > 0) {
    // In class 0 the inset is round(1.6 q): q 10 gives 16. The glyph is centred vertically.
    const int inset = s == 0 ? Round(16 * int64_t{q}, 10) : GlyphInset[idx];
    const int y = Round(h - FGlyph.height() - 1, 2);
    const int x = FGlyphLayout == TButtonLayout::blGlyphLeft    ? inset
                  : FGlyphLayout == TButtonLayout::blGlyphRight ? w - gw - inset
                                                                : Round(w - gw, 2);
    p.drawImage(x, y, FGlyph);
  }
  p.resetTransform();

  // Grey when disabled with FGrayDis; otherwise the mouse colour while hovered with FLightFont;
  // otherwise the font colour.
  QColor colour = FontColor();
  if (!isEnabled() && FGrayDis)
    colour = QColor(0xC0, 0xC0, 0xC0);
  else if (FLightFont && FMouseInPos)
    colour = FColorMouse;
  // Nata buttons lift the text by 1 pixel.
  QRect box = rect().translated(shift, shift - (FLook.Nata ? 1 : 0));
  int flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter;
  // -1 centres the text. Any other value left-aligns it past the glyph width plus the class inset,
  // trimming the box on the glyph's side.
  if (FMargin == -1) {
    flags |= Qt::AlignHCenter;
  } else {
    flags |= Qt::AlignLeft;
    const int after = gw + (s == 0 ? q + 10 : TextInset[idx]);
    if (FGlyphLayout == TButtonLayout::blGlyphRight)
      box.setRight(box.right() - after);
    else
      box.setLeft(box.left() + after);
  }
  p.setFont(font());
  p.setPen(colour);
  p.drawText(box, flags, text());

  // The hook runs after the text and before the focus mark, and gets the unshifted full rectangle.
  if (OnDrawButton) OnDrawButton(p, rect(), pressed);

  // The mark needs Qt focus, FIsFocused and FKontur, all three.
  if (!(hasFocus() && FIsFocused && FKontur)) return;
  p.setRenderHint(QPainter::Antialiasing);
  const QColor mark = ButtonFocusColour(FLook.ColorSB, FLook.Nata);
  if (!FLook.Nata) {
    int ix = 0, iy = 0, corner = 0;
    if (s == 0) {
      iy = h <= 20 ? 3 : (h <= 30 ? 4 : (h <= 60 ? 5 : 6));
      ix = Round(8 * int64_t{q}, 10);
      corner = 2 * iy;
    } else {
      static constexpr std::array<int, 3> Ix = {7, 9, 11}, Iy = {4, 5, 6}, Corner = {7, 9, 11};
      ix = Ix[idx];
      iy = Iy[idx];
      corner = Corner[idx];
    }
    p.setPen(QPen(mark, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets centre the 1-pixel pen on pixel rows.
    p.drawRoundedRect(QRectF(ix + shift + 0.5, iy + shift + 0.5, w - 2 * ix - 1, h - 2 * iy - 1),
                      corner / 2.0, corner / 2.0);
  } else {
    // The dot diameter grows with the height: 3 up to 20, rising by one per band up to 7 above 60.
    const int g = h <= 20 ? 3 : (h <= 30 ? 4 : (h <= 45 ? 5 : (h <= 60 ? 6 : 7)));
    static constexpr std::array<int, 3> DotInset = {10, 13, 15};
    const int inset = s == 0 ? q : DotInset[idx];
    const int top = Round(h - g, 2) + shift;
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QRectF(inset + shift, top, g, g));
    p.drawEllipse(QRectF(w - inset - g + shift, top, g, g));
  }
}

void TQelCardsButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  FMouseInPos = true;
  update();
  if (OnMouseEnter) OnMouseEnter();
}

void TQelCardsButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  FMouseInPos = false;
  update();
  if (OnMouseLeave) OnMouseLeave();
}

void TQelCardsButton::focusInEvent(QFocusEvent* event) {
  FIsFocused = true;
  QPushButton::focusInEvent(event);
}

void TQelCardsButton::focusOutEvent(QFocusEvent* event) {
  FIsFocused = false;
  QPushButton::focusOutEvent(event);
}

void TQelCardsButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    // Return or Enter without modifiers clicks the button, briefly showing it pressed.
    animateClick();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TQelCardsButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // An enabled change alters the effective look and the text colour, and a font change alters the
  // text, so both repaint.
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
}

}  // namespace dorvessa
