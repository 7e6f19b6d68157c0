#pragma once
// The menu screen's decorations drawn with Qt: the candelabra with their six flickering
// flames, the side icons, and the two animated GIF pictures. Places come from
// LayoutMenuDecor (UMenuDecorLayout.h).
//
// The candelabra, the six flame frames and the help and tournament icons are the window's
// own pictures, drawn here once. The window wires them as:
//   LayoutMenuScreen: l = LayoutMenuDecor(scale, calendarShown, storeKnown);
//     PaintMenuDecorations(painter on the window's picture, l, background, base colour, own,
//     state); TGifPicture widgets at l.GifPicture with "GifMenu1"/"GifMenu2" (and "PngMenu1"/
//     "PngMenu2" under them while a background picture is in use).
//   RefreshMenuScreen (every 20 ms tick): flames.Refresh(painter on the window's picture, l,
//     background, base colour), then update the six flame rects; the clock as UStatusDecor.h.

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "UMenuDecorLayout.h"
#include "UPicture.h"
#include "UStatusDecor.h"

namespace dorvessa {

// The background colour of the flames' frames (their surround where no background picture is
// in use).
inline constexpr uint32_t FlameSurround = 0x008000;

// Frame 0..5 of a flame, 20x30, transparent around the flame.
QImage FlamePicture(int frame);
// A three-armed candelabrum, 100x200, transparent around it; its candles end under the flame
// places (16, 15), (41, 1), (66, 15).
QImage CandelabrumPicture();
// The window's own 48x48 help and tournament icons.
QImage HelpIconPicture();
QImage TourneyIconPicture();

// The six flames and their phase (0..5).
class TMenuFlames {
 public:
  TMenuFlames();
  // Lays the window's background under each flame place (erasing the last flame), draws the
  // flame of the current phase over it, then steps the phase. Without a background picture
  // the flames stand on `baseColour`.
  void Refresh(QPainter& window, const TMenuDecorLayout& layout, const QImage& background,
               QColor baseColour);
  int Phase() const { return FPhase; }

 private:
  std::array<QImage, 6> FFrames;
  int FPhase = 0;
};

// A side icon over its piece of the background: the own picture, the window's help or
// tournament icon, or the account lamp of `lampKind`.
QImage SideIconPicture(const TSideIconPlace& icon, const QImage& piece, const TPictureSource& own,
                       int lampKind);

// Everything of the menu screen's decorations that is drawn at layout time, onto the window's
// picture: the candelabra, the side icons (the account lamp of `lampKind`) and, when
// layout.ClockShown, the clock at `now` and the information display.
struct TMenuDecorState {
  int LampKind = 1;
  QTime Now;
  int InfoMode = 1;
  TInfoValue Info;
  int Language = 0;
};
void PaintMenuDecorations(QPainter& window, const TMenuDecorLayout& layout,
                          const QImage& background, QColor baseColour, const TPictureSource& own,
                          const TMenuDecorState& state);

// An animated GIF picture of the menu screen (160x200). Playing runs through the frames
// with their delays for ever; standing still shows one frame. `under` (the "PngMenu" panel
// while a background picture is in use) is drawn beneath every frame. Given the window's
// picture under it (SetBackdrop), the frames are laid over it once, ahead, and each step
// repaints only where the new frame differs from the one before.
class TGifPicture : public QWidget {
 public:
  explicit TGifPicture(QWidget* parent = nullptr);
  void SetAnimation(TAnimation animation, QImage under = {});
  void SetBackdrop(QImage backdrop);
  // Where showing `frame` after the frame before it changes the picture (the whole widget
  // without a backdrop).
  QRect ChangedBy(int frame) const;
  // GifAnimation on: play from frame 0; off: stand on `stillFrame` (0 left, 6 right).
  void Start(bool animate, int stillFrame);
  void Stop() { FTimer.stop(); }
  int Frame() const { return FFrame; }
  bool Playing() const { return FTimer.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Next();
  void ShowFrame(int frame);
  void Compose();

  std::vector<QImage> FFrames;
  std::vector<int> FDelays;
  QImage FUnder;
  QImage FBackdrop;
  std::vector<QImage> FShown;   // the frames over the backdrop and `under`, opaque
  std::vector<QRect> FChanged;  // where frame i differs from frame i - 1 (cyclically)
  QTimer FTimer;
  int FFrame = 0;
};

}  // namespace dorvessa
