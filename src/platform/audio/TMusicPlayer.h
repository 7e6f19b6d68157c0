#pragma once
// TMusicPlayer: the menu screen's background music. PrepareMusic writes the song to a music
// file of its own in the user's runtime folder (XDG_RUNTIME_DIR: private to the user, emptied
// at log-out) under a name no other file has, renders it with the synthesizer from the bytes
// it wrote, and SetMusic starts or stops it; the song repeats while on. A file found there is
// never read: it may be another program's, or half written. RemoveMusicFile deletes the file
// (the settings' save does it first); the rendered song plays on.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "TSoundOutput.h"

namespace dorvessa {

class TMusicPlayer : public QObject {
  Q_OBJECT
 public:
  explicit TMusicPlayer(QObject* parent = nullptr);
  ~TMusicPlayer() override;

  // The music file of this player ("temp68_25-XXXXXX.mid" in the runtime folder); empty
  // before PrepareMusic and after RemoveMusicFile.
  const QString& MusicFileName() const { return FPath; }
  // False when the file could not be written (the caller shows "Can`t create music file!").
  bool PrepareMusic(const QByteArray& midiSong);
  void RemoveMusicFile();
  // Starts or stops the music; nothing when the file is missing or could not be rendered, or
  // when there is no audio device.
  void SetMusic(bool on);
  bool Playing() const { return FOn; }

 private:
  void Loop();

  TSoundOutput FOutput;
  QByteArray FRendered;  // the song as a WAV image
  QString FPath;
  bool FOn = false;
};

}  // namespace dorvessa
