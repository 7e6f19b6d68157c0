#pragma once
// The menu screen's music, "MidiSong": a waltz in C major written for this game, as a
// Standard MIDI File. Form: introduction, A, A, B (A minor), A, coda with a ritardando and a
// held final chord; flute, clarinet, oboe and vibraphone take the tune over a piano's
// "oom-pah-pah", an acoustic bass and, in the middle part, strings. About a minute and a half.

#include <cstdint>
#include <vector>

namespace dorvessa {

// Throws std::runtime_error when a bar of the written notes does not add up (a slip in the
// score would otherwise shift every later bar).
std::vector<uint8_t> ComposeMidiSong();
// The song's length in seconds up to its last note-off (the synthesizer's tail not counted).
double MidiSongSeconds();

}  // namespace dorvessa
