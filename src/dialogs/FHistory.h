#pragma once
// TFHistory: the history window ("History of games"). A list of the valid history files
// ("File I0001 dd.MM.yyyy", up to the first missing or invalid one; "No History Files" when
// there is none) and the chosen file as a table: time, date, player, deals, result, rating and
// kind of each session, coloured by kind, with the current row marked. The window remembers
// the chosen file while the program runs: it opens on it again, or on the last file when it is
// gone. "Ok" or Escape closes it.

#include <string>

#include <QDialog>

#include "UDialogKit.h"

class QListWidget;
class QPushButton;
class QTableWidget;

namespace dorvessa {

class TDialogHeader;

class TFHistory : public QDialog {
  Q_OBJECT
 public:
  // The files "<programDir>/History/<clubBase>_I0001.hst" onwards.
  TFHistory(std::string programDir, std::string clubBase, const TDialogContext& context,
            QWidget* parent = nullptr);

  QListWidget* FileList() const { return FFiles; }
  QTableWidget* Table() const { return FTable; }
  QPushButton* OkButton() const { return FOk; }
  // The number of the file shown; 0 when none.
  int ShownFile() const { return FShown; }
  // Forgets the file chosen before (as at the start of the program).
  static void ForgetChoice();

 private:
  void ApplyLanguage();
  void FillFiles();
  void ShowFile(int number);
  void PaintRows();

  std::string FProgramDir;
  std::string FClubBase;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  QListWidget* FFiles = nullptr;
  QTableWidget* FTable = nullptr;
  QPushButton* FOk = nullptr;
  int FShown = 0;
};

}  // namespace dorvessa
