// The platform's game services: signing in, saved games and leaderboards. Every callback comes on the main thread in a
// later frame, and not at all once the scene that asked has gone.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace spelltide {

struct SavedGame {
  std::string name;
};

struct SavedGameUpdate {
  std::string bytes;
  std::chrono::seconds played_time;
  std::string description;
};

struct Standings {
  std::string player;
  std::map<std::string, std::int64_t, std::less<>> best_scores;  // by leaderboard
};

class GameServices {
 public:
  using Done = std::function<void(bool success)>;
  template <class T>
  using Answer = std::function<void(std::optional<T>)>;  // given nothing on failure
  using Screen = std::function<void(const Standings&)>;

  virtual ~GameServices() = default;

  // With saved games enabled. Nobody can sign in before this.
  virtual void Activate() = 0;

  virtual void SignIn(Done done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerName() const = 0;

  // A game that was never saved opens empty. Of two copies in conflict, the one played longer wins.
  virtual void Open(std::string_view name, Answer<SavedGame> opened) = 0;
  virtual void Commit(const SavedGame& game, const SavedGameUpdate& update, Done done) = 0;
  virtual void Read(const SavedGame& game, Answer<std::string> read) = 0;

  // A leaderboard keeps a player's highest score.
  virtual void ReportScore(std::string_view leaderboard, std::int64_t score, Done done) = 0;
  // Services that have no screen of their own show the standings on `screen`.
  virtual void ShowLeaderboards(Screen screen) = 0;
};

}  // namespace spelltide
