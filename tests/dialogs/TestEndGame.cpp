// The end-of-game dialog: which texts, sizes, colours, pictures and sound each outcome gets,
// and how its result animation runs or stands.

#include <map>

#include <gtest/gtest.h>

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DialogLibraryKit.h"
#include "DialogTestKit.h"
#include "FEndGame.h"
#include "UAnimationBox.h"
#include "UDialogHeader.h"

namespace dorvessa {
namespace {

// One outcome: the input, then the expected outcome, sound, animation, still frame (one-based;
// CurrentFrame reports one less), lines with their heights, place picture, reward line and corner
// animation. An empty string means none is expected.
struct TEndCase {
  const char* What;
  TEndGameInput Input;
  TEndOutcome Outcome;
  const char* Sound;
  const char* Animation;
  int StillFrame;
  std::vector<std::string> Lines;
  std::vector<int> Heights;
  const char* Place;
  const char* Reward;
  const char* Corner;
};

// Place 1 gives Best; places 2 and 10 give Good; places 0 and 37 give Bad. In club mode with an
// account logged in, the fourth line and the corner animation are dropped. The account mode keeps
// both. A reward of -1 yields no reward line, just as 0 does. Only the account case with place 37
// adds the place to the result line.
TEST(EndGameTest, ContentOfEachOutcome) {
  SetLanguage(0);
  const TEndCase cases[] = {
      {"club, best, no account",
       {1, 104, 0, TPlayMode::Club, false},
       TEndOutcome::Best,
       "WFiBest",
       "GEndBest",
       25,
       {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 104",
        "You become a Master of the Order!"},
       {32, 28, 28, 22},
       "GPlace01",
       "",
       "GClubF"},
      {"club, best, an account logged in: no title",
       {1, 104, 0, TPlayMode::Club, true},
       TEndOutcome::Best,
       "WFiBest",
       "GEndBest",
       25,
       {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 104"},
       {32, 28, 28},
       "GPlace01",
       "",
       ""},
      {"network, best",
       {1, 60, 0, TPlayMode::Net, false},
       TEndOutcome::Best,
       "WFiBest",
       "GEndBest",
       25,
       {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 60",
        "You become a Bachelor of the Order!"},
       {32, 28, 28, 22},
       "GPlace01",
       "",
       "GClubG"},
      {"account, best, rewarded",
       {1, 130, 25, TPlayMode::Account, true},
       TEndOutcome::Best,
       "WFiBest",
       "GEndBest",
       25,
       {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 130",
        "You become the Vice-President of the order!"},
       {32, 28, 28, 22},
       "GPlace01",
       "You get 25 Qels!!!",
       "GClubB"},
      {"club, tenth place is good",
       {10, 0, 0, TPlayMode::Club, false},
       TEndOutcome::Good,
       "WFiGood",
       "GEndGood",
       24,
       {"CONGRATULATIONS!!!", "Good result!", "Result: 0", "You have hitted in top ten players!"},
       {32, 28, 28, 22},
       "GPlace10",
       "",
       "GClubF"},
      {"club, no place",
       {0, -12, 0, TPlayMode::Club, false},
       TEndOutcome::Bad,
       "WFiBads",
       "GEndBads",
       3,
       {"Our regrets...", "Your result keeps to wish best", "Result: -12",
        "You have not hitted in ten best players..."},
       {32, 20, 28, 20},
       "",
       "",
       "GClubF"},
      {"account, place 37",
       {37, 5, 0, TPlayMode::Account, true},
       TEndOutcome::Bad,
       "WFiBads",
       "GEndBads",
       24,
       {"Our regrets...", "Your result keeps to wish best", "Result: 5 ; Place: 37",
        "You have not hitted in ten best players..."},
       {32, 20, 28, 20},
       "",
       "",
       "GClubB"},
      {"account, good place, crediting failed",
       {2, 90, -1, TPlayMode::Account, true},
       TEndOutcome::Good,
       "WFiGood",
       "GEndGood",
       24,
       {"CONGRATULATIONS!!!", "Good result!", "Result: 90", "You have hitted in top ten players!"},
       {32, 28, 28, 22},
       "GPlace02",
       "",
       "GClubB"},
  };
  for (const TEndCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TEndGameContent content = EndGameContent(c.Input);
    EXPECT_EQ(content.Outcome, c.Outcome);
    EXPECT_EQ(content.Sound, c.Sound);
    EXPECT_EQ(content.Animation, c.Animation);
    // Only the bad outcome loops its animation; the best and good animations run once.
    EXPECT_EQ(content.AnimationLoops, c.Outcome == TEndOutcome::Bad);
    EXPECT_EQ(content.StillFrame, c.StillFrame);
    std::vector<std::string> lines;
    std::vector<int> heights;
    for (const TEndLine& l : content.Lines) {
      lines.push_back(l.Text.toStdString());
      heights.push_back(l.Height);
    }
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(heights, c.Heights);
    EXPECT_EQ(content.PlacePicture, c.Place);
    EXPECT_EQ(content.RewardLine.toStdString(), c.Reward);
    EXPECT_EQ(content.CornerAnimation, c.Corner);
    // AccountIcon follows the mode alone, not the logged-in flag.
    EXPECT_EQ(content.AccountIcon, c.Input.Mode == TPlayMode::Account);
    // The result line is green whatever the outcome.
    EXPECT_EQ(content.Lines[2].Colour, QColor(0x00, 0x80, 0x00));
  }
}

// The first line takes the outcome's colour: 0x800080 for place 1 and 0x800000 for place 5. With
// no place, the fourth line is 0x000080.
TEST(EndGameTest, ColoursByOutcome) {
  EXPECT_EQ(EndGameContent({1, 1, 0, TPlayMode::Club, false}).Lines[0].Colour, QColor(0x800080));
  EXPECT_EQ(EndGameContent({5, 1, 0, TPlayMode::Club, false}).Lines[0].Colour, QColor(0x800000));
  EXPECT_EQ(EndGameContent({0, 1, 0, TPlayMode::Club, false}).Lines[3].Colour, QColor(0x000080));
}

// The dialog's context keeps pointers to Sounds and Pictures, so a fixture declared before its
// form outlives it. The frames argument sets the length of both result animations.
struct TEndDialog {
  test::TRecordingSounds Sounds;
  test::TFakePictures Pictures;
  TDialogContext Context;
  TEndDialog(bool animation, int frames) {
    Pictures.Animations = {{"GEndBest", frames}, {"GEndBads", frames}, {"GClubF", 4}};
    Pictures.Still = {{"GMedal", QSize(100, 120)}, {"GPlace01", QSize(40, 40)}};
    Context.Sounds = &Sounds;
    Context.Pictures = &Pictures;
    Context.Look.GifAnimation = animation;
  }
};

TEST(EndGameTest, PlaysItsSoundOnceWhenShownAndOkClosesAfterTheFirework) {
  TEndDialog d(false, 30);
  int fireworks = 0;
  bool openDuringFirework = false;
  TFormEndGame* shown = nullptr;
  // The callback records whether the form was still visible, which shows that Ok runs the firework
  // before the dialog closes.
  d.Context.Firework = [&] {
    ++fireworks;
    openDuringFirework = shown && shown->isVisible();
  };
  TFormEndGame form({1, 80, 0, TPlayMode::Club, false}, d.Context);
  shown = &form;
  // Construction plays nothing. The sound waits for the first show, and hiding and showing again
  // does not repeat it.
  EXPECT_TRUE(d.Sounds.Played.empty());
  form.show();
  form.hide();
  form.show();
  EXPECT_EQ(d.Sounds.Played, std::vector<std::string>{"WFiBest"});
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(fireworks, 1);
  EXPECT_TRUE(openDuringFirework);
}

TEST(EndGameTest, AnimationOffStandsOnItsFrame) {
  struct TCase {
    int Place;
    int Frame;  // 0-based
  };
  // With animation off, place 1 stands on frame 24 (StillFrame 25) and place 0 on frame 2
  // (StillFrame 3). The wait confirms that nothing advances it.
  for (const TCase c : {TCase{1, 24}, TCase{0, 2}}) {
    TEndDialog d(false, 30);
    TFormEndGame form({c.Place, 0, 0, TPlayMode::Club, false}, d.Context);
    form.show();
    EXPECT_EQ(form.CurrentFrame(), c.Frame);
    QTest::qWait(100);
    EXPECT_EQ(form.CurrentFrame(), c.Frame);
  }
}

TEST(EndGameTest, ShortAnimationStopsOnItsLastFrame) {
  TEndDialog d(false, 10);
  TFormEndGame form({1, 0, 0, TPlayMode::Club, false}, d.Context);
  // StillFrame 25 lies past a 10-frame animation, so the last frame, 9, is used. It is set already
  // at construction, before show.
  EXPECT_EQ(form.CurrentFrame(), 9);
}

TEST(EndGameTest, BestRunsOnceAndStopsBadLoops) {
  {
    TEndDialog d(true, 30);
    TFormEndGame form({1, 0, 0, TPlayMode::Club, false}, d.Context);
    form.show();
    // The form polls until frame 24 is reached; the further 200 ms wait proves that it stays
    // there.
    QTRY_COMPARE_WITH_TIMEOUT(form.CurrentFrame(), 24, 5000);
    QTest::qWait(200);
    EXPECT_EQ(form.CurrentFrame(), 24);
  }
  {
    TEndDialog d(true, 6);
    TFormEndGame form({0, 0, 0, TPlayMode::Club, false}, d.Context);
    form.show();
    QTRY_COMPARE_WITH_TIMEOUT(form.CurrentFrame(), 5, 5000);
    // The bad animation of 6 frames reaches its last frame, 5, then wraps to 0.
    QTRY_COMPARE_WITH_TIMEOUT(form.CurrentFrame(), 0, 5000);  // and round again
  }
}

// The texts' tops in the dialog and the medal's, of a form laid out with every picture.
struct TEndPlaces {
  // Tops of the labels placed directly on the sheet, sorted top to bottom.
  std::vector<int> LineTops;
  QRect Medal;
  std::vector<QRect> Parts;  // every text and picture that is shown, in the dialog's pixels
};

// Labels sit inside the sheet and header, so mapTo brings each into the form's coordinates. Boxes
// are taken by their geometry as it stands. The medal is recognised by the 120 x 150 size that
// GiveAccountPictures gives it.
TEndPlaces PlacesOf(TFormEndGame& form) {
  TEndPlaces places;
  const auto* sheet = form.findChild<QFrame*>(QStringLiteral("DialogSheet"));
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    const QRect r(label->mapTo(&form, QPoint(0, 0)), label->size());
    if (label->parentWidget() == sheet) places.LineTops.push_back(r.top());
    places.Parts.push_back(r);
  }
  std::sort(places.LineTops.begin(), places.LineTops.end());
  for (const TAnimationBox* box : form.findChildren<TAnimationBox*>()) {
    if (box->isHidden()) continue;
    places.Parts.push_back(box->geometry());
    if (box->size() == QSize(120, 150)) places.Medal = box->geometry();
  }
  places.Parts.push_back(form.OkButton()->geometry());
  return places;
}

// Every picture of an account result at `place`, with its reward pictures.
void GiveAccountPictures(test::TFakePictures& pictures, int place) {
  // The place picture's name is taken from EndGameContent itself, so the fake holds whatever name
  // the content will ask for.
  pictures.Animations = {{place == 1 ? "GEndBest" : "GEndGood", 30}, {"GClubB", 4}};
  pictures.Still = {
      {"GMedal", QSize(120, 150)},
      {EndGameContent({place, 0, 0, TPlayMode::Account, true}).PlacePicture, QSize(40, 40)},
      {"GQels128", QSize(128, 128)},
      {"GQelsT128", QSize(128, 128)},
      {"Account48", QSize(48, 48)}};
}

// No two parts overlap and all lie inside `room`.
void ExpectApartInside(const TEndPlaces& places, const QRect& room) {
  for (std::size_t i = 0; i < places.Parts.size(); ++i) {
    EXPECT_TRUE(room.contains(places.Parts[i])) << i;
    for (std::size_t j = i + 1; j < places.Parts.size(); ++j)
      EXPECT_FALSE(places.Parts[i].intersects(places.Parts[j])) << i << " and " << j;
  }
}

TEST(EndGameTest, TextsCloseUpAndMoveUpForTheRewardAndNothingOverlaps) {
  SetLanguage(0);
  struct TCase {
    int AuxDesign;
    int Reward;
    int Pitch;       // from one line's top to the next
    int MedalBelow;  // from the first line's top to the medal's
  };
  // Without a reward, the lines stand 75 px apart and the medal 270 px below the first line. With
  // a reward, the pitch is 40 and the medal 160, the same in all three designs.
  const TCase cases[] = {{1, 0, 75, 270},  {2, 0, 75, 270},  {3, 0, 75, 270},
                         {1, 10, 40, 160}, {2, 25, 40, 160}, {3, 10, 40, 160}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "look " << c.AuxDesign << ", reward " << c.Reward);
    test::TFakePictures pictures;
    GiveAccountPictures(pictures, 3);
    TDialogContext context;
    context.Pictures = &pictures;
    context.Look.AuxDesign = c.AuxDesign;
    context.Look.GifAnimation = false;
    TFormEndGame form({3, 41, c.Reward, TPlayMode::Account, true}, context);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    const TEndPlaces places = PlacesOf(form);
    const auto* header = form.findChild<TDialogHeader*>();
    if (c.AuxDesign == 2) {
      EXPECT_EQ(CaptionBarWithin(header->width()), header->width());
    }
    // Stops the case before LineTops[0] is read when lines are missing.
    ASSERT_EQ(places.LineTops.size(), 4u);
    for (std::size_t i = 1; i < places.LineTops.size(); ++i)
      EXPECT_EQ(places.LineTops[i] - places.LineTops[i - 1], c.Pitch);
    EXPECT_EQ(places.Medal.top() - places.LineTops[0], c.MedalBelow);
    ExpectApartInside(places, form.rect());
  }
}

TEST(EndGameTest, PurpleLookLeavesItsBandAndFrameToTheBackground) {
  SetLanguage(0);
  test::TGraphicsLibrary library({{"EndG", QSize(600, 450), "Tour"}}, true);
  for (const int reward : {0, 25}) {
    SCOPED_TRACE(reward);
    test::TLibraryWithOwnPictures pictures(*library.Pictures());
    GiveAccountPictures(pictures.Own, 1);
    TDialogContext context;
    context.Pictures = &pictures;
    context.Look.PurpleDesign = true;
    context.Look.GifAnimation = false;
    TFormEndGame form({1, 130, reward, TPlayMode::Account, true}, context);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    // Confirms the purple look was taken; otherwise the band check would measure the grey layout.
    ASSERT_EQ(form.findChild<TDialogHeader*>()->Design(), TDialogDesign::Purple);
    const QRect inside = form.rect().adjusted(PurpleSide, PurpleBand, -PurpleSide, -PurpleSide);
    const TEndPlaces places = PlacesOf(form);
    ExpectApartInside(places, inside);
  }
}

// The grey looks write each outcome in its colour on the paper sheet; the purple look writes
// on its own background in yellow, the result and the reward in green.
TEST(EndGameTest, TextColoursByLook) {
  const QColor yellow(0xFF, 0xFF, 0x00);
  const QColor lightGreen(0x66, 0xFF, 0x66);
  const QColor green(0x00, 0x80, 0x00);
  struct TCase {
    bool Purple;
    int Place;
    int Reward;
    QColor Text;    // every line but the result
    QColor Result;  // the result line and the reward line
  };
  const TCase cases[] = {
      {false, 1, 0, QColor(0x800080), green}, {false, 4, 0, QColor(0x800000), green},
      {false, 0, 0, QColor(0x000080), green}, {true, 1, 0, yellow, lightGreen},
      {true, 4, 25, yellow, lightGreen},      {true, 0, 0, yellow, lightGreen},
  };
  SetLanguage(0);
  test::TGraphicsLibrary library({{"EndG", QSize(600, 450), "Tour"}}, true);
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "purple " << c.Purple << ", place " << c.Place);
    test::TLibraryWithOwnPictures pictures(*library.Pictures());
    TDialogContext context;
    context.Pictures = &pictures;
    context.Look.PurpleDesign = c.Purple;
    context.Look.GifAnimation = false;
    // Rewarded cases use the account mode, the only mode whose rewards this file shows.
    const TPlayMode mode = c.Reward > 0 ? TPlayMode::Account : TPlayMode::Club;
    TFormEndGame form({c.Place, 130, c.Reward, mode, false}, context);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    std::map<QString, QColor> drawn;
    for (QLabel* label : form.findChildren<QLabel*>()) {
      // ensurePolished applies any style sheet first, so the palette read holds the colour the
      // look sets.
      label->ensurePolished();
      drawn[label->text()] = label->palette().color(label->foregroundRole());
    }
    const auto& lines = form.Content().Lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ASSERT_TRUE(drawn.count(lines[i].Text)) << lines[i].Text.toStdString();
      // Index 2 is the result line, which shares the reward line's colour.
      EXPECT_EQ(drawn[lines[i].Text], i == 2 ? c.Result : c.Text) << i;
    }
    if (c.Reward > 0) {
      ASSERT_TRUE(drawn.count(form.Content().RewardLine));
      EXPECT_EQ(drawn[form.Content().RewardLine], c.Result);
    }
  }
}

TEST(EndGameTest, RewardedTextsStandHigherThanPlainOnes) {
  SetLanguage(0);
  const auto firstLine = [](int reward) {
    TFormEndGame form({3, 41, reward, TPlayMode::Account, true}, TDialogContext{});
    return PlacesOf(form).LineTops.front();
  };
  // Both forms have no pictures. The rewarded one's top line stands 20 px higher than the plain
  // one's.
  EXPECT_EQ(firstLine(0) - firstLine(10), 20);
}

TEST(EndGameTest, WithoutPicturesOnlyTextsStand) {
  TEndGameInput input{3, 50, 10, TPlayMode::Account, true};
  // An empty context gives no pictures, so there is no animation frame (-1), while all four text
  // lines are still produced.
  TFormEndGame form(input, TDialogContext{});
  form.show();
  EXPECT_EQ(form.CurrentFrame(), -1);
  EXPECT_EQ(form.Content().Lines.size(), 4u);
}

}  // namespace
}  // namespace dorvessa
