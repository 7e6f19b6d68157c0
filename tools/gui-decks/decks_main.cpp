// dorvessa-decks CARDDECKS STAGE [ORIGINS]
// Writes the card artwork into the stage folder of the asset build:
//   Dorvessa4Own.zip  the own deck (faces as 16-colour bitmaps and PNG), its backs, the suit
//                     symbols and the default table background "FonG"/"FonGB";
//   QelCards06A/B/C   the library decks (faces stored with their ellipse inverted, as the
//                     loader expects), in QelCards06B also the back styles 1..12 and the
//                     narrow own backs;
//   QelBackG03.dll    the table backgrounds, ten styles in seven colours, two sizes.
// CARDDECKS is the folder of Debian's SVG decks (kdegames-card-data-kf5). ORIGINS, the text
// naming the artwork's authors and licences, goes into every library holding their faces as
// the raw resource "DeckOrigins", so the notices travel with the pictures.

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "UAssetNames.h"
#include "UBackDesigns.h"
#include "UBmpWrite.h"
#include "UCardEllipse.h"
#include "UCardRender.h"
#include "UComposedFace.h"
#include "UDeckTable.h"
#include "UPictureQt.h"
#include "UPictureWrite.h"
#include "UResourceLibrary.h"
#include "USuitSymbols.h"
#include "UTableTextures.h"

namespace fs = std::filesystem;
using namespace dorvessa;

namespace {

const std::string OwnArchive = "Dorvessa4Own.zip";
const std::string BacksLibrary = "QelCards06B.dll";
const QColor Silver(0xC0, 0xC0, 0xC0);

fs::path Stage;
std::atomic<bool> Failed{false};
std::mutex ErrorLock;

void Fail(const std::string& what) {
  std::lock_guard lock(ErrorLock);
  std::fprintf(stderr, "dorvessa-decks: %s\n", what.c_str());
  Failed = true;
}

void Save(const std::string& library, std::string_view type, const std::string& name,
          const std::vector<uint8_t>& bytes, const char* ext = nullptr) {
  if (ext == nullptr) ext = type == ResBitmap ? ".bmp" : type == ResJpeg ? ".jpg" : ".png";
  const fs::path dir = Stage / library / std::string(type);
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::ofstream out(dir / (name + ext), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + (dir / (name + ext)).string());
}

std::vector<uint8_t> Png(const QImage& image) {
  auto bytes = EncodePng(PictureFromImage(image));
  if (!bytes) {
    Fail("PNG encoding failed");
    return {};
  }
  return *bytes;
}

std::vector<uint8_t> Jpeg(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", 88)) Fail("JPEG encoding failed");
  return {data.begin(), data.end()};
}

// A library face: the ellipse inverted before storing, so the loader's inversion restores it.
std::vector<uint8_t> LibraryFace(const QImage& face, bool small, bool wide) {
  TPicture picture = PictureFromImage(face);
  InvertEllipse(picture, CardEllipseBox(small, wide));
  auto bytes = EncodePng(picture);
  if (!bytes) Fail("PNG encoding failed");
  return bytes.value_or(std::vector<uint8_t>{});
}

bool StoresCard(const TDeckCodes& codes, TCard card) {
  if (card.IsFigure()) return true;
  return (card.Rank == RankAce ? codes.Aces : codes.Numbers) == codes.Own;
}

// The faces that deck slot `set` stores (not those it borrows), drawn by face(suit, rank,
// size): the own deck as bitmaps and PNG, a library deck as PNG with the ellipse inverted.
void StoreFaces(int set, const std::function<QImage(int, int, QSize)>& face) {
  const bool own = set == 0;
  const std::string library = own ? OwnArchive : FaceLibraryOf(set);
  const TDeckCodes codes = DeckCodesOf(set);
  const bool wide = DeckIsWide(set);
  for (int n = 1; n <= 52; ++n) {
    const TCard card = CardOfNumber(n);
    if (!StoresCard(codes, card)) continue;
    const int suit = (n - 1) % 4 + 1, rank = (n - 1) / 4 + 2;
    const QImage small = face(suit, rank, SmallCardSize);
    const QImage large = face(suit, rank, wide ? WideCardSize : NarrowCardSize);
    if (own) {
      Save(library, ResBitmap, CardFaceResourceName(card, 0, 1), EncodeBmp16Colours(small));
      Save(library, ResRcData, CardFaceResourceName(card, 0, 0), Png(large));
    } else {
      Save(library, ResRcData, CardFaceResourceName(card, set, 1), LibraryFace(small, true, wide));
      Save(library, ResRcData, CardFaceResourceName(card, set, 0), LibraryFace(large, false, wide));
    }
  }
}

// Whether slot `set` stores its own suit symbols (else it borrows them).
bool StoresSuits(int set) {
  const TDeckCodes codes = DeckCodesOf(set);
  return codes.Suits == codes.Own;
}

void MakeDeck(const fs::path& decks, const TDeckSource& source) {
  const fs::path file = decks / source.Folder / source.File;
  QSvgRenderer svg(QString::fromStdString(file.string()));
  if (!svg.isValid()) {
    Fail("cannot read " + file.string());
    return;
  }
  const int set = source.CardSet;
  const bool own = set == 0;
  const std::string library = own ? OwnArchive : FaceLibraryOf(set);
  StoreFaces(set, [&](int suit, int rank, QSize size) {
    return RenderFace(svg, source, suit, rank, size);
  });
  if (!StoresSuits(set)) return;
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string& element = source.SuitElements[static_cast<std::size_t>(suit - 1)];
    const bool tournament = source.Look == TDeckLook::Tournament;
    const QImage small = SuitSymbol(&svg, element, suit, 20, Silver, tournament);
    const QImage large = SuitSymbol(&svg, element, suit, 40, Qt::transparent, tournament);
    if (own) {
      Save(library, ResBitmap, SuitSymbolResourceName(suit, 0, false), EncodeBmp24(small));
    } else {
      Save(library, ResRcData, SuitSymbolResourceName(suit, set, false),
           Png(small.convertToFormat(QImage::Format_RGB32)));
    }
    Save(library, ResRcData, SuitSymbolResourceName(suit, set, true), Png(large));
  }
}

// A deck composed by this program: faces drawn by TComposedDeck, stored like MakeDeck's.
void MakeComposedDeck(const fs::path& decks, const TComposedLook& look) {
  TComposedDeck deck(look, decks.string());
  if (!deck.Valid()) {
    Fail("cannot read the SVG decks of deck " + std::to_string(look.CardSet));
    return;
  }
  const int set = look.CardSet;
  StoreFaces(set, [&](int suit, int rank, QSize size) { return deck.Face(suit, rank, size); });
  if (!StoresSuits(set)) return;
  const std::string library = FaceLibraryOf(set);
  for (int suit = 1; suit <= 4; ++suit) {
    Save(library, ResRcData, SuitSymbolResourceName(suit, set, false),
         Png(deck.Suit(suit, 20, Silver).convertToFormat(QImage::Format_RGB32)));
    Save(library, ResRcData, SuitSymbolResourceName(suit, set, true),
         Png(deck.Suit(suit, 40, Qt::transparent)));
  }
}

// A large back: see-through rounded corners and a fine grey edge round its white margin.
QImage LargeBack(int style, int picture, QSize size) {
  QImage back = RoundCorners(BackPicture(style, picture, size));
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.2));
  p.setBrush(Qt::NoBrush);
  const double r = CardCornerRadius(size);
  p.drawRoundedRect(QRectF(0.6, 0.6, size.width() - 1.2, size.height() - 1.2), r - 0.6, r - 0.6);
  return back;
}

void MakeBacks(int style) {
  for (int b = 1; b <= BackCount(style); ++b) {
    const QImage small = BackPicture(style, b, SmallCardSize);
    const QImage wide = LargeBack(style, b, WideCardSize);
    const QImage narrow = LargeBack(style, b, NarrowCardSize);
    if (style == 0) {
      Save(OwnArchive, ResBitmap, BackResourceName(b, 0, 1, true), EncodeBmp24(small));
      Save(OwnArchive, ResRcData, BackResourceName(b, 0, 0, true), Png(wide));
    } else {
      Save(BacksLibrary, ResRcData, BackResourceName(b, style, 1, true), Png(small));
      Save(BacksLibrary, ResRcData, BackResourceName(b, style, 0, true), Png(wide));
    }
    // The own module has no narrow backs: they live in the backs library under the empty code.
    Save(BacksLibrary, ResRcData, BackResourceName(b, style, 0, false), Png(narrow));
  }
}

void MakeBackgrounds(int style, bool smallWindow) {
  const TTextureField field = TextureField(style, smallWindow ? QSize(760, 500) : QSize(1920, 922));
  for (int colour = 0; colour < BackgroundColours; ++colour) {
    const std::string library = BackgroundLibraryOf(style, colour);
    Save(library.empty() ? OwnArchive : library, ResJpeg,
         BackgroundResourceName(style, colour, smallWindow),
         Jpeg(ColourTexture(field, style, colour)));
  }
}

// Processor time of the calling thread: the figures stay meaningful on a busy machine.
int ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<int>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

struct TJob {
  int Kind;  // 0 backgrounds, 1 decks, 2 backs
  std::function<void()> Run;
};
std::array<std::atomic<int>, 3> JobMs{};

// Runs the jobs on two threads: the machine's cores are shared with the rest of the build.
void RunJobs(const std::vector<TJob>& jobs) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const int start = ThreadCpuMs();
      jobs[i].Run();
      JobMs[static_cast<std::size_t>(jobs[i].Kind)] += ThreadCpuMs() - start;
    }
  };
  std::thread other(worker);
  worker();
  other.join();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: dorvessa-decks CARDDECKS STAGE [ORIGINS]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const fs::path decks = argv[1];
  Stage = argv[2];
  std::error_code ec;
  fs::remove_all(Stage, ec);
  fs::create_directories(Stage, ec);

  std::vector<TJob> jobs;
  // The slowest first, so the two threads end together.
  for (int style = 1; style <= BackgroundStyles; ++style) {
    jobs.push_back({0, [style] { MakeBackgrounds(style, false); }});
  }
  for (const TDeckSource& source : DeckSources()) {
    jobs.push_back({1, [&decks, &source] { MakeDeck(decks, source); }});
  }
  for (const TComposedLook& look : ComposedLooks()) {
    jobs.push_back({1, [&decks, &look] { MakeComposedDeck(decks, look); }});
  }
  for (int style = 1; style <= BackgroundStyles; ++style) {
    jobs.push_back({0, [style] { MakeBackgrounds(style, true); }});
  }
  for (int style = 0; style <= BackStyleCount; ++style) {
    jobs.push_back({2, [style] { MakeBacks(style); }});
  }
  RunJobs(jobs);
  if (argc == 4) {
    std::ifstream in(argv[3], std::ios::binary);
    const std::vector<uint8_t> text{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (text.empty()) Fail(std::string("cannot read ") + argv[3]);
    for (const std::string& library :
         {OwnArchive, std::string("QelCards06A.dll"), std::string("QelCards06B.dll"),
          std::string("QelCards06C.dll")}) {
      Save(library, ResRcData, "DeckOrigins", text, ".txt");
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "dorvessa-decks: %zu decks (%.1f s), %d back styles (%.1f s), %d backgrounds (%.1f s) of "
      "processor time; %.1f s on two threads\n",
      DeckSources().size() + ComposedLooks().size(), JobMs[1] / 1000.0, BackStyleCount + 1, JobMs[2] / 1000.0,
      BackgroundStyles * BackgroundColours * 2, JobMs[0] / 1000.0, seconds);
  return Failed ? 1 : 0;
}
