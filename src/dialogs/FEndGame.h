#pragma once
// TFormEndGame: the end-of-game results ("The completion of game"), shown when a cycle of 20
// deals is complete. It only presents: place, score and reward are computed before it opens.
// The outcome ("best" place 1, "good" places 2..10, "bad" otherwise) picks the sound, played
// by name when the dialog is first shown, the result animation, the lines of text with their
// sizes and colours, and the medal with its place picture. Pictures that the resources do not
// hold are left out; the texts always stand.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QString>

#include "FCount.h"
#include "UClubMembers.h"
#include "UDialogKit.h"

class QLabel;
class QPushButton;

namespace dorvessa {

struct TEndGameInput {
  int ResultPlace = 0;               // club, network: 1..10 or 0; account: the world place
  int64_t ResultScore = 0;           // the cycle score that was entered
  int RewardQels = 0;                // account only: 25, 10, 0, or -1 when crediting failed
  TPlayMode Mode = TPlayMode::Club;  // Club, Net or Account
  bool AccountLoggedIn = false;      // an account is logged in (club play shows no title then)
};

enum class TEndOutcome { Best, Good, Bad };
TEndOutcome EndOutcomeOf(const TEndGameInput& input);

struct TEndLine {
  QString Text;
  int Height = 28;  // pixel height of the "serif" role at 100 %
  QColor Colour;
};

struct TEndGameContent {
  TEndOutcome Outcome = TEndOutcome::Bad;
  std::string Sound;      // "WFiBest", "WFiGood", "WFiBads"
  std::string Animation;  // "GEndBest", "GEndGood", "GEndBads"
  bool AnimationLoops = false;
  int StillFrame = 3;  // 1-based frame it stops on (or shows with animation off)
  std::vector<TEndLine> Lines;
  std::string PlacePicture;     // "GPlace01".."GPlace10" over "GMedal"; empty: no medal
  QString RewardLine;           // "You get 25 Qels!!!"; empty: no reward shown
  std::string CornerAnimation;  // "GClubB", "GClubF", "GClubG" or empty
  bool AccountIcon = false;     // "Account48" at 32 x 32
};
// The content in the current language.
TEndGameContent EndGameContent(const TEndGameInput& input);
// The colour a line is written in: its own in the grey looks (on the paper sheet); the purple
// look writes on its background in yellow, the result lines in green.
QColor EndLineColour(const TEndLine& line, bool purple);

// Where the texts and the medal stand (tops in the dialog's pixels, written for a header
// that ends above 80): the lines at 100, 175, 250 and 325 and the medal at 370; with a reward
// the block closes up and moves up, lines at 80, 120, 160 and 200 and the medal at 240, so
// that the reward fits under the medal. `shift` moves everything down by as much.
struct TEndGamePlaces {
  std::array<int, 4> LineTops;
  int MedalTop;
};
TEndGamePlaces EndGamePlaces(bool reward, int shift);
inline constexpr int EndGameWidth = 600;
inline constexpr int EndGameSide = 14;  // the grey looks' margin at the sides
inline constexpr int EndGameTop = 8;    // the top row's top

class TAnimationBox;

class TFormEndGame : public QDialog {
  Q_OBJECT
 public:
  TFormEndGame(const TEndGameInput& input, const TDialogContext& context,
               QWidget* parent = nullptr);

  const TEndGameContent& Content() const { return FContent; }
  QPushButton* OkButton() const { return FOk; }
  // The frame of the result animation on screen now (0-based), -1 when there is none.
  int CurrentFrame() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TEndGameInput FInput;
  TDialogContext FContext;
  TEndGameContent FContent;
  bool FSoundPlayed = false;
  TAnimationBox* FResult = nullptr;  // the result animation
  TAnimationBox* FMedal = nullptr;   // medal with the place picture
  TAnimationBox* FCorner = nullptr;  // mode animation
  TAnimationBox* FAccount = nullptr;
  TAnimationBox* FReward = nullptr;
  QLabel* FRewardLine = nullptr;
  QColor FRewardColour;
  QPushButton* FOk = nullptr;
};

// The input of a club or network cycle from the place InsertMember reached.
TEndGameInput ClubEndGameInput(const TCycleEntry& entry, bool netGame, bool accountLoggedIn);
// Shows the dialog modally; it plays its own sound ("WFiBest", "WFiGood", "WFiBads") through
// the context's sink when it opens.
void ShowEndGame(QWidget* parent, const TEndGameInput& input, const TDialogContext& context);

}  // namespace dorvessa
