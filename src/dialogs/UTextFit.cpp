/*
 * Finds texts that a laid-out window cannot show in full. FindClippedTexts hands every descendant
 * widget to TFitCheck. For visible widgets of nonzero size, it first checks whether the widget
 * reaches outside its parent. Then, by widget type, it compares the pixels a text needs, measured
 * with that widget's font metrics, against the room the widget gives it. Each finding records the
 * widget's path, the text and both sizes. DescribeClippedTexts turns the findings into one report
 * line each.
 */
#include "UTextFit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>

namespace dorvessa {

namespace {

// Tolerance on every comparison: with 100 px given, 101 px passes and 102 px is reported.
constexpr int Slack = 1;
// Room a push button keeps at least between its text and each of its ends.
constexpr int PushButtonEnds = 4;

// Class names from the window's child down to `widget`, outermost first, each with "#objectName"
// when set, as in "QGroupBox#speed < QLabel". The window itself is never part of the path.
std::string Describe(const QWidget& widget, const QWidget& window) {
  std::string where;
  for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget()) {
    std::string part = w->metaObject()->className();
    if (!w->objectName().isEmpty()) part += "#" + w->objectName().toStdString();
    where = where.empty() ? part : part + " < " + where;
  }
  return where.empty() ? window.metaObject()->className() : where;
}

// The text as painted: "&&" is an ampersand, a single "&" marks the mnemonic.
QString ShownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "&&Save" shows as "&Save" and "&Save" as "Save". A lone "&" at the very end is kept, because
    // nothing follows it.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The widest line of a text.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  // Each line is measured separately, so "ab\nabcd" is as wide as "abcd".
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Content inside a scroll area may extend past the visible part and be reached by scrolling. Such
// widgets are left out of the outside-the-parent check.
bool InsideScrollArea(const QWidget& widget, const QWidget& window) {
  for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
  return false;
}

class TFitCheck {
 public:
  explicit TFitCheck(const QWidget& window) : FWindow(window) {}

  void Widget(const QWidget& w) {
    // Hidden or zero-sized widgets show no text, so they are not checked.
    if (!w.isVisibleTo(&FWindow) || w.width() <= 0 || w.height() <= 0) return;
    if (const QWidget* parent = w.parentWidget(); parent && !w.isWindow() &&
                                                  !InsideScrollArea(w, FWindow) &&
                                                  !qobject_cast<const QTabBar*>(parent)) {
      // The parent's rectangle grows by Slack on each side before the containment test.
      const QRect room = parent->rect().adjusted(-Slack, -Slack, Slack, Slack);
      // One number pair covers both directions: the larger of the right and bottom edges (plus
      // one) against the larger of the parent's width and height.
      if (!room.contains(w.geometry()))
        Add(w, QStringLiteral("(reaches outside its parent)"),
            std::max(w.geometry().right() + 1, w.geometry().bottom() + 1),
            std::max(parent->width(), parent->height()));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&w))
      Label(*label);
    else if (const auto* box = qobject_cast<const QCheckBox*>(&w))
      Choice(*box, QStyle::SE_CheckBoxContents);
    else if (const auto* radio = qobject_cast<const QRadioButton*>(&w))
      Choice(*radio, QStyle::SE_RadioButtonContents);
    else if (const auto* push = qobject_cast<const QPushButton*>(&w))
      Push(*push);
    else if (const auto* group = qobject_cast<const QGroupBox*>(&w))
      Group(*group);
    else if (const auto* tabs = qobject_cast<const QTabBar*>(&w))
      Tabs(*tabs);
    else if (const auto* combo = qobject_cast<const QComboBox*>(&w))
      Combo(*combo);
    else if (const auto* table = qobject_cast<const QTableView*>(&w))
      Table(*table);
  }

  // One entry per finding, in the order the widgets are checked. A widget can add several entries.
  std::vector<TClippedText> Result;

 private:
  void Add(const QWidget& w, const QString& text, int needed, int given) {
    Result.push_back({Describe(w, FWindow), text.toStdString(), needed, given});
  }

  void Label(const QLabel& label) {
    // Labels without text, or with a pixmap set (nonzero cache key), are skipped.
    if (label.text().isEmpty() || label.pixmap().cacheKey() != 0) return;
    // Wrapping or rich text is checked by the height it needs at its current width. Rich text that
    // does not wrap is also checked by its preferred width.
    if (label.wordWrap() || Qt::mightBeRichText(label.text())) {
      const int needed = label.heightForWidth(label.width());
      if (needed > label.height() + Slack) Add(label, label.text(), needed, label.height());
      if (!label.wordWrap() && label.sizeHint().width() > label.width() + Slack)
        Add(label, label.text(), label.sizeHint().width(), label.width());
      return;
    }
    // A plain label is checked by width first. Its height is tried only when the width fits, so it
    // reports at most once.
    const QSize needed = label.minimumSizeHint();
    if (needed.width() > label.width() + Slack)
      Add(label, label.text(), needed.width(), label.width());
    else if (needed.height() > label.height() + Slack)
      Add(label, label.text(), needed.height(), label.height());
  }

  // The room is the style's contents rectangle beside the indicator. The need is the shown text
  // plus icon and a 4 px gap: an 80 px text with a 16 px icon needs 100 px.
  void Choice(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const int needed = TextWidth(button.fontMetrics(), ShownText(button.text())) +
                       (button.icon().isNull() ? 0 : button.iconSize().width() + 4);
    if (needed > room.width() + Slack) Add(button, button.text(), needed, room.width());
  }

  void Push(const QPushButton& button) {
    if (button.text().isEmpty()) return;
    // The text, icon and gap plus PushButtonEnds on both sides: a 60 px text without an icon needs
    // 68 px.
    const int needed = TextWidth(button.fontMetrics(), ShownText(button.text())) +
                       (button.icon().isNull() ? 0 : button.iconSize().width() + 4) +
                       2 * PushButtonEnds;
    if (needed > button.width() + Slack) Add(button, button.text(), needed, button.width());
    // The font's line height must fit the button's height.
    const int height = button.fontMetrics().height();
    if (height > button.height() + Slack) Add(button, button.text(), height, button.height());
  }

  void Group(const QGroupBox& group) {
    if (group.title().isEmpty()) return;
    // The title's width plus a fixed 16 px must fit the group box's width.
    const int needed = TextWidth(group.fontMetrics(), ShownText(group.title())) + 16;
    if (needed > group.width() + Slack) Add(group, group.title(), needed, group.width());
  }

  void Tabs(const QTabBar& tabs) {
    // A tab lying partly outside the bar is reported by its right edge. Otherwise its text width
    // plus the style's horizontal tab space must fit the tab's own width.
    const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    for (int i = 0; i < tabs.count(); ++i) {
      const QRect place = tabs.tabRect(i);
      const QString text = ShownText(tabs.tabText(i));
      if (place.right() >= tabs.width() + Slack || place.left() < -Slack)
        Add(tabs, text, place.right() + 1, tabs.width());
      else if (const int needed = tabs.fontMetrics().horizontalAdvance(text) + space;
               needed > place.width() + Slack)
        Add(tabs, text, needed, place.width());
    }
  }

  void Combo(const QComboBox& combo) {
    // Editable combo boxes are skipped. Every item's text is checked against the non-editable
    // field, not only the current item.
    if (combo.isEditable()) return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    for (int i = 0; i < combo.count(); ++i) {
      const int needed = combo.fontMetrics().horizontalAdvance(combo.itemText(i)) +
                         (combo.itemIcon(i).isNull() ? 0 : combo.iconSize().width() + 4);
      if (needed > field.width() + Slack) Add(combo, combo.itemText(i), needed, field.width());
    }
  }

  // For each shown column, the header title (when the header is visible) and every nonempty cell
  // must fit the column width with the header margin on both sides. A cell's own font role is used
  // when set, otherwise the table's font. Without a model, nothing is checked.
  void Table(const QTableView& table) {
    const QHeaderView* header = table.horizontalHeader();
    const QAbstractItemModel* model = table.model();
    if (!model) return;
    const int margin = table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < model->columnCount(); ++c) {
      if (table.isColumnHidden(c)) continue;
      const int given = table.columnWidth(c);
      if (header->isVisible()) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
        if (!title.isEmpty() && needed > given + Slack) Add(table, title, needed, given);
      }
      for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, c);
        const QString text = index.data().toString();
        if (text.isEmpty()) continue;
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table.font());
        const int needed = metrics.horizontalAdvance(text) + 2 * margin;
        if (needed > given + Slack) Add(table, text, needed, given);
      }
    }
  }

  // Held by reference, so a TFitCheck must not outlive the window it checks.
  const QWidget& FWindow;
};

}  // namespace

std::vector<TClippedText> FindClippedTexts(const QWidget& window) {
  TFitCheck check(window);
  // findChildren searches recursively, so every descendant is checked, at any depth.
  for (const QWidget* w : window.findChildren<QWidget*>()) check.Widget(*w);
  return std::move(check.Result);
}

// One line per finding, such as "QLabel: "Name" needs 120 px, has 100 px". No findings give an
// empty string.
std::string DescribeClippedTexts(const std::vector<TClippedText>& clipped) {
  std::string lines;
  for (const TClippedText& c : clipped)
    lines += c.Where + ": \"" + c.Text + "\" needs " + std::to_string(c.Needed) + " px, has " +
             std::to_string(c.Given) + " px\n";
  return lines;
}

}  // namespace dorvessa
