/*
 * Records a game by capturing frames from the capture callback on a timer tick into a
 * TGifRecording, then writes the finished GIF to a file named by the time of saving. Start clears
 * any earlier recording before checking whether recording is allowed. Save stops the timer,
 * finishes the recording and writes the bytes to a fresh GIFGame folder entry.
 */
#include "TGifRecorder.h"

#include <system_error>

#include "UPictureQt.h"
#include "UReplacingFile.h"
#include "UStatusRules.h"

namespace dorvessa {

TGifRecorder::TGifRecorder(std::function<QImage()> capture, std::filesystem::path programDir)
    : FCapture(std::move(capture)), FProgramDir(std::move(programDir)) {
  FTimer.setInterval(TickMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { CaptureFrame(); });
}

bool TGifRecorder::Start(int windowSize, bool saveGamesAsGif, int frameDelayMs) {
  // The timer stops and the recording restarts before the permission check, so a refused Start
  // leaves an empty recording and no running capture.
  FTimer.stop();
  FRecording.Start();
  if (!GifRecordingAllowed(windowSize, saveGamesAsGif)) return false;
  FDelayMs = frameDelayMs;
  FTimer.start();
  return true;
}

bool TGifRecorder::CaptureFrame() {
  if (FRecording.Full()) return false;
  const QImage image = FCapture();
  if (image.isNull()) return false;
  // Frames are turned into RGB888 before conversion; Capture's result is passed through, so a
  // skipped duplicate reports false.
  return FRecording.Capture(PictureFromImage(image.convertToFormat(QImage::Format_RGB888)),
                            FDelayMs);
}

std::filesystem::path TGifRecorder::PathFor(const QDateTime& now) const {
  const QDate d = now.date();
  const QTime t = now.time();
  std::tm when{};
  // std::tm counts years from 1900 and months from 0: March gives tm_mon 2, and a year Y gives
  // tm_year Y - 1900.
  when.tm_year = d.year() - 1900;
  when.tm_mon = d.month() - 1;
  when.tm_mday = d.day();
  when.tm_hour = t.hour();
  when.tm_min = t.minute();
  when.tm_sec = t.second();
  return FProgramDir / "GIFGame" / GifRecordingFileName(when);
}

std::optional<std::filesystem::path> TGifRecorder::Save(const QDateTime& now) {
  FTimer.stop();
  const std::optional<std::vector<uint8_t>> gif = FRecording.Finish();
  if (!gif) return std::nullopt;
  const std::filesystem::path file = PathFor(now);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // A failed folder creation or write returns nothing, the same as a recording with no frames.
  if (error || !WriteFileReplacing(file, *gif)) return std::nullopt;
  return file;
}

}  // namespace dorvessa
