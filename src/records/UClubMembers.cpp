#include "UClubMembers.h"

#include "UClubRows.h"
#include "URecordText.h"

namespace dorvessa {

void RemoveMemberLines(TClubLines& lines, int slot) {
  if (slot < 1 || slot > 5 || !HasClubStructure(lines)) return;
  // Rows below the slot move up one: slot 2 copies rows 3, 4 and 5 into rows 2, 3 and 4.
  for (std::size_t i = static_cast<std::size_t>(slot - 1); i < 4; ++i) lines[i] = lines[i + 1];
  lines[4] = std::string(EmptyMemberRow);
}

TCycleEntry EnterCycle(TClubLines& lines, std::string_view row) {
  TCycleEntry entry;
  // The score is read before the structure check, so it is reported even when nothing is entered.
  entry.Score = MemberCycleScore(row);
  if (!HasClubStructure(lines)) return entry;
  for (std::size_t i = 5; i < 15; ++i) {
    // With `<=` a new cycle goes above an equal older one; when it is lower than all ten, Place
    // stays 0.
    if (BestCycleScore(lines[i]) <= entry.Score) {
      for (std::size_t j = 14; j > i; --j) lines[j] = lines[j - 1];
      // The new best-cycle row is the member's name plus the cycle score right-aligned in six
      // characters, 26 characters in all.
      lines[i] = PadRight(Columns(row, 1, 20), NameLength) + PadLeft(Columns(row, 39, 44), 6);
      entry.Place = static_cast<int>(i - 4);
      break;
    }
  }
  return entry;
}

int EnterMember(TClubLines& lines, std::string_view row) {
  if (!HasClubStructure(lines) || row.size() != MemberRowLength) return 0;
  const double rating = MemberRating(row);
  for (std::size_t i = 0; i < 5; ++i) {
    // An empty row counts as lower than any rating, so the member takes the first empty slot at
    // the latest.
    if (IsEmptyMemberRow(lines[i]) || MemberRating(lines[i]) <= rating) {
      for (std::size_t j = 4; j > i; --j) lines[j] = lines[j - 1];
      lines[i] = std::string(row);
      return static_cast<int>(i + 1);
    }
  }
  return 0;
}

namespace {

// The outcome returned when the club file cannot be read; it carries the disk-write-error word.
TWriteOutcome ReadFailure() {
  TWriteOutcome outcome;
  outcome.Ok = false;
  outcome.Message.Word(TRecordsWord::DiskWriteError);
  return outcome;
}

}  // namespace

TWriteOutcome RemoveMember(const TClubFile& file, int slot) {
  // A slot outside 1..5 returns the default outcome without reading or writing the file.
  if (slot < 1 || slot > 5) return {};
  auto lines = ReadClubFile(file.Path);
  if (!lines) return ReadFailure();
  RemoveMemberLines(*lines, slot);
  return WriteClubFile(file, std::move(*lines));
}

TInsertResult InsertMember(const TClubFile& file, std::string row, bool cycleComplete) {
  return MoveMember(file, 0, std::move(row), cycleComplete);
}

TInsertResult MoveMember(const TClubFile& file, int slot, std::string row, bool cycleComplete) {
  TInsertResult result;
  auto lines = ReadClubFile(file.Path);
  if (!lines) {
    result.Outcome = ReadFailure();
    return result;
  }
  // InsertMember passes slot 0, which RemoveMemberLines ignores.
  RemoveMemberLines(*lines, slot);
  row = PadRight(row, MemberRowLength);
  if (cycleComplete) {
    result.Cycle = EnterCycle(*lines, row);
    // Once the cycle is entered, the member row's cycle score (columns 39-44) starts again at 0.
    row.replace(38, 6, "     0");
  }
  result.Slot = EnterMember(*lines, row);
  result.Outcome = WriteClubFile(file, std::move(*lines));
  return result;
}

TRenameResult ChangeMemberName(const TClubFile& file, int slot, std::string_view name,
                               std::string_view password) {
  TRenameResult result{{}, slot};
  auto lines = ReadClubFile(file.Path);
  if (!lines) {
    result.Outcome = ReadFailure();
    return result;
  }
  if (slot < 1 || slot > 5) return result;
  const std::string old = (*lines)[static_cast<std::size_t>(slot - 1)];
  if (IsEmptyMemberRow(old)) return result;
  // The old row keeps columns 21-44 (rating, deals, space, cycle score), so 20 + 24 + 15 digits
  // give the 59-character member row.
  const std::string row =
      PadRight(name, NameLength) + old.substr(NameLength, 24) + EncodePassword(password);
  RemoveMemberLines(*lines, slot);
  const int newSlot = EnterMember(*lines, row);  // always entered: row 5 was left empty
  result.Outcome = WriteClubFile(file, std::move(*lines));
  // On a failed or skipped write the old slot is reported, since the file still holds the row
  // there.
  if (result.Outcome.Ok && !result.Outcome.Skipped) result.Slot = newSlot;
  return result;
}

}  // namespace dorvessa
