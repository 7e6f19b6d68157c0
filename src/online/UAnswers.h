#pragma once
// The service's answer formats, read as single-byte text. Pure functions that accept any bytes.
//
// - Markers: a two-character text ("ok", "no", "is") found at any position.
// - Number answers: the digits right after the last "$" that is not the answer's last
//   character, up to the first non-digit; the answer's last character is never part of the
//   number (the service ends a number answer with a non-digit, such as a line break).
// - Single records: the text between the first "$" and the next "$"; without the closing "$"
//   the record runs to the character before the last.
// - Record lists: every "$" (not the last character) opens a record that runs to the next "*"
//   (or to the character before the last); at most ten records are read.
// - Fields are separated by one separator character; two in a row give an empty field, and a
//   field past the end of a record is empty. Integers convert strictly; reals after every
//   character other than digits, blanks and "-" has become the decimal separator.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dorvessa {

// The outcome of one request: Ok says the exchange completed and its answer converted.
template <class T>
struct TAnswer {
  bool Ok = false;
  T Value{};
};

bool HasMarker(std::string_view answer, std::string_view marker);
// The marker outside the first single record: a record's own text ("Nord", "Reno", "Toronto")
// can never pass for a marker.
bool HasMarkerOutsideRecord(std::string_view answer, std::string_view marker);

// The number of a number answer; nothing when the run of digits is empty or too large.
std::optional<int32_t> ReadNumberAnswer(std::string_view answer);

// The text of the single record; nothing when the answer holds no "$".
std::optional<std::string_view> SingleRecordText(std::string_view answer);
// The texts of up to ten records of a record list.
std::vector<std::string_view> RecordListTexts(std::string_view answer);

// The fields of a record text, numbered from 1 by TFields::Field.
class TFields {
 public:
  TFields(std::string_view record, char separator);
  // Field n (1-based); empty past the end.
  std::string_view Field(int n) const;
  std::size_t Count() const { return FFields.size(); }

 private:
  std::vector<std::string_view> FFields;
};

// An optional sign and 1..10 digits within 32 bits; nothing otherwise.
std::optional<int32_t> ReadServiceInt(std::string_view field);
// Every character other than digits, blanks and "-" taken as the decimal separator; then an
// optional "-", digits and at most one separator, blanks around. Nothing otherwise.
std::optional<double> ReadServiceReal(std::string_view field);

// The statistics saves: the text after the last "$" up to "#" has "ok" as its second and
// third characters.
bool StatSaveAccepted(std::string_view answer);

// The news number: the five characters after the first "QelNews" as a number; 0 when absent or
// not a number.
int32_t NewsNumberOf(std::string_view page);

}  // namespace dorvessa
