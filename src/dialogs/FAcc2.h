#pragma once
// TFAcc2: the personal data of the account: the fourteen lines of the card and the picture.
// A click on the picture chooses a file: only a JPEG of exactly 200 x 250 pixels is taken
// ("The photo must be in jpg format 200x250 pixels in size!" otherwise), which enables
// "Refresh photo": the upload to the service's picture folder, then the picture fetched back.
// "Update info" saves the card (a "$" or "~" becomes a blank) and reads it back.

#include <string>
#include <vector>

#include <QDialog>

#include "FAcc1.h"

class QLineEdit;
class QPushButton;

namespace dorvessa {

class TDialogHeader;

class TFAcc2 : public QDialog {
  Q_OBJECT
 public:
  TFAcc2(TAccount& account, const TDialogContext& context, TAccountPrompts prompts,
         QWidget* parent = nullptr);

  // The picture of `path` when it is a 200 x 250 JPEG; false (after the message) otherwise.
  bool ChoosePicture(const QString& path);
  void RefreshPhotoClick();
  void UpdateInfoClick();
  QPushButton* RefreshPhotoButton() const { return FRefreshPhoto; }
  const std::vector<QLineEdit*>& Lines() const { return FLines; }

 private:
  void ShowPicture();

  TAccount& FAccount;
  TDialogContext FContext;
  TAccountPrompts FPrompts;
  TDialogHeader* FHeader = nullptr;
  QPushButton* FPicture = nullptr;
  QPushButton* FRefreshPhoto = nullptr;
  std::vector<QLineEdit*> FLines;
  std::string FChosen;  // the chosen JPEG's bytes
};

}  // namespace dorvessa
