/*
 * Gives the dialogs their pictures, sounds, look and texts. The asset-backed picture source tries
 * PNG and then JPEG for a still, and turns a GIF into frames through DialogFrames. The context
 * forwards to optional sinks and returns empty results when they are null. The look is copied
 * field by field from the settings. The text helpers convert word-table UTF-8 and cp1251 record
 * bytes to QString and back.
 */
#include "UDialogKit.h"

#include <algorithm>

#include "UCp1251.h"
#include "UDirectories.h"
#include "UPictureQt.h"
#include "UScaling.h"
#include "USettings.h"

namespace dorvessa {

QImage TAssetDialogPictures::Picture(std::string_view name) const {
  QImage image = FAssets.LoadLibraryPng(name, "");
  // A null PNG falls through to the JPEG loader; if both are null, the null image is returned and
  // callers treat it as "not there".
  if (image.isNull()) image = FAssets.LoadLibraryJpeg(name, "");
  return image;
}

std::vector<TDialogPictures::TFrame> TAssetDialogPictures::Frames(std::string_view name) const {
  const auto animation = FAssets.LoadLibraryGif(name, "");
  return animation ? DialogFrames(*animation) : std::vector<TFrame>{};
}

std::vector<TDialogPictures::TFrame> DialogFrames(const TAnimation& animation) {
  std::vector<TDialogPictures::TFrame> frames;
  for (const TAnimationFrame& f : animation.FFrames)
    frames.push_back({PictureToImage(f.FPicture), std::max(f.FDelayMs, 20)});
  return frames;
}

bool TDialogPictures::LibraryPresent(std::string_view file) const {
  return ResourceLibraryPresent(file);
}

bool TAssetDialogPictures::LibraryPresent(std::string_view file) const {
  // An injected presence check takes priority; an empty function falls back to the program's
  // folders.
  return FPresent ? FPresent(file) : ResourceLibraryPresent(file);
}

TDialogLook DialogLookOf(const TSettings& settings) {
  TDialogLook look;
  for (std::size_t i = 0; i < look.Fonts.size(); ++i) {
    look.Fonts[i].Face = QString::fromStdString(settings.FontName[i]);
    look.Fonts[i].Percentage = settings.FontScale[i];
  }
  look.GifAnimation = settings.GifAnimation;
  look.AuxDesign = settings.AuxDesign;
  look.PurpleDesign = settings.PurpleDesign;
  look.NewButtons = settings.NewButtons;
  return look;
}

void TDialogContext::Play(std::string_view name) const {
  if (Sounds) Sounds->PlaySound(name);
}

QImage TDialogContext::Picture(std::string_view name) const {
  return Pictures ? Pictures->Picture(name) : QImage();
}

std::vector<TDialogPictures::TFrame> TDialogContext::Frames(std::string_view name) const {
  if (!Pictures) return {};
  return Pictures->Frames(name);
}

QFont TDialogContext::RoleFont(int role, int base, bool bold) const {
  // The role is clamped to 1..4 before becoming a 0-based index, so role 0 uses the first entry
  // and role 9 the fourth.
  const TFontRole& r = Look.Fonts[static_cast<std::size_t>(std::clamp(role, 1, 4) - 1)];
  QFont font(r.Face);
  // Scaling can round down to zero; the max keeps the size at least 1, since setPixelSize needs a
  // positive size.
  font.setPixelSize(std::max(1, FontPixelSize(base, r.Percentage)));
  font.setBold(bold);
  return font;
}

QString QtText(std::string_view utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // Only the LF-then-CR pair collapses; a lone CR or a CR LF pair stays as it is.
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return text;
}

QString WordText(TWordRow row) {
  return QtText(Text(row));
}

QString QtFromCp1251(std::string_view bytes) {
  return QString::fromStdString(Utf8FromCp1251(bytes));
}

std::string Cp1251FromQt(const QString& text) {
  return Cp1251FromUtf8(text.toStdString());
}

bool IsCp1251Text(const QString& text) {
  // '?' is the conversion's replacement: a text converts exactly when it comes back unchanged.
  return QtFromCp1251(Cp1251FromQt(text)) == text;
}

void SubstituteProgramFonts() {
  // Each face keeps a CJK face behind its look-alike, for the Chinese, Japanese and Korean
  // texts. insertSubstitutions adds only names not yet listed, so repeating is harmless.
  const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
  const QString comic = QStringLiteral("Comic Neue");
  const QString mono = QStringLiteral("Liberation Mono");
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {comic, cjk});
  QFont::insertSubstitutions(QStringLiteral("Courier New"), {mono, cjk});
  QFont::insertSubstitutions(QStringLiteral("FixedSys"), {mono, cjk});
  QFont::insertSubstitutions(QStringLiteral("Fixedsys"), {mono, cjk});
}

}  // namespace dorvessa
