// The MIDI file writer and the menu music: files that the synthesizer plays at the written
// tempo, and a song of the right length that sounds from start to end.
#include <gtest/gtest.h>

#include "AudioStats.h"
#include "UMidiRender.h"
#include "UMidiWrite.h"
#include "USong.h"

namespace dorvessa {
namespace {

constexpr uint16_t Quarter = 480;

double RenderedSeconds(const TMidiRenderResult& r) {
  return static_cast<double>(r.Samples.size()) / 2 / MidiSampleRate;
}

// Levels of one channel of a rendering between two times.
test::TLevels Window(const TMidiRenderResult& r, double from, double to) {
  return test::Levels(r.Samples, 2 * static_cast<std::size_t>(from * MidiSampleRate),
                      2 * static_cast<std::size_t>(to * MidiSampleRate), 2);
}

TEST(MidiWrite, DeltaTimesUseTheShortestVariableLength) {
  struct Case {
    uint32_t tick;
    std::vector<uint8_t> delta;
  };
  const Case cases[] = {{0, {0x00}},
                        {127, {0x7F}},
                        {128, {0x81, 0x00}},
                        {16383, {0xFF, 0x7F}},
                        {16384, {0x81, 0x80, 0x00}},
                        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tick);
    TMidiTrack track;
    track.Program(c.tick, 3, 40);
    const std::vector<TMidiTrack> tracks = {track};
    const std::vector<uint8_t> file = WriteMidiFile(tracks, Quarter);
    // Header: format 1, one track, the division.
    const std::vector<uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x01, 0xE0};
    ASSERT_GE(file.size(), header.size() + 8);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
    std::vector<uint8_t> body = c.delta;
    body.insert(body.end(), {0xC3, 40, 0x00, 0xFF, 0x2F, 0x00});
    const std::vector<uint8_t> chunk(file.begin() + 22, file.end());
    EXPECT_EQ(chunk, body);
    const auto size =
        static_cast<std::size_t>(file[18] << 24 | file[19] << 16 | file[20] << 8 | file[21]);
    EXPECT_EQ(size, body.size());
  }
}

TEST(MidiWrite, PlaysAtTheWrittenTempoThroughATempoChange) {
  // Eight quarters at 100 bpm (4.8 s), then eight at 200 bpm (2.4 s), on an organ, which
  // stops soon after its notes end.
  TMidiTrack track("test");
  track.Tempo(0, 100);
  track.Program(0, 0, 16);
  track.Tempo(8 * Quarter, 200);
  for (uint32_t i = 0; i < 16; ++i) track.Note(i * Quarter, Quarter, 0, 60 + i % 8, 100);
  EXPECT_NEAR(MidiSeconds(track, 16 * Quarter, Quarter), 7.2, 1e-9);
  const std::vector<TMidiTrack> tracks = {track};
  const TMidiRenderResult r = RenderMidi(WriteMidiFile(tracks, Quarter), DefaultSoundFont());
  ASSERT_EQ(r.Error, "");
  EXPECT_GE(RenderedSeconds(r), 7.2);
  EXPECT_LT(RenderedSeconds(r), 7.2 + 4.0);  // the release of the last note and the reverb
  const double lastNote = Window(r, 6.95, 7.15).Rms;
  EXPECT_GT(lastNote, 0.01);
  EXPECT_LT(Window(r, 7.5, 8.0).Rms, 0.2 * lastNote);  // and then it has ended
}

TEST(MidiWrite, ANoteRepeatedWithoutAGapSoundsAgain) {
  // Two whole seconds of middle C, written as two notes that touch. Were the first note's end
  // written after the second's start, the synthesizer would silence the second at once.
  TMidiTrack track;
  track.Tempo(0, 60);
  track.Note(0, Quarter, 0, 60, 100);
  track.Note(Quarter, Quarter, 0, 60, 100);
  const std::vector<TMidiTrack> tracks = {track};
  const TMidiRenderResult r = RenderMidi(WriteMidiFile(tracks, Quarter), DefaultSoundFont());
  ASSERT_EQ(r.Error, "");
  EXPECT_GT(Window(r, 1.5, 1.9).Rms, 0.3 * Window(r, 0.5, 0.9).Rms);
}

TEST(MidiSong, LastsOneToTwoMinutesAndSoundsThroughout) {
  const std::vector<uint8_t> song = ComposeMidiSong();
  const double written = MidiSongSeconds();
  EXPECT_GE(written, 60.0);
  EXPECT_LE(written, 120.0);
  const TMidiRenderResult r = RenderMidi(song, DefaultSoundFont());
  ASSERT_EQ(r.Error, "");
  const double seconds = RenderedSeconds(r);
  EXPECT_GE(seconds, written);
  EXPECT_LE(seconds, written + 6.0);  // the last chord dies away
  const test::TLevels all = Window(r, 0, seconds);
  EXPECT_GT(all.Rms, 0.03);
  EXPECT_LT(static_cast<double>(all.FullScale), 1e-4 * seconds * MidiSampleRate);
  // No part of the song falls silent (a section lost or shifted would leave a hole).
  for (double t = 0; t + 2 <= written; t += 2) {
    SCOPED_TRACE(t);
    EXPECT_GT(Window(r, t, t + 2).Rms, 0.01);
  }
}

}  // namespace
}  // namespace dorvessa
