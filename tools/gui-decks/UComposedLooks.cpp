#include "UComposedLooks.h"

namespace dorvessa {

namespace {

QColor C(unsigned rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

const std::string Standard = "svg-standard", StandardFile = "standard.svgz";
const std::string Dondorf = "svg-dondorf", DondorfFile = "dondorf.svgz";
const std::string Paris = "svg-gm-paris", ParisFile = "paris.svgz";
const std::string Tigullio = "svg-tigullio-international",
                  TigullioFile = "tigullio-international.svgz";
const std::string XskatFrench = "svg-xskat-french", XskatFrenchFile = "french.svgz";
const std::string JollyRoyal = "svg-jolly-royal", JollyRoyalFile = "jolly-royal.svgz";
const std::string OxygenWhite = "svg-oxygen-white", OxygenWhiteFile = "oxygen-white.svgz";
const std::string OxygenAir = "svg-oxygen-air", OxygenAirFile = "oxygen-air.svgz";
const std::string Ornamental = "svg-nicu-ornamental", OrnamentalFile = "ornamental.svgz";
const std::string NicuWhite = "svg-nicu-white", NicuWhiteFile = "white.svgz";
const std::string Egyptians = "svg-ancient-egyptians", EgyptiansFile = "Ancient_Egyptians.svgz";

const std::array<std::string, 4> LetterPips = {"hl", "dl", "cl", "sl"};
const std::array<std::string, 4> WordPips = {"heart", "diamond", "club", "spade"};
const std::array<std::string, 4> Cyrillic = {"\xD0\x92", "\xD0\x94", "\xD0\x9A", "\xD0\xA2"};
const std::array<std::string, 4> German = {"B", "D", "K", "A"};
const std::array<std::string, 4> Spanish = {"S", "C", "R", "A"};

const std::array<QColor, 4> RedBlack = {C(0xC8102E), C(0xC8102E), C(0x1A1A1A), C(0x1A1A1A)};
const std::array<QColor, 4> FourColours = {C(0xD0101C), C(0x1560BD), C(0x118C3A), C(0x1A1A1A)};

// A look with the commonest choices filled in: white paper, red and black, a fine line.
TComposedLook Look(int set, const std::string& folder, const std::string& file) {
  TComposedLook l;
  l.CardSet = set;
  l.FigureFolder = folder;
  l.FigureFile = file;
  l.Ink = RedBlack;
  l.Paper = C(0xFFFFFF);
  l.Frame = C(0x505050);
  l.Accent = C(0xC8102E);
  l.Font = "Liberation Serif";
  // Decks whose figure pictures carry their indexes further in.
  if (folder == Tigullio || folder == JollyRoyal || folder == NicuWhite || folder == OxygenWhite) {
    l.CropX = 0.21;
    l.CropY = 0.11;
  }
  if (folder == OxygenAir) l.CropY = 0.16;
  return l;
}

void Pips(TComposedLook& l, const std::string& folder, const std::string& file,
          const std::array<std::string, 4>& elements) {
  l.PipFolder = folder;
  l.PipFile = file;
  l.PipElements = elements;
}

std::vector<TComposedLook> MakeLooks() {
  std::vector<TComposedLook> looks;
  auto add = [&](TComposedLook l) { looks.push_back(std::move(l)); };
  {  // Medieval-1: woodcut figures in sepia on parchment, a vine, the Frankfurt pips.
    TComposedLook l = Look(1, XskatFrench, XskatFrenchFile);
    l.Tint = TTint::Sepia;
    Pips(l, Dondorf, DondorfFile, LetterPips);
    l.Ink = {C(0x8E1B12), C(0x8E1B12), C(0x2B1D12), C(0x2B1D12)};
    l.Paper = C(0xF3E6C4);
    l.PaperEdge = C(0xE0C592);
    l.Frame = C(0x6B4A22);
    l.Accent = C(0x9C2A1A);
    l.Ornament = TOrnament::Vine;
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Celtic: knotwork border in green and gold.
    TComposedLook l = Look(5, Paris, ParisFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x173F24);
    Pips(l, Standard, StandardFile, WordPips);
    l.Ink = {C(0xB3261E), C(0xB3261E), C(0x1E6B35), C(0x1A1A1A)};
    l.Paper = C(0xF4F6EC);
    l.Frame = C(0x1E5A32);
    l.Accent = C(0xC9A227);
    l.Ornament = TOrnament::Braid;
    l.Font = "DejaVu Serif";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Corona: gilt frames and crowned aces (number cards of "Modern").
    TComposedLook l = Look(6, JollyRoyal, JollyRoyalFile);
    l.Frame = C(0xB08A2A);
    l.Accent = C(0xE6C04A);
    l.Ornament = TOrnament::Gilt;
    l.Bold = true;
    l.Ace = TAceStyle::Crowned;
    add(l);
  }
  {  // Crown: crimson and gold beads (number cards and aces of "Modern").
    TComposedLook l = Look(7, Tigullio, TigullioFile);
    l.Paper = C(0xFBF8F0);
    l.Frame = C(0x7A1F2B);
    l.Accent = C(0xD4AF37);
    l.Ornament = TOrnament::Beads;
    add(l);
  }
  {  // Historical costumes: Dondorf's period figures in a brown double frame.
    TComposedLook l = Look(10, Dondorf, DondorfFile);
    l.Paper = C(0xFBF6EA);
    l.Frame = C(0x5A3A1A);
    l.Accent = C(0xB8862B);
    l.Ornament = TOrnament::Double;
    add(l);
  }
  {  // Zigzag: turquoise and terracotta teeth, four earth colours.
    TComposedLook l = Look(11, NicuWhite, NicuWhiteFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x7A3216);
    l.Ink = {C(0xB5441B), C(0x15817C), C(0x6B3E1E), C(0x1A1A1A)};
    l.Paper = C(0xF6EBD6);
    l.Frame = C(0x8A3B1C);
    l.Accent = C(0x2FA5A0);
    l.Ornament = TOrnament::Zigzag;
    l.Font = "DejaVu Sans";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Old Garden Roses: a rose border, rose-tinted figures, shaded pips.
    TComposedLook l = Look(12, Ornamental, OrnamentalFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x6E1F42);
    l.PipStyle = TPipStyle::Shaded;
    l.Ink = {C(0xC2185B), C(0xC2185B), C(0x33691E), C(0x263238)};
    l.Paper = C(0xFFF6F8);
    l.PaperEdge = C(0xF6D9E3);
    l.Frame = C(0x4E7D32);
    l.Accent = C(0xD81B60);
    l.Ornament = TOrnament::Roses;
    l.Font = "DejaVu Serif";
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Bright silhouettes: the silhouettes of "Modern" in a bright colour per suit.
    TComposedLook l = Look(13, OxygenWhite, OxygenWhiteFile);
    l.Tint = TTint::Vivid;
    l.Ink = {C(0xE53935), C(0xF57C00), C(0x2E9E44), C(0x1E72C8)};
    l.Frame = C(0x26A69A);
    l.Accent = C(0xFBC02D);
    l.Ornament = TOrnament::Beads;
    l.Font = "DejaVu Sans";
    l.Bold = true;
    add(l);
  }
  {  // High contrast: pure red and black, bold large index, a broad black frame.
    TComposedLook l = Look(15, Standard, StandardFile);
    l.Ink = {C(0xE00000), C(0xE00000), C(0x000000), C(0x000000)};
    l.Frame = C(0x000000);
    l.Accent = C(0x000000);
    l.Ornament = TOrnament::Thick;
    l.Font = "DejaVu Sans";
    l.Bold = true;
    l.IndexScale = 1.35;
    add(l);
  }
  {  // Jumbo index: letters as big as the card allows (its number cards also serve "USSR").
    TComposedLook l = Look(16, XskatFrench, XskatFrenchFile);
    l.Frame = C(0x444444);
    l.Font = "Liberation Sans";
    l.Bold = true;
    l.IndexScale = 2.0;
    add(l);
  }
  {  // Four colours: clubs green, diamonds blue.
    TComposedLook l = Look(17, Paris, ParisFile);
    l.Ink = FourColours;
    l.Font = "Liberation Sans";
    l.Bold = true;
    l.Ornament = TOrnament::Line;
    add(l);
  }
  {  // Large print: index half as large again, plain figures.
    TComposedLook l = Look(18, Standard, StandardFile);
    l.Font = "Liberation Sans";
    l.Bold = true;
    l.IndexScale = 1.6;
    l.Frame = C(0x303030);
    l.Ornament = TOrnament::Double;
    add(l);
  }
  {  // Classical-2: the classic figures (number cards and aces of "Seasons").
    TComposedLook l = Look(19, Standard, StandardFile);
    l.Frame = C(0x303030);
    l.Ornament = TOrnament::Double;
    add(l);
  }
  {  // Rhine style: German index letters, wine and vine (number cards also of "Rhine Style 2").
    TComposedLook l = Look(22, XskatFrench, XskatFrenchFile);
    Pips(l, Dondorf, DondorfFile, LetterPips);
    l.Letters = German;
    l.Ink = {C(0x7B1E3A), C(0x7B1E3A), C(0x2F3B2F), C(0x1A1A1A)};
    l.Paper = C(0xFAF6EC);
    l.Frame = C(0x4E6B2A);
    l.Accent = C(0x6A2C70);
    l.Ornament = TOrnament::Vine;
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Medieval-2: sepia figures on dark parchment, the Paris pips.
    TComposedLook l = Look(23, Tigullio, TigullioFile);
    l.Tint = TTint::Sepia;
    Pips(l, Paris, ParisFile, LetterPips);
    l.Ink = {C(0x9B1B1B), C(0x9B1B1B), C(0x1F2A44), C(0x1F2A44)};
    l.Paper = C(0xEFE3C2);
    l.PaperEdge = C(0xD6BC86);
    l.Frame = C(0x3A2A14);
    l.Accent = C(0x9B1B1B);
    l.Ornament = TOrnament::Double;
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Rhine style 2: the Rhine look with wine-tinted figures (number cards of "Rhine Style").
    TComposedLook l = looks.back();
    for (const TComposedLook& r : looks)
      if (r.CardSet == 22) l = r;
    l.CardSet = 25;
    l.FigureFolder = Paris;
    l.FigureFile = ParisFile;
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x5A1A2E);
    add(l);
  }
  {  // Epic: dark blue band and gold, figures in deep blue.
    TComposedLook l = Look(26, XskatFrench, XskatFrenchFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x1B2A6B);
    l.Ink = {C(0xB0122A), C(0xB0122A), C(0x1B2A6B), C(0x111111)};
    l.Paper = C(0xF7F4EA);
    l.Frame = C(0x1B2A6B);
    l.Accent = C(0xD4AF37);
    l.Ornament = TOrnament::Thick;
    l.Font = "DejaVu Serif";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // USSR: red band with stars, Cyrillic letters (number cards of "Jumbo Index").
    TComposedLook l = Look(27, Paris, ParisFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x8B0000);
    l.Frame = C(0xC62828);
    l.Accent = C(0xFFD54F);
    l.Ornament = TOrnament::Stars;
    l.Letters = Cyrillic;
    l.Font = "DejaVu Sans";
    l.Bold = true;
    l.IndexScale = 2.0;
    add(l);
  }
  {  // White palekh: gold vine with red berries on white, Cyrillic letters.
    TComposedLook l = Look(32, Tigullio, TigullioFile);
    l.Ink = {C(0xC62828), C(0xC62828), C(0x1B5E20), C(0x212121)};
    l.Frame = C(0xB8862B);
    l.Accent = C(0xC62828);
    l.Ornament = TOrnament::Vine;
    l.Letters = Cyrillic;
    l.Font = "DejaVu Serif";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Pastel: soft colours, shaded pips, lilac beads.
    TComposedLook l = Look(33, NicuWhite, NicuWhiteFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x6A5A8C);
    l.PipStyle = TPipStyle::Shaded;
    l.Ink = {C(0xE57373), C(0x5DA9E9), C(0x66BB6A), C(0x7E6FA8)};
    l.Paper = C(0xFDFBF7);
    l.Frame = C(0xB39DDB);
    l.Accent = C(0xF48FB1);
    l.Ornament = TOrnament::Beads;
    l.Font = "DejaVu Sans";
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Princely: gilt frame, purple clubs, crowned aces.
    TComposedLook l = Look(34, Dondorf, DondorfFile);
    Pips(l, Dondorf, DondorfFile, LetterPips);
    l.Ink = {C(0xA0142E), C(0xA0142E), C(0x4A2372), C(0x1A1A1A)};
    l.Paper = C(0xFFFDF6);
    l.Frame = C(0xB8912F);
    l.Accent = C(0x5B2A86);
    l.Ornament = TOrnament::Gilt;
    l.Bold = true;
    l.Ace = TAceStyle::Crowned;
    add(l);
  }
  {  // Satin: a sheen on the paper and on the pips.
    TComposedLook l = Look(36, OxygenAir, OxygenAirFile);
    l.PipStyle = TPipStyle::Shaded;
    l.Ink = {C(0xB71C50), C(0xB71C50), C(0x37306B), C(0x22223A)};
    l.Paper = C(0xFFFFFF);
    l.PaperEdge = C(0xD9D2E9);
    l.Frame = C(0x9E94C2);
    l.Accent = C(0xE1BEE7);
    l.Font = "DejaVu Serif";
    add(l);
  }
  {  // Slavic: red embroidered roses, Cyrillic letters.
    TComposedLook l = Look(37, Paris, ParisFile);
    l.Ink = {C(0xC62828), C(0xC62828), C(0x1A1A1A), C(0x1A1A1A)};
    l.Paper = C(0xFFFBF2);
    l.Frame = C(0x1B5E20);
    l.Accent = C(0xC62828);
    l.Ornament = TOrnament::Roses;
    l.Letters = Cyrillic;
    l.Font = "DejaVu Sans";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Maya: a step-fret border in jade and ochre.
    TComposedLook l = Look(38, NicuWhite, NicuWhiteFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x1E5E4A);
    l.Ink = {C(0xB5441B), C(0xB5441B), C(0x1E6E55), C(0x2B2B2B)};
    l.Paper = C(0xF1E7D0);
    l.Frame = C(0x1E5E4A);
    l.Accent = C(0xC98A1B);
    l.Ornament = TOrnament::Meander;
    l.Font = "DejaVu Sans";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Bast (folk prints): bold black frame, hollow pips, hand lettering.
    TComposedLook l = Look(39, Ornamental, OrnamentalFile);
    l.PipStyle = TPipStyle::Outline;
    l.Ink = {C(0xD32F2F), C(0xD32F2F), C(0x2E7D32), C(0x1A1A1A)};
    l.Paper = C(0xFFF8E1);
    l.Frame = C(0x1A1A1A);
    l.Accent = C(0xF9A825);
    l.Ornament = TOrnament::Thick;
    l.Letters = Cyrillic;
    l.Font = "Comic Neue";
    l.Bold = true;
    add(l);
  }
  {  // Spanish: Sota, Caballo, Rey; red and gold.
    TComposedLook l = Look(41, Tigullio, TigullioFile);
    l.Letters = Spanish;
    l.Paper = C(0xFFFBF0);
    l.Frame = C(0xC62828);
    l.Accent = C(0xF2B705);
    l.Ornament = TOrnament::Beads;
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Night: light ink on dark paper.
    TComposedLook l = Look(42, OxygenWhite, OxygenWhiteFile);
    l.Tint = TTint::Vivid;
    l.Ink = {C(0xFF6B6B), C(0xFFB347), C(0x7BD88F), C(0xE6E6E6)};
    l.Paper = C(0x1E2230);
    l.PaperEdge = C(0x12141C);
    l.Frame = C(0x8A93B0);
    l.Accent = C(0x4A5578);
    l.Font = "DejaVu Sans";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Four colours in large print.
    TComposedLook l = Look(43, Standard, StandardFile);
    l.Ink = FourColours;
    l.Font = "Liberation Sans";
    l.Bold = true;
    l.IndexScale = 1.6;
    l.Frame = C(0x303030);
    l.Ornament = TOrnament::Double;
    add(l);
  }
  {  // Art deco: gold fans in the corners, black and crimson.
    TComposedLook l = Look(44, OxygenWhite, OxygenWhiteFile);
    l.Tint = TTint::Duotone;
    l.TintColour = C(0x111111);
    l.Ink = {C(0xA31621), C(0xA31621), C(0x111111), C(0x111111)};
    l.Paper = C(0xFAF7EF);
    l.Frame = C(0xB08D3C);
    l.Accent = C(0x111111);
    l.Ornament = TOrnament::Deco;
    l.Font = "DejaVu Sans";
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  {  // Chinese: Chinese numerals, a red key-fret border with gold.
    TComposedLook l = Look(45, Paris, ParisFile);
    l.ChineseNumbers = true;
    l.Frame = C(0xC8102E);
    l.Accent = C(0xE8C34A);
    l.Ornament = TOrnament::Meander;
    l.Font = "WenQuanYi Micro Hei";
    l.Bold = true;
    l.Ace = TAceStyle::Medallion;
    add(l);
  }
  return looks;
}

}  // namespace

const std::vector<TComposedLook>& ComposedLooks() {
  static const std::vector<TComposedLook> looks = MakeLooks();
  return looks;
}

}  // namespace dorvessa
