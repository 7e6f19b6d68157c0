#include "UEventLoopWaiter.h"

#include <QEventLoop>
#include <QMetaObject>

namespace dorvessa {

void TEventLoopWaiter::Wait(TPendingRequest& pending) {
  if (FBusy) FBusy(true);
  QEventLoop loop;
  // Posted to the loop's own thread: the worker never touches the loop itself.
  pending.WhenDone([&loop] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
  if (!pending.Done()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The queued quit may still be on its way; the worker has set Done before posting it.
  pending.WaitBlocking();
  if (FBusy) FBusy(false);
}

}  // namespace dorvessa
