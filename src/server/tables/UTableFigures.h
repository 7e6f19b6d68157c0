#pragma once
// Where a table server learns who holds a place and leaves the players' tournament figures:
// the service's database (the same SQLite file or PostgreSQL the service uses), or nothing at
// all for a server that runs without figures (benchmarks, a table for friends).
//
// In the database, a place is held from the lobby's accepted PlaceTake (table_places) until
// the game at the table ends; the table server then frees every place of the table. A finished
// deal adds each player's score to his figures and one deal to his count (tour_players), all
// four in one transaction; the rating is the average score per deal in hundredths.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <QString>

namespace dorvessa {

struct THolder {
  std::string Nick;  // as the account spells it
  std::string Key;   // the account's key (the name folded as the service folds it)
};

class TTableFigures {
 public:
  virtual ~TTableFigures() = default;
  // Who took `place` (1..4) of table `table` (1..10) in the lobby; nothing when nobody did.
  virtual std::optional<THolder> Holder(int table, int place) = 0;
  // A finished deal: the four holders (places 1..4) and their scores. False on failure.
  virtual bool Record(int table, const std::array<THolder, 4>& players,
                      const std::array<int, 4>& scores) = 0;
  // The game at the table ended (finished or not): every place becomes free.
  virtual void Free(int table) = 0;
  // The player at `place` left before the game began: his place becomes free in the lobby.
  virtual void FreePlace(int table, int place) = 0;
};

// No database: place k is held by "Place k"; nothing is recorded.
std::unique_ptr<TTableFigures> MakeNoFigures();
// The service's database; nothing (with `error`) when it cannot be opened.
std::unique_ptr<TTableFigures> MakeDatabaseFigures(const QString& url, const QString& dataDir,
                                                   QString& error);

}  // namespace dorvessa
