#pragma once
// TFormServerInfo: the passport dialog ("My Passport"). The name (12 characters) and the city
// (15) with a lamp each: red while invalid, yellow when valid with Cyrillic letters, green
// when valid without; typed characters outside the passport's set are refused. The sex (man
// or woman), the continent (which resets the country to its "Unknown") and the country make
// the country code "c-nnn". Every valid value goes into the passport at once; "Ok" is enabled
// only while name and city are both valid, and the dialog does not close while one is
// invalid: the focus goes to the first invalid field instead.

#include <QDialog>

#include "UDialogKit.h"
#include "UPassport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dorvessa {

class TDialogHeader;

class TFormServerInfo : public QDialog {
  Q_OBJECT
 public:
  TFormServerInfo(TPassport& passport, const TDialogContext& context, QWidget* parent = nullptr);

  QLineEdit* NameBox() const { return FName; }
  QLineEdit* CityBox() const { return FCity; }
  QRadioButton* ManChoice() const { return FMan; }
  QRadioButton* WomanChoice() const { return FWoman; }
  QComboBox* ContinentBox() const { return FContinent; }
  QComboBox* CountryBox() const { return FCountry; }
  QPushButton* OkButton() const { return FOk; }
  // The lamps' states as shown.
  TPassportCheck NameLamp() const { return FNameCheck; }
  TPassportCheck CityLamp() const { return FCityCheck; }

  void done(int result) override;

 private:
  void Check();
  void FillCountries(int continent);
  void CountryChosen();
  QLabel* MakeLamp();
  void ShowLamp(QLabel* lamp, TPassportCheck check);

  TPassport& FPassport;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  QLineEdit* FName = nullptr;
  QLineEdit* FCity = nullptr;
  QLabel* FNameLampLabel = nullptr;
  QLabel* FCityLampLabel = nullptr;
  QRadioButton* FMan = nullptr;
  QRadioButton* FWoman = nullptr;
  QComboBox* FContinent = nullptr;
  QComboBox* FCountry = nullptr;
  QPushButton* FOk = nullptr;
  TPassportCheck FNameCheck = TPassportCheck::Invalid;
  TPassportCheck FCityCheck = TPassportCheck::Invalid;
};

// Shows the passport dialog modally on the passport.
void OpenPassportDialog(QWidget* parent, TPassport& passport, const TDialogContext& context);

}  // namespace dorvessa
