// TForm1 in a network game: the network table it owns, the set-up's outcome, the table's
// events (seats, names, the deal, the start, moves, chat, the abort), the chat panel with its
// line and send button, and the hidden hand display on that button.
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "FMain.h"
#include "TNetTable.h"
#include "UCp1251.h"
#include "UDialogMessages.h"
#include "UHintBalloon.h"
#include "UNetAddresses.h"
#include "UStatusDecor.h"
#include "UWindowNet.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// The number typed on the focused send button that shows or hides every hand.
constexpr qlonglong HiddenHandsCode = 71948;

}  // namespace

// Focus and keys of the send button (the hidden hand display).
class TForm1::TSendButtonKeys : public QObject {
 public:
  explicit TSendButtonKeys(TForm1& form) : QObject(&form), F(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == F.BitBtn1) {
      if (event->type() == QEvent::FocusIn) F.BitBtn1Enter();
      if (event->type() == QEvent::FocusOut) F.BitBtn1Exit();
      if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty()) F.BitBtn1KeyPress(typed);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1& F;
};

void TForm1::CreateNetControls() {
  FNet = std::make_unique<TNetTable>(FState);
  FNetSetup = std::make_unique<TWindowNetSetup>(*FNet, std::string(BuiltInAddressEchoAddress));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(NetChatLimit);
  BitBtn1 = new QPushButton(QStringLiteral("\u00BB"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setFocusPolicy(Qt::StrongFocus);
  BitBtn1->installEventFilter(new TSendButtonKeys(*this));
  Edit1->hide();
  BitBtn1->hide();
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  TNetTable* net = FNet.get();
  connect(net, &TNetTable::PlayerJoined, this, [this](int) { NetSetupChanged(); });
  connect(net, &TNetTable::Seated, this, [this](int) { NetSetupChanged(); });
  connect(net, &TNetTable::ConnectFailed, this, [this] { NetSetupChanged(); });
  connect(net, &TNetTable::NamesChanged, this, [this] {
    if (FState.GameRunning && !FMenuShown) RefreshTable();
  });
  connect(net, &TNetTable::DealStarted, this, [this] { NetDealStarted(); });
  connect(net, &TNetTable::PlayBegun, this, [this] { RefreshTable(); });
  connect(net, &TNetTable::MoveApplied, this, [this](int) { ShowTurnPointer(FState.Turn); });
  connect(net, &TNetTable::ChatReceived, this,
          [this](int netSeat, const QByteArray& text) { NetChatReceived(netSeat, text); });
  connect(net, &TNetTable::ChatDisabled, this, [this] { EnableChat(false); });
  connect(net, &TNetTable::GameAborted, this, [this] { NetGameAborted(); });
}

void TForm1::NetSetupChanged() {
  if (FNetSetup->Changed) FNetSetup->Changed();
}

bool TForm1::NetworkGame() const {
  return FState.NetGame && FState.MySeat >= 1;
}

TNetSetup* TForm1::NetSetup() const {
  return FNetSetup.get();
}

void TForm1::NetSetupDone(const TNetWelcome& net) {
  if (!net.ServerPort.empty()) FSettings.ServerPort = net.ServerPort;
  if (!net.ServerAddress.empty()) FSettings.ServerAddress = net.ServerAddress;
  // The host's "Ok": the table is complete, free seats are the computer's.
  if (net.MySeat == 1) FNet->StartGame();
}

// A client starts its game while it waits for the host's first deal: the table stays empty
// until the deal arrives, instead of showing the cards of an earlier game.
void TForm1::PrepareNetGame() {
  FMemo->Clear();
  FTexts.OpenHands = false;
  FHiddenKeys.clear();
  // A client's chat opens with the first deal.
  FChatWaitsForDeal = FState.MySeat >= 2 && !FState.GameRunning;
  if (!FChatWaitsForDeal) return;
  for (int p = 1; p <= 52; ++p) {
    FState.Deck[p] = EmptyCard;
    FState.DeckRank[p] = EmptyPlace;
    FState.DeckValue[p] = EmptyPlace;
  }
}

void TForm1::NetDealStarted() {
  FChatWaitsForDeal = false;
  EnableChat(FNet->ChatEnabled());
  RefreshTable();
}

// The written abort: the sound, the box, and back to the menu with nothing recorded.
void TForm1::NetGameAborted() {
  TBusy busy(FBusyDepth);
  PlaySound("WWrongs");
  FDialogs->ShowError(this, WordText(Words::OneOfPlayer) + QLatin1Char(' ') +
                                WordText(Words::HasInterruptedGame) + QLatin1Char('\n') +
                                WordText(Words::PressOkForMenu));
  if (FMenuShown || FTitleShown) return;
  SaveGifRecording();
  CloseHintBalloons();
  ShowTableControls(false);
  BackToMenu();
}

void TForm1::CloseNetTable() {
  FNet->Close();
  EnableChat(false);
}

std::vector<std::string> TForm1::NetSeatNames() const {
  std::vector<std::string> names;
  if (!NetworkGame()) return names;
  // The players from the last to join to the host.
  for (int seat = FState.RemoteCount + 2; seat >= 1; --seat) names.push_back(FNet->NetName(seat));
  return names;
}

QString TForm1::NetPlayerName(int seat) const {
  return QString::fromStdString(Utf8FromCp1251(FNet->PlayerName(seat))).trimmed();
}

void TForm1::ShowNetControls(bool shown) {
  const bool net = shown && (NetworkGame() || FState.TourneyRunning);
  Edit1->setVisible(net);
  BitBtn1->setVisible(net);
  if (!net) return;
  const TScale& s = FScale;
  const int top = PlaceY(s, 467, 24);
  const int h = Scaled(s, 24);
  Edit1->setGeometry(PlaceX(s, 10, 100), top, Scaled(s, 100), h);
  BitBtn1->setGeometry(PlaceX(s, 114, 26), top, Scaled(s, 26), h);
  QFont font(QString::fromStdString(FSettings.FontName[1]));
  font.setPixelSize(std::max(8, Scaled(s, 13)));
  Edit1->setFont(font);
  BitBtn1->setFont(font);
  Edit1->raise();
  BitBtn1->raise();
  EnableChat(FState.TourneyRunning ? FTour->ChatEnabled() : FNet->ChatEnabled());
}

void TForm1::EnableChat(bool on) {
  on = on && !FChatWaitsForDeal;
  Edit1->setEnabled(on);
  BitBtn1->setEnabled(on);
}

void TForm1::ResizeMemoPanel() {
  QFont font(QString::fromStdString(FSettings.FontName[1]));
  font.setPixelSize(std::max(1, Scaled(FScale, 14)));
  auto memo = std::make_unique<TMemoPanel>(font, FScale);
  if (FMemo) {
    for (const TMemoLines::TLine& line : FMemo->Lines().Lines())
      memo->AddMemoLine(line.Kind, "s" + line.Text);
  }
  FMemo = std::move(memo);
}

void TForm1::DrawMemoPanel(QImage& window) const {
  if ((!NetworkGame() && !FState.TourneyRunning) || !FMemo) return;
  const TRect& r = FLayout.Memo;
  const QRect place(r.Left, r.Top, r.Width, r.Height);
  // The panel is drawn at layout size; on a dense screen its piece of the table is taken
  // from the device pixels under it.
  const qreal ratio = window.devicePixelRatio();
  QImage under = window.copy(DevicePixels(place, ratio).toRect());
  if (ratio != 1.0) {
    under = under.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    under.setDevicePixelRatio(1.0);
  }
  QPainter p(&window);
  p.drawImage(place.topLeft(), FMemo->Picture(under, OwnPictures()));
}

const TMemoLines& TForm1::ChatLines() const {
  return FMemo->Lines();
}

void TForm1::NetChatReceived(int netSeat, const QByteArray& text) {
  // The own line is shown as it is sent; the others' lines come with a sound.
  if (netSeat != FState.MySeat) PlaySound("WToMenK");
  FMemo->AddMemoLine(netSeat, "s" + Utf8FromCp1251(text.toStdString()));
  if (FState.GameRunning && !FMenuShown) RefreshTable();
}

void TForm1::Edit1KeyPress() {
  const std::string text = Cp1251FromQt(Edit1->text());
  if (text.empty() || !Edit1->isEnabled()) return;
  if (FState.TourneyRunning) {
    FTour->SendChat(text);
    Edit1->clear();
    return;
  }
  FNet->SendChat(text);
  FNet->FlushSockets();
  Edit1->clear();
}

void TForm1::BitBtn1Click() {
  Edit1KeyPress();
}

void TForm1::BitBtn1Enter() {
  FHiddenKeys.clear();
}

void TForm1::BitBtn1Exit() {
  FHiddenKeys.clear();
}

void TForm1::BitBtn1KeyPress(const QString& typed) {
  FHiddenKeys += typed;
  bool number = false;
  if (FHiddenKeys.toLongLong(&number) != HiddenHandsCode || !number) return;
  FHiddenKeys.clear();
  FTexts.OpenHands = !FTexts.OpenHands;
  RefreshTable();
}

}  // namespace dorvessa
