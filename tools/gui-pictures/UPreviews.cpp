/*
 * Builds the contact-sheet previews from pictures already written. A name lookup feeds composers
 * that copy a base picture and paint pieces onto it, such as clock digits on their panel, button
 * caps and middle, or a place number over the medal. Composed previews are doubled and named
 * "preview ...", recoloured captions keep their size, and small icons get "x4 ..." entries on the
 * cloth colour. The list comes back in the order it was built.
 */
#include "UPreviews.h"

#include <map>
#include <string>

#include <QPainter>

#include "UPictureKit.h"
#include "UPictureQt.h"
#include "URecolour.h"

namespace dorvessa::pictures {

namespace {

class TLookup {
 public:
  explicit TLookup(const std::vector<TWrittenPicture>& pictures) {
    // Keys on each picture's first frame, so every entry needs at least one frame; a name written
    // twice keeps its last picture.
    for (const auto& p : pictures) FByName[p.FName] = p.FFrames.front();
  }
  QImage operator()(const std::string& name) const {
    auto it = FByName.find(name);
    // An unknown name yields a null QImage, not an error.
    return it == FByName.end() ? QImage() : it->second;
  }

 private:
  std::map<std::string, QImage> FByName;
};

QImage Zoom(const QImage& image) {
  // Nearest-neighbour doubling keeps pixel edges hard: 115x64 becomes 230x128.
  return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage Clock(const TLookup& get, const std::string& set) {
  QImage image = get("GClockBG").copy();
  QPainter p(&image);
  // Names are like "GAClock1". Each digit is drawn at its x with top 15, and the "P" piece at x 55
  // falls between the second and third digit.
  const char digits[4] = {'1', '2', '4', '7'};
  const int xs[4] = {14, 34, 61, 81};
  for (int i = 0; i < 4; ++i) p.drawImage(xs[i], 15, get(set + digits[i]));
  p.drawImage(55, 24, get(set + "P"));
  return image;
}

QImage Button(const TLookup& get, const std::string& look, int h, int cap, int w) {
  const std::string name = look + std::to_string(h - 1);
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0xE0, 0xE0, 0xE0));
  QPainter p(&image);
  Prepare(p);
  // The height less one names the frames: h 45 with look "R" gives "R44". For w 140 and cap 13,
  // the middle starts at x 13 and is 114 wide, the right cap starts at x 126, and the bottom row
  // keeps the grey fill.
  p.drawImage(QRect(0, 0, cap, h - 1), get(name + "_L"));
  p.drawImage(QRect(w - cap - 1, 0, cap, h - 1), get(name + "_R"));
  p.drawImage(QRect(cap, 0, w - 2 * cap - 1, h - 1), get(name + "_2"));
  p.setPen(Qt::white);
  p.setFont(DecorFont(h * 0.5));
  p.drawText(QRect(0, 0, w, h - 1), Qt::AlignCenter, QStringLiteral("Options"));
  return image;
}

QImage Over(const QImage& under, const QImage& over, int x, int y) {
  QImage image = under.copy();
  QPainter p(&image);
  p.drawImage(x, y, over);
  return image;
}

}  // namespace

std::vector<TWrittenPicture> ComposePreviews(const std::vector<TWrittenPicture>& pictures) {
  const TLookup get(pictures);
  std::vector<TWrittenPicture> previews;
  auto add = [&](const std::string& name, const QImage& image) {
    previews.push_back({"preview " + name, "", {Zoom(image)}});
  };
  for (const char* set :
       {"GAClock", "GBClock", "GGClock", "GLClock", "GNClock", "GRClock", "GVClock", "GYClock"})
    add(set, Clock(get, set));
  const int caps[3][2] = {{30, 8}, {45, 13}, {60, 17}};
  for (const char* look : {"R", "Q"})
    for (const auto& c : caps)
      add(std::string(look) + std::to_string(c[0]), Button(get, look, c[0], c[1], 140));
  add("medal 1", Over(get("GMedal"), get("GPlace01"), 0, 0));
  add("medal 10", Over(get("GMedal"), get("GPlace10"), 0, 0));
  add("account lamp", Over(get("Account48"), get("LampG24"), 24, 0));
  // QImage::copy fills the part outside the source with zero pixels, padding 12 above and to the
  // left to make 124x148 before the frame is laid on.
  add("account frame", Over(get("GAcNoF").copy(QRect(-12, -12, 124, 148)), get("GAcFrame"), 0, 0));
  // The red pictures as the other colour schemes and caption colours make them.
  for (const char* look : {"R", "Q"})
    for (TColorSB scheme : {TColorSB::DGreen, TColorSB::DNavy, TColorSB::DCards}) {
      TPicture button = PictureFromImage(Button(get, look, 45, 13, 140));
      RecolourButtonPicture(button, scheme, 0, look[0] == 'Q');
      add(std::string(look) + "45 scheme " + std::to_string(static_cast<int>(scheme)),
          PictureToImage(button));
    }
  // Pushed straight rather than through add, so these keep their own size.
  for (int colour = 2; colour <= 7; ++colour) {
    TPicture caption = PictureFromImage(get("EliteEng"));
    RecolourCaption(caption, colour);
    previews.push_back(
        {"EliteEng colour " + std::to_string(colour), "", {PictureToImage(caption)}});
  }
  // Small pictures four times enlarged on the table's green.
  for (const char* name :
       {"Hand_Up", "Hand_Right", "FaceMan16",  "FaceWoman16", "LampY24",      "GMRed",    "CURHAND",
        "CURWAIT", "CUREDIT",    "GMedal01",   "GMedal03",    "GKolodaSmall", "AdvGiftR", "Android",
        "Earth48", "Stats",      "GooglePlay", "Windows",     "GSirenaR",     "GTourOn",  "GNew"}) {
    const QImage small = get(name);
    QImage ground(small.size(), QImage::Format_ARGB32_Premultiplied);
    ground.fill(Palette::Cloth);
    // Doubled twice, so a 16x16 icon becomes 64x64, on an opaque ground the size of the picture.
    QImage big = Zoom(Zoom(Over(ground, small, 0, 0)));
    previews.push_back({std::string("x4 ") + name, "", {big}});
  }
  return previews;
}

}  // namespace dorvessa::pictures
