#pragma once
// USynth: the small synthesiser the asset build makes the game's sounds with. A TSignal is
// mono audio at SoundRate in floats; instruments add notes into it at a time in seconds
// (growing it as needed), filters and the reverb work in place, and Finish turns it into
// 16-bit samples with a given peak, trimmed and faded so that it starts and ends without a
// click. Everything is deterministic: the same build makes the same bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace dorvessa {

inline constexpr uint32_t SoundRate = 22050;

using TSignal = std::vector<float>;

// Noise and random choices from a fixed seed.
class TNoise {
 public:
  explicit TNoise(uint32_t seed);
  float Next();  // -1..1
  float Uniform(float lo, float hi);

 private:
  uint32_t FState;
};

// A second-order filter (the audio cookbook's low-, high- and band-pass).
class TBiquad {
 public:
  static TBiquad LowPass(float freq, float q);
  static TBiquad HighPass(float freq, float q);
  static TBiquad BandPass(float freq, float q);  // 0 dB at the centre
  float Process(float x);
  // Takes another filter's coefficients and keeps this one's state, so a glide does not click.
  void Retune(const TBiquad& other);

 private:
  TBiquad(float b0, float b1, float b2, float a0, float a1, float a2)
      : FB0(b0 / a0), FB1(b1 / a0), FB2(b2 / a0), FA1(a1 / a0), FA2(a2 / a0) {}
  float FB0, FB1, FB2, FA1, FA2;
  float FZ1 = 0, FZ2 = 0;
};

// One partial of a struck tone: frequency ratio, amplitude and the seconds it takes to fall
// by 60 dB.
struct TPartial {
  float Ratio;
  float Amp;
  float Decay;
};

// Tone colours of struck instruments.
extern const std::vector<TPartial> Marimba;
extern const std::vector<TPartial> Glockenspiel;
extern const std::vector<TPartial> WoodBlock;

float KeyFrequency(int midiKey);
// Grows the signal to hold `seconds`.
void Reserve(TSignal& s, float seconds);
float Seconds(const TSignal& s);

// A struck tone of `length` seconds (faded out over its last 15 ms).
void AddStruck(TSignal& s, float at, float freq, std::span<const TPartial> partials, float gain,
               float length, float attack = 0.002f);
// A held wind tone: harmonics that brighten at the attack, a slight pitch scoop and a
// vibrato; `brightness` 0..1 sets how many harmonics speak.
void AddWind(TSignal& s, float at, float freq, float length, float gain, float brightness,
             float vibrato = 0.004f);
// Noise through a band-pass whose centre glides from `fromHz` to `toHz`; the envelope rises
// over `attack` seconds and falls exponentially (60 dB in `decay`), cut at `length`.
void AddNoise(TSignal& s, TNoise& noise, float at, float length, float fromHz, float toHz, float q,
              float gain, float attack, float decay);
// A soft thump: a sine falling in pitch.
void AddThump(TSignal& s, float at, float fromHz, float toHz, float gain, float decay);
// Clapping of a crowd: claps at random moments, densest in the middle, `rate` per second.
void AddApplause(TSignal& s, TNoise& noise, float at, float length, float rate, float gain);

// A small room: parallel combs and two all-passes; `mix` of the wet sound added, the signal
// grows by the reverberation tail.
void Reverb(TSignal& s, float roomSeconds, float mix);
void LowPass(TSignal& s, float freq);

// 16-bit samples at `peak` (0..1 of full scale): removes any DC, trims the silent tail, fades
// both ends.
std::vector<int16_t> Finish(TSignal s, float peak);

}  // namespace dorvessa
