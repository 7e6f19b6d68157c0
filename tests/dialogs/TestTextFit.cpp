// The check that finds texts a window does not show whole: each kind of control, too small and
// large enough.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cctype>
#include <functional>

#include "UTextFit.h"

namespace dorvessa {
namespace {

// Wider than every small width the cases below set (60, 70, 90, 150 pixels).
const QString Long = QStringLiteral("Ein ziemlich langer Text, der Platz braucht");

// Build adds one control to the window, sized so it clips only when tooSmall is true; Where must
// be the start of the first report's place, e.g. "QTabWidget < QTabBar" for the bar inside the
// tabs.
struct TCase {
  const char* Name;
  std::function<void(QWidget& window, bool tooSmall)> Build;
  const char* Where;  // the start of the report's place
};

const TCase Cases[] = {
    {"label",
     [](QWidget& w, bool small) {
       auto* label = new QLabel(Long, &w);
       if (small) label->setFixedWidth(60);
     },
     "QLabel"},
    {"wrapped label",
     [](QWidget& w, bool small) {
       auto* label = new QLabel(Long + Long + Long, &w);
       label->setWordWrap(true);
       label->setFixedWidth(160);
       // Room for one line only, while three long texts wrapped at 160 pixels need several.
       if (small) label->setFixedHeight(label->fontMetrics().height());
     },
     "QLabel"},
    {"check box",
     [](QWidget& w, bool small) {
       auto* box = new QCheckBox(Long, &w);
       if (small) box->setFixedWidth(90);
     },
     "QCheckBox"},
    {"push button with mnemonic",
     [](QWidget& w, bool small) {
       auto* button = new QPushButton(QStringLiteral("&Abbrechen und zur\u00fcck"), &w);
       if (small) button->setFixedWidth(70);
     },
     "QPushButton"},
    {"tabs",
     [](QWidget& w, bool small) {
       auto* tabs = new QTabWidget(&w);
       // Scroll buttons only in the small case, where five tabs cannot fit in 150 pixels.
       tabs->setUsesScrollButtons(small);
       for (int i = 0; i < 5; ++i) tabs->addTab(new QWidget, Long.left(12 + i));
       if (small) tabs->setFixedWidth(150);
     },
     "QTabWidget < QTabBar"},
    {"list entry of a combo box",
     [](QWidget& w, bool small) {
       auto* combo = new QComboBox(&w);
       // Only the long entry is wider than 90 pixels; "Ja" fits either way.
       combo->addItems({QStringLiteral("Ja"), Long});
       if (small) combo->setFixedWidth(90);
     },
     "QComboBox"},
    {"table cell",
     [](QWidget& w, bool small) {
       auto* table = new QTableWidget(1, 2, &w);
       table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Punkte")});
       table->setItem(0, 0, new QTableWidgetItem(Long));
       table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("104")));
       // 60 pixels clips the long cell, 400 shows it; the fixed 560 width holds both columns.
       table->setColumnWidth(0, small ? 60 : 400);
       table->setColumnWidth(1, 80);
       table->setFixedWidth(560);
     },
     "QTableWidget"},
    {"control outside its parent",
     [](QWidget& w, bool small) {
       auto* panel = new QWidget(&w);
       panel->setFixedSize(200, 80);
       auto* label = new QLabel(QStringLiteral("OK"), panel);
       // At x = 190 the label runs past the right edge of the 200-pixel panel; at 20 it lies
       // inside.
       label->move(small ? 190 : 20, 20);
     },
     "QWidget < QLabel"},
};

class TextFitTest : public testing::TestWithParam<TCase> {};

TEST_P(TextFitTest, ReportsTheControlOnlyWhenTooSmall) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "too small" : "large enough");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    GetParam().Build(window, small);
    // Build parents the controls to the window directly; moving only the direct children into the
    // column gives them layout room and leaves nested ones such as the panel's label and the tab
    // pages where they are.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      column->addWidget(child);
    // The window is laid out and shown without appearing on screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    window.adjustSize();
    const auto clipped = FindClippedTexts(window);
    if (!small) {
      EXPECT_TRUE(clipped.empty()) << DescribeClippedTexts(clipped);
      continue;
    }
    ASSERT_FALSE(clipped.empty());
    // rfind with start 0 is a starts-with test on the reported place.
    EXPECT_EQ(clipped[0].Where.rfind(GetParam().Where, 0), 0u) << DescribeClippedTexts(clipped);
    EXPECT_GT(clipped[0].Needed, clipped[0].Given);
  }
}

// Test parameter names may hold only letters, digits and underscores, so every other character is
// dropped: "list entry of a combo box" becomes "listentryofacombobox".
INSTANTIATE_TEST_SUITE_P(Controls, TextFitTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& param) {
                           std::string name;
                           for (const char* c = param.param.Name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The hidden label is too narrow for its text and the picture label holds no text, yet neither may
// be reported.
TEST(TextFitTest, HiddenControlsAndPicturesAreNotTexts) {
  QWidget window;
  auto* hidden = new QLabel(Long, &window);
  hidden->setFixedWidth(30);
  hidden->hide();
  auto* picture = new QLabel(&window);
  QPixmap pixmap(10, 10);
  pixmap.fill(Qt::red);
  picture->setPixmap(pixmap);
  picture->setFixedSize(10, 10);
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.resize(300, 100);
  window.show();
  EXPECT_TRUE(FindClippedTexts(window).empty());
}

}  // namespace
}  // namespace dorvessa
