// The calendar library "QelCalendar01.dll" as the asset build left it: the sheet, the zodiac,
// the animals of every year and every holiday's picture exist as PNG pictures at the sizes
// the menu's cards place them, each really drawn and none a copy of another. Skipped before
// the first asset build (no library yet).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "UCalendarSheet.h"
#include "UHolidays.h"
#include "UPictureRead.h"
#include "UResourceLibrary.h"

namespace dorvessa {
namespace {

class CalendarLibraryFile : public testing::Test {
 protected:
  void SetUp() override {
    const auto file = std::filesystem::path(DORVESSA_DATA_DIR) / std::string(CalendarLibrary);
    FLibrary = TResourceLibrary::OpenFile(file);
    if (!FLibrary) GTEST_SKIP() << "no calendar library yet: " << file;
  }
  std::optional<TPicture> Png(std::string_view name) const {
    auto bytes = FLibrary->Find(ResRcData, name);
    return bytes ? DecodePng(*bytes) : std::nullopt;
  }
  // Pixels that are more than faintly drawn.
  static int Drawn(const TPicture& p) {
    int n = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) n += p.Pixel(x, y).A > 64 ? 1 : 0;
    return n;
  }
  std::optional<TResourceLibrary> FLibrary;
};

TEST_F(CalendarLibraryFile, SheetIsPaperWithSeeThroughCorners) {
  const auto sheet = Png(CalendarBase);
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->Width(), CardWidth);
  ASSERT_EQ(sheet->Height(), CardHeight);
  EXPECT_LT(sheet->Pixel(0, 0).A, 40) << "the corners show the window behind";
  const TRgba paper = sheet->Pixel(CardWidth / 2, CardHeight / 2 + 3);
  EXPECT_EQ(paper.A, 255);
  EXPECT_GT(paper.R + paper.G + paper.B, 3 * 200) << "light paper under the day's number";
  const TRgba band = sheet->Pixel(CardWidth / 2, BandHeight / 2);
  EXPECT_GT(band.R, 2 * band.G) << "a red band for the month";
}

TEST_F(CalendarLibraryFile, EveryPictureTheCardsAskForIsDrawnAtItsSize) {
  struct TAsked {
    std::string Name;
    int Width, Height;
  };
  std::vector<TAsked> asked;
  for (int sign = 1; sign <= 12; ++sign)
    asked.push_back({std::string(ZodiacPicture(sign)), ZodiacSize, ZodiacSize});
  for (int year = 2024; year < 2036; ++year)
    asked.push_back({std::string(YearAnimalPicture(year)), PictureWidth, PictureHeight});
  for (const std::string& name : HolidayPictures())
    asked.push_back({name, PictureWidth, PictureHeight});
  std::map<std::vector<uint8_t>, std::string> seen;
  for (const TAsked& a : asked) {
    const auto picture = Png(a.Name);
    ASSERT_TRUE(picture) << a.Name << " missing or not a PNG";
    EXPECT_EQ(picture->Width(), a.Width) << a.Name;
    EXPECT_EQ(picture->Height(), a.Height) << a.Name;
    EXPECT_TRUE(picture->HasAlpha()) << a.Name;
    const int drawn = Drawn(*picture);
    EXPECT_GT(drawn, picture->Width() * picture->Height() / 10) << a.Name << " is nearly empty";
    const auto [it, fresh] = seen.emplace(picture->Bytes(), a.Name);
    EXPECT_TRUE(fresh) << a.Name << " is the same picture as " << it->second;
  }
}

}  // namespace
}  // namespace dorvessa
