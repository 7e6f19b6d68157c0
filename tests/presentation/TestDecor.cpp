// The status displays, menu decorations, firework, cursors and game recording drawn and run
// offscreen. Pictures are plain colours per name, so each pixel tells which picture lies
// where and at what size.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>
#include <map>

#include "TFirework.h"
#include "TGifRecorder.h"
#include "TOwnCursors.h"
#include "UCursorFile.h"
#include "UDialogLook.h"
#include "UMenuDecor.h"
#include "UPictureQt.h"
#include "UPictureRead.h"
#include "UPictureWrite.h"
#include "UStatusDecor.h"

namespace dorvessa {
namespace {

// Makes an ARGB32 picture of one colour; it serves both as a stored picture and as the canvas or
// background a drawing function paints on.
QImage Solid(int w, int h, QColor c) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(c);
  return image;
}

// Every picture a solid colour of its stored size; the colour is looked up by name.
class Pictures {
 public:
  // Registers every name the status and menu tests look up, each at its stored size and in a
  // colour no other name shares, so one sampled pixel tells which picture was drawn there.
  Pictures() {
    Add("GClockBG", 115, 64, QColor(10, 10, 10));
    for (const char* set : {"GBClock", "GGClock", "GAClock"}) {
      for (int d = 0; d <= 9; ++d) {
        // The green channel is the character code of the set's second letter, so the three digit
        // sets differ by green and the digits by red: GBClock9 comes out as (109, 66, 50),
        // GGClock9 as (109, 71, 50).
        Add(std::string(set) + std::to_string(d), 18, 40, QColor(100 + d, set[1], 50));
      }
      Add(std::string(set) + "M", 18, 40, QColor(200, set[1], 60));
      Add(std::string(set) + "P", 3, 27, QColor(210, set[1], 70));
    }
    Add("Windows", 48, 48, QColor(0, 0, 250));
    Add("Account48", 48, 48, QColor(0, 90, 0));
    Add("LampG24", 24, 24, QColor(0, 255, 0));
    Add("LampR24", 24, 24, QColor(255, 0, 0));
    Add("GTimerY", 48, 48, QColor(250, 250, 120));
    Add("GTimerR", 48, 48, QColor(150, 0, 0));
    Add("GTitle", 600, 180, QColor(30, 40, 200));
    Add("AdvBar3", 350, 80, QColor(240, 240, 240));
  }
  // A name added again replaces its earlier picture, because the map's operator[] assigns; tests
  // use this to add pictures only they need.
  void Add(const std::string& name, int w, int h, QColor c) { FMap[name] = Solid(w, h, c); }
  // Reads the colour back from pixel (0,0); at() throws std::out_of_range for a name never added,
  // so a misspelt expectation fails loudly rather than comparing against a default colour.
  QColor Colour(const std::string& name) const { return FMap.at(name).pixelColor(0, 0); }
  // The lambda captures this, so the source must not be used after the Pictures object is gone; a
  // name that was never added comes back as a null QImage.
  TPictureSource Source() const {
    return [this](std::string_view n) {
      const auto it = FMap.find(std::string(n));
      return it == FMap.end() ? QImage() : it->second;
    };
  }

 private:
  std::map<std::string, QImage> FMap;
};

// Base colour of every canvas; a pixel still in this colour after drawing shows that nothing was
// painted over it.
const QColor Felt(0, 128, 0);

// Canvas for the status drawing functions, sized by the caller to match the stored background,
// e.g. 115x64 like GClockBG.
QImage Piece(int w, int h) {
  return Solid(w, h, Felt);
}

// At 09:05 the hour tens place shows the background, while at 19:05 the digit 1 appears there. At
// 700 ms into the second the colon picture GBClockP is drawn, and at 200 ms the background shows
// in its place.
TEST(StatusPictures, ClockDrawsDigitsInPlaceAndBlinksTheColon) {
  Pictures pics;
  const QImage on = ClockPicture(Piece(115, 64), pics.Source(), QTime(9, 5, 0, 700));
  EXPECT_EQ(on.pixelColor(20, 20), pics.Colour("GClockBG"));  // no hour tens at 09
  EXPECT_EQ(on.pixelColor(35, 20), pics.Colour("GBClock9"));
  EXPECT_EQ(on.pixelColor(62, 50), pics.Colour("GBClock0"));
  EXPECT_EQ(on.pixelColor(98, 54), pics.Colour("GBClock5"));
  EXPECT_EQ(on.pixelColor(56, 30), pics.Colour("GBClockP"));
  const QImage off = ClockPicture(Piece(115, 64), pics.Source(), QTime(19, 5, 0, 200));
  EXPECT_EQ(off.pixelColor(56, 30), pics.Colour("GClockBG"));
  EXPECT_EQ(off.pixelColor(20, 20), pics.Colour("GBClock1"));
}

TEST(StatusPictures, InfoDisplayResizesManyDigitsAndShowsItsIcon) {
  Pictures pics;
  // Mode 3 with five characters: 12 wide from x 28; the last ends at 88.
  const QImage five = InfoDisplayPicture(Piece(115, 64), pics.Source(), 3, {true, "12345", "N"}, 0);
  // Checks the first character at its left edge of x 28 and the fifth at x 87, which is its last
  // column because x 89 is background.
  EXPECT_EQ(five.pixelColor(28, 30), pics.Colour("GGClock1"));
  EXPECT_EQ(five.pixelColor(87, 30), pics.Colour("GGClock5"));
  EXPECT_EQ(five.pixelColor(89, 30), pics.Colour("GClockBG"));
  // The icon reaches (25,25) but not (26,26), so its bottom-right corner lies exactly at (25,25).
  EXPECT_EQ(five.pixelColor(25, 25), pics.Colour("Windows"));
  EXPECT_EQ(five.pixelColor(26, 26), pics.Colour("GClockBG"));
  // No connection: "00" as stored at 38 and 58.
  const QImage none = InfoDisplayPicture(Piece(115, 64), pics.Source(), 3, {}, 0);
  EXPECT_EQ(none.pixelColor(38, 20), pics.Colour("GGClock0"));
  EXPECT_EQ(none.pixelColor(75, 20), pics.Colour("GGClock0"));
  EXPECT_EQ(none.pixelColor(80, 20), pics.Colour("GClockBG"));
}

// Counts pixels whose red, green and blue differences from c sum to less than 30; the tolerance
// lets smoothed text edges count. For example (240,10,5) against red sums to 15+10+5 = 30 and is
// not counted.
int CountNear(const QImage& image, QColor c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
              std::abs(p.blue() - c.blue()) <
          30) {
        ++n;
      }
    }
  }
  return n;
}

// With 8 seconds left the timer has the yellow background and red text; at 7 it switches to the
// red background with yellow text and no red at all. Passing -1 clears it to the bare canvas.
TEST(StatusPictures, MoveTimerColoursAndLamp) {
  Pictures pics;
  QFont font;
  font.setPixelSize(24);
  font.setBold(true);
  const QImage eight = MoveTimerPicture(Piece(40, 40), pics.Source(), 8, font);
  EXPECT_EQ(eight.pixelColor(1, 1), pics.Colour("GTimerY"));
  EXPECT_GT(CountNear(eight, Qt::red), 10);
  const QImage seven = MoveTimerPicture(Piece(40, 40), pics.Source(), 7, font);
  EXPECT_EQ(seven.pixelColor(1, 1), pics.Colour("GTimerR"));
  EXPECT_GT(CountNear(seven, Qt::yellow), 10);
  EXPECT_EQ(CountNear(seven, Qt::red), 0);
  const QImage cleared = MoveTimerPicture(Piece(40, 40), pics.Source(), -1, font);
  // Every one of the 40*40 pixels must still be felt, so a cleared timer draws nothing.
  EXPECT_EQ(CountNear(cleared, Felt), 40 * 40);

  // A count of 3 lays the green lamp over the account icon, while a count of 0 gives the red one
  // at the same place.
  const QImage lamp = AccountLampPicture(Piece(48, 48), pics.Source(), 3);
  EXPECT_EQ(lamp.pixelColor(5, 5), pics.Colour("Account48"));
  EXPECT_EQ(lamp.pixelColor(30, 5), pics.Colour("LampG24"));
  EXPECT_EQ(AccountLampPicture(Piece(48, 48), pics.Source(), 0).pixelColor(30, 5),
            pics.Colour("LampR24"));
}

TEST(StatusPictures, TitleCaptionAndBackgroundPieces) {
  Pictures pics;
  // The 600x180 title is drawn onto a 300x90 canvas, which keeps its size and has the title colour
  // even in its last pixel, so the title fills the whole canvas.
  const QImage title = TitlePicture(Piece(300, 90), pics.Source());
  EXPECT_EQ(title.size(), QSize(300, 90));
  EXPECT_EQ(title.pixelColor(299, 89), pics.Colour("GTitle"));
  // Green: red and green exchanged; the picture takes the asked size.
  const QImage green = CaptionPicture(Solid(80, 14, QColor(200, 20, 0)), {400, 70}, 4);
  EXPECT_EQ(green.size(), QSize(400, 70));
  EXPECT_EQ(green.pixelColor(200, 35), QColor(20, 200, 0));
  const QImage bg = Solid(100, 100, Qt::blue);
  // The rectangle runs past the 100x100 background. Piece pixel (5,5) maps to (95,95) inside it
  // and is copied blue, while (15,15) maps to (105,105) outside it and is filled with the felt
  // colour. A null background gives felt everywhere.
  const QImage piece = ElementBackground(bg, QRect(90, 90, 20, 20), Felt);
  EXPECT_EQ(piece.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(piece.pixelColor(15, 15), Felt);
  EXPECT_EQ(ElementBackground({}, QRect(0, 0, 4, 4), Felt).pixelColor(2, 2), Felt);
}

TEST(StatusPictures, MemoPanelShortensByTheFontsWidth) {
  QFont font;
  font.setPixelSize(14);
  const TScale s = ScaleForWindow(SmallWindow, 0, 0);
  TMemoPanel memo(font, s);
  memo.AddMemoLine(1, "#ok");
  memo.AddMemoLine(2, "#WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  ASSERT_EQ(memo.Lines().Lines().size(), 2u);
  // The leading '#' is stripped from the stored text.
  EXPECT_EQ(memo.Lines().Lines()[0].Text, "ok");
  // As many letters as fit in the panel's 85 pixels together with the dots.
  const std::string& longLine = memo.Lines().Lines()[1].Text;
  const QFontMetrics metrics(font);
  ASSERT_TRUE(longLine.ends_with("..."));
  // The shortened line with its dots fits in Scaled(s, 85), but one more W would not, so the line
  // keeps as many letters as fit.
  EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(longLine)), Scaled(s, 85));
  EXPECT_GT(metrics.horizontalAdvance(QString::fromStdString("W" + longLine)), Scaled(s, 85));
  Pictures pics;
  // Frame picture of the memo panel, added for this test only.
  pics.Add("RamkaERSm", 130, 90, QColor(0, 0, 60));
  const QImage panel = memo.Picture(Piece(130, 90), pics.Source());
  EXPECT_EQ(panel.pixelColor(2, 2), QColor(0, 0, 60));
  EXPECT_GT(CountNear(panel, QColor(0x80, 0, 0)), 3);  // line 1's colour
}

TEST(MenuPictures, FlamesEraseTheirPlaceAndStepThroughThePhases) {
  const TMenuDecorLayout l = LayoutMenuDecor(ScaleForWindow(SmallWindow, 0, 0), false, false);
  const QImage background = Solid(760, 500, QColor(20, 20, 90));
  // The window starts white, so finding the background colour at a flame's corner proves that
  // Refresh lays the background before the flame.
  QImage window = Solid(760, 500, Qt::white);  // the flames must lay the background first
  TMenuFlames flames;
  std::vector<QImage> seen;
  for (int tick = 0; tick < 7; ++tick) {
    QPainter p(&window);
    flames.Refresh(p, l, background, Felt);
    // Painting is ended before the window is read.
    p.end();
    const QRect r(l.Flame[0].Left, l.Flame[0].Top, 20, 30);
    seen.push_back(window.copy(r));
    EXPECT_EQ(window.pixelColor(r.topLeft()), QColor(20, 20, 90));
  }
  // After seven refreshes the phase is 1. The crop from tick 6 equals the one from tick 0 while
  // tick 1 differs, so the flame pictures repeat.
  EXPECT_EQ(flames.Phase(), 1);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[6]);
  // Without a background picture the flames stand on the base colour.
  QImage plain = Solid(760, 500, Qt::white);
  QPainter p(&plain);
  flames.Refresh(p, l, QImage(), Felt);
  // Refresh is given a null background here, and the flame's corner then shows the felt colour.
  EXPECT_EQ(plain.pixelColor(l.Flame[2].Left, l.Flame[2].Top), Felt);
  // The candles end under the flames.
  const QImage candelabrum = CandelabrumPicture();
  // The tops of the candles at (26,50) and (51,36) are opaque, while the corner at (2,2) is fully
  // transparent, so the background shows around the candelabrum.
  EXPECT_GT(candelabrum.pixelColor(26, 50).alpha(), 200);
  EXPECT_GT(candelabrum.pixelColor(51, 36).alpha(), 200);
  EXPECT_EQ(candelabrum.pixelColor(2, 2).alpha(), 0);
}

TEST(MenuPictures, DecorationsGoToTheirPlacesAndTheClockOnlyWhereItFits) {
  Pictures pics;
  pics.Add("AdvGiftG", 48, 48, QColor(0, 200, 100));
  const QImage background = Solid(1290, 850, QColor(20, 20, 90));
  for (int size : {SmallWindow, AverageWindow2}) {
    const TMenuDecorLayout l = LayoutMenuDecor(ScaleForWindow(size, 0, 0), false, false);
    QImage window = Solid(1290, 850, Qt::white);
    QPainter p(&window);
    PaintMenuDecorations(p, l, background, Felt, pics.Source(), {3, QTime(9, 5), 1, {}, 0});
    p.end();
    const TRect& c = l.Candelabrum[0];
    // The candelabrum's transparent corner shows the background picture rather than the white
    // window.
    EXPECT_EQ(window.pixelColor(c.Left + 1, c.Top + 1), QColor(20, 20, 90)) << size;
    EXPECT_GT(window.pixelColor(c.Left + 50, c.Top + 150).red(), 100) << size;  // gold stem
    const TRect gift = l.SideIcons[4].Rect;
    EXPECT_EQ(window.pixelColor(gift.Left + 20, gift.Top + 20), QColor(0, 200, 100)) << size;
    const QColor clock = window.pixelColor(l.Clock.Left + 5, l.Clock.Top + 5);
    // The clock background appears at the clock's place only in AverageWindow2; in SmallWindow
    // that pixel is not the clock colour.
    EXPECT_EQ(clock == pics.Colour("GClockBG"), size == AverageWindow2) << size;
  }
}

TEST(MenuPictures, GifPictureStandsStillOrPlays) {
  TAnimation a;
  a.FWidth = 160;
  a.FHeight = 200;
  for (int k = 0; k < 8; ++k) {
    // Frame k is solid with red k*20, so the sampled colour tells which frame is shown: frame 6 is
    // red 120.
    a.FFrames.push_back(
        {TPicture(160, 200, {static_cast<uint8_t>(k * 20), 0, 0, 255}, TColourType::RGB), 50});
  }
  TGifPicture gif;
  gif.SetAnimation(a);
  // Starting without play stays on the frame asked for and shows it. Starting with play goes back
  // to frame 0 whatever frame is passed.
  gif.Start(false, 6);
  EXPECT_EQ(gif.Frame(), 6);
  EXPECT_FALSE(gif.Playing());
  EXPECT_EQ(gif.grab().toImage().pixelColor(5, 5), QColor(120, 0, 0));
  gif.Start(true, 6);
  EXPECT_EQ(gif.Frame(), 0);
  EXPECT_TRUE(gif.Playing());
}

TEST(DialogLooks, IconAnimationCyclesThroughTheStrip) {
  // Strip of 20 icons, each 48 wide; icon k is solid with red k*10.
  QImage strip(48 * 20, 48, QImage::Format_ARGB32);
  for (int k = 0; k < 20; ++k) {
    QPainter(&strip).fillRect(k * 48, 0, 48, 48, QColor(k * 10, 0, 0));
  }
  TIconAnimator animator;
  const QImage background = Solid(200, 200, Qt::blue);
  // The first Step shows icon 0 and the second shows icon 1, so each call moves one icon along the
  // strip.
  EXPECT_EQ(animator.Step(background, {10, 10}, strip).pixelColor(20, 20), QColor(0, 0, 0));
  EXPECT_EQ(animator.Step(background, {10, 10}, strip).pixelColor(20, 20), QColor(10, 0, 0));
  for (int k = 0; k < 18; ++k) animator.Step(background, {10, 10}, strip);
  EXPECT_EQ(animator.Counter(), 20);
  // After the 20th icon the counter reads 20, and the next Step wraps to icon 0 with the counter
  // at 1. Pixel (0,0) is already icon colour, not the blue background, so the returned picture
  // covers only the icon.
  EXPECT_EQ(animator.Step(background, {10, 10}, strip).pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_EQ(animator.Counter(), 1);
  // A see-through frame shows the dialog's background under it.
  EXPECT_EQ(animator.Step(background, {10, 10}, QImage()).pixelColor(5, 5), QColor(Qt::blue));
}

TEST(DialogLooks, LibraryPicturesTellAMissingLibraryFromAMissingPicture) {
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  TPicture red(30, 20, {255, 0, 0, 255});
  // The own library holds only an unrelated entry; the picture lives in the separate library
  // QelCGraph1.dll as a 30x20 red PNG.
  ASSERT_TRUE(WriteResourceLibrary(folder / "own.zip", {{std::string(ResRcData), "X", {1, 2, 3}}}));
  auto own = TResourceLibrary::OpenFile(folder / "own.zip");
  ASSERT_TRUE(own);
  ASSERT_TRUE(WriteResourceLibrary(folder / "QelCGraph1.dll",
                                   {{std::string(ResRcData), "GFORMOPTENG", *EncodePng(red)}}));
  // This one flag drives both the library opener and the presence check, so setting it false makes
  // the library look absent to both.
  bool libraryThere = true;
  TAssets assets(std::move(*own), [&](std::string_view name) -> std::optional<TResourceLibrary> {
    if (!libraryThere) return std::nullopt;
    return TResourceLibrary::OpenFile(folder / std::string(name));
  });
  const auto present = [&](std::string_view) { return libraryThere; };
  QImage canvas = Solid(60, 40, Qt::white);
  QPainter p(&canvas);
  // Asked for as GFormOptEng, the picture is found under the stored name GFORMOPTENG.
  EXPECT_EQ(DrawLibraryPicture(p, assets, "GFormOptEng", {5, 5}, present), TLibraryDraw::Drawn);
  EXPECT_EQ(DrawLibraryPicture(p, assets, "GFormOptRus", {5, 5}, present),
            TLibraryDraw::PictureMissing);
  libraryThere = false;
  EXPECT_EQ(DrawLibraryPicture(p, assets, "GFormOptEng", {5, 5}, present),
            TLibraryDraw::LibraryMissing);
  p.end();
  // Only the first call draws. At (5,5) the 30x20 picture ends at (34,24), and the pixel just
  // beyond it stays white.
  EXPECT_EQ(canvas.pixelColor(34, 24), QColor(Qt::red));
  EXPECT_EQ(canvas.pixelColor(35, 25), QColor(Qt::white));
}

TEST(Firework, PlaysAtMostThirtyFramesAndHidesAgain) {
  TFirework firework;
  // Without a strip, Fire refuses and the widget stays hidden.
  EXPECT_FALSE(firework.Fire({300, 300}));
  EXPECT_FALSE(firework.isVisible());
  QImage strip(100 * 3, 100, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter(&strip).fillRect(100, 0, 100, 100, Qt::yellow);
  firework.SetStrip(strip);
  ASSERT_TRUE(firework.Fire({300, 300}));
  // The 100x100 frame is centred on the point given, so Fire at (300,300) places it at (250,250).
  EXPECT_EQ(firework.pos(), QPoint(250, 250));
  EXPECT_EQ(firework.Frame(), 1);
  // Frame 1 of the strip is transparent, so it is left out of the widget's mask; frame 2 is yellow
  // and lies inside the mask.
  EXPECT_FALSE(firework.mask().contains(QPoint(50, 50)));  // frame 1 is all see-through
  firework.Step();
  EXPECT_TRUE(firework.mask().contains(QPoint(50, 50)));
  EXPECT_EQ(firework.grab().toImage().pixelColor(50, 50), QColor(Qt::yellow));
  firework.Step();
  EXPECT_EQ(firework.Frame(), 3);
  firework.Step();
  // Stepping past the last of the three frames goes to frame 0 and hides the widget.
  EXPECT_EQ(firework.Frame(), 0);
  EXPECT_FALSE(firework.isVisible());
  firework.SetStrip(QImage(100 * 45, 100, QImage::Format_ARGB32));
  // A strip 45 frames wide is cut to 30 frames.
  EXPECT_EQ(firework.FrameCount(), 30);
}

// Builds an encoded cursor with hot spot (3,4) and 32x32 frames of 100 ms each; frame k has red
// 40*k+40, so frames read 40, 80, 120. The encoder's result is dereferenced without a check.
std::vector<uint8_t> CursorBytes(int frames) {
  TOwnCursor c;
  c.FHotX = 3;
  c.FHotY = 4;
  for (int k = 0; k < frames; ++k) {
    c.FFrames.push_back({TPicture(32, 32, {static_cast<uint8_t>(40 * k + 40), 0, 0, 255}), 100});
  }
  return *EncodeOwnCursor(c);
}

TEST(OwnCursors, AnimateTheWidgetsThatWearThem) {
  QTemporaryDir dir;
  const std::filesystem::path file = dir.path().toStdString() + "/own.zip";
  ASSERT_TRUE(WriteResourceLibrary(file, {{std::string(ResAniCursor), "CURARROW", CursorBytes(1)},
                                          {std::string(ResAniCursor), "CURHAND", CursorBytes(3)},
                                          {std::string(ResAniCursor), "CURWAIT", CursorBytes(2)},
                                          {std::string(ResAniCursor), "CUREDIT", CursorBytes(1)}}));
  auto lib = TResourceLibrary::OpenFile(file);
  ASSERT_TRUE(lib);
  TOwnCursors cursors;
  ASSERT_TRUE(cursors.Load(*lib)) << cursors.Error().toStdString();
  QWidget icon;
  QWidget away;
  cursors.Attach(&icon, TCursorRole::Hand);
  cursors.Attach(&away, TCursorRole::Hand);
  const auto colourOf = [](const QWidget& w) {
    return w.cursor().pixmap().toImage().pixelColor(5, 5).red();
  };
  const auto colour = [&] { return colourOf(icon); };
  EXPECT_EQ(colour(), 40);
  EXPECT_EQ(icon.cursor().hotSpot(), QPoint(3, 4));
  // Nobody sees the cursor: the animation rests until the mouse enters a widget wearing it.
  cursors.Step(TCursorRole::Hand);
  EXPECT_FALSE(cursors.Animating(TCursorRole::Hand));
  EXPECT_EQ(colour(), 40);
  icon.setAttribute(Qt::WA_UnderMouse);
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(&icon, &enter);
  EXPECT_TRUE(cursors.Animating(TCursorRole::Hand));
  EXPECT_EQ(colour(), 80) << "entering shows the current frame";
  cursors.Step(TCursorRole::Hand);
  // Hand has three frames, so successive steps cycle through 80, 120, 40, 80.
  EXPECT_EQ(colour(), 120);
  EXPECT_EQ(colourOf(away), 40) << "a widget away from the mouse is left alone";
  cursors.Step(TCursorRole::Hand);
  EXPECT_EQ(colour(), 40);
  cursors.Step(TCursorRole::Hand);
  EXPECT_EQ(colour(), 80);
  cursors.Step(TCursorRole::Edit);  // one frame: nothing to animate
  EXPECT_EQ(cursors.Frame(TCursorRole::Edit), 0);
  {
    QWidget gone;
    // The widget is destroyed at the end of this block while still attached.
    cursors.Attach(&gone, TCursorRole::Hand);
  }
  cursors.Step(TCursorRole::Hand);  // a destroyed widget is forgotten, not touched
  EXPECT_EQ(colour(), 120);

  const auto waitColour = [] {
    return QGuiApplication::overrideCursor()->pixmap().toImage().pixelColor(5, 5).red();
  };
  cursors.SetWaiting(true);
  // The two calls install the override cursor only once, so the single SetWaiting(false) below
  // leaves no override cursor.
  cursors.SetWaiting(true);  // once only: one restore must end it
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(waitColour(), 40);
  cursors.Step(TCursorRole::Wait);
  EXPECT_EQ(waitColour(), 80);
  cursors.SetWaiting(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // CURARROW and CUREDIT are missing and CURWAIT holds bytes that are no cursor; only CURHAND is
  // valid.
  const std::filesystem::path broken = dir.path().toStdString() + "/broken.zip";
  ASSERT_TRUE(WriteResourceLibrary(broken, {{std::string(ResAniCursor), "CURHAND", CursorBytes(2)},
                                            {std::string(ResAniCursor), "CURWAIT", {1, 2, 3}}}));
  TOwnCursors other;
  EXPECT_FALSE(other.Load(*TResourceLibrary::OpenFile(broken)));
  // Every cursor that fails is named, and one that fails does not keep the later ones from
  // loading.
  EXPECT_EQ(other.Error().toStdString(),
            "Cannot load the cursor CURARROW\nCannot load the cursor CURWAIT\n"
            "Cannot load the cursor CUREDIT");
  // A role whose cursor failed to load falls back to Qt's standard shape: Arrow to ArrowCursor,
  // Edit to IBeamCursor.
  EXPECT_EQ(other.Current(TCursorRole::Arrow).shape(), Qt::ArrowCursor);
  EXPECT_TRUE(other.Loaded(TCursorRole::Hand));
  EXPECT_FALSE(other.Loaded(TCursorRole::Edit));
  EXPECT_EQ(other.Current(TCursorRole::Edit).shape(), Qt::IBeamCursor);
}

// Laid over the window's picture, a GIF picture knows ahead where each step changes it: a
// frame like the one before repaints nothing, a moved block only its box; transparent pixels
// show the window's picture.
TEST(GifPicture, StepsRepaintOnlyWhatTheFrameChanges) {
  TAnimation animation;
  animation.FWidth = 20;
  animation.FHeight = 20;
  TPicture plain(20, 20, {200, 0, 0, 255});
  // Pixel (0,0) is transparent in every frame, so the backdrop shows through there.
  plain.SetPixel(0, 0, {0, 0, 0, 0});
  TPicture block = plain;
  // The blue block covers x 6 to 9 and y 5 to 8, which is the 4x4 box QRect(6,5,4,4).
  for (int y = 5; y < 9; ++y)
    for (int x = 6; x < 10; ++x) block.SetPixel(x, y, {0, 0, 255, 255});
  animation.FFrames = {{plain, 100}, {block, 100}, {block, 100}};
  TGifPicture gif;
  gif.SetAnimation(animation);
  // With no backdrop set, ChangedBy reports the whole widget.
  EXPECT_EQ(gif.ChangedBy(1), gif.rect()) << "without the window's picture: all of it";
  gif.SetBackdrop(Solid(20, 20, QColor(0x10, 0x80, 0x10)));
  EXPECT_EQ(gif.ChangedBy(1), QRect(6, 5, 4, 4));
  EXPECT_TRUE(gif.ChangedBy(2).isEmpty());
  // Frame 2 equals frame 1, so stepping to it changes nothing; stepping from frame 2 back to frame
  // 0 removes the block and changes only its box.
  EXPECT_EQ(gif.ChangedBy(0), QRect(6, 5, 4, 4));
  const QImage shown = gif.grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0x10, 0x80, 0x10));
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(200, 0, 0));
}

TEST(GifRecorder, RecordsOnlyInTheSmallWindowSkipsRepeatsAndWritesItsFile) {
  QTemporaryDir dir;
  int shade = 0;
  TGifRecorder recorder([&] { return Solid(40, 30, QColor(shade, 0, 0)); },
                        dir.path().toStdString());
  // Start refuses any window size other than SmallWindow, and also refuses when its second
  // argument is false.
  EXPECT_FALSE(recorder.Start(AverageWindow1, true, 100));
  EXPECT_FALSE(recorder.Recording());
  EXPECT_FALSE(recorder.Start(SmallWindow, false, 100));
  ASSERT_TRUE(recorder.Start(SmallWindow, true, 200));
  EXPECT_TRUE(recorder.Recording());
  EXPECT_TRUE(recorder.CaptureFrame());
  // CaptureFrame keeps a picture only when it differs from the last one kept.
  EXPECT_FALSE(recorder.CaptureFrame());  // the same picture again
  shade = 90;
  EXPECT_TRUE(recorder.CaptureFrame());
  const QDateTime when(QDate(2024, 5, 17), QTime(21, 7, 33));
  const auto file = recorder.Save(when);
  ASSERT_TRUE(file);
  // The file goes into a GIFGame folder inside the given directory, named after the time passed to
  // Save as year.month.day-hour.minute.second.
  EXPECT_EQ(*file, std::filesystem::path(dir.path().toStdString()) / "GIFGame" /
                       "2024.05.17-21.07.33.gif");
  EXPECT_FALSE(recorder.Recording());
  std::ifstream in(*file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto gif = DecodeGif(bytes);
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->FFrames.size(), 2u);
  // The first frame carries the 200 ms given to Start, and the last frame here is held for 5000
  // ms.
  EXPECT_EQ(gif->FFrames[0].FDelayMs, 200);
  EXPECT_EQ(gif->FFrames[1].FDelayMs, 5000);
  // Nothing captured since: nothing written.
  EXPECT_FALSE(recorder.Save(when.addSecs(5)));
}

TEST(GifRecorder, StopsTakingFramesAtTheCap) {
  QTemporaryDir dir;
  int n = 0;
  TGifRecorder recorder(
      [&] {
        ++n;
        // The colour is built from n, so every picture differs from the one before and no capture
        // is dropped as a repeat.
        return Solid(8, 8, QColor(n % 256, n / 256, 0));
      },
      dir.path().toStdString());
  ASSERT_TRUE(recorder.Start(SmallWindow, true, 100));
  for (int k = 0; k < 260; ++k) recorder.CaptureFrame();
  EXPECT_EQ(recorder.FrameCount(), 250);
  // The grabber ran only 250 times in 260 captures, so a full recorder stops before asking for a
  // picture.
  EXPECT_EQ(n, 250);  // no picture is even taken once full
  EXPECT_TRUE(recorder.Save(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))));
}

}  // namespace
}  // namespace dorvessa
