#pragma once
// TRadio: the internet radio and the music player behind the menu screen's radio picture,
// its three player buttons and the radio dialog. It owns both streams, the station list, the
// radio state of "QelRadio.ini" and the playlist.
//
// Where things are (TRadioPlaces): the radio files ("QelRadio.ini", "QelRadio.ser" and the
// "QelRadio.rad" looked for there first) live in the family folder; the station list and the
// music come from the radio web folder of the service ("QelRadio.ser" there is the station
// list, "music/playlist.txt" the playlist, "music/" + line a track).
//
// Nothing waits on a stream: a station that does not answer, or a track that breaks off,
// stays silent. Only the two fetches of the preparations wait, with short time-outs, in a
// local event loop that keeps the window painted and takes no input.

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TAudioStream.h"
#include "UPlaylist.h"
#include "URadioList.h"
#include "URadioState.h"

namespace dorvessa {

struct TRadioPlaces {
  std::filesystem::path Family;                  // the radio files
  std::vector<std::filesystem::path> ListFolders;  // where else "QelRadio.rad" may be
  std::string WebFolder;                         // ".../radio/"
  bool LibraryPresent = false;                   // "QelRadio02.dll" can be loaded
  long TimeoutMs = 8000;
};

// The radio web folder beside the service's library folder: ".../libraries/" -> ".../radio/".
std::string RadioWebFolder(const std::string& libraryFolder);

class TRadio : public QObject {
  Q_OBJECT
 public:
  explicit TRadio(TRadioPlaces places, QObject* parent = nullptr);
  ~TRadio() override;

  // Radio preparation: availability, the station list, the state file. Run at start-up and
  // when RadioListFromServer changes.
  void PrepareRadio(bool listFromServer);
  bool Available() const { return FAvailable; }
  const TRadioState& State() const { return FState; }
  const TStationList& Stations() const { return FStations; }
  // The radio on or off (on: a new stream at RadioVolume; off: the stream stopped).
  void SetRadioOn(bool on);
  void ToggleRadio() { SetRadioOn(!FState.RadioOn); }
  // The station taken into the state; the stream stopped, and started anew when the radio is on.
  void ChooseStation(const TStation& station);
  void SetRadioCountry(int country);
  void StepRadioVolume(int step);
  // Writes "QelRadio.ini"; false when it cannot be written.
  bool SaveState() const;
  TAudioStream& RadioStream() { return FRadioStream; }

  // The music player: the playlist fetched, a random track created at volume 50, paused.
  void PreparePlayer();
  bool PlayerOffered() const { return FTracks.size() > PlaylistMinimum; }
  bool PlayerOn() const { return FPlayerOn; }
  int PlayerVolume() const { return FPlayerVolume; }
  const std::vector<TTrack>& Tracks() const { return FTracks; }
  const TTrack* CurrentTrack() const;
  void PlayPause();
  void Next();
  void VolumeClick(int x);
  TAudioStream& PlayerStream() { return FPlayerStream; }
  // Tests: the random choice of tracks.
  void SeedPlayer(unsigned seed) { FRandom.seed(seed); }
  // The screen renderer: a radio and a player as prepared, with no stream and no fetch.
  void ShowPreview(bool radioOn, std::vector<TTrack> tracks);
  // Stops both streams (shutdown) without changing RadioOn.
  void Shutdown();

 signals:
  // The radio's or the player's look changed (lamp, hint, play/pause, volume).
  void Changed();

 private:
  void StartRadioStream();
  void StartTrack(std::size_t index);
  void CheckPlayerEnd();
  void CheckRadioEnd();
  std::filesystem::path FindListFile(bool listFromServer) const;

  TRadioPlaces FPlaces;
  bool FAvailable = false;
  bool FListFromServer = true;
  TRadioState FState = DefaultRadioState();
  TStationList FStations;
  TAudioStream FRadioStream;
  qint64 FRadioRestartedMs = -1;

  std::vector<TTrack> FTracks;
  std::size_t FCurrent = 0;
  bool FPlayerOn = false;
  int FPlayerVolume = 50;
  TAudioStream FPlayerStream;
  QTimer FEndCheck;  // 500 ms
  std::mt19937 FRandom{std::random_device{}()};
};

}  // namespace dorvessa
