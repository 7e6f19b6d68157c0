#include "UWindowDialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "UCp1251.h"
#include "UDirectories.h"
#include "UWindowText.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

QLineEdit* PasswordBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setMaxLength(5);
  box->setEchoMode(QLineEdit::Password);
  return box;
}

// The welcome dialog of a local game: the member's fixed name or a newcomer's name, the
// password, and for a newcomer the password once more.
class TWelcomeDialog : public QDialog {
 public:
  TWelcomeDialog(QWidget* parent, int slot, const std::string& clubPath, const QString& name)
      : QDialog(parent), FSlot(slot), FClubPath(clubPath) {
    setWindowTitle(Word(Words::Welcome));
    auto* form = new QFormLayout;
    FName = new QLineEdit(name.left(20), this);
    FName->setMaxLength(20);
    FName->setEnabled(slot == SlotNewcomer);
    FPassword = PasswordBox(this);
    FAgain = PasswordBox(this);
    FAgain->setEnabled(slot == SlotNewcomer);
    form->addRow(Word(Words::EnterYourName), FName);
    form->addRow(Word(Words::EnterYourPassword), FPassword);
    form->addRow(Word(Words::OnceAgainForCheck), FAgain);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Word(Words::OkButton), QDialogButtonBox::AcceptRole);
    buttons->addButton(Word(Words::CancelButton), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Check(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    (slot == SlotNewcomer ? FName : FPassword)->setFocus();
  }
  TWelcomeAnswer Answer() const {
    return {true, FName->text().trimmed().toStdString(), FPassword->text().toStdString()};
  }

 private:
  void Check() {
    if (FSlot == SlotNewcomer) {
      if (FName->text().trimmed().isEmpty()) {
        FName->setFocus();
        return;
      }
      if (FPassword->text() != FAgain->text()) {
        QMessageBox::warning(this, Word(Words::Attention), Word(Words::PasswordsDiffer));
        FPassword->setFocus();
        return;
      }
    } else {
      std::string typed = Cp1251FromUtf8(FPassword->text().toStdString());
      typed.resize(5, ' ');
      const std::optional<std::string> stored = DecodePassword(FSlot, FClubPath);
      if (!stored || *stored != typed) {
        QMessageBox::warning(this, Word(Words::Attention), Word(Words::IncorrectPassword));
        FPassword->clear();
        FPassword->setFocus();
        return;
      }
    }
    accept();
  }
  int FSlot;
  std::string FClubPath;
  QLineEdit* FName;
  QLineEdit* FPassword;
  QLineEdit* FAgain;
};

class TQtDialogs : public TWindowDialogs {
 public:
  TWelcomeAnswer OpenWelcome(QWidget* parent, int slot, const std::string& clubPath,
                             const QString& lastName) override {
    TWelcomeDialog dialog(parent, slot, clubPath, lastName);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Answer();
  }

  std::optional<TWelcomeAnswer> AskNewName(QWidget* parent, const QString& current) override {
    TWelcomeDialog dialog(parent, SlotNewcomer, {}, current);
    dialog.setWindowTitle(Word(Words::ToChangeAName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Answer();
  }

  void ShowGameInformation(QWidget* parent, const TCount& c, const QString& player) override {
    QDialog dialog(parent);
    dialog.setWindowTitle(Word(Words::PlayerInterrupted) + QStringLiteral(":  ") + player);
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(Word(Words::InformationAboutGame), &dialog);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* form = new QFormLayout;
    const std::pair<TWordRow, const std::string*> rows[] = {
        {Words::GeneralNumberOfGame, &c.Count_KonAll}, {Words::NumberInCycle, &c.Count_KonCur},
        {Words::InitialScore, &c.Count_ScoBeg},        {Words::CurrentScore, &c.Count_ScoCur},
        {Words::TotalScore, &c.Count_ScoAll},          {Words::InitialRating, &c.Count_ReiBeg},
        {Words::CurrentRating, &c.Count_ReiCur}};
    for (const auto& [label, value] : rows) {
      form->addRow(Word(label), new QLabel(QString::fromStdString(*value).trimmed(), &dialog));
    }
    layout->addLayout(form);
    auto* ok = new QPushButton(Word(Words::OkButton), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    dialog.exec();
  }

  bool AskYesNo(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Question, Word(Words::Attention), text, QMessageBox::NoButton,
                    parent);
    QPushButton* yes = box.addButton(Word(Words::YesButton), QMessageBox::YesRole);
    box.addButton(Word(Words::NoButton), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
  }

  void ShowMessage(QWidget* parent, const QString& text, bool error) override {
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    Word(Words::Attention), text, QMessageBox::NoButton, parent);
    box.addButton(Word(Words::OkButton), QMessageBox::AcceptRole);
    box.exec();
  }

  bool OpenSpeed(QWidget* parent, TSettings& settings) override {
    QDialog dialog(parent);
    dialog.setWindowTitle(Word(Words::Speed));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(Word(Words::SelectFlightSpeed), &dialog));
    QRadioButton* choices[6];
    for (int i = 0; i < 6; ++i) {
      choices[i] = new QRadioButton(QString::number(i + 1), &dialog);
      choices[i]->setChecked(settings.Speed == i + 1);
      layout->addWidget(choices[i]);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(Word(Words::OkButton), QDialogButtonBox::AcceptRole);
    buttons->addButton(Word(Words::CancelButton), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    for (int i = 0; i < 6; ++i) {
      if (choices[i]->isChecked() && settings.Speed != i + 1) {
        settings.Speed = static_cast<uint8_t>(i + 1);
        return true;
      }
    }
    return false;
  }

  void ShowEndGame(QWidget* parent, const TCycleEntry& place, int32_t shownScore,
                   const QString& player) override {
    QString text = player + QStringLiteral(": ") + QString::number(shownScore);
    if (place.Place > 0) text += QStringLiteral("\n#") + QString::number(place.Place);
    ShowMessage(parent, text, false);
  }

  void ShowHelp(QWidget* parent) override {
    if (Language() == LanguageEnglish) {
      ShowMessage(parent,
                  WindowLines(Text(Words::Excuse) + std::string(LineBreak) +
                              Text(Words::HelpNotTranslated)),
                  false);
    }
    const QString help = QString::fromStdString((DataDirectory() / "help" / "index.html").string());
    if (QFileInfo::exists(help)) QDesktopServices::openUrl(QUrl::fromLocalFile(help));
  }

  void ShowAbout(QWidget* parent) override {
    QMessageBox::about(
        parent, Word(Words::About),
        Word(Words::GameName) + QStringLiteral(" V 5.7f\n") + Word(Words::CreditsLine));
  }
};

}  // namespace

std::unique_ptr<TWindowDialogs> MakeWindowDialogs() {
  return std::make_unique<TQtDialogs>();
}

}  // namespace dorvessa
