/*
 * Drives the menu's news and chat sirens and the chat and passport dialogs. TWindowNewsChat owns
 * the poll timer and a TNewsChatSchedule that says which poll is due. RunAsync sends each poll to
 * the global thread pool with a fresh client over TDirectTransport and queues the result back to
 * this object. A shared alive flag drops results that arrive after destruction. NewsChecked and
 * ChatChecked set the pending flags that ShowSirens turns into blinking TSiren labels, and
 * OpenNews and OpenChat write the seen state to the family directory's files and clear them.
 */
#include "UWindowNewsChat.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <QUrl>

#include "FChat.h"
#include "FServerInfo.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

constexpr int PollMs = 10000;
// One phase lasts 400 ms, so a full bright-and-dim cycle lasts 800 ms.
constexpr int BlinkMs = 400;

// The exchange on the calling thread: the worker thread is already off the window's.
class TDirectTransport : public TServiceTransport {
 public:
  // Blocks the pool thread for the whole request, which is harmless because no window work runs
  // there.
  THttpAnswer Exchange(const THttpRequest& request) override { return PerformHttp(request); }
};

// The named picture wins. The drawn 40x48 lamp is used only when the context has none.
QImage SirenPicture(const TDialogContext& context, const char* name, const QColor& colour) {
  QImage picture = context.Picture(name);
  if (!picture.isNull()) return picture;
  // Without the pictures a drawn lamp of the siren's colour.
  picture = QImage(40, 48, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.drawRoundedRect(QRectF(6, 8, 28, 30), 12, 12);
  p.setBrush(QColor(0x50, 0x50, 0x50));
  p.drawRect(QRectF(3, 38, 34, 8));
  return picture;
}

}  // namespace

TPassport PassportOf(const TSettings& s) {
  TPassport p;
  p.Nick = s.PassportNick;
  p.City = s.PassportCity;
  p.Country = s.PassportCountry;
  // Anything not starting with 'W', the empty string included, becomes 'M'.
  p.Sex = !s.PassportSex.empty() && s.PassportSex[0] == 'W' ? 'W' : 'M';
  return p;
}

void StorePassport(TSettings& s, const TPassport& p) {
  // substr keeps shorter strings whole and cuts longer ones at the limit. An unknown country
  // leaves the stored one unchanged.
  s.PassportNick = p.Nick.substr(0, PassportNickLimit);
  s.PassportCity = p.City.substr(0, PassportCityLimit);
  if (IsPassportCountry(p.Country)) s.PassportCountry = p.Country;
  s.PassportSex = std::string(1, p.Sex == 'W' ? 'W' : 'M');
}

TSiren::TSiren(QImage picture, QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  FBlink.setInterval(BlinkMs);
  QObject::connect(&FBlink, &QTimer::timeout, this, [this] { Blink(); });
  SetPicture(picture);
  hide();
}

void TSiren::SetPicture(const QImage& picture) {
  FBright = QPixmap::fromImage(picture);
  QImage dim = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&dim);
    // SourceAtop darkens only pixels the picture already covers, so the transparent surround stays
    // transparent; the black is at alpha 90 of 255.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(dim.rect(), QColor(0, 0, 0, 90));
  }
  FDim = QPixmap::fromImage(dim);
  // Keeps the current blink phase, so swapping to the large picture does not restart the blink.
  setPixmap(FPhase ? FDim : FBright);
  // The label takes the picture's size, which MenuLaidOut relies on when it centres the siren
  // right after this call.
  setFixedSize(picture.size());
}

void TSiren::Show(bool shown) {
  setVisible(shown);
  // The isActive check keeps a repeated Show(true) from restarting the timer and stretching the
  // current phase.
  if (shown && !FBlink.isActive()) FBlink.start();
  if (!shown) FBlink.stop();
}

void TSiren::Blink() {
  // FPhase alternates 0, 1, 0, and phase 1 shows the dimmed picture.
  FPhase = (FPhase + 1) % 2;
  setPixmap(FPhase ? FDim : FBright);
}

void TSiren::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label (the press dragged away) does nothing, and nothing happens while
  // Clicked is unset.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Clicked)
    Clicked();
}

// The chat window's side: the window's client, the passport dialog, the notices.
class TWindowNewsChat::TLink : public TChatLink {
 public:
  explicit TLink(TWindowNewsChat& owner) : FOwner(owner) {}
  // Unlike the polls, the chat window uses the window's own client on the window's thread.
  TChatRead Read() override { return ReadChat(*FOwner.FHost.Client); }
  TChatSend Send(const TPassport& passport, std::string_view text,
                 std::string_view stamp) override {
    return SendChat(*FOwner.FHost.Client, passport, text, stamp);
  }
  void EditPassport(QWidget* parent, TPassport& passport) override {
    TFormServerInfo form(passport, FOwner.FHost.Context(), parent);
    FOwner.FHost.ExecDialog(form);
    // Whatever the form left in passport is stored, then saved if the host gives a saver.
    StorePassport(*FOwner.FHost.Settings, passport);
    if (FOwner.FHost.SaveSettings) FOwner.FHost.SaveSettings();
  }
  void ShowNotice(QWidget*, const QString& text) override { FOwner.FHost.ShowNotice(text); }

 private:
  TWindowNewsChat& FOwner;
};

TWindowNewsChat::TWindowNewsChat(TNewsChatHost host) : FHost(std::move(host)) {
  // Defaults fill only the hooks the host left empty, so a test's own runner or opener stays.
  if (!FHost.ExecDialog) FHost.ExecDialog = [](QDialog& dialog) { dialog.exec(); };
  if (!FHost.OpenUrl) FHost.OpenUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
  const TDialogContext context = FHost.Context();
  const QColor blue(0x28, 0x70, 0xF0), red(0xF0, 0x20, 0x20);
  FNewsPictures[0] = SirenPicture(context, "GSirenaB", blue);
  FChatPictures[0] = SirenPicture(context, "GSirenaR", red);
  FNewsPictures[1] = context.Picture("GNews072");
  FChatPictures[1] = context.Picture("GChat072");
  for (QImage* large : {&FNewsPictures[1], &FChatPictures[1]})
    if (large->isNull()) *large = large == &FNewsPictures[1] ? FNewsPictures[0] : FChatPictures[0];
  // Parented to the window, which deletes them; each starts hidden from its constructor.
  FNewsSiren = new TSiren(FNewsPictures[0], FHost.Window);
  FChatSiren = new TSiren(FChatPictures[0], FHost.Window);
  FNewsSiren->Clicked = [this] { OpenNews(); };
  FChatSiren->Clicked = [this] { OpenChat(); };
  FTimer.setInterval(PollMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
}

TWindowNewsChat::~TWindowNewsChat() {
  // Clearing the flag under the mutex makes the destructor wait for any worker that is posting its
  // result right now. Every worker that locks afterwards sees false and delivers nothing.
  const std::lock_guard lock(FAlive->Mutex);
  FAlive->Alive = false;
}

void TWindowNewsChat::Start(std::filesystem::path familyDir) {
  FFamilyDir = std::move(familyDir);
  FTimer.start();
}

template <typename R>
void TWindowNewsChat::RunAsync(std::function<R(TServiceClient&)> work,
                               std::function<void(R)> done) {
  // Counted here and uncounted only on delivery, so polls whose result is dropped stay counted for
  // the rest of a gone object's life.
  ++FPollsOut;
  QThreadPool::globalInstance()->start(
      [addresses = FHost.Client->Addresses(), alive = FAlive, work = std::move(work),
       done = std::move(done), self = this] {
        TDirectTransport transport;
        TServiceClient client(addresses, transport);
        R result = work(client);
        const std::lock_guard lock(alive->Mutex);
        if (!alive->Alive) return;
        // Posted while `self` is known alive: its destructor waits for the lock, and a
        // QObject drops the events posted to it when it goes.
        QMetaObject::invokeMethod(
            self,
            [self, done, result] {
              // Runs on this object's thread, so the counters and the done handler need no lock.
              --self->FPollsOut;
              done(result);
            },
            Qt::QueuedConnection);
      });
}

void TWindowNewsChat::PollNews() {
  // One news poll at a time. Only NewsChecked clears the flag, so a result that never arrives
  // stops later news polls.
  if (FNewsOut) return;
  FNewsOut = true;
  // The path is built on the window's thread and copied into the worker's closure.
  const auto file = NewsFile();
  RunAsync<TNewsCheck>([file](TServiceClient& c) { return CheckNews(c, file); },
                       [this](TNewsCheck check) { NewsChecked(check); });
}

void TWindowNewsChat::PollChat() {
  if (FChatOut) return;
  FChatOut = true;
  const auto file = ChatFile();
  RunAsync<TChatCheck>([file](TServiceClient& c) { return CheckChat(c, file); },
                       [this](TChatCheck check) { ChatChecked(check); });
}

void TWindowNewsChat::NewsChecked(const TNewsCheck& check) {
  FNewsOut = false;
  // The page number is recorded even when nothing is new, since OpenNews writes it as read.
  FNewsNumber = check.PageNumber;
  // Pending is only ever set here; opening the news clears it.
  if (check.New) FSchedule.NewsPending = true;
  ShowSirens();
}

void TWindowNewsChat::ChatChecked(const TChatCheck& check) {
  FChatOut = false;
  FSeenChat = check.File.Seen;
  // A newest mark of zero or less keeps the last known one.
  if (check.Newest > 0) FNewestChat = check.Newest;
  if (!check.New) return;
  FSchedule.ChatPending = true;
  if (FHost.PlaySound) FHost.PlaySound("WToMenK");
  ShowSirens();
  // Auto-open happens only during a running game, when the chat file asks for it, and when no chat
  // window is already open.
  if (FHost.GameRunning() && check.File.AutoOpen && !FChatOpen) OpenChat();
}

void TWindowNewsChat::ShowSirens() {
  // The sirens show only over the menu, and the pending flags survive the menu going away.
  const bool menu = FHost.MenuShown();
  FNewsSiren->Show(menu && FSchedule.NewsPending);
  FChatSiren->Show(menu && FSchedule.ChatPending);
}

void TWindowNewsChat::MenuLaidOut(QPoint newsCentre, QPoint chatCentre, bool large) {
  FNewsSiren->SetPicture(FNewsPictures[large ? 1 : 0]);
  FChatSiren->SetPicture(FChatPictures[large ? 1 : 0]);
  // Top-left is the centre point minus the label's own centre. For a 40x48 picture,
  // rect().center() is (19,23), so a centre of (100,50) puts the label at (81,27).
  FNewsSiren->move(newsCentre - FNewsSiren->rect().center());
  FChatSiren->move(chatCentre - FChatSiren->rect().center());
  FNewsSiren->setToolTip(WordText(Words::QelNews));
  FChatSiren->setToolTip(WordText(Words::QelChat));
  // Raised so the sirens stay above the menu widgets laid out before this call.
  FNewsSiren->raise();
  FChatSiren->raise();
  ShowSirens();
  // The schedule says whether this menu entry is the first after start-up and which polls that
  // makes due.
  const auto due = FSchedule.MenuEntered();
  if (due.News) PollNews();
  if (due.Chat) PollChat();
}

void TWindowNewsChat::MenuLeft() {
  FNewsSiren->Show(false);
  FChatSiren->Show(false);
}

void TWindowNewsChat::TimerTick() {
  // The schedule counts ticks and uses whether the menu shows to choose between the news and chat
  // periods.
  const auto due = FSchedule.Tick(FHost.MenuShown());
  if (due.News) PollNews();
  if (due.Chat) PollChat();
}

void TWindowNewsChat::OpenNews() {
  // The page number goes to the file before the browser opens, so the next check counts this page
  // as seen.
  WriteNewsFile(NewsFile(), FNewsNumber);
  if (FHost.PlaySound) FHost.PlaySound("WOpenFo");
  FHost.OpenUrl(QString::fromStdString(FHost.Client->Addresses().News));
  FNewsSiren->Show(false);
  FSchedule.NewsPending = false;
}

void TWindowNewsChat::OpenChat() {
  // Guards re-entry, since the modal chat's event loop can deliver a siren click or an auto-open
  // from ChatChecked.
  if (FChatOpen) return;
  if (FHost.PlaySound) FHost.PlaySound("WOpenFo");
  if (!FHost.ChatAvailable()) {
    FHost.ShowNotice(WordText(Words::ChatUnavailable));
    return;
  }
  TChatFile file = ReadChatFile(ChatFile());
  // The form also gets the seen mark from before this opening, since the file's mark is raised
  // next.
  const int32_t seenBefore = file.Seen;
  // Raised to the newest message known and written before the dialog opens.
  file.Seen = std::max(file.Seen, FNewestChat);
  WriteChatFile(ChatFile(), file);
  FChatSiren->Show(false);
  TPassport passport = PassportOf(*FHost.Settings);
  TLink link(*this);
  // The flag stays set for exactly the dialog's life. The form lives in the inner block, so its
  // Newest() is read before it goes.
  FChatOpen = true;
  {
    TFormChat form(link, passport, file, ChatFile(), seenBefore, FHost.Context(), FHost.Window);
    FHost.ExecDialog(form);
    FNewestChat = std::max(FNewestChat, form.Newest());
  }
  FChatOpen = false;
  FSeenChat = file.Seen;
  StorePassport(*FHost.Settings, passport);
  FSchedule.ChatPending = false;
}

void TWindowNewsChat::OpenPassport() {
  // Same flow as TLink::EditPassport, but parented to the main window and started from the menu.
  TPassport passport = PassportOf(*FHost.Settings);
  {
    TFormServerInfo form(passport, FHost.Context(), FHost.Window);
    FHost.ExecDialog(form);
  }
  StorePassport(*FHost.Settings, passport);
  if (FHost.SaveSettings) FHost.SaveSettings();
}

}  // namespace dorvessa
