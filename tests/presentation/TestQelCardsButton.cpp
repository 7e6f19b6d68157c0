// The skinned button: which pictures it takes, where each piece lands, the recolouring of
// every scheme, and on a rendered button the painting order, both focus marks, the pressed
// shift, the disabled greying and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

#include "UQelCardsButton.h"

namespace dorvessa {
namespace {

// Three distinct colours let a pixel tell which fixture piece it came from.
const QRgb LeftColour = qRgb(200, 40, 20);
const QRgb RightColour = qRgb(180, 90, 60);
const QRgb MiddleColour = qRgb(150, 10, 30);

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// Plain-coloured pieces at the stored sizes, remembering what was asked for.
struct TFixturePictures {
  std::vector<std::string> Asked;
  // The returned callback keeps a pointer to this fixture, so the fixture must outlive anything
  // that paints with it. Characters 1 and 2 of the name pick the stored height (29, 44, else 59),
  // and that height picks the cap width (8, 13, 17). So "R44_L" gives a 13 by 44 block in
  // LeftColour, and any name without _L or _R gives a 2-wide middle strip.
  TButtonPictures Source() {
    return [this](std::string_view name) {
      Asked.emplace_back(name);
      const int h = name.substr(1, 2) == "29" ? 29 : (name.substr(1, 2) == "44" ? 44 : 59);
      const int c = h == 29 ? 8 : (h == 44 ? 13 : 17);
      if (name.ends_with("_L")) return Solid(c, h, LeftColour);
      if (name.ends_with("_R")) return Solid(c, h, RightColour);
      return Solid(2, h, MiddleColour);
    };
  }
};

QRgb Rgb(const QImage& image, int x, int y) {
  // Alpha is forced to opaque so that comparisons with qRgb values ignore it.
  return image.pixel(x, y) | 0xFF000000u;
}

TEST(ButtonSkin, StandardClassicHeightDrawsTheGradientBetweenTheCaps) {
  TFixturePictures pictures;
  // The default look at 100 by 30 loads only the two caps; the middle comes from
  // ButtonGradient(1), one colour per row.
  const QImage skin = PaintButtonSkin(pictures.Source(), {}, 100, 30);
  EXPECT_EQ(pictures.Asked, (std::vector<std::string>{"R29_L", "R29_R"}));
  const std::span<const uint32_t> gradient = ButtonGradient(1);
  for (int y = 0; y < 29; ++y) {
    // Column 8 is the first after the 8-wide left cap. Column 90 is the last before the right cap,
    // which starts at 100 - 8 - 1 = 91 and ends at 98.
    EXPECT_EQ(Rgb(skin, 8, y), 0xFF000000u | gradient[static_cast<std::size_t>(y)]) << y;
    EXPECT_EQ(Rgb(skin, 90, y), 0xFF000000u | gradient[static_cast<std::size_t>(y)]) << y;
    EXPECT_EQ(Rgb(skin, 7, y), LeftColour) << y;
    EXPECT_EQ(Rgb(skin, 91, y), RightColour) << y;
    EXPECT_EQ(Rgb(skin, 98, y), RightColour) << y;
  }
  // The last row and column are left to what is under the button.
  EXPECT_EQ(qAlpha(skin.pixel(99, 10)), 0);
  EXPECT_EQ(qAlpha(skin.pixel(50, 29)), 0);
}

TEST(ButtonSkin, OtherHeightsCardsAndTheNewLookStretchTheMiddlePiece) {
  struct TCase {
    int Height;
    TColorSB Scheme;
    bool Nata;
    const char* Stem;
    int Cap;
  } cases[] = {
      {36, TColorSB::DRed, false, "R44", 10},   // round(13 * 36 / 45)
      {30, TColorSB::DCards, false, "R29", 8},  // Cards: always the picture
      {45, TColorSB::DRed, true, "Q44", 13},
      {70, TColorSB::DRed, false, "R59", 20},  // round(17 * 70 / 60) = 19.83
  };
  for (const TCase& c : cases) {
    TFixturePictures pictures;
    TButtonLook look;
    look.ColorSB = c.Scheme;
    look.Nata = c.Nata;
    // A plain stretch keeps each fixture colour exact, whereas a bilinear resize would blend the
    // edges of the caps and the middle.
    look.Smooth = false;
    const QImage skin = PaintButtonSkin(pictures.Source(), look, 120, c.Height);
    const std::string stem = c.Stem;
    EXPECT_EQ(pictures.Asked, (std::vector<std::string>{stem + "_L", stem + "_R", stem + "_2"}));
    // Cards maps each fixture colour to (0.7 R, 0, R): (200, 40, 20) becomes (140, 0, 200), and
    // (150, 10, 30) becomes (105, 0, 150).
    const QRgb left = c.Scheme == TColorSB::DCards ? qRgb(140, 0, 200) : LeftColour;
    const QRgb middle = c.Scheme == TColorSB::DCards ? qRgb(105, 0, 150) : MiddleColour;
    const int y = c.Height / 2;
    // The cap's last column keeps the cap colour, and the next column already belongs to the
    // middle piece.
    EXPECT_EQ(Rgb(skin, c.Cap - 1, y), left) << c.Height;
    EXPECT_EQ(Rgb(skin, c.Cap, y), middle) << c.Height;
    // The middle reaches one column into the right cap, which starts at w - q - 1.
    EXPECT_EQ(Rgb(skin, 120 - c.Cap - 1, y), middle) << c.Height;
    EXPECT_NE(Rgb(skin, 120 - c.Cap, y), middle) << c.Height;
    // Whatever the height, the bottom row stays transparent.
    EXPECT_EQ(qAlpha(skin.pixel(60, c.Height - 1)), 0) << c.Height;
  }
}

TEST(ButtonSkin, EverySchemeRecoloursPicturesAndGradientAlike) {
  // (200, 40, 20) through each scheme, worked by hand; line 16 of the 30 gradient is #880000.
  struct TCase {
    TColorSB Scheme;
    int Light;
    QRgb Cap;
    QRgb Line16;
  } cases[] = {
      {TColorSB::DRed, 0, qRgb(200, 40, 20), qRgb(0x88, 0, 0)},
      {TColorSB::DGreen, 0, qRgb(40, 200, 20), qRgb(0, 0x88, 0)},
      {TColorSB::DBlue, 0, qRgb(20, 200, 200), qRgb(0, 0x88, 0x88)},
      {TColorSB::DNavy, 0, qRgb(20, 40, 200), qRgb(0, 0, 0x88)},
      {TColorSB::DYellow, 0, qRgb(200, 200, 20), qRgb(0x88, 0x88, 0)},
      {TColorSB::DViolet, 0, qRgb(200, 40, 200), qRgb(0x88, 0, 0x88)},
      // B = round(0.7 * 20) = 14, G = 14 + round(0.4 * 186) = 88; #880000 -> (136, 54, 0).
      {TColorSB::DOrang, 0, qRgb(200, 88, 14), qRgb(136, 54, 0)},
      // Halfway to white, ties to even: 227.5 -> 228, 147.5 -> 148, 137.5 -> 138.
      {TColorSB::DRed, 50, qRgb(228, 148, 138), qRgb(196, 128, 128)},
      {TColorSB::DGreen, 50, qRgb(148, 228, 138), qRgb(128, 196, 128)},
  };
  // All other look settings keep their defaults. (3, 10) lies in the left cap and (50, 15) in the
  // gradient-filled middle.
  for (const TCase& c : cases) {
    TFixturePictures pictures;
    TButtonLook look;
    look.ColorSB = c.Scheme;
    look.KLightSB = c.Light;
    const QImage skin = PaintButtonSkin(pictures.Source(), look, 100, 30);
    EXPECT_EQ(Rgb(skin, 3, 10), c.Cap) << static_cast<int>(c.Scheme) << " " << c.Light;
    EXPECT_EQ(Rgb(skin, 50, 15), c.Line16) << static_cast<int>(c.Scheme) << " " << c.Light;
  }
}

TEST(ButtonSkin, NewLookLightensAndCardsOnlyNearRed) {
  const QRgb far = qRgb(60, 120, 160);  // far from pure red: a silver-blue rim
  // Every piece is LeftColour with one far-from-red pixel in its corner, 8 wide for the caps and 2
  // for the middle.
  const TButtonPictures source = [&](std::string_view name) {
    QImage image = Solid(name.ends_with("_2") ? 2 : 8, 29, LeftColour);
    image.setPixel(0, 0, far);
    return image;
  };
  TButtonLook look;
  look.Nata = true;
  look.ColorSB = TColorSB::DCards;
  look.KLightSB = 50;
  const QImage skin = PaintButtonSkin(source, look, 100, 30);
  // Near red: (0.6 R, 0.7 G, R) = (120, 28, 200), then halfway to white.
  EXPECT_EQ(Rgb(skin, 3, 10), qRgb(188, 142, 228));
  // The far pixel is neither recoloured nor lightened.
  EXPECT_EQ(Rgb(skin, 0, 0), far);
}

TEST(ButtonSkin, OddHeightsResizeBilinearlyOnlyWhenSmooth) {
  // A cap striped black and white by rows: a plain stretch keeps pure stripes, the bilinear
  // resize blends neighbouring rows into greys.
  const TButtonPictures striped = [](std::string_view name) {
    // The caps are 13 wide and 44 high, so a height of 36 resizes them from 44 rows. The cap
    // becomes round(13 x 36 / 45) = 10 wide, which covers column 4.
    QImage image(name.ends_with("_2") ? 2 : 13, 44, QImage::Format_ARGB32);
    for (int y = 0; y < 44; ++y)
      for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, y, y % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
  };
  const auto greys = [](const QImage& skin) {
    // Counts the rows 0 to 34 of column 4 whose red is neither pure black nor pure white.
    int n = 0;
    for (int y = 0; y < 35; ++y) {
      const int v = qRed(skin.pixel(4, y));
      if (v != 0 && v != 255) ++n;
    }
    return n;
  };
  TButtonLook look;
  look.Smooth = false;
  EXPECT_EQ(greys(PaintButtonSkin(striped, look, 100, 36)), 0);
  look.Smooth = true;
  EXPECT_GT(greys(PaintButtonSkin(striped, look, 100, 36)), 10);
}

TEST(ButtonSkin, MissingPicturesFallBackToTheGradient) {
  // A source that returns empty images forces the gradient fallback.
  const QImage skin = PaintButtonSkin([](std::string_view) { return QImage(); }, {}, 100, 36);
  // Nothing transparent inside the button: the caps and middle are gradient-filled.
  EXPECT_EQ(qAlpha(skin.pixel(2, 17)), 255);
  EXPECT_EQ(qAlpha(skin.pixel(50, 17)), 255);
  EXPECT_EQ(qAlpha(skin.pixel(97, 17)), 255);
}

// A shown, active top-level button whose focus state the test controls.
struct TShownButton {
  // Pictures is declared before Window, so it is destroyed after it. The button, a child of
  // Window, is therefore gone while the callback's fixture still exists.
  TFixturePictures Pictures;
  QWidget Window;
  TQelCardsButton* Button = new TQelCardsButton(QStringLiteral("Play"), &Window);
  // Other takes strong focus so that focus can be moved off the button. Its 10 by 10 box at (150,
  // 80) lies outside the button's default 100 by 30.
  QWidget* Other = new QWidget(&Window);

  TShownButton() {
    Window.resize(200, 100);
    Other->setFocusPolicy(Qt::StrongFocus);
    Other->setGeometry(150, 80, 10, 10);
    Button->SetPictures(Pictures.Source());
    Button->move(0, 0);
    Button->SetFontColor(Qt::white);
    Window.show();
    // Activating the window and running pending events lets setFocus take effect, so hasFocus can
    // turn true.
    QApplication::setActiveWindow(&Window);
    Window.activateWindow();
    QApplication::processEvents();
  }
  // Large bold text, so solid text pixels can be counted.
  void BigText() {
    QFont big = Button->font();
    big.setPixelSize(20);
    big.setBold(true);
    Button->setFont(big);
    Button->setText(QStringLiteral("WWW"));
  }
  QImage Render() { return Button->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void Focus(bool on) {
    (on ? static_cast<QWidget*>(Button) : Other)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

// QRect's right and bottom are inclusive, hence the <= bounds; the colour is compared as opaque.
int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Rgb(image, x, y) == (colour | 0xFF000000u)) ++n;
  return n;
}

TEST(ButtonPaint, ClassicFocusOutlineComesLastAndOnlyWithFocus) {
  TShownButton s;
  const QRgb mark = qRgb(0xFF, 0xC8, 0xC8);
  // The callback paints over the text; the outline must still appear on top of it.
  s.Button->OnDrawButton = [](QPainter& p, const QRect& r, bool) { p.fillRect(r, Qt::black); };
  s.Focus(true);
  ASSERT_TRUE(s.Button->hasFocus());
  QImage image = s.Render();
  // Height 30: inset (7, 4); the straight edges are one pixel wide.
  EXPECT_EQ(Rgb(image, 50, 4), mark);
  // The bottom edge is at 30 - 1 - 4 = 25 and the right edge at 100 - 1 - 7 = 92.
  EXPECT_EQ(Rgb(image, 50, 25), mark);
  EXPECT_EQ(Rgb(image, 7, 15), mark);
  EXPECT_EQ(Rgb(image, 92, 15), mark);
  // Row 5 already shows the callback's black, so the outline is a single pixel thick.
  EXPECT_EQ(Rgb(image, 50, 5), qRgb(0, 0, 0));
  EXPECT_EQ(CountColour(image, image.rect(), qRgb(255, 255, 255)), 0);  // text under the fill

  // Turning the outline setting off removes the outline even while the button is focused.
  s.Button->SetKontur(false);
  EXPECT_EQ(CountColour(s.Render(), image.rect(), mark), 0);
  s.Button->SetKontur(true);
  s.Focus(false);
  // With focus moved away, the outline is gone too, and IsFocused agrees.
  EXPECT_FALSE(s.Button->IsFocused());
  EXPECT_EQ(CountColour(s.Render(), image.rect(), mark), 0);
}

TEST(ButtonPaint, NewLookMarksTheFocusWithTwoDots) {
  struct TCase {
    TColorSB Scheme;
    THeightSB Height;
    int H, Inset, Diameter, Top;
    QRgb Colour;
  } cases[] = {
      {TColorSB::DRed, THeightSB::D30, 30, 10, 4, 13, qRgb(255, 255, 0)},
      {TColorSB::DNavy, THeightSB::D45, 45, 13, 5, 20, qRgb(0, 255, 0)},
      {TColorSB::DCards, THeightSB::D60, 60, 15, 6, 27, qRgb(0xDC, 0xB4, 0xFF)},
  };
  for (const TCase& c : cases) {
    TShownButton s;
    s.Button->SetNata(true);
    s.Button->SetColorSB(c.Scheme);
    s.Button->SetHeightSB(c.Height);
    // Empty text ensures no glyph pixel can match the mark colour.
    s.Button->setText(QString());
    s.Focus(true);
    const QImage image = s.Render();
    ASSERT_EQ(image.height(), c.H);
    // Each dot's centre, Inset + Diameter / 2 across and Top + Diameter / 2 down, must have the
    // mark colour; for height 30 that is (12, 15). The right dot mirrors it at 100 - 10 - 2 - 1 =
    // 87.
    const int mid = c.Top + c.Diameter / 2;
    EXPECT_EQ(Rgb(image, c.Inset + c.Diameter / 2, mid), c.Colour) << c.H;
    EXPECT_EQ(Rgb(image, 100 - c.Inset - c.Diameter / 2 - 1, mid), c.Colour) << c.H;
    // The middle 40 columns stay free of the mark colour, so only the two dots carry it.
    EXPECT_EQ(CountColour(image, QRect(30, 0, 40, c.H), c.Colour), 0) << c.H;
  }
}

TEST(ButtonPaint, PressedShiftsEverythingByOnePixel) {
  TShownButton s;
  // Focus stays off so that no outline covers the pixels checked.
  s.Focus(false);
  s.Button->setDown(true);
  const QImage image = s.Render();
  // Down, the pieces are drawn one pixel to the right. Column 0 loses the cap, the 8-wide left cap
  // spans columns 1 to 8, and the right cap moves from 91..98 to 92..99.
  EXPECT_NE(Rgb(image, 0, 10), LeftColour);
  EXPECT_EQ(Rgb(image, 1, 10), LeftColour);
  EXPECT_EQ(Rgb(image, 8, 10), LeftColour);
  EXPECT_EQ(Rgb(image, 99, 10), RightColour);
}

TEST(ButtonPaint, DisabledIsLightenedAtLeastHalfAndGreysItsText) {
  TShownButton s;
  s.BigText();
  s.Button->setEnabled(false);
  QImage image = s.Render();
  // Disabled lightens at least halfway: 200 + 55 / 2 = 227.5, which rounds to even 228.
  EXPECT_EQ(Rgb(image, 3, 10), qRgb(228, 148, 138));  // (200, 40, 20) at 50 percent
  // Without SetGrayDis the text stays white.
  EXPECT_GT(CountColour(image, QRect(20, 0, 60, 30), qRgb(255, 255, 255)), 0);
  s.Button->SetGrayDis(true);
  image = s.Render();
  EXPECT_EQ(CountColour(image, QRect(20, 0, 60, 30), qRgb(255, 255, 255)), 0);
  // With SetGrayDis, the text turns #C0C0C0 and no white remains.
  EXPECT_GT(CountColour(image, QRect(20, 0, 60, 30), qRgb(0xC0, 0xC0, 0xC0)), 0);
  // A lighter own lightening stays.
  s.Button->SetKLightSB(80);
  // Light 80 exceeds the disabled 50 and wins: 200 + 0.8 x 55 = 244, 40 + 0.8 x 215 = 212 and 20 +
  // 0.8 x 235 = 208. Enabling again keeps it, and light 0 restores the fixture colour.
  EXPECT_EQ(Rgb(s.Render(), 3, 10), qRgb(244, 212, 208));
  s.Button->setEnabled(true);
  EXPECT_EQ(Rgb(s.Render(), 3, 10), qRgb(244, 212, 208));
  s.Button->SetKLightSB(0);
  EXPECT_EQ(Rgb(s.Render(), 3, 10), LeftColour);
}

TEST(ButtonPaint, HoverLightsTheTextWhenAsked) {
  TShownButton s;
  s.BigText();
  s.Button->SetLightFont(true);
  s.Button->SetColorMouse(QColor(0, 255, 255));
  int entered = 0, left = 0;
  s.Button->OnMouseEnter = [&] { ++entered; };
  s.Button->OnMouseLeave = [&] { ++left; };
  const QPointF at(10, 10);
  // The enter event sets MouseInPos, and with SetLightFont on the text is drawn in the mouse
  // colour; the leave event clears both.
  QEnterEvent enter(at, at, s.Button->mapToGlobal(at));
  QApplication::sendEvent(s.Button, &enter);
  EXPECT_TRUE(s.Button->MouseInPos());
  EXPECT_GT(CountColour(s.Render(), QRect(20, 0, 60, 30), qRgb(0, 255, 255)), 0);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(s.Button, &leave);
  EXPECT_FALSE(s.Button->MouseInPos());
  EXPECT_EQ(CountColour(s.Render(), QRect(20, 0, 60, 30), qRgb(0, 255, 255)), 0);
  // Each handler runs exactly once, for one enter and one leave.
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
}

TEST(ButtonKeys, ReturnEnterAndSpaceClickAFocusedButton) {
  // Each key gets a fresh button. The click may arrive through a deferred event, so the loop
  // processes events in 20 ms slices for up to two seconds.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    TShownButton s;
    int clicks = 0;
    QObject::connect(s.Button, &QPushButton::clicked, [&] { ++clicks; });
    s.Focus(true);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(s.Button, &press);
    QApplication::sendEvent(s.Button, &release);
    QElapsedTimer wait;
    wait.start();
    while (clicks == 0 && wait.elapsed() < 2000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(clicks, 1) << key;
  }
}

TEST(ButtonMouse, DoubleClickCountsAsASecondPress) {
  TShownButton s;
  int clicks = 0;
  QObject::connect(s.Button, &QPushButton::clicked, [&] { ++clicks; });
  const QPointF at(20, 10);
  const QPointF global = s.Button->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    // Releases report no held button. The double-click event counts as a second press, so press
    // and release twice gives two clicks.
    QMouseEvent e(type, at, global, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(s.Button, &e);
  }
  EXPECT_EQ(clicks, 2);
}

TEST(ButtonLook, ShownWindowsCopyTheNewButtonsSetting) {
  QWidget window;
  auto* a = new TQelCardsButton(&window);
  auto* inner = new QWidget(&window);
  auto* b = new TQelCardsButton(inner);
  // ApplyNewButtons reaches nested widgets: b, inside inner, is found along with a, giving 2.
  EXPECT_EQ(ApplyNewButtons(&window, true), 2);
  EXPECT_TRUE(a->Nata());
  EXPECT_TRUE(b->Nata());
  // Turning the setting off reaches nested buttons as well.
  ApplyNewButtons(&window, false);
  EXPECT_FALSE(b->Nata());
}

TEST(ButtonSize, HeightSetsTheHeightAndTheTextWidensTheHint) {
  TQelCardsButton button(QStringLiteral("OK"));
  // A new button is 100 by 30, and D45 sets both its height and the height of its size hint.
  EXPECT_EQ(button.size(), QSize(100, 30));
  button.SetHeightSB(THeightSB::D45);
  EXPECT_EQ(button.height(), 45);
  EXPECT_EQ(button.sizeHint(), QSize(100, 45));
  button.setText(QString(60, QLatin1Char('W')));
  // Sixty W characters widen the hint beyond the text's own advance.
  EXPECT_GT(button.sizeHint().width(), button.fontMetrics().horizontalAdvance(button.text()));
}

}  // namespace
}  // namespace dorvessa
