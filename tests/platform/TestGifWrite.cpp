#include <gtest/gtest.h>

#include <cstdlib>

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

  recording.Start();
  EXPECT_EQ(recording.FrameCount(), 0);
  EXPECT_FALSE(recording.Finish());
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
