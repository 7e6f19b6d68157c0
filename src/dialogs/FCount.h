#pragma once
// TFormCount: the game information window ("General score"). Caption "Player" + ":  " + the
// player's name, the title "Information about game" and the seven label/value pairs of a
// TCount in the order general number, number in cycle, initial score, current score, general
// score, initial rating, current rating; the account lamp and the mode animations (60 x 75)
// when the pictures hold them: beside the header in the grey looks, beside "Ok" in the purple
// one, whose caption band belongs to the title and the dialog's animated icon, and which
// adds the library's counter animation beside the second one. "Ok" closes it.
// The caller fills the TCount (FillCount and its siblings) and plays the window-open sound.

#include <array>
#include <string_view>
#include <vector>

#include <QDialog>
#include <QSize>

#include "UDialogKit.h"
#include "USession.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TDialogHeader;
class TAnimationBox;

// The game being played, for the corner animations.
enum class TPlayMode { Club, Account, Tourney, Net };

// "GClubA"/"GClubB" (account), "GClubC"/"GClubF" (club), "GClubE" (tournament), "GClubG"
// (network): the animations of the corner; an empty name for none.
std::array<const char*, 2> CountAnimationNames(TPlayMode mode);
// The frames of a mode animation ("GClubA".."GClubG") in a look: the purple look takes the
// dialog graphics library's own versions on its stage ("GifA".."GifG"); the program's
// resources give them otherwise, and where the library does not hold one.
std::vector<TDialogPictures::TFrame> ModeAnimationFrames(const TDialogContext& context,
                                                         std::string_view name, bool purple);
// The purple look's counter beside the figures, "GGenCount" of the dialog graphics library.
inline constexpr QSize CountCounterSize{100, 100};
// The window's size in a look before its contents are measured: the purple background as
// stored; in the grey looks 510, 525 or 560 pixels high for the concise, aristocratic and
// ribbon designs (AuxDesign 1, 2, 3; any other value as 2), wide enough for the widest
// caption bar that the header pictures come in between the mode animations. Contents that
// need more make the window larger.
inline constexpr int CountGreyWidth = 594;
QSize CountWindowSize(bool purple, QSize background, int auxDesign);
// Account lamp 1 red (logged out), 2 yellow (logged in), 3 green (account game running).
const char* AccountLampName(int kind);

class TFormCount : public QDialog {
  Q_OBJECT
 public:
  // `playerName` in cp1251 as the session holds it (trailing blanks are dropped).
  TFormCount(const TCount& count, const std::string& playerName, TPlayMode mode, int accountLamp,
             const TDialogContext& context, QWidget* parent = nullptr);

  void ApplyLanguage();
  // The value shown in row 0..6 (order of the window).
  QString ValueText(int row) const;
  QString LabelText(int row) const;
  QPushButton* OkButton() const { return FOk; }

 protected:
  // Shown again after a change of language, it speaks the new one.
  void showEvent(QShowEvent* event) override;

 private:
  TCount FCount;
  QString FPlayerName;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  std::array<QLabel*, 7> FLabels{};
  std::array<QLabel*, 7> FValues{};
  TAnimationBox* FLeft = nullptr;     // first mode animation
  TAnimationBox* FRight = nullptr;    // second mode animation
  TAnimationBox* FLamp = nullptr;     // account icon with its lamp
  TAnimationBox* FCounter = nullptr;  // the purple look's counter
  QPushButton* FOk = nullptr;
};

// Shows the game information window modally (the caller has played "WOpenFo").
void ShowGameInformation(QWidget* parent, const TCount& count, const std::string& playerName,
                         TPlayMode mode, int accountLamp, const TDialogContext& context);

}  // namespace dorvessa
