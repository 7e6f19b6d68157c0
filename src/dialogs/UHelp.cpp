/*
 * Finds the help page for an interface language and opens it. The language index becomes a code
 * such as "de". The page "<code>.html" in the help directory is preferred, with "index.html" as
 * the fallback. The chosen file goes to the desktop's default handler as a file URL.
 */
#include "UHelp.h"

#include <QDesktopServices>
#include <QUrl>

#include "UDialogMessages.h"
#include "UDirectories.h"

namespace dorvessa {

namespace fs = std::filesystem;

std::string HelpLanguageCode(int language) {
  static const char* const codes[] = {"en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};
  // Out-of-range languages fall back to English, so 12 looks for "en.html".
  if (language < 0 || language > 9) return "en";
  return codes[language];
}

fs::path HelpPageFor(const fs::path& helpDir, int language) {
  // The error_code overloads make filesystem failures count as "no such file" instead of throwing.
  std::error_code error;
  const fs::path own = helpDir / (HelpLanguageCode(language) + ".html");
  if (fs::is_regular_file(own, error)) return own;
  const fs::path contents = helpDir / "index.html";
  if (fs::is_regular_file(contents, error)) return contents;
  return {};
}

fs::path HelpDirectory() {
  return DataDirectory() / "help";
}

bool HelpNeedsExcuse(const fs::path& helpDir, int language) {
  std::error_code error;
  return language == 0 && !fs::is_regular_file(helpDir / "en.html", error);
}

bool OpenHelp(QWidget* parent, int language) {
  const fs::path dir = HelpDirectory();
  // The excuse comes before the page opens. English without "en.html" shows the box and then opens
  // "index.html" if it exists.
  if (HelpNeedsExcuse(dir, language)) ShowHelpExcuse(parent);
  const fs::path page = HelpPageFor(dir, language);
  if (page.empty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

}  // namespace dorvessa
