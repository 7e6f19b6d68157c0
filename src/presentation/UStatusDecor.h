#pragma once
// The status displays drawn with Qt. Every display is a picture element whose background is
// its own piece of the window background: the painters take that piece (ElementBackground
// cuts it out) and return the finished element picture, which the window shows as is. They
// keep no state; the memo panel keeps its four lines.
//
// Pictures come through a TPictureSource: give it the own archive's look-up, e.g.
//   TPictureSource own = [&assets](std::string_view n) { return assets.Picture(n); };
// A missing picture is an empty QImage and is skipped, never a crash.
//
// Wiring in the window (names of the menu screen and the table):
//   SetWindowColour: the window's QPalette::Window (and the base colour handed to the
//              painters) = RgbColour(WindowBaseColour(BackgroundColour, Background,
//              MainMenuDesign == 1 on the menu screen)).
//   ImClock1:  ClockPicture(piece, own, QTime::currentTime()) on every refresh tick.
//   ImClock2:  InfoDisplayPicture(piece, own, mode, value, language) with its hint
//              InfoFace(mode, value, language).Hint; mode from InfoModeForMinute/TInfoSwitch;
//              value Connected false until the online service answers ("00", ": NO CONNECT").
//   ImAc:      AccountLampPicture(piece, own, kind) with hint Text(AccountLampFace(kind).Hint).
//   move timer: MoveTimerPicture(piece, own, units, serifFont) at MoveTimerRect(plate, gap).
//   Memo:      a TMemoPanel; AddMemoLine then MemoPanelPicture.
//   ImTitle:   TitlePicture(piece, own); ImCaption/ImElite: CaptionPicture.
//   banners:   WaitBannerPicture / GifBannerPicture at WaitBannerRect / GifBannerRect.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTime>
#include <functional>
#include <string_view>
#include <vector>

#include "UStatusRules.h"

namespace dorvessa {

using TPictureSource = std::function<QImage(std::string_view name)>;

inline QColor RgbColour(uint32_t rgb) {
  return QColor::fromRgb(rgb | 0xFF000000u);
}

// The piece of `background` under `place` (window coordinates); where the background does
// not reach (or there is none) the window's base colour shows.
QImage ElementBackground(const QImage& background, const QRect& place, QColor baseColour);

// Draws a list of pictures over `canvas` (resized where TPictureDraw says so).
void DrawPictures(QImage& canvas, const TPictureSource& source,
                  const std::vector<TPictureDraw>& draws);

// A font of a role (face, percentage) at a base height in pixels: round(base x percentage /
// 100), at least 1.
QFont RoleFont(const QString& face, int base, int percentage, bool bold);

// The menu screen's clock, 115x64.
QImage ClockPicture(const QImage& piece, const TPictureSource& own, QTime now);
// One mode of the information display, 115x64.
QImage InfoDisplayPicture(const QImage& piece, const TPictureSource& own, int mode,
                          const TInfoValue& value, int language);
// The account icon with its lamp, 48x48.
QImage AccountLampPicture(const QImage& piece, const TPictureSource& own, int kind);
// A tournament move timer of the piece's size; units -1 leaves only the background. `font`
// is the "serif" role at base Scaled(18), bold.
QImage MoveTimerPicture(const QImage& piece, const TPictureSource& own, int units,
                        const QFont& font);

// The network message panel: four coloured lines over the frame "RamkaERSm" (small window)
// or "RamkaERBg" resized to the panel.
class TMemoPanel {
 public:
  // `font` is the small-font face at height Scaled(14); `scale` the window's factors.
  TMemoPanel(QFont font, const TScale& scale);
  // Drops the marker, shortens to Scaled(85) pixels, scrolls after four lines.
  void AddMemoLine(int kind, std::string_view text);
  QImage Picture(const QImage& piece, const TPictureSource& own) const;
  const TMemoLines& Lines() const { return FLines; }
  void Clear() { FLines.Clear(); }

 private:
  QFont FFont;
  TScale FScale;
  TMemoLines FLines;
};

// "GTitle" resized (bilinear, as the table's plates) to the piece over it.
QImage TitlePicture(const QImage& piece, const TPictureSource& own);
// A caption picture or mode banner resized to `size` and recoloured by CaptionColour 1..7.
QImage CaptionPicture(const QImage& stored, QSize size, int captionColour);

// "Please, wait..." (350x80) and "Creating a GIF..." (175x40) over "AdvBar3": red text in the
// large-font face at base 32 (20) scaled by the small font's percentage.
QImage WaitBannerPicture(const QImage& piece, const TPictureSource& own, const QString& text,
                         const QString& largeFace, int smallPercentage);
QImage GifBannerPicture(const QImage& piece, const TPictureSource& own, const QString& text,
                        const QString& largeFace, int smallPercentage);

}  // namespace dorvessa
