#pragma once
// TFAcc1: the account dialog with its six tabs: the account (register, log in or out, save or
// delete the user file, play for the global rating), my results, the rating top ten, Qels
// (balance, refill, transfer), my card (opens TFAcc2) and the leader's card. It works on the
// window's TAccount: the reads of the opening are done before (TAccount::ReadForDialog), every
// command runs its requests through the account, which waits in the window's event loop.
// A tab whose read failed shows "No Connect"; the dialog stays usable.

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "UAccount.h"
#include "UAccountRules.h"
#include "UDialogKit.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace dorvessa {

class TDialogHeader;

// How the dialogs tell and ask the player (message boxes in the program, recorded in tests).
struct TAccountPrompts {
  std::function<void(QWidget*, const QString&)> Notice;
  std::function<bool(QWidget*, const QString&)> Ask;
  std::function<void(const QString&)> OpenUrl;
  std::function<void(const QString&)> CopyText;
};
TAccountPrompts MessageBoxPrompts();

class TFAcc1 : public QDialog {
  Q_OBJECT
 public:
  // `today` is the registration date of a new account (dd.MM.yyyy).
  TFAcc1(TAccount& account, bool forGame, const TDialogContext& context, TAccountPrompts prompts,
         std::string today, QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return FTabs; }
  QLineEdit* NickBox() const { return FNick; }
  QLineEdit* PasswordBox() const { return FPassword; }
  QLineEdit* CityBox() const { return FCity; }
  QLineEdit* EMailBox() const { return FEMail; }
  QComboBox* ContinentBox() const { return FContinent; }
  QComboBox* CountryBox() const { return FCountry; }
  QComboBox* SexBox() const { return FSex; }
  QPushButton* CreateButton() const { return FCreate; }
  QPushButton* LogInButton() const { return FLogIn; }
  QPushButton* SaveButton() const { return FSave; }
  QPushButton* DeleteButton() const { return FDelete; }
  QCheckBox* HideBox() const { return FHide; }
  QCheckBox* RatedBox() const { return FRated; }
  QSpinBox* AmountBox() const { return FAmount; }
  QLineEdit* RecipientBox() const { return FRecipient; }
  // The lamps of nick, password, city and e-mail (1 red, 2 yellow, 3 green).
  TAccountLamps Lamps() const { return FLamps; }
  // The texts shown on tabs 2 (results), 4 (balance) and 3 (row 1's nick).
  QString ResultsText() const;
  QString BalanceText() const;

  // The commands.
  void CreateClick();
  void LogInClick();
  void SaveClick();
  void DeleteClick();
  void TransferClick();
  void AddQelsClick();
  void RefreshRecordClick();
  void RefreshTopTenClick();
  void RefreshQelsClick();
  void RefreshCardClick();  // opens TFAcc2
  // Tab 6: a click on a line of the leader's card (0..13 in TInfo14's order).
  void LeaderLineClick(int line);
  // Which country the choices name: Country1 (short name) and Country2 ("c-nnn").
  std::string Country1() const;
  std::string Country2() const;

 private:
  QWidget* BuildAccountTab();
  QWidget* BuildResultsTab();
  QWidget* BuildTopTenTab();
  QWidget* BuildQelsTab();
  QWidget* BuildCardTab();
  QWidget* BuildLeaderTab();
  void FieldsChanged();
  void FillCountries();
  void ShowAccount();  // tab 1 after a change of the account state
  void ShowResults();
  void ShowTopTen();
  void ShowQels();
  void ShowCard();
  void ShowLeader();
  void ShowAll();
  void Notice(const QString& text);

  TAccount& FAccount;
  bool FForGame;
  TDialogContext FContext;
  TAccountPrompts FPrompts;
  std::string FToday;
  TDialogHeader* FHeader = nullptr;
  QTabWidget* FTabs = nullptr;
  QLineEdit *FNick = nullptr, *FPassword = nullptr, *FCity = nullptr, *FEMail = nullptr;
  QLabel* FLampLabels[4] = {};
  QComboBox *FContinent = nullptr, *FCountry = nullptr, *FSex = nullptr;
  QLabel* FRegistered = nullptr;
  QCheckBox *FHide = nullptr, *FRated = nullptr;
  QPushButton *FCreate = nullptr, *FLogIn = nullptr, *FSave = nullptr, *FDelete = nullptr;
  TAccountLamps FLamps;
  std::vector<QLabel*> FResultValues;
  QLabel* FResultsNote = nullptr;
  std::vector<std::vector<QLabel*>> FTopRows;
  QLabel* FTopNote = nullptr;
  QLabel* FBalance = nullptr;
  QSpinBox* FAmount = nullptr;
  QLineEdit* FRecipient = nullptr;
  QLabel* FCardPicture = nullptr;
  std::vector<QLabel*> FCardLines;
  QLabel* FLeaderPicture = nullptr;
  QLabel* FLeaderName = nullptr;
  std::vector<QLabel*> FLeaderLines;
};

// The fourteen captions of the card's lines, in TInfo14's order.
std::vector<QString> CardCaptions();
// The fourteen texts of a card, in TInfo14's order.
std::vector<std::string> CardTexts(const TInfo14& card);
// A picture of slot 1 or 2 fitted into `size`, or the placeholder for the sex ('M' or other).
QImage AccountPicture(const TAnswer<std::string>& jpeg, char sex, QSize size,
                      const TDialogContext& context);

}  // namespace dorvessa
