// dorvessa-pictures STAGE [--sheets FOLDER]
// Draws the program's own pictures (everything but the cards, the table backgrounds and the
// sounds) into the stage folder STAGE, which it clears first. With --sheets it also writes
// contact sheets of everything it drew into FOLDER, for people to look at.

#include "UGeneratorMain.h"
#include "UPictureFamilies.h"
#include "UPreviews.h"

using namespace dorvessa::pictures;

int main(int argc, char** argv) {
  return RunPictureGenerator(
      argc, argv, "dorvessa-pictures", OwnLibrary,
      [](TPictureSink& sink) {
        for (auto* family :
             {DrawCaptionPictures, DrawFlagPictures, DrawClockPictures, DrawButtonPictures,
              DrawFramePictures, DrawRibbonPictures, DrawPlatePictures, DrawIndicatorPictures,
              DrawEmblemPictures, DrawMedalPictures, DrawIconPictures, DrawPersonPictures,
              DrawOnlinePictures, DrawAnimations, DrawLargeAnimations, DrawCursors})
          family(sink);
      },
      ComposePreviews);
}
