// Loading faces, backs and backgrounds from resource libraries, with the fall-backs of a
// missing library. The libraries are small archives written by the test.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TAssets.h"
#include "UAssetNames.h"
#include "UCardEllipse.h"
#include "UDirectories.h"
#include "UPictureWrite.h"

namespace dorvessa {
namespace {

std::vector<uint8_t> Png(int w, int h, TRgba colour, bool invertFace = false, bool wide = true) {
  TPicture picture(w, h, colour, TColourType::RGB);
  if (invertFace) InvertEllipse(picture, CardEllipseBox(false, wide));
  return *EncodePng(picture);
}

class Assets : public ::testing::Test {
 protected:
  QTemporaryDir FDir;
  std::filesystem::path Folder() const { return FDir.path().toStdString(); }

  // A face library for `cardSet` in large mode: every face red = its card number. The face
  // `damaged` (a card number) is left out, or stored as bytes that are no picture.
  enum class TDamage { None, Missing, Garbage };
  void WriteFaceLibrary(int cardSet, int damaged = 0, TDamage damage = TDamage::None) {
    std::vector<TResourceEntry> entries;
    for (int n = 1; n <= 52; ++n) {
      const std::string name = CardFaceResourceName(CardOfNumber(n), cardSet, 0);
      if (n == damaged && damage == TDamage::Missing) continue;
      if (n == damaged && damage == TDamage::Garbage) {
        entries.push_back({std::string(ResRcData), name, {0x89, 'P', 'N', 'G', 0, 1, 2}});
        continue;
      }
      entries.push_back(
          {std::string(ResRcData), name,
           Png(146, 198, {static_cast<uint8_t>(n), 0, 0, 255}, true, DeckIsWide(cardSet))});
    }
    ASSERT_TRUE(WriteResourceLibrary(Folder() / FaceLibraryOf(cardSet), entries));
  }

  // The backs library with style `style` in large mode (blue = back number), back `damaged`
  // left out or unreadable.
  void WriteBackLibrary(int style, int damaged, TDamage damage) {
    std::vector<TResourceEntry> entries;
    for (int b = 1; b <= BackCount(style); ++b) {
      const std::string name = BackResourceName(b, style, 0, true);
      if (b == damaged && damage == TDamage::Missing) continue;
      entries.push_back({std::string(ResRcData), name,
                         b == damaged && damage == TDamage::Garbage
                             ? std::vector<uint8_t>{1, 2, 3}
                             : Png(146, 198, {0, 99, static_cast<uint8_t>(b), 255})});
    }
    ASSERT_TRUE(WriteResourceLibrary(Folder() / "QelCards06B.dll", entries));
  }

  TAssets Make() {
    std::vector<TResourceEntry> own;
    for (int n = 1; n <= 52; ++n) {
      own.push_back({std::string(ResRcData), CardFaceResourceName(CardOfNumber(n), 0, 0),
                     Png(146, 198, {static_cast<uint8_t>(n), 200, 0, 255})});
    }
    for (int b = 1; b <= 7; ++b) {
      own.push_back({std::string(ResRcData), BackResourceName(b, 0, 0, true),
                     Png(146, 198, {0, 0, static_cast<uint8_t>(b), 255})});
    }
    own.push_back({std::string(ResJpeg), "FONGB", {}});
    const auto file = Folder() / "own.zip";
    EXPECT_TRUE(WriteResourceLibrary(file, own));
    auto lib = TResourceLibrary::OpenFile(file);
    const std::vector<std::filesystem::path> folders{Folder()};
    return TAssets(std::move(*lib),
                   [folders](std::string_view name) { return OpenResourceLibrary(name, folders); });
  }
};

TEST_F(Assets, LibraryFacesComeBackUninverted) {
  WriteFaceLibrary(40);  // QelCards06C.dll with the code "Fra"
  TAssets assets = Make();
  TAssetChoice c;
  c.CardSet = 40;
  c.CardMode = 0;
  EXPECT_TRUE(assets.LoadCardFaces(c));
  EXPECT_TRUE(assets.TakeMissing().empty());
  EXPECT_EQ(c.CardSet, 40);
  EXPECT_TRUE(c.WideDeck);
  for (int n : {1, 17, 52}) {
    const QImage face = assets.LargeFace(CardOfNumber(n));
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(qRed(face.pixel(99, 73)), n);  // inside the ellipse: inverted back
    EXPECT_EQ(qRed(face.pixel(2, 2)), n);
  }
  // Look-ups by card code: an unknown code yields no picture.
  const TCard seventeen = CardOfNumber(17);
  EXPECT_EQ(assets.CardPicture(seventeen.Code()), assets.LargeFace(seventeen));
  for (std::string_view bad : {"", "##", "1X", "5C5"}) {
    EXPECT_TRUE(assets.CardPicture(bad).isNull()) << bad;
    EXPECT_TRUE(assets.CardBitmap(bad).isNull()) << bad;
  }
}

TEST_F(Assets, MissingLibraryFallsBackToTheOwnFaces) {
  TAssets assets = Make();
  TAssetChoice c;
  c.CardSet = 5;
  c.CardMode = 0;
  EXPECT_FALSE(assets.LoadCardFaces(c));
  EXPECT_EQ(assets.TakeMissing(), std::vector<std::string>{"QelCards06A.dll"});
  EXPECT_TRUE(assets.TakeMissing().empty());  // reported once
  EXPECT_EQ(c.CardSet, 0);
  EXPECT_EQ(qGreen(assets.LargeFace(CardOfNumber(3)).pixel(5, 5)), 200);
  EXPECT_EQ(qRed(assets.LargeFace(CardOfNumber(3)).pixel(5, 5)), 3);
}

// A face or back that a present library lacks, or cannot give as a picture, never becomes a
// blank card: the choice falls back to the own deck or backs with the library's message.
TEST_F(Assets, DamagedLibraryFaceFallsBackToTheOwnFaces) {
  struct TCase {
    int CardSet;
    int Card;
    TDamage Damage;
  };
  const TCase cases[] = {{5, 1, TDamage::Missing},
                         {5, 52, TDamage::Garbage},
                         {40, 17, TDamage::Missing},
                         {33, 30, TDamage::Garbage}};
  for (const TCase& k : cases) {
    SCOPED_TRACE("deck " + std::to_string(k.CardSet) + " card " + std::to_string(k.Card));
    WriteFaceLibrary(k.CardSet, k.Card, k.Damage);
    TAssets assets = Make();
    TAssetChoice c;
    c.CardSet = k.CardSet;
    c.CardMode = 0;
    EXPECT_FALSE(assets.LoadCardFaces(c));
    EXPECT_EQ(assets.TakeMissing(), std::vector<std::string>{FaceLibraryOf(k.CardSet)});
    EXPECT_EQ(c.CardSet, 0);
    for (int n : {1, k.Card, 52}) {
      const QImage face = assets.LargeFace(CardOfNumber(n));
      ASSERT_FALSE(face.isNull()) << n;
      EXPECT_EQ(qGreen(face.pixel(5, 5)), 200) << n;  // the own face
      EXPECT_EQ(qRed(face.pixel(5, 5)), n);
    }
  }
}

TEST_F(Assets, DamagedLibraryBackFallsBackToTheOwnBacks) {
  for (const TDamage damage : {TDamage::Missing, TDamage::Garbage}) {
    WriteBackLibrary(3, 4, damage);
    TAssets assets = Make();
    TAssetChoice c;
    c.DeckBack = 3;
    c.CardMode = 0;
    c.BackPicture = 2;
    EXPECT_FALSE(assets.LoadCardFaces(c));
    EXPECT_EQ(assets.TakeMissing(), std::vector<std::string>{"QelCards06B.dll"});
    EXPECT_EQ(c.DeckBack, 0);
    const QImage back = assets.LargeBack();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(qGreen(back.pixel(5, 5)), 0);  // the own back, not the library's
    EXPECT_EQ(qBlue(back.pixel(5, 5)), 2);
  }
  // The same library whole: the style loads.
  WriteBackLibrary(3, 0, TDamage::None);
  TAssets assets = Make();
  TAssetChoice c;
  c.DeckBack = 3;
  c.CardMode = 0;
  EXPECT_TRUE(assets.LoadCardFaces(c));
  EXPECT_EQ(c.DeckBack, 3);
  EXPECT_EQ(qGreen(assets.LargeBack().pixel(5, 5)), 99);
}

TEST_F(Assets, BacksFollowTheDay) {
  TAssets assets = Make();
  TAssetChoice c;
  c.CardMode = 0;
  ASSERT_TRUE(assets.LoadCardFaces(c));
  assets.ChooseBackPicture(c, QDate(2026, 12, 12), 4);  // a Saturday
  EXPECT_EQ(c.BackPicture, 6);
  EXPECT_EQ(qBlue(assets.LargeBack().pixel(1, 1)), 6);
  c.DeckAlwaysOne = true;
  assets.ChooseBackPicture(c, QDate(2026, 12, 12), 4);
  EXPECT_EQ(qBlue(assets.LargeBack().pixel(1, 1)), 7);
}

TEST_F(Assets, MissingBackgroundLibraryFallsBackToTheOwnTable) {
  TAssets assets = Make();
  TAssetChoice c;
  c.Background = 7;
  c.BackgroundColour = 2;
  c.SmallWindow = false;
  EXPECT_FALSE(assets.LoadTableBackground(c, false));
  EXPECT_EQ(assets.TakeMissing(), std::vector<std::string>{"QelBackG03.dll"});
  EXPECT_EQ(c.Background, 2);
  EXPECT_EQ(c.BackgroundColour, 0);
  EXPECT_EQ(assets.BrokenPictures(), 1);  // the test's own "FonGB" is no JPEG
}

}  // namespace
}  // namespace dorvessa
