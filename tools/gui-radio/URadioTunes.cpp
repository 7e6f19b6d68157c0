/*
 * Turns a tune design into Standard MIDI File bytes. ComposeTune seeds a Mersenne Twister with the
 * design's seed and picks an 8-bar progression by seed modulo. For each chorus it writes pad,
 * bass, keys, lead and drum notes bar by bar onto six tracks, then adds a two-bar closing chord
 * and passes the tracks to WriteMidiFile. The random draws follow a fixed order after seeding, so
 * a design's notes depend only on its fields.
 */
#include "URadioTunes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

#include "UMidiWrite.h"

namespace dorvessa {

namespace {

// Ticks per quarter note; beat and bar lengths derive from it, so a 3-beat bar is 1440 ticks.
constexpr uint16_t Tpq = 480;

// Scale degrees of the chords of the 8-bar progressions (0 = tonic), major and minor.
constexpr std::array<std::array<int, 8>, 3> MajorProgressions = {{
    {0, 5, 3, 4, 0, 5, 1, 4}, {0, 3, 4, 0, 5, 3, 1, 4}, {0, 4, 5, 3, 0, 4, 3, 4}}};
constexpr std::array<std::array<int, 8>, 2> MinorProgressions = {{
    {0, 5, 2, 6, 0, 3, 4, 4}, {0, 3, 6, 2, 5, 3, 4, 4}}};
constexpr std::array<int, 7> MajorSteps = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MinorSteps = {0, 2, 3, 5, 7, 8, 11};

int Pitch(const TTuneDesign& d, int degree) {
  const auto& steps = d.Minor ? MinorSteps : MajorSteps;
  // Floors toward minus infinity for negative degrees: degree -1 gives octave (-7)/7 = -1 and
  // index 6, so Key - 12 + 11.
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return d.Key + 12 * octave + steps[static_cast<std::size_t>(degree - 7 * octave)];
}

uint8_t Key(int pitch) {
  // Clamps into the MIDI key range 0..127.
  return static_cast<uint8_t>(pitch < 0 ? 0 : pitch > 127 ? 127 : pitch);
}

}  // namespace

const std::vector<TTuneDesign>& StationTunes() {
  static const std::vector<TTuneDesign> tunes = {
      {"Qel Waltz Radio", "Candlelight Waltz", 60, false, 168, 3, 5, 73, 48, 32, 0, false, 11},
      {"Four Seats FM", "Club Evening", 57, true, 104, 4, 5, 65, 89, 33, 4, true, 23},
      {"Table Jazz", "Ten of Diamonds", 65, false, 126, 4, 5, 66, 49, 32, 0, true, 37}};
  return tunes;
}

const std::vector<TTuneDesign>& PlaylistTunes() {
  static const std::vector<TTuneDesign> tunes = {
      {"The Dealers", "Shuffle and Cut", 62, false, 118, 4, 3, 56, 48, 33, 0, true, 101},
      {"Marimba Club", "Two of Clubs", 67, false, 132, 4, 3, 12, 89, 32, 11, true, 202},
      {"Night Table", "Last Capture", 64, true, 92, 4, 3, 71, 49, 32, 4, true, 303},
      {"Candelabra", "Flickering Flames", 58, false, 150, 3, 3, 73, 48, 32, 46, false, 404},
      {"The Dealers", "Most Cards Wins", 60, false, 124, 4, 3, 22, 49, 33, 0, true, 505},
      {"Silver Window", "Menu Screen Blues", 55, true, 100, 4, 3, 26, 89, 32, 4, true, 606}};
  return tunes;
}

std::vector<uint8_t> ComposeTune(const TTuneDesign& d) {
  std::mt19937 random(d.Seed);
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  // Channels: lead 0, pad 1, bass 2, keys 3, drums 9.
  TMidiTrack meta(d.Title), lead("lead"), pad("pad"), bass("bass"), keys("keys"), drums("drums");
  meta.Tempo(0, d.Tempo);
  meta.TimeSignature(0, static_cast<uint8_t>(d.Beats), 4);
  lead.Program(0, 0, d.Lead);
  pad.Program(0, 1, d.Pad);
  bass.Program(0, 2, d.Bass);
  keys.Program(0, 3, d.Keys);
  // Controller 91 is the General MIDI reverb depth, set on the four melodic channels.
  for (uint8_t channel = 0; channel < 4; ++channel) keys.Controller(0, channel, 91, 50);
  const uint32_t beat = Tpq, bar = beat * static_cast<uint32_t>(d.Beats);
  // Seed 23 in minor gives 23 % 2 = 1, the second minor progression; seed 11 in major gives 11 % 3
  // = 2.
  const auto& progression = d.Minor ? MinorProgressions[d.Seed % MinorProgressions.size()]
                                    : MajorProgressions[d.Seed % MajorProgressions.size()];
  int melody = 7 + 4;  // degree of the melody's last note, around the octave above the tonic
  uint32_t t = 0;
  for (int chorus = 0; chorus < d.Choruses; ++chorus) {
    // The first and last chorus have a softer pad and no lead or drums. With one chorus, chorus 0
    // is both.
    const bool quiet = chorus == 0 || chorus == d.Choruses - 1;
    for (std::size_t b = 0; b < progression.size(); ++b, t += bar) {
      const int root = progression[b];
      // Pad: the chord held through the bar.
      for (int third = 0; third < 3; ++third)
        pad.Note(t, bar - 20, 1, Key(Pitch(d, root + 2 * third)), quiet ? 40 : 52);
      // Bass: root on the first beat, fifth or root on the others.
      for (int k = 0; k < d.Beats; ++k) {
        // Even beats play the root and odd beats the fifth (root + 4 degrees), two octaves down,
        // so 4 beats give root, fifth, root, fifth.
        const int degree = k == 0 ? root : (k % 2 ? root + 4 : root);
        bass.Note(t + beat * static_cast<uint32_t>(k), beat - 40, 2, Key(Pitch(d, degree) - 24),
                  k == 0 ? 96 : 78);
      }
      // Keys: broken chord in eighths, or a waltz "oom-pah-pah".
      if (d.Beats == 3) {
        // Waltz: the triad sounds on beats 2 and 3, while beat 1 is left to the bass.
        for (int k = 1; k < 3; ++k)
          for (int third = 0; third < 3; ++third)
            keys.Note(t + beat * static_cast<uint32_t>(k), beat / 2, 3,
                      Key(Pitch(d, root + 2 * third)), 60);
      } else {
        // Eighths cycle root, third and fifth by k % 3, and every fourth eighth goes up an octave.
        // For example, k = 3 plays the root + 12. Even eighths are louder.
        for (int k = 0; k < d.Beats * 2; ++k)
          keys.Note(t + beat / 2 * static_cast<uint32_t>(k), beat / 2 - 10, 3,
                    Key(Pitch(d, root + 2 * (k % 3)) + 12 * (k % 4 == 3)), k % 2 ? 52 : 64);
      }
      // Lead: from the second chorus, notes of one or two beats (eighths now and then) that
      // move by step or leap to a chord tone, and end each 4-bar phrase on a chord tone.
      if (chorus > 0 && chorus < d.Choruses - 1) {
        uint32_t at = 0;
        while (at < bar) {
          // 25% eighth, otherwise 30% two beats, otherwise one beat; the next line cuts the last
          // note at the bar line.
          uint32_t length = chance(25) ? beat / 2 : chance(30) ? beat * 2 : beat;
          if (at + length > bar) length = bar - at;
          // True for the note that closes bar 4 or bar 8 (b = 3 or 7).
          const bool phraseEnd = b % 4 == 3 && at + length >= bar;
          int target = melody;
          if (phraseEnd || at == 0) {
            const int tones[3] = {root, root + 2, root + 4};
            int best = melody;
            // Takes the triad tone in the two octaves above the root that lies nearest the last
            // melody degree.
            for (int octave : {7, 14})
              for (int tone : tones)
                if (std::abs(tone + octave - melody) < std::abs(best - melody) || best == melody)
                  best = tone + octave;
            target = best;
          } else {
            target += std::uniform_int_distribution<int>(-2, 2)(random);
          }
          // Keeps the melody between scale degrees 6 and 16.
          melody = std::clamp(target, 6, 16);
          // About 8% of notes become rests, but a phrase end never does. chance(8) is drawn before
          // the test, so the draw order stays the same either way.
          if (!chance(8) || phraseEnd)
            lead.Note(t + at, length - 15, 0, Key(Pitch(d, melody)), chance(50) ? 92 : 80);
          at += length;
        }
      }
      // Drums: kick, snare and hi-hats on channel 10.
      if (d.Drums && !quiet) {
        for (int k = 0; k < d.Beats; ++k) {
          const uint32_t at = t + beat * static_cast<uint32_t>(k);
          // General MIDI drum keys: 36 kick on even beats, 38 snare on odd beats, and 42 closed
          // hi-hat on each beat and off-beat.
          drums.Note(at, 60, 9, k % 2 ? 38 : 36, k % 2 ? 70 : 90);
          drums.Note(at, 60, 9, 42, 50);
          drums.Note(at + beat / 2, 60, 9, 42, 38);
        }
      }
    }
  }
  // A held final chord.
  for (int third = 0; third < 3; ++third) pad.Note(t, bar * 2, 1, Key(Pitch(d, 2 * third)), 50);
  bass.Note(t, bar * 2, 2, Key(d.Key - 24), 90);
  lead.Note(t, bar * 2, 0, Key(Pitch(d, 7)), 80);
  const std::vector<TMidiTrack> tracks = {meta, lead, pad, bass, keys, drums};
  return WriteMidiFile(tracks, Tpq);
}

}  // namespace dorvessa
