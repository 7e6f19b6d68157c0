#pragma once
// TFStat: the statistics window ("Statistics", heading "WORLD STATS"). On opening it reads the
// world totals (StatsRead) and shows ten figures beside their captions: starts, unique starts,
// likes, the last like's name and the first six game counters; when the service cannot be
// reached the first figure reads "No Connect" and the others stay empty. A fixed note says
// since which version the statistics are kept. "I like this game!" is enabled while this
// installation has not sent its like: with the passport name still "Incognito" it first asks
// for a name (until one passes the passport check or the question is cancelled), then sends
// the like; on success the button is disabled, the likes go up by one and "Last Like" shows
// the name. "Ok" closes it.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "UAnswers.h"
#include "UDialogKit.h"
#include "UQelTypes.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TDialogHeader;
class TServiceClient;
struct TSettings;

class TFStat : public QDialog {
  Q_OBJECT
 public:
  struct THooks {
    // Asks for a passport name (cp1251), nothing when cancelled. Empty: the like needs a name.
    std::function<std::optional<std::string>()> AskNick;
    // The settings changed (the passport name, the like sent): save them.
    std::function<void()> SaveSettings;
  };
  // `client` may be null (no service configured): then "No Connect".
  TFStat(TServiceClient* client, TSettings& settings, THooks hooks, const TDialogContext& context,
         QWidget* parent = nullptr);

  // Reads the totals and shows them (done once when the window first shows).
  void Load();
  // Shows totals as read (for pictures and tests).
  void ShowTotals(const TAnswer<TQelStat>& totals);
  void LikeClick();

  // Figures 0..9 in the order shown.
  QLabel* Value(int i) const { return FValues[static_cast<std::size_t>(i)]; }
  QLabel* Caption(int i) const { return FCaptions[static_cast<std::size_t>(i)]; }
  QPushButton* LikeButton() const { return FLike; }
  QPushButton* OkButton() const { return FOk; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TServiceClient* FClient;
  TSettings& FSettings;
  THooks FHooks;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  std::array<QLabel*, 10> FCaptions{};
  std::array<QLabel*, 10> FValues{};
  QPushButton* FLike = nullptr;
  QPushButton* FOk = nullptr;
  bool FLoaded = false;
  int32_t FLikes = -1;  // the likes shown, -1 unknown
};

}  // namespace dorvessa
