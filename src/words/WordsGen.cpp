// WordsGen: the build's generator of the compiled word and country tables. It reads words.tsv
// (name, table, index, then the ten language columns) and countries.tsv (continent, index,
// short name, English name, Russian name) and writes UWordsData.h, UWordsData.cpp and
// UWordsRows.h. Any fault of the data (a wrong column count, an empty cell, an unknown table,
// an index outside its table, a repeated row or name) stops the build with the line named.
// In the texts "\n" stands for the line break LF CR and "\\" for a backslash.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One entry per word table, in the order of TWordTable. A table's position here is the key the
// sort uses, and its name is the enumerator written into the generated code.
struct TTableDef {
  std::string FName;
  int FSize;  // 0: any index (single rows)
};

// The sizes bound each row's index: A1 accepts 0..6 and B13 accepts 0..18. Single, with size 0,
// accepts any index ParseIndex lets through, which is 0..9999.
const std::array<TTableDef, 21> Tables{
    {{"A1", 7},  {"A2", 2},  {"A3", 56},  {"A4", 64},  {"A5", 64},  {"A6", 64},  {"A7", 21},
     {"B1", 64}, {"B2", 64}, {"B3", 64},  {"B4", 64},  {"B5", 64},  {"B6", 64},  {"B7", 64},
     {"B8", 64}, {"B9", 64}, {"B10", 64}, {"B11", 64}, {"B12", 64}, {"B13", 19}, {"Single", 0}}};

// One parsed line of words.tsv. FTable is the position in Tables, and FTexts holds the ten
// unescaped texts in language column order.
struct TRowData {
  size_t FTable;
  int FIndex;
  std::string FName;
  std::vector<std::string> FTexts;
};

// One line of countries.tsv, kept in file order. The checks in ReadCountries make that order
// continent by continent, with indexes 1, 2, ...
struct TCountryData {
  int FContinent;
  int FIndex;
  std::string FShort, FEnglish, FRussian;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
  std::cerr << file << ":" << line << ": " << why << "\n";
  std::exit(1);
}

// Splits at every tab and keeps empty cells, so a\t\tb gives three cells and a line without a tab
// gives one. The last cell runs to the end because substr clamps a count past the end.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

// Reads the data lines of a file: comments ("#" first) and empty lines are skipped.
std::vector<std::pair<int, std::vector<std::string>>> ReadTsv(const std::string& path) {
  // Binary mode keeps the bytes unchanged; the CR of a Windows line end is dropped by hand below.
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, 0, "cannot open");
  std::vector<std::pair<int, std::vector<std::string>>> lines;
  std::string line;
  // Counts every physical line, skipped ones included, so the number given to Fail matches the
  // line in an editor.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.emplace_back(number, SplitTabs(line));
  }
  return lines;
}

// Undoes the escapes of the data file; false on an unknown escape.
bool Unescape(const std::string& cell, std::string& out) {
  // Example: the cell Ok\nGo, with a real backslash and n, becomes Ok, LF, CR, Go, and two
  // backslashes become one. A lone trailing backslash or any other escape letter rejects the whole
  // cell.
  out.clear();
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out += cell[i];
      continue;
    }
    if (i + 1 >= cell.size()) return false;
    const char next = cell[++i];
    if (next == 'n') {
      out += "\n\r";
    } else if (next == '\\') {
      out += '\\';
    } else {
      return false;
    }
  }
  return true;
}

// Quotes a text as a C++ string literal: quote and backslash get a backslash, LF and CR become \n
// and \r, and other control bytes become three-digit octal escapes. Bytes 0x80 and up, the UTF-8
// of the translations, pass through unchanged.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", byte);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A row name becomes a C++ identifier in UWordsRows.h and is also written between quotes in
// UWordsData.cpp without Literal. So it must start with a letter and hold only letters, digits and
// underscores.
bool IsIdentifier(const std::string& name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// At most four decimal digits, so std::stoi can neither overflow nor throw: the largest index is
// 9999. Signs, blanks and any other text are refused.
int ParseIndex(const std::string& file, int line, const std::string& cell) {
  if (cell.empty() || cell.size() > 4 ||
      !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
    Fail(file, line, "bad index \"" + cell + "\"");
  return std::stoi(cell);
}

std::vector<TRowData> ReadWords(const std::string& path) {
  std::vector<TRowData> rows;
  std::set<std::string> names;
  std::set<std::pair<size_t, int>> places;
  for (const auto& entry : ReadTsv(path)) {
    const int line = entry.first;
    const std::vector<std::string>& cells = entry.second;
    // Name, table and index, then the ten language columns.
    if (cells.size() != 13)
      Fail(path, line, "expected 13 columns, found " + std::to_string(cells.size()));
    TRowData row;
    row.FName = cells[0];
    if (!IsIdentifier(row.FName)) Fail(path, line, "bad row name \"" + row.FName + "\"");
    // Names must be unique because each becomes an inline constexpr in one namespace.
    if (!names.insert(row.FName).second) Fail(path, line, "repeated name " + row.FName);
    const auto table = std::find_if(Tables.begin(), Tables.end(),
                                    [&](const TTableDef& t) { return t.FName == cells[1]; });
    if (table == Tables.end()) Fail(path, line, "unknown table " + cells[1]);
    row.FTable = static_cast<size_t>(table - Tables.begin());
    row.FIndex = ParseIndex(path, line, cells[2]);
    // Example: A2 has size 2, so indexes 0 and 1 pass and 2 fails.
    if (table->FSize > 0 && row.FIndex >= table->FSize)
      Fail(path, line, "index outside table " + table->FName);
    // A table and index pair can hold only one row, Single included.
    if (!places.insert({row.FTable, row.FIndex}).second)
      Fail(path, line, "repeated row " + table->FName + " " + cells[2]);
    for (size_t column = 3; column < 13; ++column) {
      std::string text;
      if (!Unescape(cells[column], text)) Fail(path, line, "bad escape");
      // Checked after unescaping; this keeps the rule that every row has all ten columns filled.
      if (text.empty()) Fail(path, line, "empty column " + std::to_string(column - 2));
      row.FTexts.push_back(text);
    }
    rows.push_back(std::move(row));
  }
  // Sorting by table position and then index gives the order AllRows promises, whatever the order
  // of lines in the file.
  std::sort(rows.begin(), rows.end(), [](const TRowData& a, const TRowData& b) {
    return std::tie(a.FTable, a.FIndex) < std::tie(b.FTable, b.FIndex);
  });
  return rows;
}

std::vector<TCountryData> ReadCountries(const std::string& path) {
  std::vector<TCountryData> countries;
  for (const auto& entry : ReadTsv(path)) {
    const int line = entry.first;
    const std::vector<std::string>& cells = entry.second;
    if (cells.size() != 5) Fail(path, line, "expected 5 columns");
    TCountryData country{ParseIndex(path, line, cells[0]), ParseIndex(path, line, cells[1]),
                         cells[2], cells[3], cells[4]};
    if (country.FContinent < 1 || country.FContinent > 6) Fail(path, line, "bad continent");
    // Example: rows (2,1), (2,2), (3,1) pass, but (2,1) followed by (2,3) fails because 2 is
    // expected. Each new continent must restart at 1.
    const int expected = countries.empty() || countries.back().FContinent != country.FContinent
                             ? 1
                             : countries.back().FIndex + 1;
    if (country.FIndex != expected) Fail(path, line, "indexes must run 1, 2, ... per continent");
    // The index check alone lets a lower continent through when it restarts at 1, as (2,1) after
    // (3,4) does; this check refuses it.
    if (!countries.empty() && countries.back().FContinent > country.FContinent)
      Fail(path, line, "continents out of order");
    if (country.FShort.empty() || country.FEnglish.empty() || country.FRussian.empty())
      Fail(path, line, "empty column");
    if (country.FShort.find(' ') != std::string::npos) Fail(path, line, "blank in short name");
    countries.push_back(std::move(country));
  }
  return countries;
}

void WriteFile(const std::string& path, const std::string& text) {
  // Rewrite only on change, so that a data edit rebuilds only what depends on it.
  std::ifstream old(path, std::ios::binary);
  std::stringstream current;
  current << old.rdbuf();
  // A missing file leaves old failed, so the text is written. An unchanged file is left alone,
  // along with its timestamp.
  if (old && current.str() == text) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) Fail(path, 0, "cannot write");
}

}  // namespace

// Reads and checks both data files before writing anything, so a data fault leaves every earlier
// output untouched. Wrong usage ends with status 2 and data faults end with status 1.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: WordsGen words.tsv countries.tsv output-folder\n";
    return 2;
  }
  const std::vector<TRowData> rows = ReadWords(argv[1]);
  const std::vector<TCountryData> countries = ReadCountries(argv[2]);
  const std::string folder = argv[3];

  const std::string banner =
      "// Generated by WordsGen from words.tsv and countries.tsv; edit those.\n";
  // The header only declares the tables; TCountry comes from UCountries.h.
  WriteFile(folder + "/UWordsData.h",
            "#pragma once\n" + banner +
                "#include <cstddef>\n\n#include \"UCountries.h\"\n#include \"UWords.h\"\n\n"
                "namespace dorvessa {\n\nextern const TWordEntry WordEntries[];\n"
                "extern const size_t WordEntryCount;\nextern const TCountry CountryEntries[];\n"
                "extern const size_t CountryEntryCount;\n\n}  // namespace dorvessa\n");

  std::ostringstream data;
  data << banner << "#include \"UWordsData.h\"\n\nnamespace dorvessa {\n\n"
       << "const TWordEntry WordEntries[] = {\n";
  // Each entry is written as {{table, index}, "name", {ten literals}}, in the field order of
  // TWordEntry.
  for (const TRowData& row : rows) {
    data << "  {{TWordTable::" << Tables[row.FTable].FName << ", " << row.FIndex << "}, \""
         << row.FName << "\",\n   {";
    for (size_t i = 0; i < row.FTexts.size(); ++i)
      data << (i == 0 ? "" : ",\n    ") << Literal(row.FTexts[i]);
    data << "}},\n";
  }
  data << "};\nconst size_t WordEntryCount = " << rows.size() << ";\n\n"
       << "const TCountry CountryEntries[] = {\n";
  // Country fields are written in the column order of countries.tsv.
  for (const TCountryData& c : countries)
    data << "  {" << c.FContinent << ", " << c.FIndex << ", " << Literal(c.FShort) << ", "
         << Literal(c.FEnglish) << ", " << Literal(c.FRussian) << "},\n";
  data << "};\nconst size_t CountryEntryCount = " << countries.size()
       << ";\n\n}  // namespace dorvessa\n";
  WriteFile(folder + "/UWordsData.cpp", data.str());

  std::ostringstream names;
  names << "#pragma once\n"
        << banner << "// The named rows of the word tables: Text(Words::ExitToMenu).\n\n"
        << "#include \"UWords.h\"\n\nnamespace dorvessa::Words {\n\n";
  // Example: a row named Exit in table B3 at index 5 becomes inline constexpr TWordRow
  // Exit{TWordTable::B3, 5};
  for (const TRowData& row : rows)
    names << "inline constexpr TWordRow " << row.FName
          << "{TWordTable::" << Tables[row.FTable].FName << ", " << row.FIndex << "};\n";
  names << "\n}  // namespace dorvessa::Words\n";
  WriteFile(folder + "/UWordsRows.h", names.str());
  return 0;
}
