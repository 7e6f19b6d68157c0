// The card artwork of the asset build as the game loads it: every deck slot that a library
// fills answers all the names the loader asks for (its own cards and the ones it borrows),
// faces come back with their ellipse restored, every back style has all its backs in the
// three sizes, and the backgrounds have the sizes of their windows. Runs against the
// libraries of the build's data folder and is skipped when they have not been built.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "TAssets.h"
#include "UAssetNames.h"
#include "UCardEllipse.h"
#include "UDirectories.h"
#include "UPictureQt.h"
#include "UPictureRead.h"
#include "UScaling.h"
#include "UTableLayout.h"
#include "UTableView.h"

namespace dorvessa {
namespace {

const std::vector<std::string> LibraryFiles = {
    "Dorvessa4Own.zip", "QelCards06A.dll", "QelCards06B.dll", "QelCards06C.dll", "QelBackG03.dll"};

std::optional<TResourceLibrary> Open(std::string_view file) {
  return OpenResourceLibrary(file, {DataDirectory()});
}

class DeckLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& file : LibraryFiles) {
      if (!Open(file)) GTEST_SKIP() << file << " has not been built in " << DataDirectory();
    }
  }
  static TAssets Make() { return TAssets(*Open("Dorvessa4Own.zip"), Open); }
  // Assets with deck `set` loaded in card mode `mode`; `ok` is what the loader reported.
  static TAssets Loaded(int set, int mode, bool& ok) {
    TAssets assets = Make();
    TAssetChoice c;
    c.CardSet = set;
    c.CardMode = mode;
    ok = assets.LoadCardFaces(c) && c.CardSet == set;
    return assets;
  }

  // Slots whose library holds their queen of hearts.
  static std::vector<int> FilledSlots() {
    std::vector<int> filled;
    const TCard queen{RankQueen, SuitHearts};
    for (int set = 1; set <= DeckCount; ++set) {
      const auto lib = Open(FaceLibraryOf(set));
      if (lib && lib->Contains(ResRcData, CardFaceResourceName(queen, set, 1)))
        filled.push_back(set);
    }
    return filled;
  }

  static QSize StoredSize(std::string_view library, std::string_view type, std::string_view name) {
    const auto bytes = Open(library)->Find(type, name);
    if (!bytes) return {};
    const auto picture = DecodePicture(*bytes);
    return picture ? QSize(picture->Width(), picture->Height()) : QSize();
  }
};

// Mean colour step between the pixels just inside and just outside the ellipse's outline,
// over the part of the outline inside the picture.
double StepAcrossEllipse(const QImage& face, const TBox& box) {
  const QImage image = face.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  int count = 0;
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      if (!InEllipse(box, x, y) || InEllipse(box, x - 1, y)) continue;
      const QRgb in = image.pixel(x, y), out = image.pixel(x - 1, y);
      sum += std::abs(qRed(in) - qRed(out)) + std::abs(qGreen(in) - qGreen(out)) +
             std::abs(qBlue(in) - qBlue(out));
      ++count;
    }
  }
  return count == 0 ? 0 : sum / count;
}

TEST_F(DeckLibraries, EveryFilledSlotAnswersEveryNameInBothModes) {
  const std::vector<int> filled = FilledSlots();
  ASSERT_FALSE(filled.empty());
  for (int set : filled) {
    SCOPED_TRACE("deck " + std::to_string(set) + " " + DeckCode(set));
    for (int mode : {1, 2}) {
      bool ok = false;
      const TAssets assets = Loaded(set, mode, ok);
      ASSERT_TRUE(ok);
      EXPECT_EQ(assets.BrokenPictures(), 0) << "a name the loader asks for is missing";
      for (int suit = 1; suit <= 4; ++suit) {
        EXPECT_FALSE(assets.SmallSuit(suit).isNull());
        EXPECT_FALSE(assets.LargeSuit(suit).isNull());
      }
    }
    // Stored sizes: 69x94 small, the slot's width large.
    const QSize large = DeckIsWide(set) ? QSize(146, 198) : QSize(126, 198);
    for (int n = 1; n <= 52; ++n) {
      const TCard card = CardOfNumber(n);
      EXPECT_EQ(StoredSize(FaceLibraryOf(set), ResRcData, CardFaceResourceName(card, set, 1)),
                QSize(69, 94));
      EXPECT_EQ(StoredSize(FaceLibraryOf(set), ResRcData, CardFaceResourceName(card, set, 0)),
                large);
    }
  }
}

TEST_F(DeckLibraries, EveryDeckOfTheOptionsIsFilledAndLooksItsOwn) {
  // All 47 decks the options offer are in the libraries, and no two look alike: a queen, a
  // number card and an ace of each, as the large window shows them, differ from every other
  // deck's.
  std::vector<int> all;
  for (int set = 1; set <= DeckCount; ++set) all.push_back(set);
  ASSERT_EQ(FilledSlots(), all);
  const TCard samples[] = {{RankQueen, SuitHearts}, {'7', SuitDiamonds}, {RankAce, SuitSpades}};
  constexpr int W = 73, H = 99;
  std::vector<std::vector<QImage>> looks;
  for (int set = 0; set <= DeckCount; ++set) {
    bool ok = false;
    const TAssets assets = Loaded(set, 2, ok);
    ASSERT_TRUE(ok) << set;
    std::vector<QImage> cards;
    for (const TCard card : samples) {
      QImage onWhite(assets.LargeFace(card).size(), QImage::Format_RGB32);
      onWhite.fill(Qt::white);
      QPainter(&onWhite).drawImage(0, 0, assets.LargeFace(card));
      cards.push_back(onWhite.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    looks.push_back(cards);
  }
  // Pairs drawn from one SVG deck on purpose: the skat deck's German suits also serve the
  // Czech deck, the tournament colours differ from the French suits only in two suits' ink,
  // and the Paris pattern comes at its own width and widened.
  const std::set<std::pair<std::size_t, std::size_t>> sameArtwork = {{29, 47}, {30, 31}, {35, 40}};
  for (std::size_t a = 0; a < looks.size(); ++a) {
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      if (sameArtwork.count({a, b}) != 0) continue;
      double diff = 0;
      for (std::size_t k = 0; k < looks[a].size(); ++k)
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            const QRgb p = looks[a][k].pixel(x, y), q = looks[b][k].pixel(x, y);
            diff += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q));
          }
      EXPECT_GT(diff / (W * H * 9), 3.0) << "decks " << a << " and " << b << " look alike";
    }
  }
}

TEST_F(DeckLibraries, FacesComeBackWithTheirEllipseRestored) {
  // A face stored without the inversion, or inverted over another box than the loader's,
  // shows a sharp step along the ellipse after loading; a restored face runs on smoothly.
  for (int set : FilledSlots()) {
    SCOPED_TRACE("deck " + std::to_string(set) + " " + DeckCode(set));
    for (int mode : {1, 2}) {
      bool ok = false;
      const TAssets assets = Loaded(set, mode, ok);
      ASSERT_TRUE(ok);
      const TBox box = CardEllipseBox(mode == 1, DeckIsWide(set));
      double loaded = 0, stored = 0;
      for (int n = 1; n <= 52; ++n) {
        const TCard card = CardOfNumber(n);
        loaded +=
            StepAcrossEllipse(mode == 1 ? assets.SmallFace(card) : assets.LargeFace(card), box);
        const auto bytes =
            Open(FaceLibraryOf(set))->Find(ResRcData, CardFaceResourceName(card, set, mode));
        ASSERT_TRUE(bytes);
        stored += StepAcrossEllipse(PictureToImage(*DecodePng(*bytes)), box);
      }
      EXPECT_LT(loaded, stored / 3) << "mode " << mode;
    }
  }
}

TEST_F(DeckLibraries, OwnDeckIsSmallBitmapsOfSixteenColoursAndLargePngs) {
  TAssets assets = Make();
  TAssetChoice c;
  c.CardMode = 1;
  ASSERT_TRUE(assets.LoadCardFaces(c));
  c.CardMode = 2;
  ASSERT_TRUE(assets.LoadCardFaces(c));
  EXPECT_EQ(assets.BrokenPictures(), 0);
  const auto own = Open("Dorvessa4Own.zip");
  for (int n = 1; n <= 52; ++n) {
    const TCard card = CardOfNumber(n);
    const auto bmp = own->Find(ResBitmap, CardFaceResourceName(card, 0, 1));
    ASSERT_TRUE(bmp);
    ASSERT_GT(bmp->size(), 30u);
    EXPECT_EQ((*bmp)[28], 4) << "bits per pixel of " << CardFaceResourceName(card, 0, 1);
    EXPECT_EQ(StoredSize("Dorvessa4Own.zip", ResBitmap, CardFaceResourceName(card, 0, 1)),
              QSize(69, 94));
    EXPECT_EQ(StoredSize("Dorvessa4Own.zip", ResRcData, CardFaceResourceName(card, 0, 0)),
              QSize(146, 198));
  }
  for (int suit = 1; suit <= 4; ++suit) {
    EXPECT_EQ(assets.SmallSuit(suit).size(), QSize(20, 20));
    EXPECT_EQ(assets.LargeSuit(suit).size(), QSize(40, 40));
  }
}

TEST_F(DeckLibraries, EveryBackStyleHasAllItsBacksInEverySize) {
  struct TMode {
    int CardMode;
    bool Wide;
    QSize Size;
  };
  const TMode modes[] = {{1, true, {69, 94}}, {2, true, {146, 198}}, {2, false, {126, 198}}};
  for (int style = 0; style <= BackStyleCount; ++style) {
    for (const TMode& m : modes) {
      SCOPED_TRACE("style " + std::to_string(style) + " mode " + std::to_string(m.CardMode) +
                   (m.Wide ? " wide" : " narrow"));
      TAssets assets = Make();
      for (int b = 1; b <= BackCount(style); ++b) {
        TAssetChoice c;
        c.DeckBack = style;
        c.CardMode = m.CardMode;
        c.WideDeck = m.Wide;
        c.BackPicture = b;
        ASSERT_TRUE(assets.LoadCardBacks(c));
        ASSERT_EQ(c.DeckBack, style);
        const QImage back = m.CardMode == 1 ? assets.SmallBack() : assets.LargeBack();
        EXPECT_EQ(back.size(), m.Size) << BackResourceName(b, style, m.CardMode, m.Wide);
      }
      EXPECT_EQ(assets.BrokenPictures(), 0);
    }
  }
}

// Cards are rounded: at every window size the table shows through the four corners of a
// face and of a back, while the card's middle covers it.
TEST_F(DeckLibraries, CardsLetTheTableShowThroughTheirCornersAtEveryWindowSize) {
  const QRgb table = qRgb(0xFF, 0x00, 0xFF);
  std::vector<int> decks = FilledSlots();
  decks.insert(decks.begin(), 0);
  for (int windowSize = 1; windowSize <= 5; ++windowSize) {
    const TScale scale = ScaleForWindow(windowSize, 1920, 1080);
    const int mode = CardSlotFor(scale, true).CardMode;
    for (int set : decks) {
      {
        const int back = set % (BackStyleCount + 1);  // every back style on some deck
        SCOPED_TRACE("window " + std::to_string(windowSize) + " deck " + std::to_string(set) +
                     " back " + std::to_string(back));
        TAssets assets = Make();
        TAssetChoice c;
        c.CardSet = set;
        c.DeckBack = back;
        c.CardMode = mode;
        ASSERT_TRUE(assets.LoadCardFaces(c));
        const TTableLayout layout = LayoutTable(scale, c.WideDeck);
        const TTableView view(layout, assets);
        const int w = layout.Card.CardW, h = layout.Card.CardH;
        for (const bool face : {true, false}) {
          QImage image(w + 20, h + 20, QImage::Format_RGB32);
          image.fill(table);
          {
            QPainter p(&image);
            if (face) {
              view.DrawCard(p, 10, 10, TCard{RankQueen, SuitSpades});
            } else {
              view.DrawBack(p, 10, 10);
            }
          }
          for (const QPoint corner : {QPoint(10, 10), QPoint(10 + w - 1, 10),
                                      QPoint(10, 10 + h - 1), QPoint(10 + w - 1, 10 + h - 1)}) {
            EXPECT_EQ(image.pixel(corner), table)
                << (face ? "face" : "back") << " corner " << corner.x() << "," << corner.y();
          }
          EXPECT_NE(image.pixel(10 + w / 2, 10 + h / 2), table) << (face ? "face" : "back");
        }
      }
    }
  }
}

TEST_F(DeckLibraries, LibrariesOfThirdPartyFacesCarryTheirNotices) {
  // The Penguins deck's licence requires its Tux notice to accompany the pictures.
  for (const std::string file :
       {"Dorvessa4Own.zip", "QelCards06A.dll", "QelCards06B.dll", "QelCards06C.dll"}) {
    const auto text = Open(file)->Find(ResRcData, "DeckOrigins");
    ASSERT_TRUE(text) << file;
    const std::string notice(text->begin(), text->end());
    EXPECT_NE(notice.find("Original Tux artwork created by Larry Ewing, Simon Budig and Anja "
                          "Gerwinski."),
              std::string::npos)
        << file;
    EXPECT_NE(notice.find("kdegames-card-data-kf5"), std::string::npos) << file;
  }
}

TEST_F(DeckLibraries, BackgroundsHaveTheirWindowsSizes) {
  for (int style = 1; style <= BackgroundStyles; ++style) {
    for (int colour = 0; colour < BackgroundColours; ++colour) {
      const std::string library = BackgroundLibraryOf(style, colour);
      const std::string file = library.empty() ? "Dorvessa4Own.zip" : library;
      EXPECT_EQ(StoredSize(file, ResJpeg, BackgroundResourceName(style, colour, true)),
                QSize(760, 500))
          << BackgroundResourceName(style, colour, true);
      EXPECT_EQ(StoredSize(file, ResJpeg, BackgroundResourceName(style, colour, false)),
                QSize(1920, 922))
          << BackgroundResourceName(style, colour, false);
    }
  }
}

}  // namespace
}  // namespace dorvessa
