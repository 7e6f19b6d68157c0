#pragma once
// TSoundOutput: plays WAV images from memory on the default audio device, the way the game's
// sounds are played. Asynchronous play starts a sound and returns, cutting off the one still
// playing; synchronous play returns when the sound has ended, processing window events
// meanwhile except user input (so the window stays painted and takes no clicks or keys).
// Timers still fire during a synchronous sound: callers guard their own re-entry.
//
// Without an audio device, or for an image that is not a playable WAV, nothing is played and
// nothing waits. A synchronous sound never blocks longer than its length plus a margin.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <memory>

class QAudioSink;
class QBuffer;

namespace dorvessa {

class TSoundOutput : public QObject {
  Q_OBJECT
 public:
  explicit TSoundOutput(QObject* parent = nullptr);
  ~TSoundOutput() override;

  // Returns whether the sound was started.
  bool Play(const QByteArray& wav, bool synchronous);
  void Stop();
  bool Playing() const;
  // Is there an audio device to play on?
  static bool HaveDevice();

 signals:
  void Finished();

 private:
  std::unique_ptr<QAudioSink> FSink;
  std::unique_ptr<QBuffer> FBuffer;
  QByteArray FData;
  QElapsedTimer FStarted;
  unsigned FPlayNo = 0;  // which Play() a pending end belongs to
};

}  // namespace dorvessa
