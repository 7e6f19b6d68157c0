#pragma once
// The world record tables as the game uses them: the result offered after a local game (sent
// once with the passport), and the three lists of the viewer (the table, its number of
// games, the player's own entries). Pure; the windows draw what these return.

#include <cstdint>
#include <string>
#include <string_view>

#include "UPassport.h"
#include "UServiceClient.h"
#include "USettings.h"

namespace dorvessa {

inline constexpr int DesktopTableId = ServiceGameId;         // games of this program
inline constexpr int MobileTableId = ServiceGameId + 100;    // the mobile edition's
inline constexpr int AccountCycleTableId = ServiceGameId + 300;  // completed account cycles

// The entry a passport sends: name, city, country code, score, the sex as R07, "#" as R09
// and R10.
TQelRecord PassportEntry(const TSettings& settings, int32_t score);

// The result offered at the end of a game: sent once.
class TResultOffer {
 public:
  explicit TResultOffer(int32_t score) : FScore(score) {}
  int32_t Score() const { return FScore; }
  int32_t Place() const { return FPlace; }  // -1 until sent
  bool Sent() const { return FPlace > 0; }
  // "Send" is enabled while unsent and the passport's name and city are valid.
  bool CanSend(const TSettings& settings) const;
  // Posts to table 68; true and the place remembered on success.
  bool Send(TServiceClient& client, const TSettings& settings);
  // Marks the result as sent with `place` (pictures of the sent state).
  void MarkSent(int32_t place) { FPlace = place; }

 private:
  int32_t FScore;
  int32_t FPlace = -1;
};

// What the viewer shows for one table.
struct TWorldTableView {
  bool TableOk = false;
  TRecordTable Rows{};
  bool CountOk = false;
  int32_t Count = -1;
  bool AroundOk = false;
  TRecordTable Around{};  // the player's own entries, at most five
};
TWorldTableView ReadWorldTable(TServiceClient& client, int gid, std::string_view nick,
                               std::string_view city);

}  // namespace dorvessa
