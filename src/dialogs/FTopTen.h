#pragma once
// TFormTopTen: the champions window ("Top Ten"). The ten best cycles of the club file of the
// current mode (lines 6 to 15) under the heading "WINDOWS. LOCAL GAMES WITH PC" or "WINDOWS.
// NET GAMES": place, name and score, places 1-3 in red, the others in navy, beside the
// animations "GTopTen" and "GClubF" (local) or "GClubG" (network). Below, the world tables,
// which need the online service: until it is there they are shown as unavailable. "Ok" or
// Escape closes it.

#include <string>
#include <vector>

#include <QDialog>

#include "UClubFile.h"
#include "UDialogKit.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TAnimationBox;
class TDialogHeader;

class TFormTopTen : public QDialog {
  Q_OBJECT
 public:
  // `lines` are the club file's lines (fewer than 15 leave the missing places empty).
  TFormTopTen(const TClubLines& lines, bool netGame, const TDialogContext& context,
              QWidget* parent = nullptr);

  // The shown rows, top to bottom: place label, name, score.
  struct TShownRow {
    QLabel* Place;
    QLabel* Name;
    QLabel* Score;
  };
  const std::vector<TShownRow>& Rows() const { return FRows; }
  QLabel* Heading() const { return FHeading; }
  QLabel* WorldNotice() const { return FWorld; }
  QPushButton* OkButton() const { return FOk; }

 private:
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  QLabel* FHeading = nullptr;
  std::vector<TShownRow> FRows;
  QLabel* FWorld = nullptr;
  QPushButton* FOk = nullptr;
};

// Reads the club file at `clubPath` (the network one when NetGame is set) and shows the
// champions window modally; an unreadable file shows the places empty.
void OpenChampions(QWidget* parent, const std::string& clubPath, bool netGame,
                   const TDialogContext& context);

}  // namespace dorvessa
