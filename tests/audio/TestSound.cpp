/*
 * Tests of the WAV reader and the MIDI renderer. WAV images are built byte by byte: Append writes
 * a chunk whose declared size may differ from its body, Fmt makes the 16-byte format body, and Wav
 * puts chunks after a RIFF/WAVE header, so each case can break one part at a time. ParseWav must
 * accept PCM of 8 or 16 bits in one or two channels, refuse the rest and report only data the
 * image really holds. MakeWav output must read back, and RenderMidi must turn TinyMidi bytes into
 * audible interleaved stereo and report an error for bad input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MidiBytes.h"
#include "UMidiRender.h"
#include "UWavFile.h"

namespace dorvessa {
namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> out;
  for (int v : list) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// Writes the tag, then the declared size as four little-endian bytes, then the body as given. A
// declared size larger than the body imitates a cut file.
void Append(std::vector<uint8_t>& out, const char* tag, std::vector<uint8_t> body,
            uint32_t declared) {
  out.insert(out.end(), tag, tag + 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(declared >> (8 * i)));
  out.insert(out.end(), body.begin(), body.end());
}

// fmt chunk body: format, channels, rate, bits.
std::vector<uint8_t> Fmt(int format, int channels, int rate, int bits) {
  // Example: Fmt(1, 2, 8000, 8) has block 2 and byte rate 16000, written as 0x80, 0x3E, 0.
  const int block = channels * bits / 8;
  return Bytes({format, 0, channels, 0, rate & 0xFF, (rate >> 8) & 0xFF, rate >> 16, 0,
                (rate * block) & 0xFF, ((rate * block) >> 8) & 0xFF, (rate * block) >> 16, 0, block,
                0, bits, 0});
}

std::vector<uint8_t> Wav(std::vector<uint8_t> fmt, std::vector<uint8_t> data, uint32_t dataSize,
                         bool oddChunkFirst = false) {
  // The RIFF size field stays zero in every image.
  std::vector<uint8_t> out = Bytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
  if (oddChunkFirst) {
    Append(out, "LIST", Bytes({1, 2, 3, 0}), 3);  // odd size: one pad byte follows
  }
  if (!fmt.empty()) Append(out, "fmt ", fmt, static_cast<uint32_t>(fmt.size()));
  Append(out, "data", data, dataSize);
  return out;
}

TEST(WavFile, ReadsPlayableImagesAndRefusesTheRest) {
  const std::vector<uint8_t> four(4, 0x10);
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    bool ok;
    int channels, bits;
    std::size_t dataSize;
  };
  // DataSize is what the image really holds. "truncated data" declares 1000 bytes but carries 4,
  // and "half a frame" keeps 4 of its 6 bytes because a 16-bit stereo frame is 4 bytes.
  const Case cases[] = {
      {"16-bit mono", Wav(Fmt(1, 1, 22050, 16), four, 4), true, 1, 16, 4},
      {"8-bit stereo", Wav(Fmt(1, 2, 8000, 8), four, 4), true, 2, 8, 4},
      {"odd chunk before", Wav(Fmt(1, 1, 22050, 16), four, 4, true), true, 1, 16, 4},
      {"truncated data", Wav(Fmt(1, 1, 22050, 16), four, 1000), true, 1, 16, 4},
      {"half a frame", Wav(Fmt(1, 2, 22050, 16), Bytes({1, 2, 3, 4, 5, 6}), 6), true, 2, 16, 4},
      {"float samples", Wav(Fmt(3, 1, 22050, 32), four, 4), false, 0, 0, 0},
      {"no format", Wav({}, four, 4), false, 0, 0, 0},
      {"three channels", Wav(Fmt(1, 3, 22050, 16), four, 4), false, 0, 0, 0},
      {"12-bit", Wav(Fmt(1, 1, 22050, 12), four, 4), false, 0, 0, 0},
      {"not RIFF", Bytes({'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}), false, 0, 0, 0},
      {"empty", {}, false, 0, 0, 0},
      // An odd-sized last chunk whose pad byte lies past the end.
      {"pad past the end", Bytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'J', 'U',
                                  'N', 'K', 1, 0, 0, 0, 7}),
       false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto info = ParseWav(c.image);
    ASSERT_EQ(info.has_value(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(info->Channels, c.channels);
    EXPECT_EQ(info->BitsPerSample, c.bits);
    EXPECT_EQ(info->DataSize, c.dataSize);
    // Whatever the declared sizes, the reported data must lie inside the image.
    EXPECT_LE(info->DataOffset + info->DataSize, c.image.size());
  }
}

TEST(WavFile, MadeImagesReadBack) {
  // 44100 samples over two channels at 44100 Hz make 22050 frames: 500 ms and 88200 bytes.
  std::vector<int16_t> samples(44100);  // half a second of stereo
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i * 7);
  const std::vector<uint8_t> image = MakeWav(samples, 2, 44100);
  const auto info = ParseWav(image);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->DurationMs(), 500);
  EXPECT_EQ(info->DataSize, samples.size() * 2);
  // Samples are little-endian, so byte 2 of the data is the low byte of sample 1, which is 7.
  EXPECT_EQ(image[info->DataOffset + 2], 7);
}

TEST(MidiRender, RendersASongAndRefusesNonsense) {
  const std::string font = DefaultSoundFont();
  ASSERT_FALSE(font.empty()) << "no General MIDI soundfont installed";
  // Each 300 ms note becomes 288 ticks in TinyMidi, so the notes alone last 0.9 s.
  const std::vector<uint8_t> midi = test::TinyMidi({60, 64, 67}, 300);
  const TMidiRenderResult song = RenderMidi(midi, font);
  ASSERT_EQ(song.Error, "");
  const double seconds = static_cast<double>(song.Samples.size()) / 2 / MidiSampleRate;
  EXPECT_GT(seconds, 0.9);  // three notes of 0.3 s and their release
  EXPECT_LT(seconds, 6.0);
  const auto loudest =
      std::max_element(song.Samples.begin(), song.Samples.end(),
                       [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
  EXPECT_GT(std::abs(*loudest), 1000);  // audible, not silence

  EXPECT_NE(RenderMidi(Bytes({'M', 'T', 'h', 'x'}), font).Error, "");
  EXPECT_NE(RenderMidi(midi, "/nonexistent.sf2").Error, "");
  // The 14-byte header plus MTrk and half of its length field, so the file ends inside the track.
  // Only a bounded rendering is required here, not an error.
  std::vector<uint8_t> cut(midi.begin(), midi.begin() + 20);  // header promises a track
  EXPECT_LT(RenderMidi(cut, font).Samples.size(), 10u * 2 * MidiSampleRate);
}

}  // namespace
}  // namespace dorvessa
