// Every reader of a service answer over the same bytes: none may crash or read out of bounds,
// and a record list never yields more than ten records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "UAnswerRecords.h"
#include "UAnswers.h"
#include "UServiceAddresses.h"

using namespace dorvessa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  if (RecordListTexts(answer).size() > 10) std::abort();
  ReadNumberAnswer(answer);
  SingleRecordText(answer);
  ReadServiceInt(answer);
  ReadServiceReal(answer);
  StatSaveAccepted(answer);
  NewsNumberOf(answer);
  ReadRegisterAnswer(answer);
  ReadPlaceTakeAnswer(answer);
  ReadLogInAnswer(answer);
  ReadInfoAnswer(answer);
  ReadOkAnswer(answer);
  ReadQelsAnswer(answer);
  ReadGameRecordAnswer(answer);
  ReadTopTenAnswer(answer);
  ReadRecordTableAnswer(answer, 68);
  ReadTablesAnswer(answer);
  ReadClientAnswer(answer);
  ReadServerInfoAnswer(answer);
  ReadClientRatingAnswer(answer);
  ReadTourTopTenAnswer(answer, 68);
  ReadStatsAnswer(answer);
  ReadDirectoryAddresses(answer);
  return 0;
}
