// The game information window shows the figures of a session as the records compute them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DialogLibraryKit.h"
#include "DialogTestKit.h"
#include "FCount.h"
#include "UAnimationBox.h"
#include "UDialogHeader.h"

namespace dorvessa {
namespace {

// One session scenario: what FillCount reads, and the seven texts the form must show for rows 0 to
// 6, in the order of the labels listed in LabelsCaptionAndOk. StartDealNo is a space-padded
// string, so the count has to trim it before using it as a number.
struct TCountCase {
  const char* What;
  const char* StartDealNo;
  double StartRating;
  int32_t BaseScore;
  int32_t DealNo;
  int32_t GameScore;
  const char* Shown[7];
};

// Two rows follow from the inputs. The general score is BaseScore plus GameScore: 7 + -30 = -23, 0
// + 6 = 6 and 12 + 3 = 15. The cycle row is DealNo less the trimmed start deal: 50 - 40 = 10, 1 -
// 0 = 1 and 40 - 20 = 20. Ratings are written with two decimals and a comma, so 1.5 shows as
// "1,50" and 0.05 as "0,05".
TEST(CountTest, ShowsTheSessionFigures) {
  const TCountCase cases[] = {
      {"40 deals at 1.5, -30 in ten more",
       "     40",
       1.5,
       7,
       50,
       -30,
       {"50", "10", "7", "-30", "-23", "1,50", "0,60"}},
      {"a new player's first deal", "  0", 0, 0, 1, 6, {"1", "1", "0", "6", "6", "0,00", "6,00"}},
      {"the 40th deal is the 20th of its cycle",
       "     20",
       0.05,
       12,
       40,
       3,
       {"40", "20", "12", "3", "15", "0,05", "0,10"}},
  };
  // Language 0 gives English texts and the comma separator the expected figures use. Other tests
  // here switch the language, so each test sets it itself.
  SetLanguage(0);
  for (const TCountCase& c : cases) {
    SCOPED_TRACE(c.What);
    TSession session;
    session.StartDealNo = c.StartDealNo;
    session.StartRating = c.StartRating;
    TGameState state;
    state.BaseScore = c.BaseScore;
    state.DealNo = c.DealNo;
    state.GameScore = c.GameScore;
    // The name carries trailing spaces. Only the values are checked here; the caption built from
    // the name is checked in LabelsCaptionAndOk.
    TFormCount form(FillCount(session, state), "Elena               ", TPlayMode::Club, 1, {});
    for (int row = 0; row < 7; ++row) EXPECT_EQ(form.ValueText(row).toStdString(), c.Shown[row]);
  }
}

TEST(CountTest, LabelsCaptionAndOk) {
  SetLanguage(0);
  // The figures are given ready as text, so this test exercises only the labels, the caption and
  // Ok, not FillCount.
  const TCount count{"5", "5", "0", "2", "2", "0,00", "0,40"};
  TFormCount form(count, "Elena               ", TPlayMode::Club, 2, {});
  // The padded name appears trimmed in the caption, after two spaces.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Player:  Elena"));
  const char* labels[] = {"General number of game:", "Number of round in a current cycle:",
                          "The initial score:",      "The current score:",
                          "The general score:",      "The initial rating:",
                          "The current rating:"};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(form.LabelText(row).toStdString(), labels[row]);

  // The form must be shown for the click to reach the button and for isVisible to turn false
  // afterwards.
  form.show();
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(CountTest, TourneyFiguresAndRussianLabels) {
  SetLanguage(1);
  TGameState state;
  state.DealNo = 3;
  state.GameScore = -2;
  // FillTourneyCount takes its extra figures as arguments. With 15 and a GameScore of -2, the
  // general score row shows 13. In tourney mode the cycle row shows "-" and the current rating
  // shows "?".
  TFormCount form(FillTourneyCount(state, 15, 4.6), "Ира", TPlayMode::Tourney, 3, {});
  EXPECT_EQ(form.ValueText(1), QStringLiteral("-"));
  EXPECT_EQ(form.ValueText(4), QStringLiteral("13"));
  EXPECT_EQ(form.ValueText(6), QStringLiteral("?"));
  EXPECT_EQ(form.LabelText(0), QStringLiteral("Общий номер кона:"));
  // English is restored so that later tests start from language 0.
  SetLanguage(0);
}

TEST(CountTest, ShownAgainAfterALanguageChangeSpeaksTheNewOne) {
  SetLanguage(0);
  TFormCount form(TCount{}, "Elena", TPlayMode::Club, 1, {});
  EXPECT_EQ(form.LabelText(2), QStringLiteral("The initial score:"));
  SetLanguage(1);
  // Labels keep the language they were built in until the form is shown again.
  EXPECT_EQ(form.LabelText(2), QStringLiteral("The initial score:"));  // until it is shown
  form.show();
  // Showing the form reads every text again, the caption included.
  EXPECT_EQ(form.LabelText(2), QStringLiteral("Начальный счёт:"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Игрок:  Elena"));
  SetLanguage(0);
}

TEST(CountTest, CornerPicturesByMode) {
  struct TCase {
    TPlayMode Mode;
    const char* First;
    const char* Second;
  };
  // Each mode asks for one or two corner animations, in this order, before the account icon and
  // the lamp. An empty Second means the mode has only one.
  const TCase cases[] = {{TPlayMode::Account, "GClubA", "GClubB"},
                         {TPlayMode::Club, "GClubC", "GClubF"},
                         {TPlayMode::Tourney, "GClubE", ""},
                         {TPlayMode::Net, "GClubG", ""}};
  for (const TCase& c : cases) {
    test::TFakePictures pictures;
    TDialogContext context;
    context.Pictures = &pictures;
    TFormCount form(TCount{}, "X", c.Mode, 3, context);
    std::vector<std::string> expected{c.First};
    // Second is never null in these cases, so testing its first character separates an empty name
    // from a real one.
    if (*c.Second) expected.emplace_back(c.Second);
    expected.insert(expected.end(), {"Account48", "LampG24"});
    EXPECT_EQ(pictures.Asked, expected);
  }
}

TEST(CountTest, GreyLooksTakeTheirHeightsAndHoldEveryLanguage) {
  struct TCase {
    int AuxDesign;
    int Height;
  };
  // The height grows with the auxiliary design (510, 525, then 560), while the width is
  // CountGreyWidth in every design.
  for (const TCase c : {TCase{1, 510}, TCase{2, 525}, TCase{3, 560}}) {
    for (int language = 0; language < LanguageCount; ++language) {
      SCOPED_TRACE(testing::Message() << "look " << c.AuxDesign << ", language " << language);
      SetLanguage(language);
      TDialogContext context;
      context.Look.AuxDesign = c.AuxDesign;
      // Wide, signed figures such as "-1290" and "-99,99" make every language's labels share the
      // row with the longest values this form is given.
      TFormCount form(TCount{"1234", "20", "-1234", "-56", "-1290", "-99,99", "-99,99"}, "Elena",
                      TPlayMode::Club, 1, context);
      // WA_DontShowOnScreen lets show() run the layout and fix the size without a window
      // appearing.
      form.setAttribute(Qt::WA_DontShowOnScreen);
      form.show();
      EXPECT_EQ(form.size(), QSize(CountGreyWidth, c.Height));
      // The header is exactly as wide as the caption bar it draws as stored.
      const auto* header = form.findChild<TDialogHeader*>();
      // The test checks only design 2: there CaptionBarWithin must return the header's own width,
      // so the header matches one stored bar exactly.
      if (c.AuxDesign == 2) {
        EXPECT_EQ(CaptionBarWithin(header->width()), header->width());
      }
      // Every label and figure gets the room its text needs.
      for (const QLabel* label : form.findChildren<QLabel*>()) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
      }
    }
  }
  SetLanguage(0);
}

TEST(CountTest, PurpleLookTakesItsBackgroundAndLeavesTheIconFree) {
  SetLanguage(0);
  // The library holds a 520 x 560 background named "Count", and in the purple look the form takes
  // that size.
  test::TGraphicsLibrary library({{"Count", QSize(520, 560), "COunt"}}, true);
  test::TLibraryWithOwnPictures pictures(*library.Pictures());
  // Both club mode animations exist with 3 frames, so two visible 60 x 75 boxes are expected.
  pictures.Own.Animations = {{"GClubC", 3}, {"GClubF", 3}};
  TDialogContext context;
  context.Pictures = &pictures;
  context.Look.PurpleDesign = true;
  context.Look.GifAnimation = false;
  TFormCount form(TCount{}, "Elena", TPlayMode::Club, 1, context);
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  EXPECT_EQ(form.size(), QSize(520, 560));
  // PurpleIconAt marks the background's 48 x 48 icon. No visible box may cover it.
  const QRect icon(PurpleIconAt, QSize(48, 48));
  int animations = 0;
  for (const TAnimationBox* box : form.findChildren<TAnimationBox*>()) {
    if (box->isHidden()) continue;
    if (box->size() == QSize(60, 75)) ++animations;
    EXPECT_FALSE(box->geometry().intersects(icon)) << box->geometry().x();
    // Inside the background's gold frame.
    EXPECT_TRUE(form.rect()
                    .adjusted(PurpleSide, PurpleSide, -PurpleSide, -PurpleSide)
                    .contains(box->geometry()));
  }
  EXPECT_EQ(animations, 2);
}

// The purple look shows the library's versions of the mode animations and its counter; what
// the library does not hold comes from the program's own pictures, and the grey looks keep
// to those.
TEST(CountTest, PurpleLookTakesTheLibrarysAnimations) {
  // Two distinct colours let the middle pixel of a box tell a library frame apart from the
  // counter, and both apart from the program's own pictures.
  const QRgb libraryColour = qRgb(0xE0, 0x20, 0x20);
  const QRgb counterColour = qRgb(0x20, 0xC0, 0x20);
  struct TCase {
    const char* What;
    bool Purple;
    std::vector<std::string> LibraryGifs;
    std::vector<std::string> OwnAsked;  // mode animations taken from the own pictures
    int LibraryBoxes;                   // 60 x 75 boxes showing the library's frames
    bool Counter;
  };
  // With all three gifs, the library supplies both mode animations and the counter. Without GifF,
  // only GClubF is asked of the own pictures. The grey look asks the own pictures for both
  // animations and shows no counter, even though the library holds one.
  const TCase cases[] = {
      {"purple, all in the library", true, {"GifC", "GifF", "GGenCount"}, {}, 2, true},
      {"purple, the library lacks one", true, {"GifC", "GGenCount"}, {"GClubF"}, 1, true},
      {"purple, no counter", true, {"GifC", "GifF"}, {}, 2, false},
      {"grey", false, {"GifC", "GifF", "GGenCount"}, {"GClubC", "GClubF"}, 0, false},
  };
  SetLanguage(0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<test::TGraphicsLibrary::TGif> gifs;
    for (const std::string& name : c.LibraryGifs)
      gifs.push_back(name == "GGenCount"
                         ? test::TGraphicsLibrary::TGif{name, CountCounterSize, counterColour}
                         : test::TGraphicsLibrary::TGif{name, QSize(60, 75), libraryColour});
    test::TGraphicsLibrary library({{"Count", QSize(520, 560), "COunt"}}, true, gifs);
    test::TLibraryWithOwnPictures pictures(*library.Pictures());
    pictures.Own.Animations = {{"GClubC", 3}, {"GClubF", 3}};
    TDialogContext context;
    context.Pictures = &pictures;
    context.Look.PurpleDesign = c.Purple;
    context.Look.GifAnimation = false;
    TFormCount form(TCount{}, "Elena", TPlayMode::Club, 1, context);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    std::vector<std::string> ownAsked;
    // Own.Asked also records other pictures, such as the icons. Keeping only names starting with
    // "GClub" isolates the mode animations.
    for (const std::string& name : pictures.Own.Asked)
      if (name.rfind("GClub", 0) == 0) ownAsked.push_back(name);
    EXPECT_EQ(ownAsked, c.OwnAsked);
    int libraryBoxes = 0;
    const TAnimationBox* counter = nullptr;
    std::vector<QRect> shown;
    for (TAnimationBox* box : form.findChildren<TAnimationBox*>()) {
      if (box->isHidden()) continue;
      shown.push_back(box->geometry());
      // grab renders the box as drawn, so its middle pixel shows which source its frames came
      // from.
      const QRgb middle = box->grab().toImage().pixel(box->width() / 2, box->height() / 2);
      if (box->size() == QSize(60, 75) && middle == libraryColour) ++libraryBoxes;
      if (box->size() == CountCounterSize) {
        counter = box;
        EXPECT_EQ(middle, counterColour);
      }
    }
    EXPECT_EQ(libraryBoxes, c.LibraryBoxes);
    EXPECT_EQ(counter != nullptr, c.Counter);
    if (!c.Purple) continue;
    // Everything stands inside the gold frame, clear of the others and of "Ok".
    const QRect inside = form.rect().adjusted(PurpleSide, PurpleBand, -PurpleSide, -PurpleSide);
    // The Ok button joins the list so that the overlap check covers it as well.
    shown.push_back(form.OkButton()->geometry());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(inside.contains(shown[i])) << i;
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i].intersects(shown[j])) << i << " " << j;
    }
    EXPECT_EQ(form.size(), QSize(520, 560));
  }
}

}  // namespace
}  // namespace dorvessa
