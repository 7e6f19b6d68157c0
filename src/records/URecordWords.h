#pragma once
// The word-table rows the record files speak with, and the messages built from them. The
// texts live in the word tables; this library only names the rows (table and index from 0)
// and says how a message is joined, so the window looks each part up in the current language.
// Rows whose place in the tables is not fixed yet carry the index -1 and are found by their
// TRecordsWord name.

#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

struct TWordRow {
  std::string_view Table;  // "WordsA4", ... ; empty while the row is not placed
  int Index = -1;
};

enum class TRecordsWord {
  CantFindFile,          // "Can`t find the file"
  IncorrectFile,         // "The incorrect file"
  TheFile,               // "The file"
  IncorrectAttributes,   // "has incorrect attributes!"
  WorkWillBeIncorrect,   // "The work of the program will be incorrect!"
  DiskWriteError,        // "Error of disk writing!"
  CantSaveOptions,       // "Can`t save options!"
  CantSaveHistory,       // "Cann`t save history!"
  AnonymousPlayer,       // "Mr.X"
  ClubHeaderScore,       // " The members of club    Games    Score "
  ClubHeaderRating,      // " The members of club    Games   Rating "
  DealNumberLabel,       // "General number of game:"
  CyclePositionLabel,    // "Number of round in a current cycle:"
  SessionPositionLabel,  // "Number of round in a current session:"
};

constexpr TWordRow WordRowOf(TRecordsWord word) {
  switch (word) {
    case TRecordsWord::CantFindFile: return {"WordsA4", 28};
    case TRecordsWord::DiskWriteError: return {"WordsA4", 32};
    case TRecordsWord::DealNumberLabel: return {"WordsA4", 19};
    case TRecordsWord::CyclePositionLabel: return {"WordsA4", 20};
    case TRecordsWord::SessionPositionLabel: return {"WordsA4", 21};
    default: return {};
  }
}

// One piece of a message: a word-table row, or literal text (a path, a number, a separator).
struct TMessagePart {
  bool IsWord = false;
  TRecordsWord Word = TRecordsWord::CantFindFile;
  std::string Literal;
};

// A message for a message box: its parts joined in order; LineBreak parts are literal "\n".
struct TRecordsMessage {
  std::vector<TMessagePart> Parts;
  bool IsError = true;  // error box; false for a warning

  TRecordsMessage& Word(TRecordsWord w) {
    Parts.push_back({true, w, {}});
    return *this;
  }
  TRecordsMessage& Text(std::string text) {
    Parts.push_back({false, TRecordsWord::CantFindFile, std::move(text)});
    return *this;
  }
  bool Empty() const { return Parts.empty(); }
};

}  // namespace dorvessa

namespace dorvessa {

// What a write of a record file came to: Ok, or the message the window shows. Skipped is set
// when nothing was written on purpose (an unwritable club file, a settings save after a bad
// club file); such a skip shows no message.
struct TWriteOutcome {
  bool Ok = true;
  bool Skipped = false;
  TRecordsMessage Message;
};

}  // namespace dorvessa
