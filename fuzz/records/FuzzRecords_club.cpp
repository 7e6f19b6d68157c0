// Any content of a club file is checked, shown and changed without a fault; the member moves
// keep the file's structure.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "UClubMembers.h"
#include "UClubRows.h"
#include "UClubTable.h"
#include "URecordText.h"
#include "USession.h"

// Each run parses the bytes once into lines and feeds the same lines to every reader and writer
// below, so one input exercises the table, champions, member columns, sessions and the member
// moves together.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvessa;
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const TClubLines lines = SplitFileLines(content);
  const bool sealed = IsSealedClub(lines);
  // Gives each text a width of ten units per byte, for example "abc" measures 30, so building the
  // table needs no fonts.
  const auto measure = [](std::string_view t) { return static_cast<int>(t.size()) * 10; };
  for (const int column : {ClubColumnScore, ClubColumnRating}) {
    BuildClubTable(lines, column, measure);
  }
  ReadChampions(lines);
  for (const auto& line : lines) {
    DecodePasswordColumn(Columns(line, 45, 59));
    MemberRating(line);
    MemberDeals(line);
  }
  TSession session;
  TGameState state;
  // All five slots start on the same session and game state, so each start runs on what the one
  // before it left.
  for (int slot = 1; slot <= 5; ++slot) StartMemberSession(session, state, lines, slot);
  // Only content that passes the structure check goes on to the moves; anything else has already
  // shown it reads without a fault.
  if (!HasClubStructure(lines)) return 0;
  TClubLines changed = lines;
  // The count comes from the input size and runs from 1 to 5, for example 12 bytes give 3.
  RemoveMemberLines(changed, 1 + static_cast<int>(size % 5));
  // The lines given to the moves are taken from the unchanged content and picked by size, so the
  // same input always makes the same moves.
  EnterCycle(changed, lines[size % 5]);
  EnterMember(changed, lines[(size + 2) % 5]);
  if (!HasClubStructure(changed)) std::abort();
  SealClubLines(changed);
  // Sealing must still hold after the moves only for content that was sealed before them.
  if (sealed && !IsSealedClub(changed)) std::abort();
  return 0;
}
