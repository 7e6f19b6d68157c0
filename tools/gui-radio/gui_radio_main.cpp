// dorvessa-gui-radio STAGE DATA
// Makes the game's own radio: the pictures of the radio and the music player into
// STAGE/Dorvessa4Own.zip, the radio library's pictures into STAGE/QelRadio02.dll, and into
// DATA the station list "QelRadio.rad" and what the service serves under "radio/": the
// station list "QelRadio.ser", one stream per station and the music player's "music/"
// folder with its "playlist.txt". The tunes are rendered with libfluidsynth and the Debian
// soundfont and written as MP3 with libsndfile. Fails, naming the fault, when a piece cannot
// be made.

#include <sndfile.h>

#include <QBuffer>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "UMidiRender.h"
#include "URadioPictures.h"
#include "URadioTunes.h"

namespace fs = std::filesystem;
using namespace dorvessa;

namespace {

// The station list's stream addresses point at the service ./run.sh starts.
constexpr const char* RadioFolder = "http://127.0.0.1:25680/radio/";

struct TStationEntry {
  const char* Country;
  const char* Id;
  const char* CountryName;
  const char* File;
  const char* Logo;
};
// One per station tune, in the order of StationTunes(); the first is the built-in station.
const TStationEntry Entries[] = {
    {"RUS", "QELWALZ", "Russian Federation", "waltz.mp3", "RRADIO_LOGO_AVTORADIO"},
    {"DE0", "QELCLUB", "Deutschland", "club.mp3", "RRADIO_LOGO_QELCLUB"},
    {"FRA", "QELJAZZ", "France", "jazz.mp3", "RRADIO_LOGO_QELJAZZ"}};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void WritePng(const fs::path& file, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode " + file.string());
  WriteBytes(file, bytes.toStdString());
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Underscored(std::string s) {
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

// Renders one tune and writes it as a stereo 44.1 kHz MP3; returns its length in seconds.
double WriteTune(const TTuneDesign& tune, const fs::path& file, const std::string& soundFont) {
  const std::vector<uint8_t> midi = ComposeTune(tune);
  const TMidiRenderResult rendered = RenderMidi(midi, soundFont);
  if (!rendered.Error.empty()) throw std::runtime_error(tune.Title + ": " + rendered.Error);
  fs::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = static_cast<int>(MidiSampleRate);
  info.channels = 2;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
  // A constant rate of about 96 kbit/s: small files, plenty for music under the menu.
  int mode = SF_BITRATE_MODE_CONSTANT;
  sf_command(out, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
  double level = 0.8;
  sf_command(out, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  const sf_count_t frames = static_cast<sf_count_t>(rendered.Samples.size() / 2);
  const sf_count_t written = sf_writef_short(out, rendered.Samples.data(), frames);
  sf_close(out);
  if (written != frames) throw std::runtime_error("short write of " + file.string());
  return static_cast<double>(frames) / MidiSampleRate;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dorvessa-gui-radio STAGE DATA\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  try {
    const fs::path stage = argv[1], data = argv[2];
    fs::remove_all(stage);
    fs::remove_all(data / "radio");
    for (const auto& [name, image] : OwnRadioPictures())
      WritePng(stage / "Dorvessa4Own.zip" / "RCDATA" / (Upper(name) + ".png"), image);
    std::vector<std::pair<std::string, std::string>> logos;
    for (std::size_t i = 0; i < StationTunes().size(); ++i)
      logos.emplace_back(Entries[i].Logo, StationTunes()[i].Artist);
    logos.emplace_back("RRADIO_LOGO_RADIOUN", "Radio");
    for (const auto& [name, image] : RadioLibraryPictures(logos))
      WritePng(stage / "QelRadio02.dll" / "RCDATA" / (Upper(name) + ".png"), image);

    const std::string soundFont = DefaultSoundFont();
    if (soundFont.empty()) throw std::runtime_error("no General MIDI soundfont installed");
    double seconds = 0;
    std::string list = "# Stations of the game's own radio. One a line:\r\n"
                       "# CODE#STATION#name#country#stream address#logo\r\n";
    for (std::size_t i = 0; i < StationTunes().size(); ++i) {
      const TStationEntry& e = Entries[i];
      seconds += WriteTune(StationTunes()[i], data / "radio" / e.File, soundFont);
      list += std::string(e.Country) + "#" + e.Id + "#" + StationTunes()[i].Artist + "#" +
              e.CountryName + "#" + RadioFolder + e.File + "#" + e.Logo + "\r\n";
    }
    WriteBytes(data / "QelRadio.rad", list);
    WriteBytes(data / "radio" / "QelRadio.ser", list);
    std::string playlist;
    for (const TTuneDesign& tune : PlaylistTunes()) {
      const std::string file = Underscored(tune.Artist) + "~" + Underscored(tune.Title) + ".mp3";
      seconds += WriteTune(tune, data / "radio" / "music" / file, soundFont);
      playlist += file + "\r\n";
    }
    WriteBytes(data / "radio" / "music" / "playlist.txt", playlist);
    std::printf("gui-radio: %zu stations, %zu tracks, %.0f s of music in %.1f s\n",
                StationTunes().size(), PlaylistTunes().size(), seconds,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dorvessa-gui-radio: %s\n", e.what());
    return 1;
  }
  return 0;
}
