// dorvessa-pack STAGE OUTDIR
// Packs STAGE/<generator>/<library>/<TYPE>/<NAME>.<ext> into OUTDIR/<library>, one resource
// library per library folder name, merging the generators that contribute to it. A library
// whose entries are unchanged is left alone, so what embeds it is not rebuilt.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "UPictureWrite.h"
#include "UResourceLibrary.h"

namespace fs = std::filesystem;
using namespace dorvessa;

namespace {

// Passing unsigned char to toupper avoids undefined behaviour for bytes above 127.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// An unreadable file yields an empty vector, with no error reported.
std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True only when the existing library opens, has as many entries, and each entry is found with
// identical bytes. Otherwise the library is rewritten.
bool SameAsExisting(const fs::path& file, const std::map<std::string, TResourceEntry>& entries) {
  auto library = TResourceLibrary::OpenFile(file);
  if (!library || library->EntryNames().size() != entries.size()) return false;
  for (const auto& [key, entry] : entries) {
    auto bytes = library->Find(entry.FType, entry.FName);
    if (!bytes || *bytes != entry.FBytes) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dorvessa-pack STAGE OUTDIR\n");
    return 2;
  }
  const fs::path stage = argv[1];
  const fs::path out = argv[2];
  // library file -> "TYPE/NAME" -> entry
  std::map<std::string, std::map<std::string, TResourceEntry>> libraries;
  std::error_code ec;
  // A missing STAGE means there is nothing to pack, which counts as success.
  if (!fs::is_directory(stage, ec)) return 0;
  std::vector<fs::path> generators;
  for (const auto& g : fs::directory_iterator(stage)) {
    if (g.is_directory()) generators.push_back(g.path());
  }
  // Sorting fixes the merge order. On a duplicate TYPE/NAME the generator that sorts last
  // overwrites the others, and the warning names it.
  std::sort(generators.begin(), generators.end());
  for (const fs::path& generator : generators) {
    for (const auto& lib : fs::directory_iterator(generator)) {
      if (!lib.is_directory()) continue;
      // operator[] registers the library even when no files follow, so an empty library folder
      // still yields a library.
      auto& entries = libraries[lib.path().filename().string()];
      for (const auto& type : fs::directory_iterator(lib.path())) {
        if (!type.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(type.path())) {
          if (!file.is_regular_file()) continue;
          // The type comes from the folder name and the name from the file stem, both upper-cased.
          // So "a.wav" and "A.mid" in one type folder collide on the same key.
          TResourceEntry e{Upper(type.path().filename().string()),
                           Upper(file.path().stem().string()), ReadAll(file.path())};
          const std::string key = e.FType + "/" + e.FName;
          if (entries.count(key) != 0) {
            std::fprintf(stderr, "dorvessa-pack: %s of %s comes from two generators (%s wins)\n",
                         key.c_str(), lib.path().filename().c_str(), generator.filename().c_str());
          }
          entries[key] = std::move(e);
        }
      }
    }
  }
  int failed = 0;
  // Map order writes libraries by name and entries by "TYPE/NAME", so the same stage always gives
  // the same list.
  for (const auto& [name, entries] : libraries) {
    const fs::path file = out / name;
    if (SameAsExisting(file, entries)) continue;
    std::vector<TResourceEntry> list;
    list.reserve(entries.size());
    for (const auto& [key, entry] : entries) list.push_back(entry);
    if (WriteResourceLibrary(file, list)) {
      std::printf("packed %s: %zu resources\n", name.c_str(), list.size());
    } else {
      std::fprintf(stderr, "dorvessa-pack: cannot write %s\n", file.c_str());
      ++failed;
    }
  }
  // A failed library does not stop the others from being written; the exit code reports it at the
  // end.
  return failed == 0 ? 0 : 1;
}
