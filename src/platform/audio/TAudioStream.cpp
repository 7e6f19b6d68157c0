/*
 * Wraps a QMediaPlayer and the QAudioOutput it plays through, a pair that Create builds afresh for
 * each address. Play, Stop, volume, position and length forward to that pair, and before Create
 * they do nothing or return 0. The player's status, playback and error signals all come out as
 * StateChanged. An error sets FFailed, which State checks ahead of the player's own status, and
 * Free drops the pair and clears FFailed so that the next Create starts clean.
 */
#include "TAudioStream.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace dorvessa {

TAudioStream::TAudioStream(QObject* parent) : QObject(parent) {}

TAudioStream::~TAudioStream() {
  Free();
}

// Free comes first so the old player is disconnected and FFailed is reset before the new pair
// takes its place.
void TAudioStream::Create(const QString& url) {
  Free();
  FUrl = url;
  FOutput = std::make_unique<QAudioOutput>();
  // The volume set before any stream existed (1.0 by default) carries over to every new output.
  FOutput->setVolume(static_cast<float>(FVolume));
  FPlayer = std::make_unique<QMediaPlayer>();
  FPlayer->setAudioOutput(FOutput.get());
  connect(FPlayer.get(), &QMediaPlayer::mediaStatusChanged, this, [this] { emit StateChanged(); });
  connect(FPlayer.get(), &QMediaPlayer::playbackStateChanged, this, [this] { emit StateChanged(); });
  // A stream that fails (no answer, not audio, broken off) falls silent for good.
  connect(FPlayer.get(), &QMediaPlayer::errorOccurred, this, [this] {
    FFailed = true;
    FPlayer->stop();
    emit StateChanged();
  });
  // Only network streams: an address of any other kind is a stream that stays silent.
  const QUrl address(url);
  // A non-network address leaves a player with no source, so State reports Failed rather than
  // None.
  if (address.scheme() != "http" && address.scheme() != "https") {
    FFailed = true;
    return;
  }
  FPlayer->setSource(address);
}

void TAudioStream::Play() {
  // A failed stream ignores Play and stays silent until the next Create or Free.
  if (!FPlayer || FFailed) return;
  FPlayer->play();
}

void TAudioStream::Stop() {
  if (!FPlayer) return;
  // Pause rather than stop keeps the position, so a later Play resumes from there.
  FPlayer->pause();
}

void TAudioStream::SetVolume(double volume) {
  // Clamped to 0..1; for example 1.5 becomes 1 and -0.2 becomes 0.
  FVolume = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  if (FOutput) FOutput->setVolume(static_cast<float>(FVolume));
}

double TAudioStream::Volume() const {
  return FVolume;
}

qint64 TAudioStream::Position() const {
  return FPlayer ? FPlayer->position() : 0;
}

qint64 TAudioStream::Length() const {
  return FPlayer ? FPlayer->duration() : 0;
}

TAudioStream::TState TAudioStream::State() const {
  if (!FPlayer) return TState::None;
  if (FFailed) return TState::Failed;
  // End of media and invalid media win over whatever the playback state says.
  switch (FPlayer->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
      return TState::Ended;
    case QMediaPlayer::InvalidMedia:
      return TState::Failed;
    default:
      break;
  }
  // Playing counts only once media is buffering or buffered; before that, a playing player is
  // still Loading.
  if (FPlayer->playbackState() == QMediaPlayer::PlayingState)
    return FPlayer->mediaStatus() == QMediaPlayer::BufferedMedia ||
                   FPlayer->mediaStatus() == QMediaPlayer::BufferingMedia
               ? TState::Playing
               : TState::Loading;
  return TState::Stopped;
}

void TAudioStream::Free() {
  // Disconnecting first keeps the player's last signals away from this object, and the player goes
  // before the output it was given.
  if (FPlayer) FPlayer->disconnect(this);
  FPlayer.reset();
  FOutput.reset();
  FUrl.clear();
  FFailed = false;
}

}  // namespace dorvessa
