// TFAcc1's tabs 5 and 6: my card and the leader's card, and the cards' shared pieces.
#include <functional>

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "FAcc1.h"
#include "FAcc2.h"
#include "UAccountParts.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Both card pictures and their placeholders use this size, 100 by 125.
constexpr QSize CardPictureSize{100, 125};

using account::Caption;
using account::Command;
using account::NoConnect;
using account::Value;

// A card line of the leader: a text that answers a click.
class TClickLabel : public QLabel {
 public:
  // The label shows a pointing hand and the value colour, marking it as a line that can be
  // clicked.
  TClickLabel(QWidget* parent, std::function<void()> click) : QLabel(parent), FClick(std::move(click)) {
    setCursor(Qt::PointingHandCursor);
    SetTextColour(this, ValueColour);
  }

 protected:
  // The base handler runs first. After it, each mouse release the label receives runs the
  // callback, whichever button was released.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (FClick) FClick();
  }

 private:
  std::function<void()> FClick;
};

}  // namespace

// Six captions from the word tables, then eight brand names, fourteen in all. Their order must
// match CardTexts, because both card tabs pair them by index.
std::vector<QString> CardCaptions() {
  std::vector<QString> c = {WordText(Words::LabelFirstName), WordText(Words::LabelLastName),
                            WordText(Words::LabelAbout),     WordText(Words::LabelTelephone),
                            WordText(Words::LabelEMail),     WordText(Words::LabelWebSite)};
  for (const char* brand : {"Skype", "OK", "VK", "Telegram", "FaceBook", "Twitter", "Instagram",
                            "YouTube"})
    c.push_back(QString::fromLatin1(brand));
  return c;
}

// The fourteen fields, in the order of CardCaptions. LeaderLineClick picks its actions by these
// indexes.
std::vector<std::string> CardTexts(const TInfo14& i) {
  return {i.Name1, i.Name2, i.About, i.Telephone, i.EMailO, i.WebSite, i.Skype,
          i.OK,    i.VK,    i.Telegram, i.FaceBook, i.Twitter, i.Instagramm, i.YouTube};
}

QImage AccountPicture(const TAnswer<std::string>& jpeg, char sex, QSize size,
                      const TDialogContext& context) {
  QImage picture;
  // The JPEG is decoded only from a successful answer; bytes that fail to decode leave the image
  // null.
  if (jpeg.Ok)
    picture.loadFromData(reinterpret_cast<const uchar*>(jpeg.Value.data()),
                         static_cast<int>(jpeg.Value.size()), "JPG");
  // Falls back to the resource placeholder for the sex.
  if (picture.isNull()) picture = context.Picture(sex == 'M' ? "GAcNoM" : "GAcNoF");
  // The picture is scaled to fit inside the size while keeping its proportions, for example 200 by
  // 200 becomes 100 by 100 in a 100 by 125 frame.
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
  // For 100 by 125 the head is a circle at (50, 50) with radius 20. The body is a rectangle from
  // (20, 75), 60 wide and 50 high, with corner radius 12.
  p.drawEllipse(QPoint(w / 2, h * 2 / 5), w / 5, w / 5);
  p.drawRoundedRect(QRect(w / 5, h * 3 / 5, w * 3 / 5, h * 2 / 5), w / 8, w / 8);
  p.setPen(QPen(QColor(0xB0, 0x8A, 0x3C), 2));
  p.setBrush(Qt::NoBrush);
  // The frame is drawn one pixel inside the image so that the two-pixel pen is not clipped at the
  // edges.
  p.drawRect(drawn.rect().adjusted(1, 1, -1, -1));
  return drawn;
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
  // Rows 0 to 13 hold the card lines, and row 14 holds the refresh button.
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
  // A logged-out player gets an empty answer, which produces the placeholder for the account's
  // sex.
  FCardPicture->setPixmap(QPixmap::fromImage(AccountPicture(
      in ? FAccount.Picture : TAnswer<std::string>{}, FAccount.User.Sex, CardPictureSize, FContext)));
  const std::vector<std::string> texts = CardTexts(FAccount.Card.Value);
  for (std::size_t i = 0; i < FCardLines.size(); ++i)
    FCardLines[i]->setText(in && FAccount.Card.Ok ? QtFromCp1251(texts[i]) : QString());
  if (in && !FAccount.Card.Ok) FCardLines[0]->setText(NoConnect());
}

void TFAcc1::RefreshCardClick() {
  if (!FAccount.LoggedIn()) return;
  // The card is edited in the modal TFAcc2. Afterwards the leader is read again and both cards are
  // shown again, because the edit can change the leader's card too.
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
    // i is captured by value, so each line reports its own index.
    auto* line = new TClickLabel(page, [this, i] { LeaderLineClick(i); });
    FLeaderLines.push_back(line);
    grid->addWidget(line, i, 1);
  }
  row->addLayout(grid, 1);
  return page;
}

void TFAcc1::ShowLeader() {
  // The leader is row 1 of the top ten; its picture and sex are used even when the top ten was not
  // read.
  const TQelTop10& leader = FAccount.TopTen.Value[0];
  FLeaderPicture->setPixmap(QPixmap::fromImage(
      AccountPicture(FAccount.LeaderPicture, leader.Sex, CardPictureSize, FContext)));
  FLeaderName->setText(FAccount.TopTen.Ok ? QtFromCp1251(leader.Nick) : NoConnect());
  const std::vector<std::string> texts = CardTexts(FAccount.LeaderCard.Value);
  for (std::size_t i = 0; i < FLeaderLines.size(); ++i)
    FLeaderLines[i]->setText(FAccount.LeaderCard.Ok ? QtFromCp1251(texts[i]) : QString());
}

void TFAcc1::LeaderLineClick(int line) {
  // Clicks outside 0 to 13, or on a card that was not read, do nothing.
  if (line < 0 || line >= 14 || !FAccount.LeaderCard.Ok) return;
  const QString text = QtFromCp1251(CardTexts(FAccount.LeaderCard.Value)[static_cast<std::size_t>(line)]);
  // Blank lines and lines holding only "#" do nothing.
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
