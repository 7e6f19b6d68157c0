#pragma once
// TMusicPlayer: the menu screen's background music. PrepareMusic writes the song once to the
// temporary folder as temp68_25.mid (a later start finds it and does not write it again),
// renders it with the synthesizer, and SetMusic starts or stops it; the song repeats while on.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "TSoundOutput.h"

namespace dorvessa {

class TMusicPlayer : public QObject {
  Q_OBJECT
 public:
  explicit TMusicPlayer(QObject* parent = nullptr);

  // The music file's path: temp + game id 68 + "_25.mid" in the temporary folder.
  static QString MusicFileName();
  // False when the file could not be written (the caller shows "Can`t create music file!").
  bool PrepareMusic(const QByteArray& midiSong);
  // Starts or stops the music; nothing when the file is missing or could not be rendered, or
  // when there is no audio device.
  void SetMusic(bool on);
  bool Playing() const { return FOn; }

 private:
  void Loop();

  TSoundOutput FOutput;
  QByteArray FRendered;  // the song as a WAV image
  bool FOn = false;
};

}  // namespace dorvessa
