// The champions window shows the ten best cycles of the club file in their order.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DialogTestKit.h"
#include "FTopTen.h"
#include "UClubRows.h"
#include "UClubSeed.h"

namespace dorvessa {
namespace {

// The club lines hold places 1 to 10 in rows 5 to 14, so place i+1 sits in row 5+i with the score
// 120-7*i; place 10 gets 120-63 = 57, so the rows are already in descending order of score.
TEST(TopTenTest, ShowsTheTenBestCyclesInOrder) {
  SetLanguage(0);
  TClubLines lines = InitialClubLines(false);
  const char* names[] = {"Elena", "Boris", "Katrin", "Mr.X",  "Olga",
                         "Pavel", "Irina", "Sergei", "Marta", "Dmitri"};
  for (int i = 0; i < 10; ++i)
    lines[5 + static_cast<std::size_t>(i)] = BuildCycleRow(names[i], 120 - 7 * i);
  lines[6] = BuildCycleRow("\xC1\xEE\xF0\xE8\xF1", 113);  // "Борис" in the records' code page
  test::TFakePictures pictures;
  pictures.Animations = {{"GTopTen", 4}, {"GClubF", 3}};
  TDialogContext context;
  context.Pictures = &pictures;
  TFormTopTen form(lines, false, context);
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Top Ten"));
  EXPECT_EQ(form.Heading()->text(), QStringLiteral("WINDOWS. LOCAL GAMES WITH PC"));
  ASSERT_EQ(form.Rows().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const auto& row = form.Rows()[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.Place->text(), QString::number(i + 1) + ".");
    EXPECT_EQ(row.Name->text(), i == 1 ? QStringLiteral("Борис") : QString::fromLatin1(names[i]));
    EXPECT_EQ(row.Score->text(), QString::number(120 - 7 * i));
    EXPECT_TRUE(row.Score->alignment() & Qt::AlignRight);
    // The first three places are coloured red and places 4 to 10 navy, judged by the colour found
    // in each name label's style sheet.
    EXPECT_TRUE(row.Name->styleSheet().contains(i < 3 ? "#ff0000" : "#000080"));
  }
  EXPECT_EQ(form.WorldNotice()->text(),
            QStringLiteral("World Top Ten Tournament is temporarily unavailable!"));
  // Copied into a vector so std::find can compare each recorded name with a string literal.
  const std::vector<std::string> asked(pictures.Asked.begin(), pictures.Asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "GTopTen"), asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "GClubF"), asked.end());

  // Clicking Ok must hide the window.
  form.OkButton()->click();
  EXPECT_FALSE(form.isVisible());
}

// The network file has rows only up to place 3, so places 4 to 10 keep their number labels but
// show an empty name and score.
TEST(TopTenTest, NetworkHeadingAndAShortFileLeavesPlacesEmpty) {
  SetLanguage(0);
  TClubLines lines = InitialClubLines(true);
  lines.resize(8);  // only places 1-3 there
  test::TFakePictures pictures;
  TDialogContext context;
  context.Pictures = &pictures;
  TFormTopTen form(lines, true, context);
  EXPECT_EQ(form.Heading()->text(), QStringLiteral("WINDOWS. NET GAMES"));
  EXPECT_FALSE(form.Rows()[2].Name->text().isEmpty());
  EXPECT_TRUE(form.Rows()[3].Name->text().isEmpty());
  EXPECT_TRUE(form.Rows()[9].Score->text().isEmpty());
  EXPECT_EQ(form.Rows()[9].Place->text(), QStringLiteral("10."));
  // In network mode the form asks for "GClubG", where the local window of the first test asks for
  // "GClubF".
  EXPECT_NE(std::find(pictures.Asked.begin(), pictures.Asked.end(), "GClubG"),
            pictures.Asked.end());
  form.show();
  // Escape closes the window as Ok does.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace dorvessa
