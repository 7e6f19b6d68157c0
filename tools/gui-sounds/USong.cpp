#include "USong.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "UMidiWrite.h"

namespace dorvessa {

namespace {

constexpr uint16_t Quarter = 480;
constexpr uint32_t Bar = 3 * Quarter;  // a waltz: three beats a bar
constexpr double Tempo = 138;

// General MIDI programs (0-based) and the channels that play them.
constexpr uint8_t Piano = 0, Vibraphone = 11, Bass = 32, Strings = 48, Oboe = 68, Clarinet = 71,
                  Flute = 73;
enum TChannel : uint8_t { ChFlute, ChClarinet, ChOboe, ChVibes, ChPiano, ChBass, ChStrings };

// One section: the chords bar by bar and the tune in note text.
// Note text: pitch name, optional # or b, octave (C5 = MIDI 72), then "/" and a note value
// (2 half, 4 quarter, 8 eighth; a dot adds half); "R" is a rest; "|" separates bars and every
// bar must hold exactly three quarters.
struct TSection {
  const char* Chords;
  const char* Tune;
};

const TSection Intro = {"C F G7 G7",
                        "C5/4 E5/4 G5/4 | A5/4 F5/4 C5/4 | B4/4 D5/4 G5/4 | F5/4 D5/4 B4/4"};
const TSection SectionA = {
    "C C F F G7 G7 C G7 C C F D7 C/G G7 C C",
    "E5/2 G5/4 | C6/4 B5/4 G5/4 | A5/2 F5/4 | C6/4 A5/4 F5/4 | D5/2 F5/4 | B5/4 A5/4 G5/4 |"
    "E5/4 G5/4 E5/4 | D5/2. | E5/2 G5/4 | C6/4 B5/4 G5/4 | A5/2 C6/4 | F#5/4 A5/4 C6/4 |"
    "E6/2 C6/4 | D6/4 B5/4 G5/4 | C6/2. | R/2 G4/4"};
// The last A leads into the coda through C7.
const TSection SectionA3 = {
    "C C F F G7 G7 C G7 C C F D7 C/G G7 C C7",
    "E5/2 G5/4 | C6/4 B5/4 G5/4 | A5/2 F5/4 | C6/4 A5/4 F5/4 | D5/2 F5/4 | B5/4 A5/4 G5/4 |"
    "E5/4 G5/4 E5/4 | D5/2. | E5/2 G5/4 | C6/4 B5/4 G5/4 | A5/2 C6/4 | F#5/4 A5/4 C6/4 |"
    "E6/2 C6/4 | D6/4 B5/4 G5/4 | C6/2. | R/4 E5/4 G5/4"};
const TSection SectionB = {
    "Am Am Dm Dm G7 G7 C E7 Am Am Dm Dm Am/E E7 Dm G7",
    "A4/4 C5/4 E5/4 | A5/2 E5/4 | F5/4 E5/4 D5/4 | A5/2 F5/4 | G5/4 F5/4 D5/4 | B4/2 D5/4 |"
    "E5/4 D5/4 C5/4 | B4/2 G#4/4 | A4/4 C5/4 E5/4 | A5/2 E5/4 | F5/4 A5/4 D6/4 | D6/2 C6/4 |"
    "C6/4 B5/4 A5/4 | G#5/2 B5/4 | A5/4 F5/4 D5/4 | B4/4 D5/4 F5/4"};
// The coda's last note is the final chord's (FinalChord).
const TSection Coda = {"F Fm C/G G7", "A5/4 C6/4 A5/4 | Ab5/2 F5/4 | E5/4 G5/4 C6/4 | D6/2 B5/4"};

int PitchClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      throw std::runtime_error(std::string("not a note name: ") + letter);
  }
}

// Reads a note name with its accidental at `text[i]`, advancing `i`.
int ReadPitchClass(std::string_view text, std::size_t& i) {
  int pc = PitchClass(text.at(i++));
  if (i < text.size() && text[i] == '#')
    ++pc, ++i;
  else if (i < text.size() && text[i] == 'b')
    --pc, ++i;
  return (pc + 12) % 12;
}

struct TNote {
  uint32_t Tick, Length;
  int Key;  // -1 for a rest
};

std::vector<TNote> ReadTune(std::string_view text, uint32_t start) {
  std::vector<TNote> notes;
  uint32_t tick = start, barStart = start;
  auto closeBar = [&] {
    if (tick - barStart != Bar) {
      throw std::runtime_error("a bar does not hold three beats near: " + std::string(text));
    }
    barStart = tick;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      ++i;
      continue;
    }
    if (c == '|') {
      closeBar();
      ++i;
      continue;
    }
    int key = -1;
    if (c == 'R') {
      ++i;
    } else {
      const int pc = ReadPitchClass(text, i);
      if (i >= text.size() || text[i] < '1' || text[i] > '7') {
        throw std::runtime_error("a note without an octave 1..7 in: " + std::string(text));
      }
      const int octave = text[i++] - '0';
      key = 12 * (octave + 1) + pc;
    }
    const char value = i + 1 < text.size() && text[i] == '/' ? text[i + 1] : '?';
    if (value != '2' && value != '4' && value != '8') {
      throw std::runtime_error("a note without a half, quarter or eighth length in: " +
                               std::string(text));
    }
    i += 2;
    uint32_t length = 4 * Quarter / static_cast<uint32_t>(value - '0');
    if (i < text.size() && text[i] == '.') length += length / 2, ++i;
    notes.push_back({tick, length, key});
    tick += length;
  }
  closeBar();
  return notes;
}

struct TChord {
  int Root;                // pitch class
  std::vector<int> Tones;  // pitch classes above the root
  int BassNote;            // pitch class in the bass
};

TChord ReadChord(std::string_view name) {
  std::size_t i = 0;
  TChord chord;
  chord.Root = ReadPitchClass(name, i);
  std::string_view rest = name.substr(i);
  std::string_view quality = rest.substr(0, rest.find('/'));
  if (quality == "")
    chord.Tones = {0, 4, 7};
  else if (quality == "m")
    chord.Tones = {0, 3, 7};
  else if (quality == "7")
    chord.Tones = {0, 4, 7, 10};
  else
    throw std::runtime_error("unknown chord: " + std::string(name));
  chord.BassNote = chord.Root;
  if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
    std::size_t j = 0;
    chord.BassNote = ReadPitchClass(rest.substr(slash + 1), j);
  }
  return chord;
}

std::vector<TChord> ReadChords(std::string_view text) {
  std::vector<TChord> chords;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) chords.push_back(ReadChord(text.substr(i, end - i)));
    i = end + 1;
  }
  return chords;
}

// The key of pitch class `pc` nearest above `low`.
int KeyAbove(int pc, int low) {
  return low + ((pc - low) % 12 + 12) % 12;
}

uint8_t U8(int v) {
  return static_cast<uint8_t>(v);
}

class TComposer {
 public:
  TComposer()
      : FTracks{TMidiTrack("Dorvessa waltz"), TMidiTrack("Tune"), TMidiTrack("Piano"),
                TMidiTrack("Bass"), TMidiTrack("Strings")} {
    TMidiTrack& t = FTracks[0];
    t.TimeSignature(0, 3, 4);
    t.Tempo(0, Tempo);
    struct TSetup {
      TChannel Channel;
      uint8_t Program, Volume, Pan;
    };
    for (const TSetup& s : {TSetup{ChFlute, Flute, 100, 60}, TSetup{ChClarinet, Clarinet, 100, 64},
                            TSetup{ChOboe, Oboe, 92, 66}, TSetup{ChVibes, Vibraphone, 84, 80},
                            TSetup{ChPiano, Piano, 82, 48}, TSetup{ChBass, Bass, 100, 64},
                            TSetup{ChStrings, Strings, 70, 84}}) {
      t.Program(0, s.Channel, s.Program);
      t.Controller(0, s.Channel, 7, s.Volume);
      t.Controller(0, s.Channel, 10, s.Pan);
      t.Controller(0, s.Channel, 91, 64);  // reverb
    }
  }

  // Plays a section from the current bar: its tune on every (channel, octaves up) of `tune`,
  // over the piano's "oom-pah-pah" or, with `strings`, held string chords.
  void Section(const TSection& section, std::initializer_list<std::pair<TChannel, int>> tune,
               bool strings) {
    const std::vector<TChord> chords = ReadChords(section.Chords);
    const std::vector<TNote> notes = ReadTune(section.Tune, FNow);
    if (notes.empty() || notes.back().Tick + notes.back().Length != FNow + Bar * chords.size()) {
      throw std::runtime_error(std::string("tune and chords differ in length: ") + section.Chords);
    }
    for (const TNote& n : notes) {
      if (n.Key < 0) continue;
      const bool downbeat = (n.Tick - FNow) % Bar == 0;
      for (const auto& [channel, octave] : tune) {
        const int velocity = (downbeat ? 92 : 80) - (channel == ChVibes ? 18 : 0) + Wobble();
        FTracks[1].Note(n.Tick, n.Length - 12, channel, U8(n.Key + 12 * octave), U8(velocity));
      }
    }
    for (std::size_t b = 0; b < chords.size(); ++b) {
      Accompany(FNow + Bar * static_cast<uint32_t>(b), chords[b], b > 0 ? &chords[b - 1] : nullptr,
                strings);
    }
    FNow += Bar * static_cast<uint32_t>(chords.size());
  }

  void Ritardando(uint32_t fromBar, std::initializer_list<double> tempi) {
    uint32_t tick = fromBar;
    for (const double t : tempi) {
      FTracks[0].Tempo(tick, t);
      tick += Bar;
    }
  }

  // The held last chord: every instrument on C major, six beats.
  void FinalChord(uint32_t tick) {
    const uint32_t length = 2 * Bar - Quarter / 4;
    FTracks[1].Note(tick, length, ChFlute, 84, 88);
    for (const int key : {48, 55, 64, 67, 72}) FTracks[2].Note(tick, length, ChPiano, U8(key), 70);
    FTracks[3].Note(tick, length, ChBass, 36, 90);
    for (const int key : {60, 64, 67}) FTracks[4].Note(tick, length, ChStrings, U8(key), 60);
    FTracks[1].Note(tick, length, ChVibes, 84, 60);
  }

  uint32_t Now() const { return FNow; }
  std::vector<uint8_t> Write() const { return WriteMidiFile(FTracks, Quarter); }
  double Seconds() const {
    uint32_t end = 0;
    for (const TMidiTrack& t : FTracks) end = std::max(end, t.EndTick());
    return MidiSeconds(FTracks[0], end, Quarter);
  }

 private:
  // "oom" on the first beat (root, or the fifth when the chord is held from the bar before),
  // "pah-pah" on the other two; strings hold the chord underneath in the middle part.
  void Accompany(uint32_t tick, const TChord& chord, const TChord* previous, bool strings) {
    const bool repeated =
        previous != nullptr && previous->Root == chord.Root && chord.BassNote == chord.Root;
    const int bassPc = repeated ? (chord.Root + 7) % 12 : chord.BassNote;
    FTracks[3].Note(tick, Quarter * 9 / 10, ChBass, U8(KeyAbove(bassPc, 36)), U8(92 + Wobble()));
    std::vector<int> voicing;
    for (const int t : chord.Tones) voicing.push_back(KeyAbove((chord.Root + t) % 12, 55));
    for (const uint32_t beat : {1u, 2u}) {
      // Lighter and shorter under the strings.
      const uint32_t length = strings ? Quarter / 3 : Quarter * 6 / 10;
      const int velocity = strings ? 42 : (beat == 1 ? 58 : 52);
      for (const int key : voicing) {
        FTracks[2].Note(tick + beat * Quarter, length, ChPiano, U8(key), U8(velocity + Wobble()));
      }
    }
    if (strings) {
      for (const int key : voicing) FTracks[4].Note(tick, Bar - 10, ChStrings, U8(key), 52);
    }
  }

  // A small, repeatable unevenness of touch.
  int Wobble() {
    FSeed = FSeed * 1103515245u + 12345u;
    return static_cast<int>((FSeed >> 16) % 7) - 3;
  }

  std::vector<TMidiTrack> FTracks;
  uint32_t FNow = 0;
  uint32_t FSeed = 68;
};

TComposer Compose() {
  TComposer c;
  c.Section(Intro, {{ChVibes, 0}}, false);
  c.Section(SectionA, {{ChFlute, 0}}, false);
  c.Section(SectionA, {{ChClarinet, 0}}, false);
  c.Section(SectionB, {{ChOboe, 0}}, true);
  c.Section(SectionA3, {{ChFlute, 0}, {ChVibes, 1}}, false);
  const uint32_t coda = c.Now();
  c.Section(Coda, {{ChFlute, 0}}, false);
  c.Ritardando(coda + 2 * Bar, {128, 116, 100, 88});  // the last two over the final chord
  c.FinalChord(coda + 4 * Bar);
  return c;
}

}  // namespace

std::vector<uint8_t> ComposeMidiSong() {
  return Compose().Write();
}

double MidiSongSeconds() {
  return Compose().Seconds();
}

}  // namespace dorvessa
