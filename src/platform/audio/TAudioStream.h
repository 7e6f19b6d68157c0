#pragma once
// TAudioStream: one stream from a network address on the default audio device, with the few
// calls the radio and the music player use: create from an address, play (resuming where it
// stopped), stop (keeping the place), volume, position and length, free.
//
// Nothing here waits: Create hands the address to Qt Multimedia and returns at once; a stream
// that cannot be reached, is not audio, stalls or breaks off stays silent and reports it only
// through State(). Ended() is true once the stream has played to its end. Position and
// length are in milliseconds; the length is 0 while unknown (a live station has none).

#include <QObject>
#include <QString>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace dorvessa {

class TAudioStream : public QObject {
  Q_OBJECT
 public:
  enum class TState { None, Loading, Playing, Stopped, Ended, Failed };

  explicit TAudioStream(QObject* parent = nullptr);
  ~TAudioStream() override;

  // Replaces any stream by one from `url` (http or https), stopped at its start.
  void Create(const QString& url);
  void Play();
  void Stop();
  // 0.0 .. 1.0.
  void SetVolume(double volume);
  double Volume() const;
  qint64 Position() const;
  qint64 Length() const;
  TState State() const;
  bool Ended() const { return State() == TState::Ended; }
  // Releases the stream; State() is None afterwards.
  void Free();
  const QString& Url() const { return FUrl; }

 signals:
  void StateChanged();

 private:
  std::unique_ptr<QAudioOutput> FOutput;
  std::unique_ptr<QMediaPlayer> FPlayer;
  QString FUrl;
  double FVolume = 1.0;
  bool FFailed = false;
};

}  // namespace dorvessa
