// The history window lists the valid files up to the first broken one and shows a file's
// sessions with their kinds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "DialogLibraryKit.h"
#include "DialogTestKit.h"
#include "FHistory.h"
#include "UHistory.h"

namespace dorvessa {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory as the history root, so files written by one test are
// never seen by another.
class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    // The headers, kind names and the list's placeholder are compared with English strings, so the
    // interface language is set to 0 before any form is built.
    SetLanguage(0);
    // The remembered file choice outlives a form, so it is cleared here to stop a choice made in
    // an earlier test from deciding which file opens.
    TFHistory::ForgetChoice();
  }
  // Cleared again on the way out, because TheChosenFileIsShownAgainWhileItExists leaves a choice
  // behind.
  ~HistoryTest() override { TFHistory::ForgetChoice(); }
  std::string Root() const { return Dir.path().toStdString(); }
  // The path of history file number k under the temporary root, for the game name every test uses.
  std::string File(int k) const { return HistoryFilePath(Root(), "Dorvessa4", k); }
  // Three sessions in file 1, copied to file 2; file 3 holds a session whose result was
  // edited by hand.
  void Prepare() {
    // The last field of each session is its kind; the tables below show 0 as "Local", 3 as "Net",
    // 1 as "Account", and the purple test shows 2 as "Tourney".
    const HisStr sessions[] = {{"Elena", 20, 104, 1.47, 0},
                               {"Elena/Katrin/Mr.X/Boris", 12, 41, 1.38, 3},
                               {"Boris", 20, -12, 1.29, 1}};
    const TStamp ends[] = {{2026, 12, 11, 9, 5}, {2026, 12, 11, 9, 45}, {2026, 12, 11, 10, 25}};
    for (int i = 0; i < 3; ++i) AppendHistory(Root(), "Dorvessa4", sessions[i], ends[i]);
    // The copies are byte for byte the same as file 1, so file 2 passes its checks and lists the
    // same three sessions.
    fs::copy_file(File(1), File(2));
    fs::copy_file(File(1), File(3));
    // Opened for reading and writing in binary, so put overwrites that single byte in place and
    // the file is neither truncated nor rewritten.
    std::fstream f(File(3), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(77);  // a digit of the first session's result
    f.put('9');
  }
  // Reads the texts of every column of row r; each of those cells must hold an item.
  QStringList Row(QTableWidget* table, int r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
    return cells;
  }
  QTemporaryDir Dir;
};

TEST_F(HistoryTest, ListsValidFilesAndShowsTheLastOne) {
  Prepare();
  TFHistory form(Root(), "Dorvessa4", {});
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("History of games"));
  // File 3 is the only file that fails, so the list ends at file 2.
  ASSERT_EQ(form.FileList()->count(), 2);  // file 3 fails its sums
  EXPECT_TRUE(form.FileList()->item(0)->text().startsWith(QStringLiteral("File I0001 ")));
  EXPECT_TRUE(form.FileList()->item(1)->text().startsWith(QStringLiteral("File I0002 ")));
  // ShownFile gives the file's number, not its row in the list; with no choice remembered the last
  // listed file is shown.
  EXPECT_EQ(form.ShownFile(), 2);

  QTableWidget* table = form.Table();
  QStringList headers;
  for (int c = 0; c < table->columnCount(); ++c) headers << table->horizontalHeaderItem(c)->text();
  EXPECT_EQ(headers, (QStringList{"Time", "Date", "Player", "Games", "Result", "Rating", "Type"}));
  ASSERT_EQ(table->rowCount(), 3);
  // The hour has no leading zero, the date reads day.month.year and the rating uses a comma as its
  // decimal separator.
  EXPECT_EQ(Row(table, 0),
            (QStringList{"9:05", "11.12.2026", "Elena", "20", "104", "1,47", "Local"}));
  EXPECT_EQ(Row(table, 1), (QStringList{"9:45", "11.12.2026", "Elena/Katrin/Mr.X/Boris", "12", "41",
                                        "1,38", "Net"}));
  EXPECT_EQ(Row(table, 2),
            (QStringList{"10:25", "11.12.2026", "Boris", "20", "-12", "1,29", "Account"}));
  // Colours by kind; the current (last) row is marked.
  EXPECT_EQ(table->item(1, 0)->foreground().color(), QColor(0x00, 0x80, 0x00));
  // The kind's colour covers the other cells of the row too, not only the first column.
  EXPECT_EQ(table->item(2, 3)->foreground().color(), QColor(0xFF, 0x00, 0x00));
  // The last row is current when the window opens and carries the pink mark.
  EXPECT_EQ(table->item(2, 0)->background().color(), QColor(0xFF, 0xCC, 0xCC));
  EXPECT_NE(table->item(0, 0)->background().color(), QColor(0xFF, 0xCC, 0xCC));
  // Moving the current cell moves the mark: every cell of row 0 turns pink, and row 2 loses the
  // mark.
  table->setCurrentCell(0, 2);
  EXPECT_EQ(table->item(0, 6)->background().color(), QColor(0xFF, 0xCC, 0xCC));
  EXPECT_NE(table->item(2, 0)->background().color(), QColor(0xFF, 0xCC, 0xCC));
  // Only the horizontal bits are compared, so any vertical alignment flags on the cell do not
  // matter.
  EXPECT_EQ(table->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

  form.OkButton()->click();
  EXPECT_FALSE(form.isVisible());
}

// A file picked in the list opens again in later forms, as long as that file still exists.
TEST_F(HistoryTest, TheChosenFileIsShownAgainWhileItExists) {
  Prepare();
  {
    TFHistory form(Root(), "Dorvessa4", {});
    // Picking row 0 shows file 1 at once and remembers it as the choice.
    form.FileList()->setCurrentRow(0);
    EXPECT_EQ(form.ShownFile(), 1);
  }
  {
    // A fresh form opens the remembered file 1 rather than the last file, and selects its row.
    TFHistory form(Root(), "Dorvessa4", {});
    EXPECT_EQ(form.ShownFile(), 1);
    EXPECT_EQ(form.FileList()->currentRow(), 0);
  }
  fs::remove(File(1));  // now nothing is listed before the gap
  TFHistory form(Root(), "Dorvessa4", {});
  // File 2 is still on disk, but the listing stops at the gap, so only the placeholder line is
  // left.
  ASSERT_EQ(form.FileList()->count(), 1);
  EXPECT_EQ(form.FileList()->item(0)->text(), QStringLiteral("No History Files"));
  // The placeholder cannot be selected, the table is empty and the shown file number is 0.
  EXPECT_FALSE(form.FileList()->item(0)->flags() & Qt::ItemIsEnabled);
  EXPECT_EQ(form.Table()->rowCount(), 0);
  EXPECT_EQ(form.ShownFile(), 0);
}

TEST_F(HistoryTest, PurpleRowsAndASingleRowIsNotMarked) {
  AppendHistory(Root(), "Dorvessa4", {"Elena", 20, 77, 1.5, 2}, TStamp{2026, 1, 2, 23, 59});
  // The second argument puts the library file on disk; it holds the History dialog's pictures, so
  // the purple look is used.
  test::TGraphicsLibrary library({{"History", QSize(760, 520), "History"}}, true);
  TDialogContext context;
  context.Pictures = library.Pictures();
  context.Look.PurpleDesign = true;
  TFHistory form(Root(), "Dorvessa4", context);
  ASSERT_EQ(form.Table()->rowCount(), 1);
  EXPECT_EQ(form.Table()->item(0, 6)->text(), QStringLiteral("Tourney"));
  EXPECT_EQ(form.Table()->item(0, 6)->foreground().color(), QColor(0x00, 0x00, 0xFF));
  // The only row is also the current one, yet it gets the purple row colour rather than the pink
  // mark.
  EXPECT_EQ(form.Table()->item(0, 0)->background().color(), QColor(0xE3, 0xB9, 0xFF));
}

}  // namespace
}  // namespace dorvessa
