#pragma once
// The picture families of the dialog graphics library, one drawing function per family. Each
// draws all pictures of its family at their names and sizes (UGraphContents.h) into the sink.

#include "UPictureSink.h"

namespace dorvessa::graph {

void DrawBackgrounds(pictures::TPictureSink& sink);      // "BGLilu", "GForm" + dialog
void DrawDialogCaptions(pictures::TPictureSink& sink);   // "GForm" + dialog + suffix / "L"
void DrawIconStrips(pictures::TPictureSink& sink);       // "GIcon48" + strip
void DrawGraphAnimations(pictures::TPictureSink& sink);  // "GTouch", "GifA".., "GGenCount"

}  // namespace dorvessa::graph
