// The main window's mouse cursors: the pointing hand where a click is taken, the program's own
// animated cursors (setting OwnCursor) on its buttons and on its dialogs' buttons and fields.
#include <QAbstractButton>
#include <QLineEdit>
#include <utility>

#include "FMain.h"
#include "UOwnArchive.h"

namespace dorvessa {

void TForm1::SetPointer(bool hand) {
  if (!hand) {
    const TOwnCursors* own = OwnCursorsFor(TCursorRole::Arrow);
    setCursor(own != nullptr ? own->Current(TCursorRole::Arrow) : QCursor(Qt::ArrowCursor));
  } else if (FSettings.OwnCursor && FCursors && FCursors->Loaded(TCursorRole::Hand)) {
    setCursor(FCursors->Current(TCursorRole::Hand));
  } else {
    setCursor(Qt::PointingHandCursor);
  }
}

TOwnCursors* TForm1::OwnCursorsFor(TCursorRole role) const {
  return FSettings.OwnCursor && FCursors && FCursors->Loaded(role) ? FCursors.get() : nullptr;
}

void TForm1::ApplyDialogCursors(QWidget* dialog) {
  if (dialog == nullptr) return;
  const auto put = [&](QWidget* w, TCursorRole role, Qt::CursorShape system) {
    if (TOwnCursors* own = OwnCursorsFor(role))
      own->Attach(w, role);
    else
      w->setCursor(system);
  };
  put(dialog, TCursorRole::Arrow, Qt::ArrowCursor);
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    put(b, TCursorRole::Hand, Qt::PointingHandCursor);
  for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
    put(e, TCursorRole::Edit, Qt::IBeamCursor);
}

void TForm1::ApplyCursors() {
  if (!FSettings.OwnCursor) {
    // The animation would keep setting its frames on the buttons it knows: it goes.
    FCursors.reset();
    FCursorError.clear();
  } else if (!FCursors) {
    FCursors = std::make_unique<TOwnCursors>();
    if (auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes())) {
      FCursors->Load(*own);
      FCursorError = FCursors->Error();
    }
  }
  for (TQelCardsButton* b : AllButtons()) {
    if (b == Panel4) continue;
    if (FCursors && FCursors->Loaded(TCursorRole::Hand)) {
      FCursors->Attach(b, TCursorRole::Hand);
    } else {
      b->setCursor(Qt::PointingHandCursor);
    }
  }
  SetPointer(false);
  // A cursor that could not be read is said once per load; the system's stands in for it.
  if (!FCursorError.isEmpty()) FDialogs->ShowError(this, std::exchange(FCursorError, QString()));
}

}  // namespace dorvessa
