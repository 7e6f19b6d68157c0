/*
 * Builds Standard MIDI File bytes from TMidiTrack objects. Each track method hands an event to Add
 * with its absolute tick, an order rank and its raw bytes. Tempo changes are also kept sorted in
 * FTempi for MidiSeconds. WriteMidiFile sorts each track's events by tick, then rank, and turns
 * ticks into delta times. It then writes the header chunk and one track chunk per track.
 */
#include "UMidiWrite.h"

#include <algorithm>
#include <cmath>

namespace dorvessa {

namespace {

// Writes a variable-length number of seven bits a byte, most significant group first, with the top
// bit set on all but the last byte; 200 gives 0x81 0x48. Five bytes hold any 32-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[5];
  int n = 0;
  bytes[n++] = static_cast<uint8_t>(value & 0x7F);
  while ((value >>= 7) != 0) bytes[n++] = static_cast<uint8_t>(0x80 | (value & 0x7F));
  while (n > 0) out.push_back(bytes[--n]);
}

// Writes big-endian in the given number of bytes; 480 in two bytes gives 0x01 0xE0.
void PutBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// Clamps into 0..127, so no data byte can have the top bit that marks a status byte.
uint8_t Low7(int v) {
  return static_cast<uint8_t>(std::clamp(v, 0, 127));
}

}  // namespace

TMidiTrack::TMidiTrack(std::string name) : FName(std::move(name)) {}

void TMidiTrack::Add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
  FEvents.push_back({tick, order, std::move(bytes)});
}

void TMidiTrack::Tempo(uint32_t tick, double beatsPerMinute) {
  // Microseconds per quarter note: 138 beats per minute gives 434783.
  const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
  Add(tick, 0,
      {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
       static_cast<uint8_t>(micros)});
  FTempi.push_back({tick, micros});
  // The stable sort keeps tempi on one tick in the order they were added, so MidiSeconds ends up
  // using the last of them.
  std::stable_sort(FTempi.begin(), FTempi.end(),
                   [](const TTempo& a, const TTempo& b) { return a.Tick < b.Tick; });
}

void TMidiTrack::TimeSignature(uint32_t tick, uint8_t beats, uint8_t noteValue) {
  uint8_t power = 0;
  while ((1u << power) < noteValue) ++power;
  Add(tick, 0, {0xFF, 0x58, 0x04, beats, power, 24, 8});
}

void TMidiTrack::Program(uint32_t tick, uint8_t channel, uint8_t program) {
  Add(tick, 1, {static_cast<uint8_t>(0xC0 | (channel & 0x0F)), Low7(program)});
}

void TMidiTrack::Controller(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value) {
  Add(tick, 1, {static_cast<uint8_t>(0xB0 | (channel & 0x0F)), Low7(controller), Low7(value)});
}

void TMidiTrack::Note(uint32_t tick, uint32_t length, uint8_t channel, uint8_t key,
                      uint8_t velocity) {
  // Zero-length or zero-velocity notes are dropped; a velocity-0 note-on would act as a note-off.
  if (length == 0 || velocity == 0) return;
  Add(tick, 3, {static_cast<uint8_t>(0x90 | (channel & 0x0F)), Low7(key), Low7(velocity)});
  // This note-off has rank 2, so it sorts before a rank-3 note-on on the same tick, and a repeated
  // key is not silenced by its predecessor.
  Add(tick + length, 2, {static_cast<uint8_t>(0x80 | (channel & 0x0F)), Low7(key), 0});
}

// Note-offs count, so this is where the last note ends; an empty track gives 0.
uint32_t TMidiTrack::EndTick() const {
  uint32_t end = 0;
  for (const TEvent& e : FEvents) end = std::max(end, e.Tick);
  return end;
}

std::vector<uint8_t> WriteMidiFile(std::span<const TMidiTrack> tracks, uint16_t ticksPerQuarter) {
  // Header chunk of length 6, format 1, followed by the track count and ticks per quarter.
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBig(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBig(out, ticksPerQuarter, 2);
  for (const TMidiTrack& track : tracks) {
    std::vector<const TMidiTrack::TEvent*> events;
    events.reserve(track.FEvents.size());
    for (const auto& e : track.FEvents) events.push_back(&e);
    // Pointers are sorted so the track itself is left unchanged. Events with equal tick and rank
    // keep the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const auto* a, const auto* b) {
      return a->Tick != b->Tick ? a->Tick < b->Tick : a->Order < b->Order;
    });
    std::vector<uint8_t> body;
    if (!track.FName.empty()) {
      body.insert(body.end(), {0x00, 0xFF, 0x03});
      PutVarLen(body, static_cast<uint32_t>(track.FName.size()));
      body.insert(body.end(), track.FName.begin(), track.FName.end());
    }
    uint32_t now = 0;
    for (const auto* e : events) {
      // Deltas cannot go negative because the events are sorted by tick.
      PutVarLen(body, e->Tick - now);
      now = e->Tick;
      body.insert(body.end(), e->Bytes.begin(), e->Bytes.end());
    }
    // Each track closes with the end-of-track meta event at delta 0.
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The chunk length is known only once the body is complete, hence the separate buffer.
    PutBig(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

double MidiSeconds(const TMidiTrack& tempoTrack, uint32_t tick, uint16_t ticksPerQuarter) {
  double seconds = 0;
  uint32_t at = 0;
  double micros = 500'000;
  for (const auto& t : tempoTrack.FTempi) {
    // Tempi at or after tick do not affect the time up to it. With the default 500000 µs and 480
    // ticks per quarter, tick 960 is 1 second.
    if (t.Tick >= tick) break;
    seconds += (t.Tick - at) * micros / 1e6 / ticksPerQuarter;
    at = t.Tick;
    micros = t.MicrosPerQuarter;
  }
  return seconds + (tick - at) * micros / 1e6 / ticksPerQuarter;
}

}  // namespace dorvessa
