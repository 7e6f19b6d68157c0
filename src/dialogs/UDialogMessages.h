#pragma once
// The message boxes, attention boxes and questions of the main window's commands and of the
// records, with their texts joined from the word tables exactly as the game words them. Every
// box is modal, titled with the game's name (attention boxes: "Attention") and labels its
// buttons from the word tables. The ...Text() functions give the bare texts (for the boxes and
// for tests); Make...() build the box without showing it; the others show it and return the
// answer.

#include <memory>

#include <QMessageBox>
#include <QString>

#include "URecordWords.h"

class QWidget;

namespace dorvessa {

// "You want to leave in the main menu?" / "All datas for want of it will be lost!" (two
// lines): abandoning a game from the popup menu.
QString AbandonQuestionText();
// "You want to leave from game?" + " " + "All datas for want of it will be lost!": closing
// the window during a game.
QString LeaveGameQuestionText();
// "Excuse!" / "The file of the help is not translated to the English language." (two lines).
QString HelpExcuseText();
// "Your name and/or the password were successfully changed!" / "New name: " + name.
QString NameChangedText(const QString& name);
// "Unable to write the result of the game!" + " " + "Repeat?"
QString RepeatResultText();
// "Can`t find the file" + " " + the file name: a missing resource library.
QString MissingLibraryText(const QString& fileName);
// A records message (missing or incorrect club file, disk errors, ...) with its parts joined.
QString RecordsMessageText(const TRecordsMessage& message);

enum class TBoxKind { Error, Warning, Information, Attention, Question };
// A box of that kind: Question has Yes and No (No the default), the others OK. The attention
// box writes its lines in "Comic Sans MS" 20 and is at least 400 wide.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TBoxKind kind, const QString& text);

// Shown modally; true when the answer is Yes.
bool AskYesNo(QWidget* parent, const QString& text);
bool AskAbandonGame(QWidget* parent);
bool AskLeaveGame(QWidget* parent);
bool AskRepeatResult(QWidget* parent);

void ShowErrorBox(QWidget* parent, const QString& text);
void ShowAttentionBox(QWidget* parent, const QString& text);
void ShowInformationBox(QWidget* parent, const QString& text);
void ShowHelpExcuse(QWidget* parent);
void ShowNameChanged(QWidget* parent, const QString& name);
// The attention box of a missing resource library.
void ShowMissingLibrary(QWidget* parent, const QString& fileName);
// "Log in to your account!" (the tournament picture without an account).
void ShowLogInFirst(QWidget* parent);
// Error or warning box by the message's kind; nothing for an empty message.
void ShowRecordsMessage(QWidget* parent, const TRecordsMessage& message);
// Shows the message of a failed write; nothing when it was written or skipped on purpose.
void ShowWriteOutcome(QWidget* parent, const TWriteOutcome& outcome);

}  // namespace dorvessa
