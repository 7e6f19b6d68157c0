#pragma once
// TPictureSink: where the picture families put what they draw. It writes each picture into the
// generator's stage folder as <stage>/Dorvessa4Own.zip/<TYPE>/<NAME>.<ext> (PNG as RCDATA,
// bitmaps as BITMAP, animations as GIF, cursors as ANICURSOR in the program's own cursor
// format) and keeps a copy of every picture for the contact sheets. A picture that cannot be
// encoded or written is remembered as a failure; the tool then exits with an error.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

namespace dorvessa::pictures {

inline constexpr std::string_view OwnLibrary = "Dorvessa4Own.zip";

struct TWrittenPicture {
  std::string FName;
  std::string FType;            // RCDATA, BITMAP, GIF, ANICURSOR
  std::vector<QImage> FFrames;  // one for a still picture
};

class TPictureSink {
 public:
  explicit TPictureSink(std::filesystem::path stage);

  void Png(std::string_view name, const QImage& image);
  // An opaque RGB PNG (no alpha channel), as the resize template needs.
  void PngRgb(std::string_view name, const QImage& image);
  void Bitmap(std::string_view name, const QImage& image);
  // An animation that loops for ever. GIF frames are opaque: draw every frame on its own
  // background (transparent pixels would turn black).
  void Gif(std::string_view name, const std::vector<QImage>& frames, int delayMs);
  void Gif(std::string_view name, const std::vector<QImage>& frames,
           const std::vector<int>& delaysMs);
  void Cursor(std::string_view name, const std::vector<QImage>& frames, int delayMs, int hotX,
              int hotY);

  const std::vector<TWrittenPicture>& Written() const { return FWritten; }
  const std::vector<std::string>& Failures() const { return FFailures; }

 private:
  void Write(std::string_view type, std::string_view name, std::string_view ext,
             const std::vector<unsigned char>& bytes);

  std::filesystem::path FLibrary;
  std::vector<TWrittenPicture> FWritten;
  std::vector<std::string> FFailures;
};

}  // namespace dorvessa::pictures
