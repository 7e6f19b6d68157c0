/*
 * PrepareMusic writes the MIDI bytes to a fresh temporary file and renders the same bytes in
 * memory to a WAV image held in FRendered. SetMusic plays that image through a TSoundOutput, and
 * each Finished signal calls Loop to start it again while the music is on. The file stays until
 * RemoveMusicFile or destruction, and rendering does not depend on it.
 */
#include "TMusicPlayer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "UMidiRender.h"
#include "UWavFile.h"

namespace dorvessa {

TMusicPlayer::TMusicPlayer(QObject* parent) : QObject(parent) {
  // This link is what makes the song repeat.
  connect(&FOutput, &TSoundOutput::Finished, this, &TMusicPlayer::Loop);
}

TMusicPlayer::~TMusicPlayer() {
  RemoveMusicFile();
}

bool TMusicPlayer::PrepareMusic(const QByteArray& midiSong) {
  RemoveMusicFile();
  // Cleared first so that a failed prepare leaves nothing to play.
  FRendered.clear();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) return false;
  // Created exclusively, readable by the user only: an existing file is never taken over.
  QTemporaryFile file(QDir(folder).filePath(QStringLiteral("temp68_25-XXXXXX.mid")));
  // The file must outlive the QTemporaryFile object, because MusicFileName reports it afterwards.
  file.setAutoRemove(false);
  if (!file.open()) return false;
  FPath = file.fileName();
  if (file.write(midiSong) != midiSong.size() || !file.flush()) {
    file.close();
    RemoveMusicFile();
    return false;
  }
  file.close();
  const TMidiRenderResult song =
      RenderMidi(std::span(reinterpret_cast<const uint8_t*>(midiSong.constData()),
                           static_cast<std::size_t>(midiSong.size())),
                 DefaultSoundFont());
  // A failed render still returns true: the file exists, but SetMusic will find nothing to play.
  if (song.Error.empty() && !song.Samples.empty()) {
    const std::vector<uint8_t> wav = MakeWav(song.Samples, 2, MidiSampleRate);
    FRendered =
        QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size()));
  }
  return true;
}

void TMusicPlayer::RemoveMusicFile() {
  if (FPath.isEmpty()) return;
  QFile::remove(FPath);
  FPath.clear();
}

void TMusicPlayer::SetMusic(bool on) {
  if (on == FOn) return;
  // FOn ends up true only when music was asked for, a song was rendered and playback actually
  // started; otherwise output is stopped.
  FOn = on && !FRendered.isEmpty() && FOutput.Play(FRendered, false);
  if (!FOn) FOutput.Stop();
}

void TMusicPlayer::Loop() {
  // Runs after each finished play and restarts only while on.
  if (FOn) FOutput.Play(FRendered, false);
}

}  // namespace dorvessa
