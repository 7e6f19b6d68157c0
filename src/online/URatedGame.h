#pragma once
// TRatedGame: the account's rated games against the computer players, as the client plays
// them with the service: the deposit announced at the start (the coming four deals counted
// with the result -20), the settlement at the end (the deposit returned, the real result
// added, the cycle of 20 deals moved on), and a completed cycle posted to the account record
// table 368 with its Qels prize.
//
// Rating: with K rated deals and A the sum of their results, R = A / K + K / 20. The service
// keeps only R and K, so A = K (R - K / 20).
//
// A result the service has confirmed is never lost and never counted twice: when a save's
// answer does not arrive (the connection broke after the service stored it), the record is
// read back before the next attempt, and a record that already holds what was sent counts as
// saved. The same holds for the cycle's post (the player's own entries are read back) and the
// prize (the balance is read back). The service itself refuses a second settlement of one
// deposit and a second post of one cycle.
//
// What the window does around it (the sound, the pauses that keep it painted, the Yes/No
// questions) goes through TRatedGameUi. Used from the window's thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "UQelTypes.h"
#include "UServiceClient.h"

namespace dorvessa {

inline constexpr int32_t RatedSessionLength = 4;  // deals of a rated game
inline constexpr int32_t RatedCycleLength = 20;   // deals of a cycle
inline constexpr int32_t RatedDeposit = 20;       // the result a rated game counts in advance
inline constexpr int AccountTableId = ServiceGameId + 300;  // completed account cycles

// The sum of all results behind a rating: K (R - K / 20).
double RatingSum(int32_t kon, double rating);
// The rating of `kon` deals whose results add up to `sum`; 0 for no deals.
double RatingOf(double sum, int32_t kon);
// The record as announced at the start: four more deals with the deposit as their result,
// the cycle's deals and score at 0 (the service keeps its own until the settlement).
TQelGame DepositRecord(const TQelGame& read);
// The record after the game: `read` holds the deposit; `dealsBefore` are the cycle's deals
// before this game, `gameScore` the game's result, `shownScore` the cycle score shown at its
// end. A completed cycle: Best follows, Sessions + 1, KonL and Score 0.
TQelGame SettledRecord(const TQelGame& read, int32_t dealsBefore, int32_t gameScore,
                       int32_t shownScore);
// The Qels of a place in the account table: 25 for the first, 10 for places 2 to 10.
int32_t CyclePrize(int32_t place);

// Who plays the rated game: filled from the logged-in account.
struct TRatedAccount {
  std::string Nick, Pw, City, Country;
  char Sex = 'M';
};
TRatedAccount RatedAccountOf(const TQelUser& user);

enum class TRatedQuestion {
  SettleFailed,  // "Could not connect to server!" + line break + "Repeat?"
  PostFailed,    // "Unable to write the result of the game!" + " " + "Repeat?"
};

class TRatedGameUi {
 public:
  virtual ~TRatedGameUi() = default;
  virtual void Wrongs() {}           // the sound "WWrongs"
  virtual void Pause(int ms) { (void)ms; }  // a wait that keeps the window painted
  virtual bool AskRepeat(TRatedQuestion question) = 0;  // Yes repeats
};

enum class TSettleResult {
  NotOpen,          // no rated game was announced
  Settled,          // the service holds the game's result
  GaveUp,           // the player declined to repeat: the deposit stays
  NoDeposit,        // the record read back does not hold this game's deposit: nothing credited
};

struct TCyclePost {
  bool Posted = false;
  int32_t Place = -1;
  int32_t Score = 0;
  int32_t Prize = 0;  // credited Qels; -1 when a prize was due and not credited
  int32_t Qels = -1;  // the balance afterwards, -1 unknown
};

class TRatedGame {
 public:
  TRatedGame(TServiceClient& client, TRatedGameUi& ui) : FClient(client), FUi(ui) {}

  void SetAccount(TRatedAccount account) { FAccount = std::move(account); }
  const TRatedAccount& Account() const { return FAccount; }

  // Reads the record and announces the game with the deposit, three attempts with the sound
  // and pauses of 2 and 3 seconds between them. True: the game is open and starts. False:
  // nothing was announced; the caller says "Could not connect to server!" and logs out.
  bool Start();
  // Settles an open game (does nothing otherwise): reads, credits, saves; on failure asks
  // whether to repeat.
  TSettleResult Settle(int32_t gameScore, int32_t shownScore);
  // True after a settlement that completed the cycle (the cycle's deals back at 0).
  bool CycleCompleted() const { return FCycleCompleted; }
  // Posts the completed cycle to table 368 until it succeeds or the player declines, then
  // claims the prize and reads the balance.
  TCyclePost PostCompletedCycle(int32_t shownScore);

  bool RatedGameOpen() const { return FOpen; }
  // The record as the client knows it (the values read at the start until settled).
  const TQelGame& Record() const { return FRecord; }

 private:
  bool Confirmed(const TQelGame& sent, bool settlement);
  std::optional<int> OwnEntries(int32_t score, int32_t* lastPlace);
  int32_t ClaimPrize(int32_t prize);

  TServiceClient& FClient;
  TRatedGameUi& FUi;
  TRatedAccount FAccount;
  TQelGame FRecord;
  int32_t FAnnouncedKon = 0;
  bool FOpen = false;
  bool FCycleCompleted = false;
};

}  // namespace dorvessa
