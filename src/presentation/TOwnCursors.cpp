#include "TOwnCursors.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "UCursorFile.h"
#include "UPictureQt.h"

namespace dorvessa {

namespace {

constexpr std::array<const char*, 4> CursorNames = {"CURARROW", "CURHAND", "CURWAIT",
                                                    "CUREDIT"};
constexpr std::array<Qt::CursorShape, 4> SystemShapes = {Qt::ArrowCursor, Qt::PointingHandCursor,
                                                         Qt::WaitCursor, Qt::IBeamCursor};

}  // namespace

TOwnCursors::TOwnCursors() {
  for (std::size_t k = 0; k < FCursors.size(); ++k) {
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
    if (!cursor) {
      if (!FError.isEmpty()) FError += QLatin1Char('\n');
      FError += QStringLiteral("Cannot load the cursor %1").arg(QLatin1String(CursorNames[k]));
      Apply(static_cast<TCursorRole>(k));  // its widgets go back to the system's cursor
      continue;
    }
    for (const TAnimationFrame& f : cursor->FFrames) {
      a.Frames.emplace_back(QPixmap::fromImage(PictureToImage(f.FPicture)), cursor->FHotX,
                            cursor->FHotY);
      a.Delays.push_back(std::max(f.FDelayMs, 20));
    }
    a.Frame = 0;
    const auto role = static_cast<TCursorRole>(k);
    Apply(role);
    if (a.Frames.size() > 1) a.Timer.start(a.Delays[0]);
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

void TOwnCursors::Attach(QWidget* widget, TCursorRole role) {
  if (widget == nullptr) return;
  Of(role).Widgets.emplace_back(widget);
  widget->setCursor(Current(role));
}

void TOwnCursors::SetWaiting(bool on) {
  if (on == FWaiting) return;
  FWaiting = on;
  if (on) {
    QGuiApplication::setOverrideCursor(Current(TCursorRole::Wait));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void TOwnCursors::Step(TCursorRole role) {
  TAnimated& a = Of(role);
  if (a.Frames.size() < 2) return;
  a.Frame = (a.Frame + 1) % static_cast<int>(a.Frames.size());
  Apply(role);
  a.Timer.start(a.Delays[static_cast<std::size_t>(a.Frame)]);
}

void TOwnCursors::Apply(TCursorRole role) {
  TAnimated& a = Of(role);
  std::erase_if(a.Widgets, [](const QPointer<QWidget>& w) { return w.isNull(); });
  const QCursor cursor = Current(role);
  for (const QPointer<QWidget>& w : a.Widgets) w->setCursor(cursor);
  if (role == TCursorRole::Wait && FWaiting) QGuiApplication::changeOverrideCursor(cursor);
}

}  // namespace dorvessa
