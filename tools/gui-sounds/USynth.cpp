/*
 * Renders sounds into a TSignal of float samples at SoundRate and turns them into 16-bit audio.
 * Each Add function mixes one source into the buffer from a start time, growing the buffer with
 * Reserve first. The sources are struck partials, a harmonic wind tone, swept band-passed noise, a
 * falling-pitch thump and many short noise claps. LowPass and Reverb then process the whole
 * buffer, with Reverb lengthening it by the room time. Finish comes last: it removes DC, trims,
 * normalises to a peak and fades the ends. TNoise supplies seeded noise and TBiquad the filters
 * used throughout.
 */
#include "USynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dorvessa {

namespace {

constexpr float Rate = static_cast<float>(SoundRate);
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

std::size_t Sample(float seconds) {
  // Rounds to the nearest sample index; zero or negative times give sample 0.
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * Rate));
}

// The factor by which a level falls in one sample to lose 60 dB in `t60` seconds.
float DecayPerSample(float t60) {
  // 6.9078 is ln 1000, a 60 dB fall in amplitude, spread over t60·Rate samples. The 0.1 ms floor
  // avoids dividing by zero for a zero decay.
  return std::exp(-6.9078f / (std::max(t60, 1e-4f) * Rate));
}

// Cookbook coefficients: w0, cos and alpha of a centre frequency and Q.
struct TAngle {
  float Cos, Alpha;
};
TAngle Angle(float freq, float q) {
  // Clamping to 10 Hz..0.45·Rate keeps w0 below π, the Nyquist angle.
  const float w0 = TwoPi * std::clamp(freq, 10.0f, Rate * 0.45f) / Rate;
  return {std::cos(w0), std::sin(w0) / (2 * q)};
}

}  // namespace

// An xorshift state of zero would stay zero; OR 1 keeps the state odd, hence nonzero, while the
// multiply spreads nearby seeds apart.
TNoise::TNoise(uint32_t seed) : FState(seed * 2654435761u | 1u) {
  // Small seeds give small first numbers: run them off.
  for (int i = 0; i < 16; ++i) Next();
}

float TNoise::Next() {
  FState ^= FState << 13;
  FState ^= FState >> 17;
  FState ^= FState << 5;
  // The unsigned state over 2^31, minus 1, lies in [-1, 1).
  return static_cast<float>(FState) / 2147483648.0f - 1.0f;
}

float TNoise::Uniform(float lo, float hi) {
  return lo + (hi - lo) * (Next() + 1) * 0.5f;
}

TBiquad TBiquad::LowPass(float freq, float q) {
  const auto [c, a] = Angle(freq, q);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a};
}

TBiquad TBiquad::HighPass(float freq, float q) {
  const auto [c, a] = Angle(freq, q);
  return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a};
}

TBiquad TBiquad::BandPass(float freq, float q) {
  const auto [c, a] = Angle(freq, q);
  return {a, 0, -a, 1 + a, -2 * c, 1 - a};
}

// Only the coefficients change; FZ1 and FZ2 are kept, so a sweeping filter carries on without
// resetting its state.
void TBiquad::Retune(const TBiquad& other) {
  FB0 = other.FB0;
  FB1 = other.FB1;
  FB2 = other.FB2;
  FA1 = other.FA1;
  FA2 = other.FA2;
}

// Transposed direct form II: FZ1 and FZ2 hold the two delayed sums.
float TBiquad::Process(float x) {
  const float y = FB0 * x + FZ1;
  FZ1 = FB1 * x - FA1 * y + FZ2;
  FZ2 = FB2 * x - FA2 * y;
  return y;
}

const std::vector<TPartial> Marimba = {
    {1.0f, 1.0f, 0.9f}, {3.99f, 0.3f, 0.16f}, {9.9f, 0.07f, 0.05f}};
const std::vector<TPartial> Glockenspiel = {
    {1.0f, 1.0f, 1.4f}, {2.76f, 0.4f, 0.6f}, {5.40f, 0.2f, 0.3f}, {8.93f, 0.08f, 0.15f}};
const std::vector<TPartial> WoodBlock = {
    {1.0f, 1.0f, 0.07f}, {2.57f, 0.45f, 0.045f}, {4.1f, 0.15f, 0.03f}};

float KeyFrequency(int midiKey) {
  // Key 69 is 440 Hz and every 12 keys double it; key 60 gives about 261.6 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(midiKey - 69) / 12.0f);
}

void Reserve(TSignal& s, float seconds) {
  // One past the last index, so sample Sample(seconds) exists; the buffer never shrinks.
  const std::size_t n = Sample(seconds) + 1;
  if (s.size() < n) s.resize(n, 0.0f);
}

float Seconds(const TSignal& s) {
  return static_cast<float>(s.size()) / Rate;
}

void AddStruck(TSignal& s, float at, float freq, std::span<const TPartial> partials, float gain,
               float length, float attack) {
  Reserve(s, at + length);
  const std::size_t first = Sample(at);
  const std::size_t count = Sample(length);
  const std::size_t attackSamples = std::max<std::size_t>(1, Sample(attack));
  // The last 15 ms, or the whole note if shorter, fade linearly so a cut note does not click.
  const std::size_t fade = std::min(count, Sample(0.015f));
  // Low notes ring longer, as on a real bar.
  const float ring = std::pow(440.0f / freq, 0.3f);
  for (const TPartial& p : partials) {
    const float f = freq * p.Ratio;
    // Partials at or above 0.45·Rate would alias and are left out.
    if (f >= Rate * 0.45f) continue;
    const float step = TwoPi * f / Rate;
    const float fall = DecayPerSample(p.Decay * ring);
    float level = p.Amp * gain;
    for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
      float env = level;
      if (i < attackSamples) env *= static_cast<float>(i) / static_cast<float>(attackSamples);
      if (i + fade >= count) env *= static_cast<float>(count - i) / static_cast<float>(fade + 1);
      s[first + i] += env * std::sin(step * static_cast<float>(i));
      level *= fall;
    }
  }
}

void AddWind(TSignal& s, float at, float freq, float length, float gain, float brightness,
             float vibrato) {
  // The extra 0.1 s holds the 80 ms release after length.
  Reserve(s, at + length + 0.1f);
  const std::size_t first = Sample(at);
  const std::size_t count = Sample(length);
  const std::size_t release = Sample(0.08f);
  // Harmonics reach up to 0.4·Rate, with at least one and at most 12.
  const int harmonics = std::clamp(static_cast<int>(Rate * 0.4f / freq), 1, 12);
  // Each harmonic keeps its own running phase, so the pitch changes from scoop and vibrato stay
  // continuous.
  std::vector<float> phase(static_cast<std::size_t>(harmonics), 0.0f);
  for (std::size_t i = 0; i < count + release && first + i < s.size(); ++i) {
    const float t = static_cast<float>(i) / Rate;
    // Attack 30 ms, a little decay to the held level, release after `length`.
    float env = t < 0.03f ? t / 0.03f : 0.8f + 0.2f * std::exp(-(t - 0.03f) / 0.08f);
    if (i >= count) env *= 1.0f - static_cast<float>(i - count) / static_cast<float>(release);
    // The pitch starts 2% flat and reaches true within a few tens of milliseconds.
    const float scoop = 1.0f - 0.02f * std::exp(-t / 0.03f);
    // A 5.2 Hz vibrato of relative depth vibrato, faded in over 0.25 s.
    const float vib = 1.0f + vibrato * std::sin(TwoPi * 5.2f * t) * std::min(1.0f, t / 0.25f);
    // The tone opens at the attack and settles.
    const float open =
        brightness * (0.6f + 0.4f * std::exp(-t / 0.12f)) * std::min(1.0f, t / 0.02f);
    float v = 0;
    for (int h = 1; h <= harmonics; ++h) {
      float& ph = phase[static_cast<std::size_t>(h - 1)];
      ph += TwoPi * freq * scoop * vib * static_cast<float>(h) / Rate;
      if (ph > TwoPi) ph -= TwoPi;
      // Harmonic h has amplitude open^(h-1)/h, so a smaller open darkens the tone. open starts at
      // 0 (fundamental only), peaks near brightness at about 20 ms and settles to 0.6·brightness.
      v += std::pow(open, static_cast<float>(h - 1)) / static_cast<float>(h) * std::sin(ph);
    }
    s[first + i] += gain * env * v;
  }
}

void AddNoise(TSignal& s, TNoise& noise, float at, float length, float fromHz, float toHz, float q,
              float gain, float attack, float decay) {
  Reserve(s, at + length);
  const std::size_t first = Sample(at);
  const std::size_t count = Sample(length);
  const std::size_t attackSamples = std::max<std::size_t>(1, Sample(attack));
  const float fall = DecayPerSample(decay);
  TBiquad filter = TBiquad::BandPass(fromHz, q);
  float level = gain;
  for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
    // Retuned every 32 samples, and not at all for a fixed band. The sweep is exponential:
    // 2600→1500 Hz is about 1975 Hz halfway.
    if (i % 32 == 0 && fromHz != toHz) {
      const float k = static_cast<float>(i) / static_cast<float>(count);
      const float f = fromHz * std::pow(toHz / fromHz, k);
      filter.Retune(TBiquad::BandPass(f, q));
    }
    float env = level;
    if (i < attackSamples) {
      env *= static_cast<float>(i) / static_cast<float>(attackSamples);
    } else {
      // The level falls only after the attack, so the decay time counts from the peak.
      level *= fall;
    }
    // The shared TNoise advances every sample, so each call changes what later calls with that
    // generator produce.
    s[first + i] += env * filter.Process(noise.Next());
  }
}

void AddThump(TSignal& s, float at, float fromHz, float toHz, float gain, float decay) {
  // The thump lasts exactly its 60 dB decay time.
  const float length = decay;
  Reserve(s, at + length);
  const std::size_t first = Sample(at);
  const std::size_t count = Sample(length);
  const float fall = DecayPerSample(decay);
  float level = gain;
  float phase = 0;
  for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(count);
    // Following sqrt(k), most of the glide from fromHz to toHz happens early.
    phase += TwoPi * (fromHz + (toHz - fromHz) * std::sqrt(k)) / Rate;
    // A 20-sample ramp keeps the start from clicking.
    const float attack = std::min(1.0f, static_cast<float>(i) / 20.0f);
    s[first + i] += level * attack * std::sin(phase);
    level *= fall;
  }
}

void AddApplause(TSignal& s, TNoise& noise, float at, float length, float rate, float gain) {
  // The extra 0.05 s holds the 50 ms burst of a clap near the end.
  Reserve(s, at + length + 0.05f);
  float t = 0;
  while (t < length) {
    const float k = t / length;
    // Swells within the first fifth, holds, and thins out over the last half.
    const float density = std::min(1.0f, k * 5.0f) * (k < 0.5f ? 1.0f : 1.0f - (k - 0.5f) * 1.8f);
    const float r = std::max(rate * density, rate * 0.05f);
    // Gaps are exponential with mean 1/r and capped at 0.2 s. The 5% floor on r keeps the gap
    // finite where density is 0, and the 1e-4 floor keeps log away from 0.
    t += std::min(0.2f, -std::log(std::max(1e-4f, noise.Uniform(0, 1))) / r);
    if (t >= length) break;
    const float centre = noise.Uniform(700, 2400);
    const float loud = gain * noise.Uniform(0.35f, 1.0f) * std::max(0.15f, density);
    AddNoise(s, noise, at + t, 0.05f, centre, centre, noise.Uniform(1.0f, 2.2f), loud, 0.0015f,
             noise.Uniform(0.02f, 0.05f));
  }
}

void Reverb(TSignal& s, float roomSeconds, float mix) {
  const std::size_t tail = Sample(roomSeconds);
  // Lengthened by the room time so the tail is not cut.
  const std::size_t n = s.size() + tail;
  std::vector<float> dry = s;
  dry.resize(n, 0.0f);
  std::vector<float> wet(n, 0.0f);
  // Mutually prime comb lengths (ms); the feedback makes each fall 60 dB in roomSeconds.
  for (const float ms : {29.7f, 37.1f, 41.1f, 43.7f}) {
    const std::size_t d = Sample(ms / 1000.0f);
    // After roomSeconds, an echo has gone round roomSeconds/delay times and lost 10^-3, i.e. 60
    // dB, in total.
    const float g = std::pow(10.0f, -3.0f * ms / 1000.0f / roomSeconds);
    std::vector<float> line(n, 0.0f);
    float damp = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const float back = i >= d ? line[i - d] : 0.0f;
      damp = 0.7f * back + 0.3f * damp;  // highs die faster
      line[i] = dry[i] + g * damp;
      // The four combs are summed at a quarter each.
      wet[i] += back * 0.25f;
    }
  }
  for (const float ms : {5.0f, 1.7f}) {
    const std::size_t d = Sample(ms / 1000.0f);
    std::vector<float> out(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
      const float delayedIn = i >= d ? wet[i - d] : 0.0f;
      const float delayedOut = i >= d ? out[i - d] : 0.0f;
      // Two all-pass stages with gain 0.7, in series, thicken the comb echoes into a denser tail.
      out[i] = -0.7f * wet[i] + delayedIn + 0.7f * delayedOut;
    }
    wet.swap(out);
  }
  s.resize(n);
  // dry is the original padded with silence, and the wet sound is added on top scaled by mix.
  for (std::size_t i = 0; i < n; ++i) s[i] = dry[i] + mix * wet[i];
}

void LowPass(TSignal& s, float freq) {
  // Q 0.707 gives a Butterworth response; the filtering is in place and the length is unchanged.
  TBiquad f = TBiquad::LowPass(freq, 0.707f);
  for (float& v : s) v = f.Process(v);
}

std::vector<int16_t> Finish(TSignal s, float peak) {
  // DC blocker.
  float x1 = 0, y1 = 0;
  for (float& v : s) {
    // y = x − x₁ + 0.995·y₁ passes sound but lets any constant offset die away.
    const float y = v - x1 + 0.995f * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
  float top = 0;
  for (const float v : s) top = std::max(top, std::abs(v));
  // An all-silent signal returns zeros at its full, untrimmed length.
  if (top <= 0) return std::vector<int16_t>(s.size(), 0);
  // Trim the tail once it stays below -66 dB of the peak.
  std::size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < top * 5e-4f) --end;
  s.resize(end);
  // Scales so the loudest sample reaches peak of full scale.
  const float scale = peak / top;
  const std::size_t fadeIn = std::min(s.size(), Sample(0.001f));
  const std::size_t fadeOut = std::min(s.size(), Sample(0.01f));
  std::vector<int16_t> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    float v = s[i] * scale;
    if (i < fadeIn) v *= static_cast<float>(i) / static_cast<float>(fadeIn);
    if (i + fadeOut >= s.size()) {
      // The last sample is multiplied by 0, so every sound ends at silence.
      v *= static_cast<float>(s.size() - i - 1) / static_cast<float>(fadeOut);
    }
    // Clamped before scaling so the result always fits in int16.
    out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  return out;
}

}  // namespace dorvessa
