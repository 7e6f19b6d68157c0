#include "UClubSeed.h"

#include <array>

#include "UClubRows.h"

namespace dorvessa {

namespace {

struct TSeedCycle {
  std::string_view Name;
  int Score;
};

// Scores run from highest to lowest, the order EnterCycle expects when it inserts above the first
// score that is no higher.
constexpr std::array<TSeedCycle, 10> LocalCycles{{{"Aurora", 96},
                                                  {"Benedikt", 84},
                                                  {"Camille", 73},
                                                  {"Dario", 62},
                                                  {"Elsa", 51},
                                                  {"Fiona", 40},
                                                  {"Gregor", 30},
                                                  {"Hanna", 20},
                                                  {"Ilya", 10},
                                                  {"Jasmin", 0}}};
// The list used when `network` is true.
constexpr std::array<TSeedCycle, 10> NetCycles{{{"Katrin", 88},
                                                {"Leon", 77},
                                                {"Mirela", 66},
                                                {"Nikolai", 55},
                                                {"Olivia", 44},
                                                {"Pavel", 33},
                                                {"Quentin", 22},
                                                {"Rosa", 11},
                                                {"Stefan", 5},
                                                {"Tamara", 0}}};

}  // namespace

TClubLines InitialClubLines(bool network) {
  // Five copies of the empty row, so IsEmptyMemberRow holds for every member slot.
  TClubLines lines(5, std::string(EmptyMemberRow));
  for (const auto& cycle : network ? NetCycles : LocalCycles) {
    lines.push_back(BuildCycleRow(cycle.Name, cycle.Score));
  }
  lines.push_back(std::string{ClubMark, '}'} + std::string(26, '#'));
  lines.push_back("0#####" + std::string(EditionLabel) + "#" + std::string(18, '0'));
  // Sealing comes after the last push_back, so it covers all 17 lines.
  SealClubLines(lines);
  return lines;
}

}  // namespace dorvessa
