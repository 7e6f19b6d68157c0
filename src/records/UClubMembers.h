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
// Enters `row` into lines 1-5 by its rating: its slot 1..5, or 0 when it is rated below all
// five members and is not entered.
int EnterMember(TClubLines& lines, std::string_view row);

TWriteOutcome RemoveMember(const TClubFile& file, int slot);

struct TInsertResult {
  TWriteOutcome Outcome;
  TCycleEntry Cycle;  // for the end-of-game dialog when the cycle was complete
  int Slot = 0;       // the member row's place in the club, 0 when it dropped out
};
// `row` is the 59-character member row; `cycleComplete` is CycleComplete of the session.
TInsertResult InsertMember(const TClubFile& file, std::string row, bool cycleComplete);
// The end of a member's session: the row of `slot` (1..5; any other slot removes nothing) is
// removed and `row` inserted as InsertMember does, in one write of the file, so that a failed
// write leaves the old profile in place instead of losing it.
TInsertResult MoveMember(const TClubFile& file, int slot, std::string row, bool cycleComplete);

// "To change a name": the member row of `slot` gets the new name and the coded new password
// and is entered again by its rating, in one write. Slot is the row's place afterwards (the old
// slot when nothing was written), so that the session's end moves the right row.
struct TRenameResult {
  TWriteOutcome Outcome;
  int Slot = 0;
};
TRenameResult ChangeMemberName(const TClubFile& file, int slot, std::string_view name,
                               std::string_view password);

}  // namespace dorvessa
