#pragma once
// Moving members in and out of a club file. Removing a slot moves the rows below it up and
// leaves row 5 empty. Inserting enters a member row above the first row that is empty or
// rated no higher (ties go to the newer entry), and, when the row's cycle is complete, its
// cycle score above the first best cycle that is no higher. The pure forms work on the lines;
// the file forms read, change and write the file.

#include "UClubFile.h"

namespace dorvessa {

// Lines changed in place; nothing happens for a slot outside 1..5 or lines without the
// structure.
void RemoveMemberLines(TClubLines& lines, int slot);

struct TCycleEntry {
  int Place = 0;      // 1..10 the place reached in the best-cycle table, 0 none
  int64_t Score = 0;  // the cycle score that was entered
};
// Enters the completed cycle of `row` into lines 6-15.
TCycleEntry EnterCycle(TClubLines& lines, std::string_view row);
// Enters `row` into lines 1-5 by its rating; false when it is rated below all five members.
bool EnterMember(TClubLines& lines, std::string_view row);

TWriteOutcome RemoveMember(const TClubFile& file, int slot);

struct TInsertResult {
  TWriteOutcome Outcome;
  TCycleEntry Cycle;     // for the end-of-game dialog when the cycle was complete
  bool Entered = false;  // the member row has a place in the club
};
// `row` is the 59-character member row; `cycleComplete` is CycleComplete of the session.
TInsertResult InsertMember(const TClubFile& file, std::string row, bool cycleComplete);

}  // namespace dorvessa
