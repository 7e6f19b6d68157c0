// Any content of a history file is checked and listed without a fault, and any record gives
// exactly one line of 114 characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "UHistory.h"
#include "URecordText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvessa;
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const THistoryCheck check = CheckHistoryText(content);
  HistoryRows(check);
  if (check.Valid && check.DataLines + 1 > static_cast<int>(check.Lines.size())) std::abort();

  if (size >= 24) {
    HisStr record;
    int32_t numbers[5];
    std::memcpy(numbers, data, sizeof numbers);
    record.HKon = numbers[0];
    record.HRes = numbers[1];
    record.HRei = numbers[2] / 1000.0;
    record.Ac = static_cast<uint8_t>(numbers[3]);
    record.HName = std::string(content.substr(24));
    const TStamp when{numbers[4], numbers[4] >> 8, numbers[3] >> 8, numbers[2] >> 16,
                      numbers[1] >> 16};
    const std::string line = HistoryDataLine(record, when);
    if (line.size() != HistoryLineLength || SplitFileLines(line).size() != 1) std::abort();
  }
  return 0;
}
