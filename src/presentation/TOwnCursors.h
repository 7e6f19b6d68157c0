#pragma once
// The program's own mouse cursors (setting OwnCursor): "CURARROW", "CURHAND", "CURWAIT" and
// "CUREDIT" of type ANICURSOR in the own archive (format in UCursorFile.h). Qt has no
// animated cursors, so each cursor's frames are QCursors that a timer steps through with the
// frames' delays, setting the current frame on the widgets that wear that cursor.
//
//   TOwnCursors cursors;
//   if (!cursors.Load(ownLibrary)) show cursors.Error();
//   cursors.Attach(button, TCursorRole::Hand);   // every side icon and button
//   cursors.Attach(edit, TCursorRole::Edit);
//   cursors.SetWaiting(true) ... SetWaiting(false)  // application-wide wait cursor
// Detach happens by itself when a widget is destroyed. Only the widget under the mouse shows
// its cursor, so only that one (and the application while waiting) follows the animation;
// with none of a cursor's widgets under the mouse its timer rests until one is entered.

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include "UResourceLibrary.h"

class QWidget;

namespace dorvessa {

enum class TCursorRole { Arrow, Hand, Wait, Edit };

class TOwnCursors : public QObject {
 public:
  TOwnCursors();
  // Reads the four cursors; false when one is missing or broken, and Error() then says which,
  // one line per cursor. Every cursor that could be read is usable.
  bool Load(const TResourceLibrary& own);
  bool Loaded(TCursorRole role) const;
  QString Error() const { return FError; }
  int FrameCount(TCursorRole role) const;
  // The frame shown now (the role's system cursor when not loaded).
  QCursor Current(TCursorRole role) const;

  void Attach(QWidget* widget, TCursorRole role);
  // The wait cursor over the whole application while `on`.
  void SetWaiting(bool on);
  // Advances one role by one frame (its timer's tick).
  void Step(TCursorRole role);
  int Frame(TCursorRole role) const;
  // Is the role's animation running (a widget of it under the mouse, or waiting)?
  bool Animating(TCursorRole role) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TAnimated {
    std::vector<QCursor> Frames;
    std::vector<int> Delays;
    int Frame = 0;
    QTimer Timer;
    std::vector<QPointer<QWidget>> Widgets;
  };
  TAnimated& Of(TCursorRole role) { return FCursors[static_cast<std::size_t>(role)]; }
  const TAnimated& Of(TCursorRole role) const { return FCursors[static_cast<std::size_t>(role)]; }
  // Shows the current frame where it is seen; false when it is seen nowhere.
  bool Apply(TCursorRole role);
  void Wake(TCursorRole role);

  std::array<TAnimated, 4> FCursors;
  QString FError;
  bool FWaiting = false;
};

}  // namespace dorvessa
