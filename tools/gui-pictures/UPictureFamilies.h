#pragma once
// The picture families of the program's own archive, one drawing function per family (each in
// its own file). Every function draws all pictures of its family at their fixed names and
// sizes into the sink.

#include "UPictureSink.h"

class QPainter;

namespace dorvessa::pictures {

void DrawCaptionPictures(TPictureSink& sink);    // "Cap", "Elite", "Net__" + picture suffix
void DrawFlagPictures(TPictureSink& sink);       // "FlagO" + suffix, "FlagOJap", "FlagOKor"
void DrawClockPictures(TPictureSink& sink);      // the eight digit sets and "GClockBG"
void DrawButtonPictures(TPictureSink& sink);     // "R29_L" .. "Q59_2"
void DrawFramePictures(TPictureSink& sink);      // "Ramka..", "GAcFrame", "AdvBar3"
void DrawRibbonPictures(TPictureSink& sink);     // "GLenta..", "GCap.."
void DrawPlatePictures(TPictureSink& sink);      // "SPBlue" .. "SPFiolet", with "B"
void DrawIndicatorPictures(TPictureSink& sink);  // lamps, timers, lights, marbles, hands
void DrawEmblemPictures(TPictureSink& sink);     // "GTitle", deck pictures, "Logo", backdrops
void DrawMedalPictures(TPictureSink& sink);      // "GPlace..", "GMedal.."
void DrawIconPictures(TPictureSink& sink);       // the menu screen's side icons and their kin
void DrawPersonPictures(TPictureSink& sink);     // account placeholders and sex pictures
void DrawOnlinePictures(TPictureSink& sink);     // sirens, news and chat, server, scroll
void DrawAnimations(TPictureSink& sink);         // the small animated GIF pictures
void DrawLargeAnimations(TPictureSink& sink);    // results and menu screen animations
void DrawCursors(TPictureSink& sink);            // "CURARROW", "CURHAND", "CURWAIT", "CUREDIT"

// One frame of the game-mode motif that the "GClub" animations show, on a 60x75 canvas: mode
// 'A', 'B', 'C', 'E', 'F' or 'G' as in "GClubA".."GClubG", t in 0..1 over the loop. Returns
// false (drawing nothing) for any other mode.
bool DrawModeMotif(QPainter& p, char mode, double t);

}  // namespace dorvessa::pictures
