#pragma once
// TWindowNewsChat: the window's news and chat. A 10 s timer polls the news page (every third
// tick while the menu shows) and the chat (every 90th tick), and both once on the first menu
// after start-up; each poll runs on a worker thread with a client of its own, so the window
// never waits for the service: the result comes back to the window's thread as an event, or
// not at all when the window has gone. New news or messages raise the animated sirens on the
// menu screen ("Qel News!", "Qel Chat!"); a click opens the news page or the chat window.
// With the service away every poll counts as nothing new and the game goes on.
//
// The chat window and the passport dialog use the window's own client, which keeps the window
// painted (without input) while a request is out, for at most a request's time-out.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include <QLabel>
#include <QObject>
#include <QTimer>

#include "UDialogKit.h"
#include "UNewsChatRequests.h"
#include "USettings.h"

class QDialog;

namespace dorvessa {

// What the news and chat need of the window.
struct TNewsChatHost {
  QWidget* Window = nullptr;
  TServiceClient* Client = nullptr;  // the window's client (used on the window's thread)
  TSettings* Settings = nullptr;     // the passport lives there
  std::function<bool()> MenuShown;
  std::function<bool()> GameRunning;
  std::function<bool()> ChatAvailable;
  std::function<TDialogContext()> Context;
  std::function<void(std::string_view)> PlaySound;
  std::function<void(const QString&)> ShowNotice;
  std::function<void()> SaveSettings;
  // Opens an address in the browser (default: the desktop's browser).
  std::function<void(const QString&)> OpenUrl;
  // Shows a dialog modally (default: exec); tests answer it themselves.
  std::function<void(QDialog&)> ExecDialog;
};

TPassport PassportOf(const TSettings& settings);
void StorePassport(TSettings& settings, const TPassport& passport);

// A siren on the menu screen: its picture, blinking while shown, and a click.
class TSiren : public QLabel {
 public:
  TSiren(QImage picture, QWidget* parent);
  void SetPicture(const QImage& picture);
  std::function<void()> Clicked;
  void Show(bool shown);
  int Phase() const { return FPhase; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Blink();
  QPixmap FBright, FDim;
  QTimer FBlink;
  int FPhase = 0;
};

class TWindowNewsChat : public QObject {
 public:
  explicit TWindowNewsChat(TNewsChatHost host);
  ~TWindowNewsChat() override;

  // Starts the 10 s timer; the two files live in `familyDir`.
  void Start(std::filesystem::path familyDir);
  // The menu screen was laid out: place the sirens centred on these points (beside the title
  // picture), the large indicators "GNews072" and "GChat072" in the large windows, and poll
  // both on the first menu after start-up.
  void MenuLaidOut(QPoint newsCentre, QPoint chatCentre, bool large);
  // The menu screen goes away: the sirens hide.
  void MenuLeft();
  // One tick of the 10 s timer.
  void TimerTick();
  void OpenNews();
  void OpenChat();
  void OpenPassport();

  const TNewsChatSchedule& Schedule() const { return FSchedule; }
  int32_t NewsNumber() const { return FNewsNumber; }
  int32_t NewestChat() const { return FNewestChat; }
  // Polls out on worker threads now.
  int PollsOut() const { return FPollsOut; }
  TSiren* NewsSiren() const { return FNewsSiren; }
  TSiren* ChatSiren() const { return FChatSiren; }
  std::filesystem::path NewsFile() const { return FFamilyDir / std::string(NewsFileName); }
  std::filesystem::path ChatFile() const { return FFamilyDir / std::string(ChatFileName); }
  void PollNews();
  void PollChat();
  // The screen renderer: news and messages waiting, as after polls that found them.
  void ShowPending(bool news, bool chat) {
    FSchedule.NewsPending = news;
    FSchedule.ChatPending = chat;
    ShowSirens();
  }
  // Tests: how the chat window and the passport dialog are shown (default: modally).
  void SetDialogRunner(std::function<void(QDialog&)> run) { FHost.ExecDialog = std::move(run); }
  // Tests: where the news page is opened (default: the desktop's browser).
  void SetUrlOpener(std::function<void(const QString&)> open) { FHost.OpenUrl = std::move(open); }

 private:
  class TLink;
  // Runs `work` with a fresh client on a worker thread; `done` gets its result on this
  // object's thread, unless this object is gone by then.
  template <typename R>
  void RunAsync(std::function<R(TServiceClient&)> work, std::function<void(R)> done);
  void NewsChecked(const TNewsCheck& check);
  void ChatChecked(const TChatCheck& check);
  void ShowSirens();

  TNewsChatHost FHost;
  std::filesystem::path FFamilyDir;
  TNewsChatSchedule FSchedule;
  QTimer FTimer;
  QImage FNewsPictures[2], FChatPictures[2];  // small, large
  TSiren* FNewsSiren = nullptr;
  TSiren* FChatSiren = nullptr;
  int32_t FNewsNumber = 0;
  int32_t FNewestChat = 0;
  int32_t FSeenChat = 1;
  bool FNewsOut = false;
  bool FChatOut = false;
  int FPollsOut = 0;
  bool FChatOpen = false;
  // Told false when this object goes: a worker then delivers nothing.
  struct TAlive {
    std::mutex Mutex;
    bool Alive = true;
  };
  std::shared_ptr<TAlive> FAlive = std::make_shared<TAlive>();
};

}  // namespace dorvessa
