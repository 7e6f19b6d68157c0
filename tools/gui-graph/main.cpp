// dorvessa-graph STAGE [--sheets FOLDER]
// Draws the dialog graphics library "QelCGraph1.dll" (the purple table background, the
// dialogs' backgrounds, captions and icons, the firework and the purple animations) into the
// stage folder STAGE, which it clears first. With --sheets it also writes contact sheets of
// everything it drew, with previews of assembled dialogs, into FOLDER.

#include "UGeneratorMain.h"
#include "UGraphContents.h"
#include "UGraphFamilies.h"
#include "UGraphPreviews.h"

using namespace dorvessa::graph;

int main(int argc, char** argv) {
  return dorvessa::pictures::RunPictureGenerator(
      argc, argv, "dorvessa-graph", GraphLibrary,
      [](dorvessa::pictures::TPictureSink& sink) {
        DrawBackgrounds(sink);
        DrawDialogCaptions(sink);
        DrawIconStrips(sink);
        DrawGraphAnimations(sink);
      },
      ComposeGraphPreviews);
}
