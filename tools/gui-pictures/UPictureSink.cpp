/*
 * Writes encoded pictures under the library folder and records the results. Each public method
 * converts its images to the format its encoder needs, passes the bytes to Write under a type
 * folder, and appends a TWrittenPicture holding the unconverted images. When encoding fails, the
 * name goes into the failure list and nothing is written or recorded as written. Write refuses a
 * file that already exists, so a repeated name, or a stage folder left from an earlier run, is
 * reported as a failure instead of being overwritten.
 */
#include "UPictureSink.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <QBuffer>

#include "UCursorFile.h"
#include "UGifWrite.h"
#include "UPictureQt.h"
#include "UPictureWrite.h"

namespace dorvessa::pictures {

namespace {

// Each char goes through unsigned char before toupper, because a negative char value there is
// undefined. Names that differ only in case therefore map to the same file.
std::string Upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

}  // namespace

// FLibrary is the stage folder joined with OwnLibrary; Write creates folders beneath it.
TPictureSink::TPictureSink(std::filesystem::path stage)
    : FLibrary(std::move(stage) / std::string(OwnLibrary)) {}

// A folder-creation error is not reported separately; it shows up as the stream failing, which
// adds the cannot-write failure. The existence test uses the upper-cased name, while the failure
// message quotes the name as given.
void TPictureSink::Write(std::string_view type, std::string_view name, std::string_view ext,
                         const std::vector<unsigned char>& bytes) {
  const std::filesystem::path folder = FLibrary / std::string(type);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / (Upper(name) + std::string(ext));
  if (std::filesystem::exists(file)) {
    FFailures.push_back(std::string(name) + " drawn twice");
    return;
  }
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) FFailures.push_back(std::string(name) + ": cannot write " + file.string());
}

void TPictureSink::Png(std::string_view name, const QImage& image) {
  auto png = EncodePng(PictureFromImage(image));
  if (!png) {
    FFailures.push_back(std::string(name) + ": cannot encode");
    return;
  }
  Write("RCDATA", name, ".png", *png);
  FWritten.push_back({std::string(name), "RCDATA", {image}});
}

void TPictureSink::PngRgb(std::string_view name, const QImage& image) {
  Png(name, image.convertToFormat(QImage::Format_RGB32));
}

// The image is converted to 24-bit RGB, dropping alpha, and encoded to BMP in memory through a
// QBuffer before Write saves the bytes.
void TPictureSink::Bitmap(std::string_view name, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    FFailures.push_back(std::string(name) + ": cannot encode the bitmap");
    return;
  }
  Write("BITMAP", name, ".bmp", std::vector<unsigned char>(bytes.begin(), bytes.end()));
  FWritten.push_back({std::string(name), "BITMAP", {image}});
}

// Every frame gets the same delay, expanded into a per-frame vector.
void TPictureSink::Gif(std::string_view name, const std::vector<QImage>& frames, int delayMs) {
  Gif(name, frames, std::vector<int>(frames.size(), delayMs));
}

// delaysMs.at(i) throws std::out_of_range when there are fewer delays than frames. Frames are made
// opaque RGB32 before encoding, while the record keeps the unconverted frames.
void TPictureSink::Gif(std::string_view name, const std::vector<QImage>& frames,
                       const std::vector<int>& delaysMs) {
  std::vector<TAnimationFrame> animation;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    animation.push_back(
        {PictureFromImage(frames[i].convertToFormat(QImage::Format_RGB32)), delaysMs.at(i)});
  }
  auto gif = EncodeAnimatedGif(animation);
  if (!gif) {
    FFailures.push_back(std::string(name) + ": cannot encode the animation");
    return;
  }
  Write("GIF", name, ".gif", *gif);
  FWritten.push_back({std::string(name), "GIF", frames});
}

// Every frame shares the one delay and the hot spot. Frames are converted to non-premultiplied
// ARGB32 before encoding, so each keeps an alpha channel.
void TPictureSink::Cursor(std::string_view name, const std::vector<QImage>& frames, int delayMs,
                          int hotX, int hotY) {
  TOwnCursor cursor{hotX, hotY, {}};
  for (const QImage& frame : frames) {
    TPicture picture = PictureFromImage(frame.convertToFormat(QImage::Format_ARGB32));
    cursor.FFrames.push_back({std::move(picture), delayMs});
  }
  auto bytes = EncodeOwnCursor(cursor);
  if (!bytes) {
    FFailures.push_back(std::string(name) + ": cannot encode the cursor");
    return;
  }
  Write("ANICURSOR", name, ".cur", *bytes);
  FWritten.push_back({std::string(name), "ANICURSOR", frames});
}

}  // namespace dorvessa::pictures
