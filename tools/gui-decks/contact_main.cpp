// dorvessa-contact OUTDIR LIBRARY...
// Contact sheets of resource libraries, for people to look at what the asset build made.
// For every deck a library holds (and the own deck of the own archive) one PNG with all 52
// faces and the backs in small and large mode, loaded through TAssets exactly as the game
// loads them (so the faces appear with their ellipse restored); for every library one PNG
// per picture family: the pictures whose names share their leading letters.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TAssets.h"
#include "UAssetNames.h"
#include "UPictureQt.h"
#include "UPictureRead.h"
#include "UResourceLibrary.h"

namespace fs = std::filesystem;
using namespace dorvessa;

namespace {

const QColor Felt(0x1E, 0x5A, 0x2E);

struct TSheet {
  QImage Image;
  int Written = 0;
};

// Lays pictures out in rows of `perRow` cells of `cell` pixels, each with its name under it.
class TGrid {
 public:
  TGrid(QSize cell, int perRow, int count, const QString& title) : FCell(cell), FPerRow(perRow) {
    const int rows = (count + perRow - 1) / perRow;
    FImage = QImage(perRow * (cell.width() + 6) + 6, 30 + rows * (cell.height() + 20),
                    QImage::Format_RGB32);
    FImage.fill(Felt);
    QPainter p(&FImage);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(8, 20, title);
  }
  void Add(const QImage& picture, const QString& label) {
    const int col = FIndex % FPerRow, row = FIndex / FPerRow;
    ++FIndex;
    const int x = 6 + col * (FCell.width() + 6), y = 30 + row * (FCell.height() + 20);
    QPainter p(&FImage);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture.isNull()) {
      p.fillRect(x, y, FCell.width(), FCell.height(), QColor(0x80, 0, 0));
    } else {
      QSize s = picture.size();
      if (s.width() > FCell.width() || s.height() > FCell.height())
        s.scale(FCell, Qt::KeepAspectRatio);
      p.drawImage(QRect(x + (FCell.width() - s.width()) / 2, y + (FCell.height() - s.height()) / 2,
                        s.width(), s.height()),
                  picture);
    }
    p.setPen(QColor(0xE8, 0xE8, 0xD0));
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(QRect(x, y + FCell.height() + 2, FCell.width(), 16), Qt::AlignHCenter, label);
  }
  const QImage& Image() const { return FImage; }

 private:
  QSize FCell;
  int FPerRow;
  int FIndex = 0;
  QImage FImage;
};

// A family is named by the leading letters of its names, at most four ("FON" for the
// backgrounds, "OB" for the backs, "CH" for the hearts faces); the four suit names form one.
std::string FamilyOf(const std::string& name) {
  std::size_t n = 0;
  while (n < name.size() && n < 4 && std::isalpha(static_cast<unsigned char>(name[n]))) ++n;
  const std::string family = n == 0 ? name.substr(0, 1) : name.substr(0, n);
  if (family == "CHER" || family == "BUBI" || family == "KRES" || family == "PIKI") return "SUITS";
  return family;
}

bool Save(const QImage& image, const fs::path& file) {
  if (!image.save(QString::fromStdString(file.string()), "PNG")) {
    std::fprintf(stderr, "dorvessa-contact: cannot write %s\n", file.c_str());
    return false;
  }
  std::printf("%s\n", file.c_str());
  return true;
}

// One deck: faces small and large, then the backs of `deckBack`, as the loader sees them.
QImage DeckSheet(TAssets& assets, int cardSet, int deckBack) {
  TAssetChoice c;
  c.CardSet = cardSet;
  c.DeckBack = deckBack;
  const int backs = BackCount(deckBack);
  TGrid grid(QSize(146, 198), 13, 52 * 2 + backs * 2,
             QString("Deck %1 \"%2\"  backs %3 \"%4\"  (small, then large)")
                 .arg(cardSet)
                 .arg(QString::fromStdString(DeckCode(cardSet)))
                 .arg(deckBack)
                 .arg(QString::fromStdString(BackStyleCode(deckBack))));
  for (int mode : {1, 2}) {
    c.CardSet = cardSet;
    c.CardMode = mode;
    assets.LoadCardFaces(c);
    for (int rank = 0; rank < 13; ++rank)
      for (int suit = 0; suit < 4; ++suit) {
        const TCard card = CardOfNumber(rank * 4 + suit + 1);
        grid.Add(mode == 1 ? assets.SmallFace(card) : assets.LargeFace(card),
                 QString::fromStdString(CardFaceResourceName(card, cardSet, mode)));
      }
  }
  for (int mode : {1, 2}) {
    for (int b = 1; b <= backs; ++b) {
      c.CardMode = mode;
      c.DeckBack = deckBack;
      c.BackPicture = b;
      assets.LoadCardBacks(c);
      grid.Add(mode == 1 ? assets.SmallBack() : assets.LargeBack(),
               QString::fromStdString(BackResourceName(b, deckBack, mode, c.WideDeck)));
    }
  }
  return grid.Image();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dorvessa-contact OUTDIR LIBRARY...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  std::map<std::string, fs::path> files;  // library file name -> path
  for (int i = 2; i < argc; ++i) files[fs::path(argv[i]).filename().string()] = argv[i];
  auto opener = [&files](std::string_view name) -> std::optional<TResourceLibrary> {
    const auto it = files.find(std::string(name));
    if (it == files.end()) return std::nullopt;
    return TResourceLibrary::OpenFile(it->second);
  };
  bool ok = true;
  // Decks: every slot whose library was given and holds its queen of hearts. The loader
  // needs the own archive to fall back on, so decks are shown only when it is given.
  if (std::optional<TResourceLibrary> own = opener("Dorvessa4Own.zip")) {
    TAssets assets(std::move(*own), opener);
    const TCard queen{RankQueen, SuitHearts};
    for (int set = 0; set <= DeckCount; ++set) {
      const std::string library = set == 0 ? "Dorvessa4Own.zip" : FaceLibraryOf(set);
      const auto lib = opener(library);
      if (!lib ||
          !lib->Contains(set == 0 ? ResBitmap : ResRcData, CardFaceResourceName(queen, set, 1)))
        continue;
      // Show each deck with a back style of its own, so every style appears once.
      const int back = files.count("QelCards06B.dll") ? (set % 13) : 0;
      const std::string code = set == 0 ? "Own" : DeckCode(set);
      ok &= Save(DeckSheet(assets, set, back), out / ("deck" + std::string(set < 10 ? "0" : "") +
                                                      std::to_string(set) + "-" + code + ".png"));
    }
  }
  // Families of every library.
  for (const auto& [name, path] : files) {
    const auto lib = TResourceLibrary::OpenFile(path);
    if (!lib) {
      std::fprintf(stderr, "dorvessa-contact: cannot open %s\n", path.c_str());
      ok = false;
      continue;
    }
    std::map<std::string, std::vector<std::string>> families;
    for (const std::string& entry : lib->EntryNames()) {
      const auto slash = entry.find('/');
      if (slash == std::string::npos) continue;
      families[FamilyOf(entry.substr(slash + 1))].push_back(entry);
    }
    for (const auto& [family, entries] : families) {
      std::vector<std::pair<QImage, QString>> pictures;
      for (const std::string& entry : entries) {
        const auto slash = entry.find('/');
        const auto bytes = lib->Find(entry.substr(0, slash), entry.substr(slash + 1));
        if (!bytes) continue;
        const auto picture = DecodePicture(*bytes);
        if (!picture) continue;  // sounds, music
        pictures.emplace_back(PictureToImage(*picture),
                              QString::fromStdString(entry.substr(slash + 1)));
      }
      if (pictures.empty()) continue;
      int biggest = 0;
      for (const auto& [image, label] : pictures) biggest = std::max(biggest, image.width());
      const QSize cell = biggest > 300 ? QSize(384, 200) : QSize(std::max(biggest, 60), 200);
      TGrid grid(cell, std::max(1, 1800 / (cell.width() + 6)), static_cast<int>(pictures.size()),
                 QString::fromStdString(name + ": " + family));
      for (const auto& [image, label] : pictures) grid.Add(image, label);
      ok &= Save(grid.Image(), out / (fs::path(name).stem().string() + "-" + family + ".png"));
    }
  }
  return ok ? 0 : 1;
}
