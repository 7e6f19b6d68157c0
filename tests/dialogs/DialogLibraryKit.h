#pragma once
// A made-up dialog graphics library (QelCGraph1.dll) in a temporary folder, loaded through the
// real asset loader, for the tests of the dialogs' looks: a purple background, captions in
// English and an icon strip per dialog asked for; or no library at all.

#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "DialogTestKit.h"
#include "TAssets.h"
#include "UDialogKit.h"
#include "UDialogLookNames.h"
#include "UDirectories.h"
#include "UGifWrite.h"
#include "UPictureWrite.h"

namespace dorvessa::test {

inline std::vector<uint8_t> Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return {bytes.begin(), bytes.end()};
}

class TGraphicsLibrary {
 public:
  // dialog -> background size; every dialog also gets its English caption and an icon strip
  // of 20 frames, each frame filled with its own shade of green.
  struct TDialog {
    std::string Dialog;
    QSize Background;
    std::string Icon;
    int CaptionWidth = 200;
  };
  // An animation of the library: three frames of the size, all in one colour.
  struct TGif {
    std::string Name;
    QSize Size;
    QRgb Colour;
  };
  // `withLibrary` false: the folder holds only the own archive.
  TGraphicsLibrary(const std::vector<TDialog>& dialogs, bool withLibrary,
                   const std::vector<TGif>& gifs = {}) {
    const std::filesystem::path folder = FDir.path().toStdString();
    QImage bar(150, 50, QImage::Format_ARGB32);
    bar.fill(QColor(0x90, 0x10, 0x20));
    WriteResourceLibrary(folder / "own.zip",
                         {{std::string(ResRcData), "GCAP150", Encoded(bar, "PNG")}});
    if (withLibrary) {
      std::vector<TResourceEntry> entries;
      for (const TDialog& d : dialogs) {
        QImage background(d.Background, QImage::Format_RGB32);
        background.fill(QColor(0x50, 0x00, 0x90));
        entries.push_back({std::string(ResJpeg), Upper(PurpleBackgroundName(d.Dialog)),
                           Encoded(background, "JPG")});
        QImage caption(d.CaptionWidth, 64, QImage::Format_ARGB32);
        caption.fill(QColor(0xFF, 0xD0, 0x00));
        entries.push_back({std::string(ResRcData), Upper(DialogCaptionName(d.Dialog, 0)),
                           Encoded(caption, "PNG")});
        if (d.Icon.empty()) continue;
        QImage strip(48 * 20, 48, QImage::Format_ARGB32);
        for (int i = 0; i < 20; ++i)
          for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) strip.setPixel(48 * i + x, y, qRgb(0, 10 * i + 10, 0));
        entries.push_back(
            {std::string(ResRcData), Upper(IconStripName(d.Icon)), Encoded(strip, "PNG")});
      }
      for (const TGif& g : gifs) {
        const TRgba colour{static_cast<uint8_t>(qRed(g.Colour)),
                           static_cast<uint8_t>(qGreen(g.Colour)),
                           static_cast<uint8_t>(qBlue(g.Colour)), 255};
        const std::vector<TAnimationFrame> frames(
            3, TAnimationFrame{TPicture(g.Size.width(), g.Size.height(), colour), 100});
        entries.push_back({std::string(ResGif), Upper(g.Name), *EncodeAnimatedGif(frames)});
      }
      WriteResourceLibrary(folder / std::string(DialogGraphicsLibrary), entries);
    }
    const std::vector<std::filesystem::path> folders{folder};
    FAssets.emplace(
        *TResourceLibrary::OpenFile(folder / "own.zip"),
        [folders](std::string_view name) { return OpenResourceLibrary(name, folders); });
    FPictures.emplace(*FAssets, [folder](std::string_view file) {
      return std::filesystem::exists(folder / std::string(file));
    });
  }
  const TDialogPictures* Pictures() const { return &*FPictures; }

 private:
  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  QTemporaryDir FDir;
  std::optional<TAssets> FAssets;
  std::optional<TAssetDialogPictures> FPictures;
};

// The library's looks with the program's own pictures made up by TFakePictures: the purple
// background, captions and icons come from `library`, every other picture and animation
// from Own.
class TLibraryWithOwnPictures : public TDialogPictures {
 public:
  explicit TLibraryWithOwnPictures(const TDialogPictures& library) : FLibrary(library) {}
  QImage Picture(std::string_view name) const override { return Own.Picture(name); }
  std::vector<TFrame> Frames(std::string_view name) const override { return Own.Frames(name); }
  const TAssets* Assets() const override { return FLibrary.Assets(); }
  bool LibraryPresent(std::string_view file) const override {
    return FLibrary.LibraryPresent(file);
  }
  TFakePictures Own;

 private:
  const TDialogPictures& FLibrary;
};

}  // namespace dorvessa::test
