/*
 * Turns the four animated cursors of the own archive into lists of QCursor frames, one single-shot
 * timer per role stepping through them. Attached widgets are watched by an event filter; entering
 * one sets the role's current frame on it and wakes the timer. Each tick advances the frame and
 * re-arms the timer only while a widget of that role is under the mouse, or the application-wide
 * wait cursor is on, so an unseen cursor stops animating. Load can run again: it stops every
 * timer, rebuilds the frames and refreshes the attached widgets.
 */
#include "TOwnCursors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "UCursorFile.h"
#include "UPictureQt.h"

namespace dorvessa {

namespace {

// Both tables follow TCursorRole's order (Arrow, Hand, Wait, Edit), so a role whose cursor failed
// to load falls back to the system shape at the same index.
constexpr std::array<const char*, 4> CursorNames = {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"};
constexpr std::array<Qt::CursorShape, 4> SystemShapes = {Qt::ArrowCursor, Qt::PointingHandCursor,
                                                         Qt::WaitCursor, Qt::IBeamCursor};

}  // namespace

TOwnCursors::TOwnCursors() {
  for (std::size_t k = 0; k < FCursors.size(); ++k) {
    // Single-shot, because each tick re-arms the timer with the delay of the frame just shown.
    FCursors[k].Timer.setSingleShot(true);
    connect(&FCursors[k].Timer, &QTimer::timeout, this,
            [this, k] { Step(static_cast<TCursorRole>(k)); });
  }
}

bool TOwnCursors::Load(const TResourceLibrary& own) {
  FError.clear();
  for (std::size_t k = 0; k < FCursors.size(); ++k) {
    const auto bytes = own.Find(ResAniCursor, CursorNames[k]);
    const auto cursor = bytes ? DecodeOwnCursor(*bytes) : std::nullopt;
    TAnimated& a = FCursors[k];
    a.Timer.stop();
    a.Frames.clear();
    a.Delays.clear();
    // A failed cursor keeps empty frames, so Current gives its system shape; error lines are
    // joined by newlines, one per failed cursor.
    if (!cursor) {
      if (!FError.isEmpty()) FError += QLatin1Char('\n');
      FError += QStringLiteral("Cannot load the cursor %1").arg(QLatin1String(CursorNames[k]));
      // Its widgets go back to the system's cursor.
      for (const QPointer<QWidget>& w : a.Widgets)
        if (!w.isNull()) w->setCursor(Current(static_cast<TCursorRole>(k)));
      continue;
    }
    for (const TAnimationFrame& f : cursor->FFrames) {
      a.Frames.emplace_back(QPixmap::fromImage(PictureToImage(f.FPicture)), cursor->FHotX,
                            cursor->FHotY);
      // Delays under 20 ms are raised to 20 (a 0 ms frame waits 20 ms), so the timer never fires
      // in a tight loop.
      a.Delays.push_back(std::max(f.FDelayMs, 20));
    }
    a.Frame = 0;
    const auto role = static_cast<TCursorRole>(k);
    for (const QPointer<QWidget>& w : a.Widgets)
      if (!w.isNull()) w->setCursor(Current(role));
    // Frame 0 is shown where it is seen, and the timer starts only if it is seen somewhere.
    if (Apply(role)) Wake(role);
  }
  return FError.isEmpty();
}

bool TOwnCursors::Loaded(TCursorRole role) const {
  return !Of(role).Frames.empty();
}

int TOwnCursors::FrameCount(TCursorRole role) const {
  return static_cast<int>(Of(role).Frames.size());
}

int TOwnCursors::Frame(TCursorRole role) const {
  return Of(role).Frame;
}

QCursor TOwnCursors::Current(TCursorRole role) const {
  const TAnimated& a = Of(role);
  if (a.Frames.empty()) return QCursor(SystemShapes[static_cast<std::size_t>(role)]);
  return a.Frames[static_cast<std::size_t>(a.Frame)];
}

bool TOwnCursors::Animating(TCursorRole role) const {
  return Of(role).Timer.isActive();
}

void TOwnCursors::Attach(QWidget* widget, TCursorRole role) {
  if (widget == nullptr) return;
  Of(role).Widgets.emplace_back(widget);
  widget->setCursor(Current(role));
  widget->installEventFilter(this);
  // A widget already under the mouse gets no Enter event until the mouse leaves, so its animation
  // is woken here.
  if (widget->underMouse()) Wake(role);
}

bool TOwnCursors::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    for (std::size_t k = 0; k < FCursors.size(); ++k) {
      TAnimated& a = FCursors[k];
      const bool wears = std::any_of(a.Widgets.begin(), a.Widgets.end(),
                                     [&](const QPointer<QWidget>& w) { return w == watched; });
      if (!wears) continue;
      // A widget attached under more than one role gets each role's cursor in turn, the last role
      // in table order winning; the event is still passed on.
      static_cast<QWidget*>(watched)->setCursor(Current(static_cast<TCursorRole>(k)));
      Wake(static_cast<TCursorRole>(k));
    }
  }
  return QObject::eventFilter(watched, event);
}

void TOwnCursors::Wake(TCursorRole role) {
  TAnimated& a = Of(role);
  // A running timer is not restarted, so repeated Enter events keep its pending delay; a
  // single-frame cursor never starts one.
  if (a.Frames.size() > 1 && !a.Timer.isActive())
    a.Timer.start(a.Delays[static_cast<std::size_t>(a.Frame)]);
}

void TOwnCursors::SetWaiting(bool on) {
  // The guard keeps set and restore paired, since Qt's override cursors stack.
  if (on == FWaiting) return;
  FWaiting = on;
  if (on) {
    QGuiApplication::setOverrideCursor(Current(TCursorRole::Wait));
    Wake(TCursorRole::Wait);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void TOwnCursors::Step(TCursorRole role) {
  TAnimated& a = Of(role);
  if (a.Frames.size() < 2) return;
  // The frame wraps round: with four frames, frame 3 is followed by frame 0.
  a.Frame = (a.Frame + 1) % static_cast<int>(a.Frames.size());
  // Setting a cursor costs the window system a new cursor: only the one seen is set, and
  // with none seen the timer rests.
  if (Apply(role)) a.Timer.start(a.Delays[static_cast<std::size_t>(a.Frame)]);
}

bool TOwnCursors::Apply(TCursorRole role) {
  TAnimated& a = Of(role);
  // QPointer turns null when a widget is destroyed, which is how detaching happens; after this
  // every remaining pointer is live and can be dereferenced below.
  std::erase_if(a.Widgets, [](const QPointer<QWidget>& w) { return w.isNull(); });
  const QCursor cursor = Current(role);
  bool seen = false;
  for (const QPointer<QWidget>& w : a.Widgets) {
    if (!w->underMouse()) continue;
    w->setCursor(cursor);
    seen = true;
  }
  // While waiting, the override cursor counts as seen, so the wait animation runs wherever the
  // mouse is.
  if (role == TCursorRole::Wait && FWaiting) {
    QGuiApplication::changeOverrideCursor(cursor);
    seen = true;
  }
  return seen;
}

}  // namespace dorvessa
