#include "TMusicPlayer.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "UMidiRender.h"
#include "UWavFile.h"

namespace dorvessa {

TMusicPlayer::TMusicPlayer(QObject* parent) : QObject(parent) {
  connect(&FOutput, &TSoundOutput::Finished, this, &TMusicPlayer::Loop);
}

QString TMusicPlayer::MusicFileName() {
  return QDir(QDir::tempPath()).filePath(QStringLiteral("temp68_25.mid"));
}

bool TMusicPlayer::PrepareMusic(const QByteArray& midiSong) {
  const QString path = MusicFileName();
  if (!QFile::exists(path)) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(midiSong) != midiSong.size() ||
        !file.commit()) {
      return false;
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray midi = file.readAll();
  const TMidiRenderResult song =
      RenderMidi(std::span(reinterpret_cast<const uint8_t*>(midi.constData()),
                           static_cast<std::size_t>(midi.size())),
                 DefaultSoundFont());
  FRendered.clear();
  if (song.Error.empty() && !song.Samples.empty()) {
    const std::vector<uint8_t> wav = MakeWav(song.Samples, 2, MidiSampleRate);
    FRendered =
        QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size()));
  }
  return true;
}

void TMusicPlayer::SetMusic(bool on) {
  if (on == FOn) return;
  FOn = on && !FRendered.isEmpty() && FOutput.Play(FRendered, false);
  if (!FOn) FOutput.Stop();
}

void TMusicPlayer::Loop() {
  if (FOn) FOutput.Play(FRendered, false);
}

}  // namespace dorvessa
