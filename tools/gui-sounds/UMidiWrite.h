#pragma once
// A Standard MIDI File writer: tracks of timed events (notes, programs, controllers, tempo and
// metre) written as a format 1 file. Events are kept by absolute tick and sorted when written,
// note-offs before note-ons at the same tick, so a note repeated without a gap sounds again.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dorvessa {

class TMidiTrack {
 public:
  explicit TMidiTrack(std::string name = {});

  // Meta events (belong in the first track).
  void Tempo(uint32_t tick, double beatsPerMinute);
  void TimeSignature(uint32_t tick, uint8_t beats, uint8_t noteValue);
  // Channel events; channel 0..15, values 0..127.
  void Program(uint32_t tick, uint8_t channel, uint8_t program);
  void Controller(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value);
  void Note(uint32_t tick, uint32_t length, uint8_t channel, uint8_t key, uint8_t velocity);

  // The tick of the last event.
  uint32_t EndTick() const;

 private:
  friend std::vector<uint8_t> WriteMidiFile(std::span<const TMidiTrack>, uint16_t);
  struct TEvent {
    uint32_t Tick;
    int Order;  // among events of one tick: meta 0, programs and controllers 1, offs 2, ons 3
    std::vector<uint8_t> Bytes;
  };
  void Add(uint32_t tick, int order, std::vector<uint8_t> bytes);

  struct TTempo {
    uint32_t Tick;
    uint32_t MicrosPerQuarter;
  };
  friend double MidiSeconds(const TMidiTrack&, uint32_t, uint16_t);

  std::string FName;
  std::vector<TEvent> FEvents;
  std::vector<TTempo> FTempi;
};

std::vector<uint8_t> WriteMidiFile(std::span<const TMidiTrack> tracks, uint16_t ticksPerQuarter);

// The playing time in seconds up to `tick`, following the tempo events of `tempoTrack`
// (120 beats per minute before the first).
double MidiSeconds(const TMidiTrack& tempoTrack, uint32_t tick, uint16_t ticksPerQuarter);

}  // namespace dorvessa
