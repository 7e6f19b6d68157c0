#pragma once
// The word-table rows the record files speak with, and the messages built from them. The
// texts live in the word tables; this library only names the rows (by the tables' own row
// names, with their table and index) and says how a message is joined, so the window looks
// each part up in the current language.

#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

// A row of the word tables: table name ("WordsA4", "WordsB8", or "Single" for the rows outside
// the twenty tables) and index from 0.
struct TRecordsWordRow {
  std::string_view Table;
  int Index = -1;
};

// The rows, named as the word tables name them.
enum class TRecordsWord {
  CantFindFile,            // "Can`t find the file"
  IncorrectFile,           // "The incorrect file"
  TheFile,                 // "The file"
  HasIncorrectAttributes,  // "has incorrect attributes!"
  ProgramWillBeIncorrect,  // "The work of the program will be incorrect!"
  DiskWriteError,          // "Error of disk writing!"
  CantSaveOptions,         // "Can`t save options!"
  CantSaveHistory,         // "Cann`t save history!"
  MrX,                     // the word for an anonymous player
  ClubHeaderScore,         // the club table's header with the score column
  ClubHeaderRating,        // the same with the rating column
  GeneralNumberOfGame,     // "General number of game:"
  NumberInCycle,           // "Number of round in a current cycle:"
  NumberInSession,         // "Number of round in a current session:"
};

constexpr TRecordsWordRow WordRowOf(TRecordsWord word) {
  switch (word) {
    case TRecordsWord::CantFindFile:
      return {"WordsA4", 28};
    case TRecordsWord::IncorrectFile:
      return {"WordsB8", 33};
    case TRecordsWord::TheFile:
      return {"WordsB8", 34};
    case TRecordsWord::HasIncorrectAttributes:
      return {"WordsB8", 35};
    case TRecordsWord::ProgramWillBeIncorrect:
      return {"WordsB8", 36};
    case TRecordsWord::DiskWriteError:
      return {"WordsA4", 32};
    case TRecordsWord::CantSaveOptions:
      return {"WordsB4", 31};
    case TRecordsWord::CantSaveHistory:
      return {"WordsB8", 6};
    case TRecordsWord::MrX:
      return {"Single", 4};
    case TRecordsWord::ClubHeaderScore:
      return {"WordsB8", 39};
    case TRecordsWord::ClubHeaderRating:
      return {"WordsB8", 40};
    case TRecordsWord::GeneralNumberOfGame:
      return {"WordsA4", 19};
    case TRecordsWord::NumberInCycle:
      return {"WordsA4", 20};
    case TRecordsWord::NumberInSession:
      return {"WordsA4", 21};
  }
  return {};
}

// One piece of a message: a word-table row, literal cp1251 text (a number, a separator), or a
// path as the file system names it (its bytes are not cp1251 but the file system's encoding).
struct TMessagePart {
  bool IsWord = false;
  TRecordsWord Word = TRecordsWord::CantFindFile;
  std::string Literal;
  bool IsPath = false;
};

// A message for a message box: its parts joined in order; LineBreak parts are literal "\n".
struct TRecordsMessage {
  std::vector<TMessagePart> Parts;
  bool IsError = true;  // error box; false for a warning

  TRecordsMessage& Word(TRecordsWord w) {
    Parts.push_back({true, w, {}, false});
    return *this;
  }
  TRecordsMessage& Text(std::string text) {
    Parts.push_back({false, TRecordsWord::CantFindFile, std::move(text), false});
    return *this;
  }
  TRecordsMessage& Path(std::string path) {
    Parts.push_back({false, TRecordsWord::CantFindFile, std::move(path), true});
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
