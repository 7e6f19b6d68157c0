#pragma once
// TFormChat: the chat window ("Qel Games Chat"). The last ten messages of the players' chat,
// each in two lines: its number (red), the country, the sex picture and, in maroon, city,
// stamp, program version and name; then the text in navy. Messages above the newest one seen
// carry the "new" mark. Everything a message holds is shown as plain text, never interpreted.
// Below: the input line (80 characters, enabled only while the passport's name and city are
// valid, and not again until the next 15 s tick after a message was sent), the send button,
// "Last message at the bottom", "Open this window when a new message", the personal data
// (the passport dialog) and "Close". A read that fails shows "No Connect"; a send that fails
// shows "Unable to send a message!" and keeps the text.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "UDialogKit.h"
#include "UNewsChatRequests.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace dorvessa {

class TDialogHeader;

// The window's side of the chat: the requests (through the window's client, which keeps the
// window painted while one is out) and the passport dialog.
class TChatLink {
 public:
  virtual ~TChatLink() = default;
  virtual TChatRead Read() = 0;
  virtual TChatSend Send(const TPassport& passport, std::string_view text,
                         std::string_view stamp) = 0;
  // Shows the passport dialog on `passport`.
  virtual void EditPassport(QWidget* parent, TPassport& passport) = 0;
  // A failure notice ("Unable to send a message!").
  virtual void ShowNotice(QWidget* parent, const QString& text) = 0;
};

// A message's text for a label: cp1251 to Qt, control characters shown as "?", and a break
// chance after every 20 characters of a long word so the line wraps inside the window.
QString ChatDisplayText(std::string_view cp1251);

class TFormChat : public QDialog {
  Q_OBJECT
 public:
  // `file` is the chat file's state, written to `chatFile` when the player changes it or sends;
  // messages numbered above `seenBefore` (the newest seen before the window opened) are new.
  TFormChat(TChatLink& link, TPassport& passport, TChatFile& file,
            std::filesystem::path chatFile, int32_t seenBefore, const TDialogContext& context,
            QWidget* parent = nullptr);

  // Reads the chat and shows it (also on every tick of the 15 s timer).
  void ShowList();
  // Sends the input line (Enter, the send button).
  void SendInput();
  // The 15 s tick: re-checks the passport, re-enables the input and the check box, re-reads.
  void TimerTick();

  QLineEdit* InputBox() const { return FInput; }
  QPushButton* SendButton() const { return FSend; }
  QPushButton* PersonalButton() const { return FPersonal; }
  QPushButton* CloseButton() const { return FClose; }
  QCheckBox* BottomChoice() const { return FBottom; }
  QCheckBox* AutoOpenChoice() const { return FAutoOpen; }
  QLabel* NoConnectLabel() const { return FNoConnect; }
  // The shown messages: per message its head line and its text line.
  struct TShownMessage {
    int32_t Number = 0;
    QLabel* Head = nullptr;
    QLabel* Text = nullptr;
    bool New = false;
  };
  const std::vector<TShownMessage>& Messages() const { return FShown; }
  int32_t Newest() const { return FNewest; }

 private:
  void EnableInput();
  void BuildRows(const std::vector<TChatLine>& lines);
  void SaveFile();

  TChatLink& FLink;
  TPassport& FPassport;
  TChatFile& FFile;
  std::filesystem::path FChatFile;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  QWidget* FList = nullptr;
  QVBoxLayout* FListColumn = nullptr;
  QLabel* FNoConnect = nullptr;
  QLineEdit* FInput = nullptr;
  QPushButton* FSend = nullptr;
  QCheckBox* FBottom = nullptr;
  QCheckBox* FAutoOpen = nullptr;
  QPushButton* FPersonal = nullptr;
  QPushButton* FClose = nullptr;
  QTimer FTimer;
  std::vector<TShownMessage> FShown;
  std::vector<QWidget*> FRows;
  int32_t FSeenBefore = 0;
  int32_t FNewest = 0;
  bool FJustSent = false;  // the input stays off until the next tick
};

}  // namespace dorvessa
