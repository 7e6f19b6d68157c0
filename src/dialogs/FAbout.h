#pragma once
// TFormAbout: the about box. The game's name and version, the credits and release lines, the
// origin of the artwork, sounds and fonts, and the licence, all from the word tables.

#include <QDialog>

#include "UDialogKit.h"

class QPushButton;

namespace dorvessa {

inline constexpr const char* GameVersion = "5.7";

class TFormAbout : public QDialog {
  Q_OBJECT
 public:
  TFormAbout(const TDialogContext& context, QWidget* parent = nullptr);
  QPushButton* OkButton() const { return FOk; }

 private:
  TDialogContext FContext;
  QPushButton* FOk = nullptr;
};

void ShowAbout(QWidget* parent, const TDialogContext& context);

}  // namespace dorvessa
