#pragma once
// The recording of a played game as an animated GIF (setting SaveGamesAsGif, small window
// only). The window hands in how to take a picture (its client area, GifCaptureArea 1, or
// the screen rectangle of the whole window, 2) and calls:
//   Start(windowSize, saveGamesAsGif, frameDelayMs)  at the start of every game (and puts
//        the own picture "GIFBackGr" in place of the table background for that game);
//   Save(QDateTime::currentDateTime())  at the end of each deal, on "Exit to menu" and when
//        the program closes, showing GifBannerPicture ("Creating a GIF...") meanwhile.
// While recording, a 100 ms timer captures a frame; a capture equal to the previous one is
// skipped and at most 250 frames are kept (TGifRecording). The file goes to
// <program directory>/GIFGame/YYYY.MM.DD-hh.mm.ss.gif, written whole or not at all.

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "UGifWrite.h"

namespace dorvessa {

class TGifRecorder : public QObject {
 public:
  static constexpr int TickMs = 100;

  TGifRecorder(std::function<QImage()> capture, std::filesystem::path programDir);
  // Starts a new recording when allowed; false (nothing recorded) otherwise.
  bool Start(int windowSize, bool saveGamesAsGif, int frameDelayMs);
  bool Recording() const { return FTimer.isActive(); }
  // One timer tick: takes a frame unless the recording is full. True when a frame was added.
  bool CaptureFrame();
  int FrameCount() const { return FRecording.FrameCount(); }
  // Writes the recording (nothing when no frame was taken) and stops the timer; the path of
  // the written file, or nothing.
  std::optional<std::filesystem::path> Save(const QDateTime& now);
  // The file a recording saved at `now` goes to.
  std::filesystem::path PathFor(const QDateTime& now) const;

 private:
  std::function<QImage()> FCapture;
  std::filesystem::path FProgramDir;
  TGifRecording FRecording;
  QTimer FTimer;
  int FDelayMs = 100;
};

}  // namespace dorvessa
