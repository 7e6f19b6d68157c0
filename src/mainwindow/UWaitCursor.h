#pragma once
// A guard that shows the wait cursor over the whole application while it lives.

#include <QGuiApplication>

#include "TOwnCursors.h"

namespace dorvessa {

// The wait cursor over the application while a long step runs (loading decks and pictures):
// the program's own when it is given, else the system's.
class TWaitCursor {
 public:
  explicit TWaitCursor(TOwnCursors* own) : FOwn(own) {
    if (FOwn)
      FOwn->SetWaiting(true);
    else
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TWaitCursor() {
    if (FOwn)
      FOwn->SetWaiting(false);
    else
      QGuiApplication::restoreOverrideCursor();
  }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  TOwnCursors* FOwn;
};

}  // namespace dorvessa
