// dorvessa-widgets-sheet FOLDER
// Writes buttons.png (every colour scheme in both looks at the heights 30, 36, 45 and 60, with
// a focused, a pressed, a lightened, a disabled and a glyph button per scheme; and
// buttons-detail.png, a part enlarged) and balloons.png
// (text balloons on all four sides, a long text that scrolls, the three icons) into FOLDER.

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "UHintBalloon.h"
#include "UPictureFamilies.h"
#include "UPictureSink.h"
#include "UQelCardsButton.h"

using namespace dorvessa;

namespace {

// ButtonSheet labels row `scheme` with this entry and casts the same index to TColorSB, so the
// labels follow this order.
const std::array<const char*, 8> SchemeNames = {"Red",    "Green",  "Blue",   "Navy",
                                                "Yellow", "Violet", "Orange", "Cards"};

// Renders a button as it shows inside a window, focused or not.
QImage RenderButton(TQelCardsButton& button, bool focus) {
  // The button is put into a temporary window filled with the table green, so it renders against
  // that colour. The one-pixel `other` widget beside it takes focus in the unfocused case.
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x0E, 0x6B, 0x2E));
  window.setPalette(palette);
  button.setParent(&window);
  button.move(0, 0);
  QWidget other(&window);
  other.setFocusPolicy(Qt::StrongFocus);
  other.setGeometry(button.width(), 0, 1, 1);
  window.resize(button.width() + 1, button.height());
  window.show();
  QApplication::setActiveWindow(&window);
  // Events are processed both after activation and after setFocus, so the focus change is painted
  // before the grab.
  QApplication::processEvents();
  (focus ? static_cast<QWidget*>(&button) : &other)->setFocus();
  QApplication::processEvents();
  QImage image = button.grab().toImage();
  // Detached before the stack window dies, because a Qt parent deletes its children and the button
  // belongs to the caller.
  button.setParent(nullptr);
  return image;
}

// A 16x16 transparent image of a yellow disc with a dark outline and a check mark, used by the
// glyph column.
QImage Glyph() {
  QImage glyph(16, 16, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x30, 0x10, 0x00), 1));
  p.setBrush(QColor(0xFF, 0xE0, 0x60));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.setPen(QPen(QColor(0x30, 0x10, 0x00), 2));
  p.drawLine(QPointF(5, 8), QPointF(7.5, 10.5));
  p.drawLine(QPointF(7.5, 10.5), QPointF(11, 5.5));
  return glyph;
}

void ButtonSheet(const TButtonPictures& pictures, const QString& file) {
  struct TColumn {
    const char* Title;
    int Height;
    int Width;
  };
  // The title text also chooses the state: the loop searches each title for "light", "disabled",
  // "pressed", "glyph" and "focus", so renaming a column changes what it shows.
  const std::vector<TColumn> columns = {{"30", 30, 100},          {"36", 36, 110},
                                        {"45", 45, 120},          {"60", 60, 130},
                                        {"30 focus", 30, 100},    {"45 focus", 45, 120},
                                        {"30 pressed", 30, 100},  {"30 light 50", 30, 100},
                                        {"30 disabled", 30, 100}, {"45 glyph", 45, 130}};
  const int colWidth = 140, rowHeight = 70, labelWidth = 70;
  // 2 * n * colWidth / 2 is n * colWidth. With 10 columns the width is 70 + 1400 + 20 = 1490, and
  // the height is a 40-pixel header plus 16 rows of 70 = 1160.
  QImage sheet(labelWidth + 2 * static_cast<int>(columns.size()) * colWidth / 2 + 20,
               40 + 16 * rowHeight, QImage::Format_RGB32);
  sheet.fill(QColor(0x0E, 0x6B, 0x2E));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  for (std::size_t c = 0; c < columns.size(); ++c)
    p.drawText(labelWidth + static_cast<int>(c) * colWidth, 24, columns[c].Title);
  for (int look = 0; look < 2; ++look) {
    for (int scheme = 0; scheme < 8; ++scheme) {
      // Rows 0-7 are the classic look and rows 8-15 the new look.
      const int row = look * 8 + scheme;
      const int y = 40 + row * rowHeight;
      p.setPen(Qt::white);
      p.drawText(6, y + 20, QString::fromLatin1(SchemeNames[static_cast<std::size_t>(scheme)]));
      p.drawText(6, y + 36, look == 0 ? QStringLiteral("classic") : QStringLiteral("new"));
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const TColumn& col = columns[c];
        const std::string title = col.Title;
        // A fresh button for each cell, so a state set for one column (down, disabled, light)
        // cannot carry over to the next.
        TQelCardsButton button(QStringLiteral("&Play"));
        button.SetPictures(pictures);
        button.SetNata(look == 1);
        button.SetColorSB(static_cast<TColorSB>(scheme));
        // Schemes 4 and 5 (Yellow and Violet) get dark text; all the others get white.
        button.SetFontColor(scheme == 4 || scheme == 5 ? QColor(0x30, 0x10, 0x10) : Qt::white);
        button.resize(col.Width, col.Height);
        if (title.find("light") != std::string::npos) button.SetKLightSB(50);
        if (title.find("disabled") != std::string::npos) {
          button.SetGrayDis(true);
          button.setEnabled(false);
        }
        if (title.find("pressed") != std::string::npos) button.setDown(true);
        if (title.find("glyph") != std::string::npos) {
          button.SetGlyph(Glyph());
          button.SetMargin(4);
        }
        const QImage image = RenderButton(button, title.find("focus") != std::string::npos);
        // Centred in a 60-pixel band: a button 30 high is drawn 15 pixels down, and one 60 high is
        // drawn at the top.
        p.drawImage(labelWidth + static_cast<int>(c) * colWidth, y + (60 - col.Height) / 2, image);
      }
    }
  }
  p.end();
  sheet.save(file + QStringLiteral(".png"));
  // Details twice enlarged: the first six columns of the red and the cards rows of both looks.
  const int w = 6 * colWidth;
  // 6 * 140 = 840 pixels wide and 4 rows of 70, both doubled, give 1680x560.
  QImage detail(w * 2, 4 * rowHeight * 2, QImage::Format_RGB32);
  QPainter d(&detail);
  int at = 0;
  for (const int row : {0, 7, 8, 15}) {
    const QImage part = sheet.copy(labelWidth, 40 + row * rowHeight, w, rowHeight);
    // scaled() with its default flags ignores the aspect ratio and uses fast transformation, so
    // pixels stay blocky at exactly twice their size.
    d.drawImage(0, at, part.scaled(w * 2, rowHeight * 2));
    at += rowHeight * 2;
  }
  d.end();
  detail.save(file + QStringLiteral("-detail.png"));
}

// Each cell of the sheet is a screen of its own with one control and its balloon.
void BalloonSheet(const QString& file) {
  constexpr int CellW = 560, CellH = 320;
  using A = TALHintBalloonArrowPosition;
  using M = TALHintBalloonMsgType;
  struct TCell {
    const char* Caption;
    A Position;
    QRect Control;
    M Type;
    QString Title;
    QString Text;
  };
  const QString rules = QStringLiteral(
      "Each deal counts the captured cards, the clubs and the bonuses of every seat. The game "
      "ends when a seat passes the target score; the seat with the most points wins.");
  QString longRules;
  for (int i = 0; i < 8; ++i) longRules += rules + QLatin1Char(' ');
  const std::vector<TCell> cells = {
      {"above-right",
       A::bapTopRight,
       {40, 230, 90, 26},
       M::bmtInfo,
       QStringLiteral("Deals"),
       QStringLiteral("Three deals played, two won.")},
      {"above-left",
       A::bapTopLeft,
       {430, 230, 90, 26},
       M::bmtWarning,
       QStringLiteral("QelCards06B.dll is missing"),
       rules},
      {"below-right",
       A::bapBottomRight,
       {40, 30, 90, 26},
       M::bmtError,
       QStringLiteral("Download failed"),
       rules},
      {"below-left, no icon or title",
       A::bapBottomLeft,
       {430, 30, 90, 26},
       M::bmtNone,
       QString(),
       QStringLiteral("No icon, no title: the text alone.")},
      {"asked below-right in the corner: above-left",
       A::bapBottomRight,
       {460, 280, 90, 26},
       M::bmtInfo,
       QStringLiteral("Corner"),
       rules},
      {"too long for the room: scrolls",
       A::bapTopRight,
       {200, 220, 90, 26},
       M::bmtInfo,
       QStringLiteral("Rules"),
       longRules},
  };
  // Two columns and three rows of 560x320 cells give 1120x960 for the six cells.
  QImage sheet(2 * CellW, 3 * CellH, QImage::Format_RGB32);
  sheet.fill(QColor(0x0E, 0x6B, 0x2E));
  QPainter p(&sheet);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const TCell& c = cells[i];
    // Column i % 2 and row i / 2. For example, cell 3 starts at (560, 320).
    const QPoint origin(static_cast<int>(i % 2) * CellW, static_cast<int>(i / 2) * CellH);
    TALHintBalloonControl control;
    // With no animation the balloon is already in its final state when it is grabbed.
    control.FAnimationType = TALHintBalloonAnimationType::batNone;
    control.FFontName = QStringLiteral("DejaVu Serif");
    // A window covering the cell's screen, with the control in it.
    QWidget host(nullptr, Qt::FramelessWindowHint);
    host.setGeometry(0, 0, CellW, CellH);
    // Owned by host and deleted with it.
    QWidget* source = new QWidget(&host);
    source->setGeometry(c.Control);
    host.show();
    QApplication::processEvents();
    control.FScreen = QRect(host.mapToGlobal(QPoint()), host.size());
    TALHintBalloon* b =
        control.ShowTextHintBalloon(c.Type, c.Title, c.Position, source, 0, 0, 300, c.Text);
    // Read for the balloon's window position in global coordinates.
    const TBalloonWindow& g = b->Geometry();
    QApplication::processEvents();
    p.setClipRect(QRect(origin, QSize(CellW, CellH)));
    // Shrunk by one pixel so the border drawn next stays inside the cell.
    p.fillRect(QRect(origin, QSize(CellW, CellH)).adjusted(0, 0, -1, -1), QColor(0x0E, 0x6B, 0x2E));
    p.setPen(QColor(0x06, 0x38, 0x18));
    p.drawRect(QRect(origin, QSize(CellW, CellH)).adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawText(origin + QPoint(8, CellH - 8), QString::fromLatin1(c.Caption));
    // The host itself is not grabbed, so the control is drawn as a red rectangle where the source
    // widget sits.
    p.fillRect(c.Control.translated(origin), QColor(0x8B, 0x14, 0x1E));
    const QImage image = b->grab().toImage();
    // Subtracting the host's global origin turns the balloon's screen position into a position
    // inside the cell.
    const QPoint at = origin + QPoint(g.Window.Left, g.Window.Top) - host.mapToGlobal(QPoint());
    // Clipping to the balloon's mask, cut to the cell, keeps the corners outside its shape and any
    // overflow off the sheet.
    p.setClipRegion(b->mask().translated(at).intersected(QRect(origin, QSize(CellW, CellH))));
    p.drawImage(at, image);
    p.setClipping(false);
    // Closed before the next cell, so balloons do not pile up.
    CloseHintBalloons();
  }
  p.end();
  sheet.save(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dorvessa-widgets-sheet FOLDER\n");
    return 2;
  }
  // Offscreen by default so the tool runs without a display; a platform set in the environment is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  // The button pictures exactly as the asset build draws them.
  pictures::TPictureSink sink(std::filesystem::path(argv[1]) / "stage");
  pictures::DrawButtonPictures(sink);
  // Held by shared_ptr, so the map outlives this scope inside every copy of the lambda.
  auto named = std::make_shared<std::map<std::string, QImage>>();
  for (const pictures::TWrittenPicture& w : sink.Written())
    if (!w.FFrames.empty()) (*named)[w.FName] = w.FFrames.front();
  std::filesystem::remove_all(std::filesystem::path(argv[1]) / "stage");
  const TButtonPictures source = [named](std::string_view name) {
    const auto it = named->find(std::string(name));
    // An unknown name gives a null QImage.
    return it == named->end() ? QImage() : it->second;
  };
  ButtonSheet(source, folder + QStringLiteral("/buttons"));
  BalloonSheet(folder + QStringLiteral("/balloons.png"));
  return 0;
}
