// dorvessa-gui-sounds STAGE PHRASES
// Makes the game's sounds and music into STAGE/Dorvessa4Own.zip and the spoken card names of
// every language into STAGE/QelCVoice3.dll (see USoundNames.h for the names), clearing STAGE
// first. PHRASES is the table of card names (cardnames.tsv). Fails, naming the fault, when a
// sound, the song, the table or a voice cannot be made.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "UAssetNames.h"
#include "UCardPhrases.h"
#include "UCards.h"
#include "USong.h"
#include "USoundEffects.h"
#include "USoundNames.h"
#include "USynth.h"
#include "UVoiceSynth.h"
#include "UWavFile.h"

namespace fs = std::filesystem;
using namespace dorvessa;

namespace {

// Upper-cases ASCII letters only. Every other byte, including UTF-8 sequences, passes through
// unchanged.
std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Missing parent folders are created first. A failed open and a failed write both leave the stream
// failed, and that state is checked once, after the write, and turned into an exception.
void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Seconds elapsed on the monotonic clock.
double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each entry of GameSounds becomes a mono WAV at SoundRate, named after the sound in upper case.
// An empty result aborts the whole run through main's catch. The MIDI song is written last.
void MakeSounds(const fs::path& own) {
  std::size_t bytes = 0;
  for (const TGameSound& sound : GameSounds()) {
    const std::vector<int16_t> samples = MakeSoundEffect(sound.FName);
    if (samples.empty()) throw std::runtime_error(std::string("no sound for ") + sound.FName);
    const std::vector<uint8_t> wav = MakeWav(samples, 1, SoundRate);
    WriteFile(own / (Upper(sound.FName) + ".wav"), wav);
    bytes += wav.size();
  }
  const std::vector<uint8_t> song = ComposeMidiSong();
  WriteFile(own / (Upper(MusicResourceName) + ".mid"), song);
  // The KB figure uses integer division, so it rounds down.
  std::printf("gui-sounds: %zu sounds (%zu KB), song %zu bytes, %.0f s\n", GameSounds().size(),
              bytes / 1024, song.size(), MidiSongSeconds());
}

void MakeVoices(const fs::path& voice, const fs::path& phrases) {
  std::ifstream in(phrases, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Fails only when the stream failed and nothing at all was read. An empty but readable file
  // still goes on to ReadCardPhrases.
  if (!in && text.empty()) throw std::runtime_error("cannot read " + phrases.string());
  const TCardPhrases table = ReadCardPhrases(text);
  // Every problem in the table is reported at once, one per line, before espeak is started.
  if (!table.Problems.empty()) {
    std::string all;
    for (const std::string& p : table.Problems) all += "\n  " + p;
    throw std::runtime_error(phrases.string() + ":" + all);
  }
  std::string error;
  // Started before the loop, so a missing espeak fails before any voice file is written.
  if (!StartSpeech(error)) throw std::runtime_error(error);
  std::size_t bytes = 0, count = 0;
  for (int language = 0; language < LanguageCount; ++language) {
    const std::string& voiceName = table.Voices[static_cast<std::size_t>(language)];
    // Cards 1..52 for each language. The at() call throws std::out_of_range when the table lacks a
    // card's asset name, and main reports that.
    for (int n = 1; n <= 52; ++n) {
      const TCard card = CardOfNumber(n);
      const std::string& phrase =
          table.Phrases.at(CardAssetName(card))[static_cast<std::size_t>(language)];
      // The same error string is reused; Speak fills it only when it fails.
      const auto samples = Speak(voiceName, phrase, error);
      if (!samples) throw std::runtime_error(error);
      const std::vector<uint8_t> wav = MakeWav(*samples, 1, SpeechRate);
      WriteFile(voice / (Upper(VoiceResourceName(card, language)) + ".wav"), wav);
      bytes += wav.size();
      ++count;
    }
  }
  std::printf("gui-sounds: %zu spoken card names (%zu KB)\n", count, bytes / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dorvessa-gui-sounds STAGE PHRASES\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    const fs::path stage = argv[1];
    // Clearing STAGE keeps files from an earlier run out of the output. Sounds are made first, so
    // their time can be measured apart from the voices.
    fs::remove_all(stage);
    MakeSounds(stage / "Dorvessa4Own.zip" / "RCDATA");
    const double sounds = Since(start);
    MakeVoices(stage / VoiceLibraryFile / "RCDATA", argv[2]);
    std::printf("gui-sounds: sounds and song %.1f s, voices %.1f s\n", sounds,
                Since(start) - sounds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dorvessa-gui-sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
