/*
 * Keeps the radio and music-player state and drives two audio streams from it. SetRadioOn does
 * nothing until PrepareRadio (or ShowPreview) has made the radio available. PrepareRadio loads the
 * station list from the family folder or the service and reads the saved state. PreparePlayer
 * fetches the playlist and creates a paused random track. Each change emits Changed for the views.
 * A 500 ms timer, started in the constructor and stopped by Shutdown, restarts a radio stream that
 * ended and moves the player on when a track finishes.
 */
#include "TRadio.h"

#include <QDateTime>
#include <fstream>
#include <iterator>

#include "UDownload.h"
#include "UEventLoopWaiter.h"
#include "UHttpRequest.h"

namespace fs = std::filesystem;

namespace dorvessa {

namespace {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Download(const std::string& url, const fs::path& target, long timeoutMs) {
  TDownloadOptions options;
  // The connect wait is capped at 3 s (8000 gives 3000), while the whole transfer may take the
  // full time-out.
  options.FConnectTimeoutMs = std::min(timeoutMs, 3000L);
  options.FTimeoutMs = timeoutMs;
  options.FNoProxy = true;
  const auto nonEmpty = [](const fs::path& file) {
    std::error_code error;
    // With an error_code, file_size reports failure as a huge value, so the error is checked too.
    // An empty file counts as a failed download.
    return fs::file_size(file, error) > 0 && !error;
  };
  // On a worker thread while the window keeps painting and takes no input.
  bool ok = false;
  TEventLoopWaiter waiter;
  RunWaiting([&] { ok = DownloadFile(url, target, nonEmpty, options).FOk; }, waiter);
  return ok;
}

QString Text(const std::string& bytes) {
  return QString::fromStdString(bytes);
}

}  // namespace

std::string RadioWebFolder(const std::string& libraryFolder) {
  std::string folder = libraryFolder;
  while (folder.ends_with('/')) folder.pop_back();
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos || folder.compare(0, slash + 1, "http://") == 0 ||
      folder.compare(0, slash + 1, "https://") == 0)
    return folder + "/radio/";
  return folder.substr(0, slash) + "/radio/";
}

TRadio::TRadio(TRadioPlaces places, QObject* parent) : QObject(parent), FPlaces(std::move(places)) {
  FEndCheck.setInterval(500);
  connect(&FEndCheck, &QTimer::timeout, this, [this] {
    CheckPlayerEnd();
    CheckRadioEnd();
  });
  FEndCheck.start();
}

TRadio::~TRadio() = default;

// Looks in Family first, then in ListFolders in order. The first non-empty regular file wins, and
// an empty path means none was found.
fs::path TRadio::FindListFile(bool listFromServer) const {
  if (listFromServer) return FPlaces.Family / "QelRadio.ser";
  std::vector<fs::path> folders = {FPlaces.Family};
  folders.insert(folders.end(), FPlaces.ListFolders.begin(), FPlaces.ListFolders.end());
  for (const fs::path& folder : folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / "QelRadio.rad", error) &&
        fs::file_size(folder / "QelRadio.rad", error) > 0)
      return folder / "QelRadio.rad";
  }
  return {};
}

void TRadio::PrepareRadio(bool listFromServer) {
  FListFromServer = listFromServer;
  FAvailable = FPlaces.LibraryPresent;
  fs::path list;
  if (listFromServer) {
    std::error_code error;
    fs::create_directories(FPlaces.Family, error);
    const bool fetched = !FPlaces.WebFolder.empty() &&
                         Download(FPlaces.WebFolder + "QelRadio.ser", FPlaces.Family / "QelRadio.ser",
                                  FPlaces.TimeoutMs);
    // A failed fetch makes the radio unavailable and leaves `list` empty, so the station list
    // below is empty. No older copy of the file is read.
    FAvailable = FAvailable && fetched;
    if (fetched) list = FPlaces.Family / "QelRadio.ser";
  } else {
    list = FindListFile(false);
    FAvailable = FAvailable && !list.empty();
  }
  FStations = list.empty() ? TStationList{} : ReadStationList(ReadText(list));
  if (FAvailable) {
    std::error_code error;
    const fs::path ini = FPlaces.Family / "QelRadio.ini";
    FState = fs::is_regular_file(ini, error) ? ReadRadioState(ReadText(ini)) : DefaultRadioState();
  } else {
    // Only RadioOn is forced off and the stream released; the rest of the state keeps its earlier
    // values.
    FState.RadioOn = false;
    FRadioStream.Free();
  }
  emit Changed();
}

void TRadio::StartRadioStream() {
  FRadioStream.Create(Text(FState.StationUrl));
  // The volume 0..100 maps to 0.0..1.0, so 70 gives 0.7.
  FRadioStream.SetVolume(FState.RadioVolume / 100.0);
  FRadioStream.Play();
  FRadioRestartedMs = QDateTime::currentMSecsSinceEpoch();
}

void TRadio::SetRadioOn(bool on) {
  if (!FAvailable) return;
  FState.RadioOn = on;
  if (on) {
    StartRadioStream();
  } else {
    FRadioStream.Stop();
  }
  emit Changed();
}

void TRadio::ChooseStation(const TStation& station) {
  FState.StationName = station.Name;
  FState.StationCountry = station.CountryName;
  FState.StationUrl = station.Url;
  FState.StationLogo = station.Logo;
  FRadioStream.Free();
  if (FState.RadioOn) StartRadioStream();
  emit Changed();
}

void TRadio::SetRadioCountry(int country) {
  if (country < 0 || country >= RadioCountryCount) return;
  FState.RadioCountry = country;
  emit Changed();
}

void TRadio::StepRadioVolume(int step) {
  // The call is qualified so that it reaches the free function. Unqualified, the name would find
  // this member function itself.
  FState.RadioVolume = dorvessa::StepRadioVolume(FState.RadioVolume, step);
  FRadioStream.SetVolume(FState.RadioVolume / 100.0);
  emit Changed();
}

bool TRadio::SaveState() const {
  std::error_code error;
  fs::create_directories(FPlaces.Family, error);
  std::ofstream out(FPlaces.Family / "QelRadio.ini", std::ios::binary | std::ios::trunc);
  out << WriteRadioState(FState);
  return static_cast<bool>(out.flush());
}

// A live station has no end; one that ends has dropped the connection, and is called again,
// at most once in 10 seconds so that a station that ends at once is not called without pause.
void TRadio::CheckRadioEnd() {
  if (!FState.RadioOn || !FRadioStream.Ended()) return;
  // For example, with a stream started at t that ended at t+3 s, the polls wait until t+10 s
  // before starting it again.
  if (QDateTime::currentMSecsSinceEpoch() - FRadioRestartedMs < 10000) return;
  StartRadioStream();
}

void TRadio::PreparePlayer() {
  FTracks.clear();
  FPlayerOn = false;
  FPlayerStream.Free();
  if (!FPlaces.WebFolder.empty()) {
    const fs::path temporary =
        fs::temp_directory_path() /
        ("dorvessa4-playlist-" + std::to_string(QDateTime::currentMSecsSinceEpoch()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt");
    if (Download(FPlaces.WebFolder + "music/playlist.txt", temporary, FPlaces.TimeoutMs))
      FTracks = ReadPlaylist(ReadText(temporary));
    std::error_code error;
    fs::remove(temporary, error);
  }
  if (PlayerOffered()) {
    FPlayerVolume = 50;
    // PlayerOffered means at least 5 tracks, so the range 0..size-1 is valid. FPlayerOn is false
    // here, so StartTrack creates the stream without playing it.
    StartTrack(std::uniform_int_distribution<std::size_t>(0, FTracks.size() - 1)(FRandom));
  }
  emit Changed();
}

const TTrack* TRadio::CurrentTrack() const {
  return FCurrent < FTracks.size() ? &FTracks[FCurrent] : nullptr;
}

void TRadio::StartTrack(std::size_t index) {
  FCurrent = index;
  FPlayerStream.Create(Text(FPlaces.WebFolder + "music/" + FTracks[index].File));
  FPlayerStream.SetVolume(FPlayerVolume / 100.0);
  if (FPlayerOn) FPlayerStream.Play();
}

void TRadio::PlayPause() {
  if (!PlayerOffered()) return;
  FPlayerOn = !FPlayerOn;
  if (FPlayerOn) {
    FPlayerStream.Play();
  } else {
    FPlayerStream.Stop();
  }
  emit Changed();
}

// Another track than the one playing, when there is one.
void TRadio::Next() {
  if (!PlayerOffered()) return;
  FPlayerStream.Stop();
  // Draws among the size-1 other positions and skips the current one. With 6 tracks and FCurrent
  // 2, the draw is 0..4; a draw of 2 becomes 3 and a draw of 4 becomes 5, so the same track never
  // repeats.
  std::size_t next = std::uniform_int_distribution<std::size_t>(0, FTracks.size() - 2)(FRandom);
  if (next >= FCurrent) ++next;
  StartTrack(next);
  emit Changed();
}

void TRadio::VolumeClick(int x) {
  FPlayerVolume = PlayerVolumeClick(FPlayerVolume, x);
  FPlayerStream.SetVolume(FPlayerVolume / 100.0);
  emit Changed();
}

void TRadio::CheckPlayerEnd() {
  if (FPlayerOn && PlayerOffered() && FPlayerStream.Ended()) Next();
}

void TRadio::ShowPreview(bool radioOn, std::vector<TTrack> tracks) {
  FAvailable = true;
  FState.RadioOn = radioOn;
  FTracks = std::move(tracks);
  FCurrent = 0;
  emit Changed();
}

void TRadio::Shutdown() {
  FRadioStream.Free();
  FPlayerStream.Free();
  // The timer stops after the streams are freed, so no later poll can start them again.
  FEndCheck.stop();
}

}  // namespace dorvessa
