#pragma once
// TFormServerRead: the world record tables ("World Top Ten"). A selector of three tables, the
// current one framed: games of this program (68), of the mobile edition (168) and completed
// account cycles (368). For the selected table: up to ten rows (place and ".", where the
// player lives: the city for the program's table, "city, country" for the other two, the sex
// picture, the name and the score), "Number of games: N" under them, and the player's own
// entries (place and ".", name, score). A list that cannot be read says "No Connect" in its
// place; the count is then left empty. "Ok" closes it.

#include <array>
#include <functional>
#include <vector>

#include <QDialog>

#include "UDialogKit.h"
#include "UWorldRecords.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TDialogHeader;

inline constexpr std::array<int, 3> WorldTableIds = {DesktopTableId, MobileTableId,
                                                    AccountCycleTableId};

class TFormServerRead : public QDialog {
  Q_OBJECT
 public:
  // `read` gives the three lists of a table (the caller picks whose own entries to ask for:
  // the passport's, or the account's for table 368).
  using TReader = std::function<TWorldTableView(int gid)>;
  TFormServerRead(TReader read, int gid, const TDialogContext& context,
                  QWidget* parent = nullptr);

  // Selects table `gid` and reads it.
  void Select(int gid);
  int Selected() const { return FGid; }

  struct TShownRow {
    QLabel* Place;
    QLabel* Where;
    QLabel* Sex;
    QLabel* Name;
    QLabel* Score;
  };
  const std::vector<TShownRow>& Rows() const { return FRows; }
  const std::vector<TShownRow>& OwnRows() const { return FOwn; }
  QLabel* TableNotice() const { return FTableNotice; }
  QLabel* OwnNotice() const { return FOwnNotice; }
  QLabel* CountLine() const { return FCount; }
  QPushButton* TableButton(int i) const { return FTables[static_cast<std::size_t>(i)]; }

 private:
  void Show(const TWorldTableView& view);

  TReader FRead;
  int FGid = DesktopTableId;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  std::array<QPushButton*, 3> FTables{};
  std::vector<TShownRow> FRows;
  std::vector<TShownRow> FOwn;
  QLabel* FTableNotice = nullptr;
  QLabel* FOwnNotice = nullptr;
  QLabel* FCount = nullptr;
};

}  // namespace dorvessa
