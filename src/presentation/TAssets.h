#pragma once
// TAssets: the pictures of the table held in memory, loaded from the program's own archive
// and the resource libraries: the 52 faces in both sizes, the backs, the suit symbols, the
// table background, and any named picture or sound of the own archive. A loader that finds
// its library missing falls back to the own pictures, adjusts the choice it was given and
// reports false; the names of the missing files are kept for the window's attention boxes.
// A card face or back missing or undecodable inside a present library is handled like the
// missing library itself (its file is reported, the own faces or backs are loaded and the
// loader reports false), so a chosen deck never shows blank cards; every picture that could
// not be read is counted in BrokenPictures().

#include <QDate>
#include <QImage>
#include <QSize>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UCardPictures.h"
#include "UPicture.h"
#include "UResourceLibrary.h"

namespace dorvessa {

// The asset state of the settings that the loaders read and adjust.
struct TAssetChoice {
  int CardSet = 0;
  int DeckBack = 0;
  bool DeckAlwaysOne = false;
  int Background = 2;
  int BackgroundColour = 0;
  int CardMode = 1;  // 1 small bitmaps, 0 large scaled, 2 large at stored size
  bool WideDeck = true;
  int BackPicture = 1;
  bool SmallWindow = true;
  QSize TableSize{760, 500};
};

using TLibraryOpener = std::function<std::optional<TResourceLibrary>(std::string_view)>;

class TAssets : public TCardPictures {
 public:
  // `own` is the program's own archive; `opener` finds a resource library by file name.
  TAssets(TResourceLibrary own, TLibraryOpener opener);

  bool LoadCardFaces(TAssetChoice& c);  // ends with LoadCardBacks
  bool LoadCardBacks(TAssetChoice& c);
  bool LoadTableBackground(TAssetChoice& c, bool purple);
  // The back picture of a new game for that day.
  void ChooseBackPicture(TAssetChoice& c, QDate today, int random1to10);
  // File names of the libraries found missing since the last call.
  std::vector<std::string> TakeMissing();
  int BrokenPictures() const { return FBroken; }

  // One picture or animation of a library ("" = the own archive); nothing when the library
  // or the picture is missing.
  QImage LoadLibraryPng(std::string_view name, std::string_view library) const;
  QImage LoadLibraryJpeg(std::string_view name, std::string_view library) const;
  std::optional<TAnimation> LoadLibraryGif(std::string_view name, std::string_view library) const;
  // Raw bytes of the own archive (sounds, music); empty when missing.
  std::vector<uint8_t> OwnData(std::string_view name) const;

  // The small and large face of a card code ("5C", "A\xC1" ...); nothing for an unknown code.
  QImage CardBitmap(std::string_view code) const;
  QImage CardPicture(std::string_view code) const;
  QImage SmallFace(TCard card) const override;
  QImage SmallBack() const override;
  QImage LargeFace(TCard card) const override;
  QImage LargeBack() const override;
  QImage Picture(std::string_view name) const override;
  QImage Background() const override { return FBackground; }
  QImage SmallSuit(int suit) const;
  QImage LargeSuit(int suit) const;
  int BackPicture() const { return FBackPicture; }

 private:
  std::optional<std::vector<uint8_t>> Find(std::string_view type, std::string_view name,
                                           std::string_view library) const;
  const TResourceLibrary* Library(std::string_view file, std::optional<TResourceLibrary>& slot);
  QImage Decode(const TResourceLibrary& lib, std::string_view type, std::string_view name);
  QImage Small(const QImage& picture) const;

  TResourceLibrary FOwn;
  TLibraryOpener FOpener;
  std::vector<std::string> FMissing;
  int FBroken = 0;
  int FBackPicture = 1;
  std::array<QImage, 53> FSmallFaces;
  std::array<QImage, 53> FLargeFaces;
  std::array<QImage, 11> FSmallBacks;
  std::array<QImage, 11> FLargeBacks;
  std::array<QImage, 5> FSmallSuits;
  std::array<QImage, 5> FLargeSuits;
  QImage FBackground;
  mutable std::map<std::string, QImage> FNamed;
};

}  // namespace dorvessa
