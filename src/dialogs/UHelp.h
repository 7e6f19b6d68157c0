#pragma once
// The help of the game: HTML pages shipped in the data folder's "help" directory, a contents
// page "index.html" that links every language's page and one page per written language
// ("en.html", "ru.html", ...). The popup command "Help" opens the page of the interface
// language in the system's web browser, or the contents page when that language has none.

#include <filesystem>
#include <string>

class QWidget;

namespace dorvessa {

class TDialogSounds;

// "en", "ru", "de", ... for language 0..9.
std::string HelpLanguageCode(int language);
// The page to open for a language in a help directory: its own page when present, else the
// contents page; empty when the directory holds neither.
std::filesystem::path HelpPageFor(const std::filesystem::path& helpDir, int language);
// The help directory of the installed or build-tree data folder.
std::filesystem::path HelpDirectory();
// Whether the English interface must first show the "Excuse!" box: only when no English
// page is shipped, since the box says the help is not translated to English.
bool HelpNeedsExcuse(const std::filesystem::path& helpDir, int language);

// The "Help" command: the excuse box when needed, then the page in the browser. Returns
// whether a page was handed to the browser.
bool OpenHelp(QWidget* parent, int language);

}  // namespace dorvessa
