#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UGifWrite.h"
#include "UPictureRead.h"

namespace dorvessa {
namespace {

TPicture Halves(int width, int height, TRgba left, TRgba right) {
  TPicture p(width, height, left, TColourType::RGB);
  for (int y = 0; y < height; ++y)
    for (int x = width / 2; x < width; ++x) p.SetPixel(x, y, right);
  return p;
}

void ExpectClose(TRgba actual, TRgba expected) {
  // giflib's quantizer works on 5 bits per channel.
  EXPECT_LE(std::abs(actual.R - expected.R), 8);
  EXPECT_LE(std::abs(actual.G - expected.G), 8);
  EXPECT_LE(std::abs(actual.B - expected.B), 8);
  EXPECT_EQ(actual.A, 255);
}

const TRgba Felt{0, 128, 0, 255}, Gold{250, 200, 40, 255}, Ink{20, 20, 120, 255};

TEST(GifWrite, FramesComeBackWithTheirDelaysAndLoopForEver) {
  const std::vector<TAnimationFrame> frames = {{Halves(8, 6, Felt, Gold), 100},
                                               {Halves(8, 6, Gold, Ink), 245},
                                               {Halves(4, 2, Ink, Ink), 5000}};
  const auto gif = EncodeAnimatedGif(frames);
  ASSERT_TRUE(gif);
  const std::optional<TAnimation> back = DecodeGif(*gif);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FLoopCount, 0);
  EXPECT_EQ(back->FWidth, 8);
  ASSERT_EQ(back->FFrames.size(), 3u);
  EXPECT_EQ(back->FFrames[0].FDelayMs, 100);
  EXPECT_EQ(back->FFrames[1].FDelayMs, 250);  // hundredths of a second, rounded
  EXPECT_EQ(back->FFrames[2].FDelayMs, 5000);
  ExpectClose(back->FFrames[0].FPicture.Pixel(0, 5), Felt);
  ExpectClose(back->FFrames[0].FPicture.Pixel(7, 0), Gold);
  ExpectClose(back->FFrames[1].FPicture.Pixel(7, 0), Ink);
  // The small last frame covers the top-left; the rest shows the frame before.
  ExpectClose(back->FFrames[2].FPicture.Pixel(0, 0), Ink);
  ExpectClose(back->FFrames[2].FPicture.Pixel(0, 5), Gold);
}

TEST(GifWrite, NothingToWriteIsNoGif) {
  EXPECT_FALSE(EncodeAnimatedGif({}));
  EXPECT_FALSE(EncodeAnimatedGif({{TPicture(), 100}}));
}

TEST(GifRecording, SkipsRepeatsStopsAtTheCapAndHoldsTheLastFrame) {
  TGifRecording recording;
  recording.Start();
  const TPicture a = Halves(6, 4, Felt, Gold), b = Halves(6, 4, Gold, Felt);
  EXPECT_TRUE(recording.Capture(a, 100));
  EXPECT_FALSE(recording.Capture(a, 100));  // byte for byte the previous one
  EXPECT_TRUE(recording.Capture(b, 100));
  EXPECT_TRUE(recording.Capture(a, 100));            // equal to an older frame only
  const TPicture taller = Halves(6, 5, Felt, Gold);  // a different size counts as new
  EXPECT_TRUE(recording.Capture(taller, 100));
  EXPECT_EQ(recording.FrameCount(), 4);

  const auto gif = recording.Finish();
  ASSERT_TRUE(gif);
  EXPECT_EQ(recording.FrameCount(), 0);
  const std::optional<TAnimation> back = DecodeGif(*gif);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->FFrames.size(), 4u);
  EXPECT_EQ(back->FFrames[2].FDelayMs, 100);
  EXPECT_EQ(back->FFrames[3].FDelayMs, TGifRecording::LastFrameDelayMs);

  recording.Start();
  for (int i = 0; i < 260; ++i) recording.Capture(i % 2 == 0 ? a : b, 100);
  EXPECT_EQ(recording.FrameCount(), TGifRecording::MaxGifFrames);
  EXPECT_TRUE(recording.Full());
  EXPECT_FALSE(recording.Capture(Halves(6, 4, Ink, Ink), 100));
  const auto capped = recording.Finish();
  ASSERT_TRUE(capped);
  const std::optional<TAnimation> cappedBack = DecodeGif(*capped);
  ASSERT_TRUE(cappedBack);
  ASSERT_EQ(cappedBack->FFrames.size(), 250u);
  EXPECT_EQ(cappedBack->FFrames[248].FDelayMs, 100);
  EXPECT_EQ(cappedBack->FFrames[249].FDelayMs, TGifRecording::LastFrameDelayMs);
  // The 250th capture (b) is the last frame, not a capture refused after it.
  ExpectClose(cappedBack->FFrames[249].FPicture.Pixel(0, 0), Gold);
  ExpectClose(cappedBack->FFrames[249].FPicture.Pixel(5, 0), Felt);

  recording.Start();
  EXPECT_EQ(recording.FrameCount(), 0);
  EXPECT_FALSE(recording.Finish());
}

// Captures of different sizes, repeats and pictures no GIF can hold, and the file they give:
// each frame over the frames before it at the top-left of a screen as large as the largest.
TEST(GifRecording, DecodesToTheCapturedFramesOnTheLargestScreen) {
  struct TCase {
    TPicture FPicture;
    int FDelayMs;
    bool FNewFrame;
  };
  const std::vector<TCase> captures = {
      {Halves(4, 3, Felt, Gold), 120, true},
      {Halves(4, 3, Felt, Gold), 120, false},  // a repeat
      {TPicture(), 100, false},
      {Halves(10, 7, Gold, Ink), 245, true},  // larger than the first: the screen grows
      {Halves(10, 7, Gold, Ink), 300, false},
      {TPicture(65536, 1, Ink), 100, false},  // wider than a GIF can be; the rest is kept
      {Halves(3, 2, Ink, Felt), 60, true},    // the last frame: held 5000 ms
  };
  TGifRecording recording;
  recording.Start();
  std::vector<TAnimationFrame> expected;
  TPicture screen(10, 7, TRgba{0, 0, 0, 0});
  for (std::size_t i = 0; i < captures.size(); ++i) {
    const TCase& c = captures[i];
    EXPECT_EQ(recording.Capture(c.FPicture, c.FDelayMs), c.FNewFrame) << "capture " << i;
    if (!c.FNewFrame) continue;
    for (int y = 0; y < c.FPicture.Height(); ++y)
      for (int x = 0; x < c.FPicture.Width(); ++x) screen.SetPixel(x, y, c.FPicture.Pixel(x, y));
    expected.push_back({screen, c.FDelayMs});
  }
  expected[1].FDelayMs = 250;
  expected.back().FDelayMs = TGifRecording::LastFrameDelayMs;
  EXPECT_EQ(recording.FrameCount(), 3);

  const auto gif = recording.Finish();
  ASSERT_TRUE(gif);
  const std::optional<TAnimation> back = DecodeGif(*gif);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FLoopCount, 0);
  EXPECT_EQ(back->FWidth, 10);
  EXPECT_EQ(back->FHeight, 7);
  ASSERT_EQ(back->FFrames.size(), expected.size());
  for (std::size_t f = 0; f < expected.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(back->FFrames[f].FDelayMs, expected[f].FDelayMs);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 10; ++x) {
        const TRgba want = expected[f].FPicture.Pixel(x, y);
        if (want.A == 0)
          EXPECT_EQ(back->FFrames[f].FPicture.Pixel(x, y).A, 0) << x << "," << y;
        else
          ExpectClose(back->FFrames[f].FPicture.Pixel(x, y), want);
      }
  }
}

// A game's worth of changing table pictures must not be kept as pictures until the end.
TEST(GifRecording, HoldsTheEncodedFramesAndOnlyThePreviousCapture) {
  TPicture table = Halves(160, 120, Felt, Felt);
  const std::size_t pictureBytes = table.Bytes().size();
  TGifRecording recording;
  recording.Start();
  for (int i = 0; i < 100; ++i) {
    for (int y = 20; y < 60; ++y)
      for (int x = 0; x < 30; ++x) table.SetPixel((x + i) % 160, y, i % 2 == 0 ? Gold : Ink);
    ASSERT_TRUE(recording.Capture(table, 100));
  }
  EXPECT_LT(recording.HeldBytes(), 10 * pictureBytes);  // 100 pictures held before
  ASSERT_TRUE(recording.Finish());
  EXPECT_EQ(recording.HeldBytes(), 0u);
}

TEST(GifRecording, FileNameFromDateAndTime) {
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 4;
  when.tm_mday = 17;
  when.tm_hour = 21;
  when.tm_min = 7;
  when.tm_sec = 33;
  EXPECT_EQ(GifRecordingFileName(when), "2024.05.17-21.07.33.gif");
}

}  // namespace
}  // namespace dorvessa
