/*
 * Offers the player's score to the world table and shows the passport summary, the score and, once
 * sent, the place. The player can send, edit the passport or close. Refresh rebuilds all shown
 * text and button states from FSettings, FOffer and the hooks, and it runs after every action.
 * Sending goes through the TServiceClient, and a failure is reported through the Notice hook or a
 * warning box. ShowSentPlace lets the caller record a place in FOffer and show it.
 */
#include "FServerWrite.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "UCountries.h"
#include "UDialogHeader.h"
#include "UDialogMessages.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

TFormServerWrite::TFormServerWrite(TServiceClient* client, TSettings& settings, int32_t score,
                                   THooks hooks, const TDialogContext& context, QWidget* parent)
    : QDialog(parent),
      FClient(client),
      FSettings(settings),
      FOffer(score),
      FHooks(std::move(hooks)),
      FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::WorldTopTen));
  FHeader = new TDialogHeader(FContext, {"ServerW", ""}, this);
  FHeader->SetTitle(WordText(Words::WorldTopTen));

  QFrame* sheet = MakeSheet(this);
  auto* sheetColumn = new QVBoxLayout(sheet);
  sheetColumn->setContentsMargins(20, 12, 20, 14);
  sheetColumn->setSpacing(8);
  // Each call adds one centred, bold line to the sheet in the given size and colour.
  auto line = [&](int size, const QColor& colour) {
    auto* label = new QLabel(sheet);
    label->setFont(FContext.RoleFont(2, size, true));
    SetTextColour(label, colour);
    label->setAlignment(Qt::AlignHCenter);
    sheetColumn->addWidget(label);
    return label;
  };
  FPassport = line(14, LabelColour);
  FScore = line(18, ValueColour);
  // The place line is drawn in red.
  FPlace = line(18, QColor(0xFF, 0x00, 0x00));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(sheet);
  FSend = MakeCommandButton(this, FContext);
  FSend->setText(WordText(Words::SendButton));
  FPassportButton = MakeCommandButton(this, FContext);
  FPassportButton->setText(WordText(Words::PersonalData));
  auto* close = MakeCommandButton(this, FContext);
  close->setText(WordText(Words::CloseButton));
  connect(FSend, &QPushButton::clicked, this, [this] { SendClick(); });
  connect(FPassportButton, &QPushButton::clicked, this, [this] { PassportClick(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  column->addLayout(CentredRow({FSend, FPassportButton, close}));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
  Refresh();
}

void TFormServerWrite::Refresh() {
  // A known code "c-nnn" shows as the country's name. Any other text is shown as it is.
  QString country = QtFromCp1251(FSettings.PassportCountry);
  if (const TCountry* c = CountryOfCode(FSettings.PassportCountry))
    country = QtText(CountryName(*c, Language()));
  // An empty sex or one starting with 'M' shows as man. Anything else shows as woman.
  const bool man = FSettings.PassportSex.empty() || FSettings.PassportSex[0] == 'M';
  FPassport->setText(QtFromCp1251(FSettings.PassportNick) + QStringLiteral(" (") +
                     WordText(man ? Words::Man : Words::Woman) + QStringLiteral(", ") + country +
                     QLatin1Char(')'));
  FScore->setText(WordText(Words::YourScore) + QStringLiteral(": ") +
                  QString::number(FOffer.Score()));
  FPlace->setText(FOffer.Sent() ? WordText(Words::YourPlace) + QStringLiteral(": ") +
                                      QString::number(FOffer.Place())
                                : QString());
  // The place line stays hidden until the offer has been sent.
  FPlace->setVisible(FOffer.Sent());
  FSend->setEnabled(FOffer.CanSend(FSettings));
  // The passport button works only when an OpenPassport hook was given.
  FPassportButton->setEnabled(static_cast<bool>(FHooks.OpenPassport));
}

void TFormServerWrite::SendClick() {
  // CanSend is asked again here, since the button state dates from the last Refresh.
  if (!FOffer.CanSend(FSettings)) return;
  // A missing client is reported with the same message as a failed send.
  if (!FClient || !FOffer.Send(*FClient, FSettings)) {
    const QString text = WordText(Words::CantWriteResult);
    if (FHooks.Notice) {
      FHooks.Notice(text);
    } else {
      MakeMessageBox(this, TBoxKind::Warning, text)->exec();
    }
  }
  // Refresh runs whether sending failed or not, so a new place or state shows at once.
  Refresh();
}

void TFormServerWrite::ShowSentPlace(int32_t place) {
  FOffer.MarkSent(place);
  Refresh();
}

void TFormServerWrite::PassportClick() {
  // Refreshing afterwards shows any passport edits made through the hook.
  if (FHooks.OpenPassport) FHooks.OpenPassport();
  Refresh();
}

}  // namespace dorvessa
