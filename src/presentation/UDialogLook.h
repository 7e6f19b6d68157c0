#pragma once
// The dialogs' two looks as paint helpers (the picture names are in UDialogLookNames.h). A
// dialog paints its look first in its paintEvent and places its own controls over it; the
// sizes and places inside each dialog are the dialog's own.
//
//   purple:       PaintPurpleLook(p, background, caption, captionAt), then an icon animation
//                 TIconAnimator::Step every tick of a dialog timer (20 frames; the timer runs
//                 only with GifAnimation on).
// A dialog that finds its purple background, or any picture of the graphics library, missing
// clears PurpleDesign and sets AuxDesign 2 (the look that needs nothing from the library); a
// missing library also gets the "Can`t find the file" attention box naming QelCGraph1.dll.
//   grey concise: PaintGreyFace, then PaintGreyCaption(p, header, caption picture).
//   aristocratic: PaintGreyFace, then PaintCaptionBar(p, at, "GCap<w>", title, serif font).
//   red ribbons:  PaintGreyFace, then PaintRibbon(p, place, "GLenta<w>x<h>", caption).
// Buttons of the grey looks use the DRed scheme with white or yellow text (the skinned
// button's own settings).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <string_view>

#include "TAssets.h"

namespace dorvessa {

// The system's button face colour (the grey looks' dialog colour).
QColor DialogFaceColour();
void PaintGreyFace(QPainter& p, const QRect& client);

// Background JPEG at (0, 0) as stored, the caption PNG at `captionAt`.
void PaintPurpleLook(QPainter& p, const QImage& background, const QImage& caption,
                     QPoint captionAt);
// The caption picture centred in the header rectangle, scaled down to its width when wider
// (no picture: nothing).
void PaintGreyCaption(QPainter& p, const QRect& header, const QImage& caption);
// The caption bar at `at` as stored, and the title in capitals, bold, yellow (#FFFF00) with a
// dark shadow, centred on the bar. `serif` is the "serif" role at base 40.
void PaintCaptionBar(QPainter& p, QPoint at, const QImage& bar, const QString& title, QFont serif);
// The ribbon resized to `place` and the caption picture centred over its band.
void PaintRibbon(QPainter& p, const QRect& place, const QImage& ribbon, const QImage& caption);

// A PNG of the dialog graphics library drawn at `at`. LibraryMissing tells the dialog to
// clear PurpleDesign, set AuxDesign 2 and show the attention box naming QelCGraph1.dll;
// PictureMissing (the library is there, the picture not) draws nothing and changes nothing.
enum class TLibraryDraw { Drawn, PictureMissing, LibraryMissing };
using TLibraryPresence = std::function<bool(std::string_view fileName)>;
TLibraryDraw DrawLibraryPicture(QPainter& p, const TAssets& assets, std::string_view name,
                                QPoint at, const TLibraryPresence& present = {});

// One dialog's 48x48 icon animation over a strip of frames 48 pixels apart.
class TIconAnimator {
 public:
  static constexpr int IconSide = 48;
  // counter := counter + 1, back to 1 past `frames`; returns the 48x48 picture: the piece of
  // `background` at `at` with frame `counter` of the strip over it. Draw it at `at`.
  QImage Step(const QImage& background, QPoint at, const QImage& strip, int frames = 20);
  int Counter() const { return FCounter; }

 private:
  int FCounter = 0;
};

}  // namespace dorvessa
