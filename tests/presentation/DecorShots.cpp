// Renders the status displays and the menu decorations to PNG files for looking at them:
//   decor_shots <own archive .zip> <output folder>
// Not a test: the pictures are for people (and for reviewing a change of the drawings).
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

#include "TAssets.h"
#include "TOwnCursors.h"
#include "UDialogLook.h"
#include "UDialogLookNames.h"
#include "UDirectories.h"
#include "UMenuDecor.h"
#include "UPictureQt.h"
#include "UStatusDecor.h"

namespace dorvessa {
namespace {

// The output folder, set by main before Run.
QString GOut;

// A failed write is only reported, and the remaining pictures are still saved.
void Save(const QImage& image, const char* name) {
  const QString file = GOut + "/" + name + ".png";
  if (!image.save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

// Pictures side by side with a gap, on a neutral grey.
QImage Row(const std::vector<QImage>& pictures, int zoom = 1) {
  // An 8-pixel margin, then each picture scaled by zoom plus an 8-pixel gap. Two 100-wide pictures
  // at zoom 2 give 8 + 208 + 208 = 424. The extra 16 in height is the top and bottom margin.
  int w = 8, h = 0;
  for (const QImage& p : pictures) {
    w += p.width() * zoom + 8;
    h = std::max(h, p.height() * zoom);
  }
  QImage row(w, h + 16, QImage::Format_ARGB32_Premultiplied);
  row.fill(QColor(0x60, 0x60, 0x68));
  QPainter painter(&row);
  int x = 8;
  for (const QImage& p : pictures) {
    painter.drawImage(QRect(x, 8, p.width() * zoom, p.height() * zoom), p);
    x += p.width() * zoom + 8;
  }
  return row;
}

// Rows are placed top to bottom, left-aligned, on a canvas as wide as the widest row. Narrower
// rows leave the grey fill showing.
QImage Stack(const std::vector<QImage>& rows) {
  int w = 0, h = 0;
  for (const QImage& r : rows) {
    w = std::max(w, r.width());
    h += r.height();
  }
  QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
  out.fill(QColor(0x60, 0x60, 0x68));
  QPainter p(&out);
  int y = 0;
  for (const QImage& r : rows) {
    p.drawImage(0, y, r);
    y += r.height();
  }
  return out;
}

// Returns 1 when the archive cannot be opened, otherwise 0, even when some pictures failed to
// save.
int Run(const char* archive) {
  auto own = TResourceLibrary::OpenFile(archive);
  if (!own) {
    std::fprintf(stderr, "cannot open %s\n", archive);
    return 1;
  }
  // A second handle on the same archive, because the first is moved into TAssets. The cursors load
  // from this one.
  auto cursorLibrary = TResourceLibrary::OpenFile(archive);
  TAssets assets(std::move(*own), [](std::string_view name) { return OpenResourceLibrary(name); });
  // The lambda holds `assets` by reference, so it is valid only while Run is running.
  const TPictureSource pictures = [&assets](std::string_view n) { return assets.Picture(n); };
  const QColor green = RgbColour(WindowBaseColour(0, 0, false));
  // Every element background below is cut from this felt at its scaled 1290×850 size.
  const QImage felt = assets.LoadLibraryJpeg("FonGB", "").scaled(1290, 850);

  // Clock, information display, lamps, move timers.
  const QImage piece = ElementBackground(felt, QRect(130, 315, 115, 64), green);
  std::vector<QImage> clocks{ClockPicture(piece, pictures, QTime(9, 5, 0, 700)),
                             ClockPicture(piece, pictures, QTime(14, 37, 0, 200)),
                             ClockPicture(piece, pictures, QTime(23, 59, 0, 900))};
  std::vector<QImage> infos, offline;
  // One value per display mode 1 to 7, indexed by mode − 1.
  const std::vector<TInfoValue> values{{true, DynamicIqText(310, 590), ""},
                                       {true, "1234567", ""},
                                       {true, "4821", "Arvid"},
                                       {true, "-35", "Mira"},
                                       {true, "123456", "Olek"},
                                       {true, "75", ""},
                                       {true, "12", ""}};
  for (int mode = 1; mode <= 7; ++mode) {
    infos.push_back(
        InfoDisplayPicture(piece, pictures, mode, values[static_cast<std::size_t>(mode - 1)], 0));
    // Empty values draw each mode's offline look.
    offline.push_back(InfoDisplayPicture(piece, pictures, mode, {}, 0));
  }
  std::vector<QImage> lamps;
  for (int kind = 1; kind <= 3; ++kind) {
    lamps.push_back(AccountLampPicture(ElementBackground(felt, QRect(1237, 164, 48, 48), green),
                                       pictures, kind));
  }
  // 18 × 17 / 10 is 30 in integer arithmetic.
  const QFont serif = RoleFont("Comic Sans MS", 18 * 17 / 10, 100, true);
  const QImage timerPiece = ElementBackground(felt, QRect(300, 300, 51, 51), green);
  lamps.push_back(MoveTimerPicture(timerPiece, pictures, 12, serif));
  lamps.push_back(MoveTimerPicture(timerPiece, pictures, 8, serif));
  lamps.push_back(MoveTimerPicture(timerPiece, pictures, 7, serif));
  lamps.push_back(MoveTimerPicture(timerPiece, pictures, -1, serif));
  // Clocks and lamps are drawn at double size, and the information displays at their own size.
  Save(Stack({Row(clocks, 2), Row(infos), Row(offline), Row(lamps, 2)}), "status_displays");

  // Memo panels in the small and the average window 2.
  std::vector<QImage> memos;
  for (int size : {SmallWindow, AverageWindow2}) {
    const TScale s = ScaleForWindow(size, 0, 0);
    QFont small("Comic Sans MS");
    small.setPixelSize(Scaled(s, 14));
    TMemoPanel memo(small, s);
    memo.AddMemoLine(1, "#Server: the game starts");
    memo.AddMemoLine(2, "#Olek joined");
    memo.AddMemoLine(3, "#Mira: good luck everybody at this table!");
    memo.AddMemoLine(4, "#Arvid left");
    memo.AddMemoLine(1, "#Your turn");
    // Panel sizes per window. The average window's panel is 1.7 times the small one.
    const QSize size1 = size == SmallWindow ? QSize(130, 90) : QSize(221, 153);
    memos.push_back(
        memo.Picture(ElementBackground(felt, QRect(QPoint(20, 400), size1), green), pictures));
  }
  Save(Row(memos), "memo_panels");

  // Title, captions in the seven colours, banners.
  std::vector<QImage> captions;
  for (int c = 1; c <= 7; ++c) {
    captions.push_back(CaptionPicture(pictures("CapEng"), {400, 70}, c));
  }
  const QImage titlePiece = ElementBackground(felt, QRect(391, 70, 510, 153), green);
  const QImage waitPiece = ElementBackground(felt, QRect(470, 385, 350, 80), green);
  // The seven captions are split into rows of three and four.
  Save(Stack({Row({TitlePicture(titlePiece, pictures)}),
              Row({captions[0], captions[1], captions[2]}),
              Row({captions[3], captions[4], captions[5], captions[6]}),
              Row({WaitBannerPicture(waitPiece, pictures, "Please, wait...", "Comic Sans MS", 100),
                   GifBannerPicture(waitPiece.copy(0, 0, 175, 40), pictures, "Creating a GIF...",
                                    "Comic Sans MS", 100)})}),
       "titles_banners");

  // The grey dialog looks (the graphics library's caption pictures stand in as text).
  QImage caption(220, 60, QImage::Format_ARGB32_Premultiplied);
  caption.fill(Qt::transparent);
  {
    QPainter p(&caption);
    QFont f("Comic Sans MS");
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xF0, 0xE0, 0x60));
    p.drawText(caption.rect(), Qt::AlignCenter, "Options");
  }
  std::vector<QImage> looks;
  // All three looks share the grey face. Look 1 adds a grey caption, look 2 a caption bar with
  // text, and look 3 a ribbon.
  for (int look = 1; look <= 3; ++look) {
    QImage dialog(430, 260, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&dialog);
    PaintGreyFace(p, dialog.rect());
    if (look == 1) PaintGreyCaption(p, QRect(0, 0, 430, 70), caption);
    if (look == 2) {
      PaintCaptionBar(p, {0, 0}, pictures(CaptionBarName(430)), "Options",
                      RoleFont("Comic Sans MS", 40, 100, true));
    }
    if (look == 3) PaintRibbon(p, QRect(25, 0, 380, 120), pictures(RibbonName(380, 120)), caption);
    looks.push_back(dialog);
  }
  Save(Row(looks), "dialog_looks");

  // The menu screen's decorations in average window 2 over the felt.
  const TScale s = ScaleForWindow(AverageWindow2, 0, 0);
  const TMenuDecorLayout l = LayoutMenuDecor(s, false, true);
  // A converted copy, so painting the decorations leaves `felt` untouched for the backgrounds cut
  // from it.
  QImage menu = felt.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&menu);
    PaintMenuDecorations(p, l, felt, green, pictures, {2, QTime(21, 7, 0, 800), 2, values[1], 0});
    TMenuFlames flames;
    flames.Refresh(p, l, felt, green);
    const std::array<const char*, 2> gifs = {"GifMenu1", "GifMenu2"};
    const std::array<const char*, 2> under = {"PngMenu1", "PngMenu2"};
    // Each GIF frame is drawn over its PNG underlay at the layout's position.
    for (std::size_t k = 0; k < 2; ++k) {
      const TRect& g = l.GifPicture[k];
      p.drawImage(g.Left, g.Top, pictures(under[k]));
      // Only when the animation has more than six frames. The first slot shows frame 0 and the
      // second shows frame 6.
      if (auto a = assets.LoadLibraryGif(gifs[k], ""); a && a->FFrames.size() > 6) {
        p.drawImage(g.Left, g.Top, PictureToImage(a->FFrames[k == 0 ? 0 : 6].FPicture));
      }
    }
  }
  Save(menu, "menu_decor_average2");
  Save(menu.copy(100, 80, 320, 320), "menu_decor_left_zoom");

  std::vector<QImage> flames;
  // The six flame frames, each on a 20×30 patch of table green so transparent edges show as they
  // would on the felt.
  for (int k = 0; k < 6; ++k) {
    QImage f(20, 30, QImage::Format_ARGB32_Premultiplied);
    f.fill(green);
    QPainter(&f).drawImage(0, 0, FlamePicture(k));
    flames.push_back(f);
  }
  flames.push_back(HelpIconPicture());
  flames.push_back(TourneyIconPicture());
  // The candelabrum is drawn over a corner of the felt and shown at triple size.
  QImage candelabrum = felt.copy(0, 0, 100, 200).convertToFormat(QImage::Format_ARGB32);
  QPainter(&candelabrum).drawImage(0, 0, CandelabrumPicture());
  Save(Stack({Row(flames, 4), Row({candelabrum}, 3)}), "flames_icons");

  TOwnCursors cursors;
  // Cursors are saved only if the second archive handle opened and Load succeeded. Each role is
  // stepped through all its frames, one picture per frame.
  if (cursorLibrary && cursors.Load(*cursorLibrary)) {
    std::vector<QImage> frames;
    for (TCursorRole role : {TCursorRole::Hand, TCursorRole::Wait, TCursorRole::Edit}) {
      for (int f = 0; f < cursors.FrameCount(role); ++f) {
        frames.push_back(cursors.Current(role).pixmap().toImage());
        cursors.Step(role);
      }
    }
    Save(Row(frames, 2), "cursors");
  }
  return 0;
}

}  // namespace
}  // namespace dorvessa

// Wrong arguments exit with 2, before any Qt object is made.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: decor_shots <own archive> <output folder>\n");
    return 2;
  }
  // QApplication has to exist before fonts, painters and pixmaps are used in Run.
  QApplication app(argc, argv);
  dorvessa::GOut = QString::fromLocal8Bit(argv[2]);
  // Creates the output folder, including any missing parents.
  QDir().mkpath(dorvessa::GOut);
  return dorvessa::Run(argv[1]);
}
