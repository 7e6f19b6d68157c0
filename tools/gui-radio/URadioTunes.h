#pragma once
// The tunes of the game's own radio stations and of the music player's playlist, written for
// this game as Standard MIDI Files. Each tune is made by rule from its design: a key, a tempo,
// a chord progression, a groove and four General MIDI instruments; the melody is drawn from
// the chord tones and their neighbours with a fixed seed, so every build makes the same notes.

#include <cstdint>
#include <string>
#include <vector>

namespace dorvessa {

struct TTuneDesign {
  std::string Artist;  // as the playlist shows it
  std::string Title;
  int Key;             // MIDI key of the tonic (60 = middle C)
  bool Minor;
  double Tempo;        // beats per minute
  int Beats;           // per bar: 3 or 4
  int Choruses;        // times the 8-bar progression is played
  uint8_t Lead, Pad, Bass, Keys;  // General MIDI programs
  bool Drums;
  unsigned Seed;
};

// The station tunes first (their stream files are named in RadioStationFiles), then the tracks.
const std::vector<TTuneDesign>& StationTunes();
const std::vector<TTuneDesign>& PlaylistTunes();
std::vector<uint8_t> ComposeTune(const TTuneDesign& design);

}  // namespace dorvessa
