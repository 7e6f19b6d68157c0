// TFAcc1's tabs 2 to 6: my results, the rating top ten, Qels, my card, the leader's card.
#include <functional>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FAcc1.h"
#include "FAcc2.h"
#include "UCountries.h"
#include "UDialogParts.h"
#include "UAccountRules.h"
#include "URating.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

constexpr QSize CardPictureSize{100, 125};

QLabel* Value(QWidget* parent) {
  auto* label = new QLabel(parent);
  SetTextColour(label, ValueColour);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

QLabel* Caption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  SetTextColour(label, LabelColour);
  return label;
}

QPushButton* Command(QWidget* parent, const TDialogContext& context, TWordRow row) {
  QPushButton* button = MakeCommandButton(parent, context);
  button->setText(WordText(row));
  return button;
}

QString NoConnect() { return WordText(Words::NoConnect); }

// A card line of the leader: a text that answers a click.
class TClickLabel : public QLabel {
 public:
  TClickLabel(QWidget* parent, std::function<void()> click) : QLabel(parent), FClick(std::move(click)) {
    setCursor(Qt::PointingHandCursor);
    SetTextColour(this, ValueColour);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (FClick) FClick();
  }

 private:
  std::function<void()> FClick;
};

}  // namespace

std::vector<QString> CardCaptions() {
  std::vector<QString> c = {WordText(Words::LabelFirstName), WordText(Words::LabelLastName),
                            WordText(Words::LabelAbout),     WordText(Words::LabelTelephone),
                            WordText(Words::LabelEMail),     WordText(Words::LabelWebSite)};
  for (const char* brand : {"Skype", "OK", "VK", "Telegram", "FaceBook", "Twitter", "Instagram",
                            "YouTube"})
    c.push_back(QString::fromLatin1(brand));
  return c;
}

std::vector<std::string> CardTexts(const TInfo14& i) {
  return {i.Name1, i.Name2, i.About, i.Telephone, i.EMailO, i.WebSite, i.Skype,
          i.OK,    i.VK,    i.Telegram, i.FaceBook, i.Twitter, i.Instagramm, i.YouTube};
}

QImage AccountPicture(const TAnswer<std::string>& jpeg, char sex, QSize size,
                      const TDialogContext& context) {
  QImage picture;
  if (jpeg.Ok)
    picture.loadFromData(reinterpret_cast<const uchar*>(jpeg.Value.data()),
                         static_cast<int>(jpeg.Value.size()), "JPG");
  if (picture.isNull()) picture = context.Picture(sex == 'M' ? "GAcNoM" : "GAcNoF");
  if (!picture.isNull())
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Without pictures: a grey silhouette on a light frame.
  QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(QColor(0xE8, 0xE4, 0xD8));
  QPainter p(&drawn);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA0, 0xA0, 0xA0));
  const int w = size.width();
  const int h = size.height();
  p.drawEllipse(QPoint(w / 2, h * 2 / 5), w / 5, w / 5);
  p.drawRoundedRect(QRect(w / 5, h * 3 / 5, w * 3 / 5, h * 2 / 5), w / 8, w / 8);
  p.setPen(QPen(QColor(0xB0, 0x8A, 0x3C), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(drawn.rect().adjusted(1, 1, -1, -1));
  return drawn;
}

QWidget* TFAcc1::BuildResultsTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const TWordRow rows[] = {Words::AccGamesPlayed, Words::AccBestResult, Words::Rating,
                           Words::AccCycles,      Words::GamesInCycle,  Words::Score,
                           Words::AccPlace};
  int r = 0;
  for (const TWordRow row : rows) {
    grid->addWidget(Caption(page, WordText(row)), r, 0);
    FResultValues.push_back(Value(page));
    grid->addWidget(FResultValues.back(), r++, 1);
  }
  FResultsNote = Value(page);
  grid->addWidget(FResultsNote, r++, 0, 1, 2);
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshRecordClick(); });
  grid->addLayout(CentredRow({refresh}), r, 0, 1, 2);
  grid->setRowStretch(r - 1, 1);
  return page;
}

void TFAcc1::ShowResults() {
  const bool shown = FAccount.LoggedIn() && FAccount.Game.Ok;
  const TQelGame& g = FAccount.Game.Value;
  const QString values[] = {QString::number(g.Kon),
                            QString::number(g.Best),
                            QString::fromStdString(FormatRating2(0, g.Rating)).trimmed(),
                            QString::number(g.Sessions),
                            QString::number(g.KonL),
                            QString::number(g.Score),
                            FAccount.Place.Ok ? QString::number(FAccount.Place.Value) : QString()};
  for (std::size_t i = 0; i < FResultValues.size(); ++i)
    FResultValues[i]->setText(shown ? values[i] : QString());
  FResultsNote->setText(FAccount.LoggedIn() && !FAccount.Game.Ok ? NoConnect() : QString());
}

QString TFAcc1::ResultsText() const {
  QStringList texts;
  for (const QLabel* l : FResultValues) texts << l->text();
  texts << FResultsNote->text();
  return texts.join(QLatin1Char('|'));
}

QWidget* TFAcc1::BuildTopTenTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(2);
  for (int place = 1; place <= 10; ++place) {
    std::vector<QLabel*> row;
    for (int column = 0; column < 6; ++column) {
      QLabel* cell = Value(page);
      if (column == 0) SetTextColour(cell, place <= 3 ? QColor(0xFF, 0, 0) : LabelColour);
      grid->addWidget(cell, place - 1, column);
      row.push_back(cell);
    }
    FTopRows.push_back(row);
  }
  FTopNote = Value(page);
  grid->addWidget(FTopNote, 10, 0, 1, 6);
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshTopTenClick(); });
  grid->addLayout(CentredRow({refresh}), 11, 0, 1, 6);
  return page;
}

void TFAcc1::ShowTopTen() {
  for (int i = 0; i < 10; ++i) {
    const TQelTop10& t = FAccount.TopTen.Value[static_cast<std::size_t>(i)];
    const bool there = FAccount.TopTen.Ok && !t.Nick.empty();
    const TCountry* country = CountryOfCode(t.Country);
    const QString texts[] = {
        QString::number(i + 1) + QLatin1Char('.'),
        there ? (country ? QtText(CountryName(*country, Language())) : QtFromCp1251(t.Country))
              : QString(),
        there ? QString(t.Sex == 'M' ? QChar(0x2642) : QChar(0x2640)) : QString(),
        there ? QtFromCp1251(t.Nick) : QString(),
        there ? QtFromCp1251(t.City).replace(QLatin1Char('_'), QLatin1Char(' ')) : QString(),
        there ? QString::fromStdString(FormatRating2(0, t.Rating)).trimmed() : QString()};
    for (int c = 0; c < 6; ++c) FTopRows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setText(texts[c]);
  }
  FTopNote->setText(FAccount.TopTen.Ok ? QString() : NoConnect());
}

QWidget* TFAcc1::BuildQelsTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(Caption(page, WordText(Words::LabelBalance)), 0, 0);
  FBalance = Value(page);
  grid->addWidget(FBalance, 0, 1);
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshQelsClick(); });
  QPushButton* add = Command(page, FContext, Words::AddQels);
  connect(add, &QPushButton::clicked, this, [this] { AddQelsClick(); });
  grid->addLayout(CentredRow({refresh, add}), 1, 0, 1, 2);
  grid->addWidget(Caption(page, WordText(Words::LabelAmount)), 2, 0);
  FAmount = new QSpinBox(page);
  FAmount->setRange(0, 1000000);
  grid->addWidget(FAmount, 2, 1);
  grid->addWidget(Caption(page, WordText(Words::LabelRecipient)), 3, 0);
  FRecipient = new QLineEdit(WordText(Words::DefaultRecipient), page);
  FRecipient->setMaxLength(AccountFieldLimit(TAccountField::Nick));
  grid->addWidget(FRecipient, 3, 1);
  QPushButton* transfer = Command(page, FContext, Words::TransferQels);
  connect(transfer, &QPushButton::clicked, this, [this] { TransferClick(); });
  grid->addLayout(CentredRow({transfer}), 4, 0, 1, 2);
  grid->setRowStretch(5, 1);
  return page;
}

void TFAcc1::ShowQels() {
  FBalance->setText(FAccount.LoggedIn() ? QString::number(FAccount.User.R04) : QString());
}

QString TFAcc1::BalanceText() const { return FBalance->text(); }

void TFAcc1::RefreshRecordClick() {
  FAccount.RefreshRecord();
  ShowResults();
}

void TFAcc1::RefreshTopTenClick() {
  FAccount.RefreshTopTen();
  ShowTopTen();
}

void TFAcc1::RefreshQelsClick() {
  FAccount.RefreshQels();
  if (FAccount.LoggedIn() && !FAccount.Qels.Ok) Notice(WordText(Words::NoConnectExclaim));
  ShowQels();
}

void TFAcc1::TransferClick() {
  if (!FAccount.LoggedIn()) return;
  const int32_t amount = FAmount->value();
  const std::string recipient = Cp1251FromQt(FRecipient->text());
  switch (FAccount.CheckTransfer(amount)) {
    case TTransferCheck::NotEnough:
      Notice(WordText(Words::NotEnoughQels));
      return ShowQels();
    case TTransferCheck::Empty:
      Notice(WordText(Words::EmptyTransfer));
      return ShowQels();
    case TTransferCheck::Ask:
      break;
  }
  const QString question = WordText(Words::TransferQuestion) + QStringLiteral(" \"") +
                           FRecipient->text() + QStringLiteral("\" ") + QString::number(amount) +
                           QLatin1Char(' ') + WordText(Words::Qels) + QLatin1Char('?');
  if (!FPrompts.Ask || !FPrompts.Ask(this, question)) return;
  const TTransferResult result = FAccount.Transfer(recipient, amount);
  Notice(WordText(result == TTransferResult::Done           ? Words::TransferDone
                  : result == TTransferResult::NoSuchMember ? Words::NoSuchMember
                  : result == TTransferResult::NotEnough    ? Words::NotEnoughQels
                                                            : Words::NoConnectExclaim));
  ShowQels();
}

QWidget* TFAcc1::BuildCardTab() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  FCardPicture = new QLabel(page);
  FCardPicture->setFixedSize(CardPictureSize);
  row->addWidget(FCardPicture, 0, Qt::AlignTop);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  const std::vector<QString> captions = CardCaptions();
  for (int i = 0; i < 14; ++i) {
    grid->addWidget(Caption(page, captions[static_cast<std::size_t>(i)] + QLatin1Char(':')), i, 0);
    FCardLines.push_back(Value(page));
    grid->addWidget(FCardLines.back(), i, 1);
  }
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshCardClick(); });
  grid->addLayout(CentredRow({refresh}), 14, 0, 1, 2);
  row->addLayout(grid, 1);
  return page;
}

void TFAcc1::ShowCard() {
  const bool in = FAccount.LoggedIn();
  FCardPicture->setPixmap(QPixmap::fromImage(AccountPicture(
      in ? FAccount.Picture : TAnswer<std::string>{}, FAccount.User.Sex, CardPictureSize, FContext)));
  const std::vector<std::string> texts = CardTexts(FAccount.Card.Value);
  for (std::size_t i = 0; i < FCardLines.size(); ++i)
    FCardLines[i]->setText(in && FAccount.Card.Ok ? QtFromCp1251(texts[i]) : QString());
  if (in && !FAccount.Card.Ok) FCardLines[0]->setText(NoConnect());
}

void TFAcc1::RefreshCardClick() {
  if (!FAccount.LoggedIn()) return;
  TFAcc2 form(FAccount, FContext, FPrompts, this);
  form.exec();
  FAccount.ReadLeader();
  ShowCard();
  ShowLeader();
}

QWidget* TFAcc1::BuildLeaderTab() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  FLeaderPicture = new QLabel(page);
  FLeaderPicture->setFixedSize(CardPictureSize);
  left->addWidget(FLeaderPicture);
  FLeaderName = Value(page);
  left->addWidget(FLeaderName);
  left->addStretch(1);
  row->addLayout(left);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  const std::vector<QString> captions = CardCaptions();
  for (int i = 0; i < 14; ++i) {
    grid->addWidget(Caption(page, captions[static_cast<std::size_t>(i)] + QLatin1Char(':')), i, 0);
    auto* line = new TClickLabel(page, [this, i] { LeaderLineClick(i); });
    FLeaderLines.push_back(line);
    grid->addWidget(line, i, 1);
  }
  row->addLayout(grid, 1);
  return page;
}

void TFAcc1::ShowLeader() {
  const TQelTop10& leader = FAccount.TopTen.Value[0];
  FLeaderPicture->setPixmap(QPixmap::fromImage(
      AccountPicture(FAccount.LeaderPicture, leader.Sex, CardPictureSize, FContext)));
  FLeaderName->setText(FAccount.TopTen.Ok ? QtFromCp1251(leader.Nick) : NoConnect());
  const std::vector<std::string> texts = CardTexts(FAccount.LeaderCard.Value);
  for (std::size_t i = 0; i < FLeaderLines.size(); ++i)
    FLeaderLines[i]->setText(FAccount.LeaderCard.Ok ? QtFromCp1251(texts[i]) : QString());
}

void TFAcc1::LeaderLineClick(int line) {
  if (line < 0 || line >= 14 || !FAccount.LeaderCard.Ok) return;
  const QString text = QtFromCp1251(CardTexts(FAccount.LeaderCard.Value)[static_cast<std::size_t>(line)]);
  if (text.trimmed().isEmpty() || text == QLatin1String("#")) return;
  // About, telephone, e-mail, Skype and Telegram are copied; the others are addresses.
  const bool copied = line == 2 || line == 3 || line == 4 || line == 6 || line == 9;
  if (copied) {
    if (FPrompts.CopyText) FPrompts.CopyText(text);
    Notice(WordText(Words::CopiedToClipboard));
    return;
  }
  if (line < 5) return;  // the names are neither
  // Only web addresses are opened: the card's text comes from another player.
  const QUrl url = QUrl::fromUserInput(text);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return;
  if (FPrompts.OpenUrl) FPrompts.OpenUrl(url.toString());
}

}  // namespace dorvessa
