/*
 * Holds the game's own library and an opener for named libraries, and decodes card faces, backs,
 * suit symbols and table backgrounds into QImages, with the arrays indexed from 1. Each load takes
 * the TAssetChoice by reference and rewrites it to whatever was actually loaded. Each library that
 * cannot be used goes into FMissing for TakeMissing. FBroken counts every failed decode, so a load
 * step can compare it before and after to see whether a library's set came out whole.
 * LoadCardFaces finishes by calling LoadCardBacks, and a broken library set restarts loading with
 * the own set. Picture caches own PNGs by name.
 */
#include "TAssets.h"

#include <QPainter>
#include <algorithm>

#include "UAssetNames.h"
#include "UCardEllipse.h"
#include "UPictureQt.h"
#include "UPictureRead.h"

namespace dorvessa {

namespace {

// The pixel size Small pastes every small card into.
constexpr QSize SmallCard{69, 94};

// A card picture in the format the painter draws without converting it on every flight frame.
QImage Drawable(const QImage& image) {
  // A null picture stays null rather than being converted.
  if (image.isNull()) return image;
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}
constexpr QRgb Silver = 0xFFC0C0C0u;

// An undecoded picture becomes a null QImage.
QImage ToImage(const std::optional<TPicture>& picture) {
  return picture ? PictureToImage(*picture) : QImage();
}

// The suit symbols of the small cards are drawn with silver as their transparent colour.
QImage SilverTransparent(QImage image) {
  // Converted to ARGB32 so there is an alpha channel; matching pixels become 0, fully transparent.
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == Silver) line[x] = 0;
    }
  }
  return image;
}

}  // namespace

TAssets::TAssets(TResourceLibrary own, TLibraryOpener opener)
    : FOwn(std::move(own)), FOpener(std::move(opener)) {}

// The swap hands the names out and empties the list, so each failure is reported once.
std::vector<std::string> TAssets::TakeMissing() {
  std::vector<std::string> out;
  out.swap(FMissing);
  return out;
}

const TResourceLibrary* TAssets::Library(std::string_view file,
                                         std::optional<TResourceLibrary>& slot) {
  // An empty file name means the own library, and the slot is left untouched.
  if (file.empty()) return &FOwn;
  // The opened library lives in the caller's slot, so the returned pointer is valid only as long
  // as that slot.
  slot = FOpener(file);
  if (!slot) {
    FMissing.emplace_back(file);
    return nullptr;
  }
  return &*slot;
}

// The type picks the decoder: BITMAP is read as BMP, JPEG as JPEG, and every other type as PNG. A
// missing entry and an undecodable one both count in FBroken and give a null image.
QImage TAssets::Decode(const TResourceLibrary& lib, std::string_view type, std::string_view name) {
  const auto bytes = lib.Find(type, name);
  std::optional<TPicture> picture;
  if (bytes) {
    if (type == ResBitmap) {
      picture = DecodeBmp(*bytes);
    } else if (type == ResJpeg) {
      picture = DecodeJpeg(*bytes);
    } else {
      picture = DecodePng(*bytes);
    }
  }
  if (!picture) ++FBroken;
  return ToImage(picture);
}

QImage TAssets::Small(const QImage& picture) const {
  // The picture is drawn unscaled at the top left: a larger one is clipped and a smaller one
  // leaves white margins.
  QImage small(SmallCard, QImage::Format_RGB32);
  small.fill(Qt::white);
  if (!picture.isNull()) {
    QPainter p(&small);
    p.drawImage(0, 0, picture);
  }
  return small;
}

bool TAssets::LoadCardFaces(TAssetChoice& c) {
  bool ok = true;
  std::optional<TResourceLibrary> slot;
  const TResourceLibrary* lib = Library(FaceLibraryOf(c.CardSet), slot);
  if (lib == nullptr) {
    // A missing face library falls back to the own set, and the result becomes false.
    c.CardSet = 0;
    lib = &FOwn;
    ok = false;
  }
  // Decided after the fall-back, so an own set reached that way loads the own way.
  const bool own = c.CardSet == 0;
  const bool small = c.CardMode == 1;
  c.WideDeck = DeckIsWide(c.CardSet);
  const TBox ellipse = CardEllipseBox(small, c.WideDeck);
  const int brokenBefore = FBroken;
  // Cards are numbered 1..52 and stored under that number; slot 0 is never filled.
  for (int n = 1; n <= 52; ++n) {
    const TCard card = CardOfNumber(n);
    const std::string name = CardFaceResourceName(card, c.CardSet, c.CardMode);
    QImage face;
    // Only the own small faces are BMP entries; every other face comes from RCDATA.
    if (own && small) {
      face = Decode(*lib, ResBitmap, name);
    } else {
      face = Decode(*lib, ResRcData, name);
      // Library faces get the ellipse from CardEllipseBox inverted on the decoded image.
      if (!own && !face.isNull()) {
        TPicture picture = PictureFromImage(face);
        InvertEllipse(picture, ellipse);
        face = PictureToImage(picture);
      }
      // In small mode, a face from RCDATA is pasted into a 69x94 white card.
      if (small) face = Small(face);
    }
    (small ? FSmallFaces : FLargeFaces)[static_cast<std::size_t>(n)] = Drawable(face);
  }
  // FBroken is compared with its value before the loop, so only this set's failures count.
  if (!own && FBroken != brokenBefore) {
    // A library deck with a face missing or undecodable is not shown with holes or blank
    // cards: it is treated like a missing library, with its message and the own faces.
    FMissing.push_back(FaceLibraryOf(c.CardSet));
    c.CardSet = 0;
    // The recursive call reloads the own faces and then the backs, and `&& false` makes the result
    // false whatever it returns; an own set never reaches this branch, so the recursion goes one
    // level.
    return LoadCardFaces(c) && false;
  }
  for (int suit = 1; suit <= 4; ++suit) {
    const auto i = static_cast<std::size_t>(suit);
    // Silver is the transparent colour of the small symbols, own bitmaps and library PNGs alike.
    FSmallSuits[i] = SilverTransparent(
        own ? Decode(*lib, ResBitmap, SuitSymbolResourceName(suit, 0, false))
            : Decode(*lib, ResRcData, SuitSymbolResourceName(suit, c.CardSet, false)));
    // Large suit symbols are read from RCDATA for the own set as well.
    FLargeSuits[i] = Decode(*lib, ResRcData, SuitSymbolResourceName(suit, c.CardSet, true));
  }
  // Backs come after faces because WideDeck, set above, decides where the backs come from.
  return LoadCardBacks(c) && ok;
}

bool TAssets::LoadCardBacks(TAssetChoice& c) {
  bool ok = true;
  std::optional<TResourceLibrary> slot;
  const TResourceLibrary* lib = &FOwn;
  if (BacksNeedLibrary(c.DeckBack, c.CardMode, c.WideDeck)) {
    slot = FOpener("QelCards06B.dll");
    if (slot) {
      lib = &*slot;
    } else {
      // Only a chosen back style is worth a message; the own narrow backs fall back quietly.
      if (!(c.DeckBack == 0 && c.WideDeck)) FMissing.emplace_back("QelCards06B.dll");
      // With back style 0, faces are reloaded with the own set, which then calls LoadCardBacks
      // again.
      if (c.DeckBack == 0) {
        c.CardSet = 0;
        c.DeckBack = 0;
        return LoadCardFaces(c) && false;
      }
      c.DeckBack = 0;
      lib = &FOwn;
      ok = false;
    }
  }
  const bool small = c.CardMode == 1;
  // Only the own library in small mode keeps its backs as BMP entries.
  const bool ownSmall = lib == &FOwn && small;
  const int brokenBefore = FBroken;
  // Ten back slots: numbers above BackCount for the style are filled with null images.
  for (int b = 1; b <= 10; ++b) {
    QImage back;
    if (b <= BackCount(c.DeckBack)) {
      const std::string name = BackResourceName(b, c.DeckBack, c.CardMode, c.WideDeck);
      if (ownSmall) {
        back = Decode(*lib, ResBitmap, name);
      } else {
        back = Decode(*lib, ResRcData, name);
        if (small) back = Small(back);
      }
    }
    (small ? FSmallBacks : FLargeBacks)[static_cast<std::size_t>(b)] = Drawable(back);
  }
  // Only backs read from a library trigger the fall-back; broken own backs stay as they are.
  if (lib != &FOwn && FBroken != brokenBefore) {
    // A back missing or undecodable in the library: the same fall-back as a missing library.
    FMissing.emplace_back("QelCards06B.dll");
    const bool ownStyle = c.DeckBack == 0;
    c.DeckBack = 0;
    // Style 0 goes back through the faces; any other style reloads just the backs as style 0.
    if (ownStyle) {
      c.CardSet = 0;
      return LoadCardFaces(c) && false;
    }
    return LoadCardBacks(c) && false;
  }
  // The chosen picture is held to the style's range; for example, a BackPicture of 7 with 4 backs
  // shows back 4.
  FBackPicture = std::clamp(c.BackPicture, 1, BackCount(c.DeckBack));
  return ok;
}

bool TAssets::LoadTableBackground(TAssetChoice& c, bool purple) {
  bool ok = true;
  QImage picture;
  if (purple) {
    // A purple table that finds its JPEG returns at once and ignores the chosen background.
    picture = LoadLibraryJpeg("BGLilu", "QelCGraph1.dll");
    if (picture.isNull()) {
      FMissing.emplace_back("QelCGraph1.dll");
      ok = false;
    } else {
      FBackground = picture.scaled(c.TableSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      return true;
    }
  }
  // Background 0 means no picture, while ok keeps any failure from the purple attempt.
  if (c.Background == 0) {
    FBackground = QImage();
    return ok;
  }
  std::optional<TResourceLibrary> slot;
  const TResourceLibrary* lib =
      Library(BackgroundLibraryOf(c.Background, c.BackgroundColour), slot);
  if (lib == nullptr) {
    // A missing background library falls back to background 2, colour 0, from the own library.
    c.Background = 2;
    c.BackgroundColour = 0;
    lib = &FOwn;
    ok = false;
  }
  picture = Decode(*lib, ResJpeg,
                   BackgroundResourceName(c.Background, c.BackgroundColour, c.SmallWindow));
  // A small window uses the picture as stored; otherwise it is stretched to the table, ignoring
  // its aspect.
  if (!c.SmallWindow && !picture.isNull()) {
    picture = picture.scaled(c.TableSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  FBackground = picture;
  return ok;
}

void TAssets::ChooseBackPicture(TAssetChoice& c, QDate today, int random1to10) {
  // The choice keeps the unclamped number, and only the shown back is clamped.
  c.BackPicture = ChooseBackPictureFor(today.dayOfWeek(), c.DeckAlwaysOne, c.DeckBack, random1to10);
  FBackPicture = std::clamp(c.BackPicture, 1, BackCount(c.DeckBack));
}

std::optional<std::vector<uint8_t>> TAssets::Find(std::string_view type, std::string_view name,
                                                  std::string_view library) const {
  if (library.empty()) return FOwn.Find(type, name);
  // The library is opened afresh on each call and never cached, and a missing one is not added to
  // FMissing.
  const std::optional<TResourceLibrary> lib = FOpener(library);
  return lib ? lib->Find(type, name) : std::nullopt;
}

QImage TAssets::LoadLibraryPng(std::string_view name, std::string_view library) const {
  const auto bytes = Find(ResRcData, name, library);
  return bytes ? ToImage(DecodePng(*bytes)) : QImage();
}

QImage TAssets::LoadLibraryJpeg(std::string_view name, std::string_view library) const {
  const auto bytes = Find(ResJpeg, name, library);
  return bytes ? ToImage(DecodeJpeg(*bytes)) : QImage();
}

std::optional<TAnimation> TAssets::LoadLibraryGif(std::string_view name,
                                                  std::string_view library) const {
  const auto bytes = Find(ResGif, name, library);
  return bytes ? DecodeGif(*bytes) : std::nullopt;
}

std::vector<uint8_t> TAssets::OwnData(std::string_view name) const {
  // A missing entry gives an empty vector.
  return FOwn.Find(ResRcData, name).value_or(std::vector<uint8_t>{});
}

// A code that does not parse as a card gives a null image.
QImage TAssets::CardBitmap(std::string_view code) const {
  const std::optional<TCard> card = CardFromCode(code);
  return card ? SmallFace(*card) : QImage();
}
QImage TAssets::CardPicture(std::string_view code) const {
  const std::optional<TCard> card = CardFromCode(code);
  return card ? LargeFace(*card) : QImage();
}
// Faces are stored under the card's number, in the slot LoadCardFaces filled for it.
QImage TAssets::SmallFace(TCard card) const {
  return FSmallFaces[static_cast<std::size_t>(NumberOfCard(card))];
}
QImage TAssets::LargeFace(TCard card) const {
  return FLargeFaces[static_cast<std::size_t>(NumberOfCard(card))];
}
// FBackPicture is set by LoadCardBacks or ChooseBackPicture.
QImage TAssets::SmallBack() const {
  return FSmallBacks[static_cast<std::size_t>(FBackPicture)];
}
QImage TAssets::LargeBack() const {
  return FLargeBacks[static_cast<std::size_t>(FBackPicture)];
}
QImage TAssets::SmallSuit(int suit) const {
  // Suit numbers outside 1..4 give a null image.
  return suit >= 1 && suit <= 4 ? FSmallSuits[static_cast<std::size_t>(suit)] : QImage();
}
QImage TAssets::LargeSuit(int suit) const {
  return suit >= 1 && suit <= 4 ? FLargeSuits[static_cast<std::size_t>(suit)] : QImage();
}

// Own PNGs are cached by name, null results included, so a missing picture is looked up only once;
// FNamed must be mutable for this const method to fill it.
QImage TAssets::Picture(std::string_view name) const {
  const std::string key(name);
  if (const auto it = FNamed.find(key); it != FNamed.end()) return it->second;
  return FNamed[key] = LoadLibraryPng(name, "");
}

}  // namespace dorvessa
