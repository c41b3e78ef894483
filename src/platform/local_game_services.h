// Stands in for the online game services: there is one player, whose saved games and best scores are kept in a
// directory of this machine, apart from the game's own files.
#pragma once

#include "engine/game_services.h"
#include "engine/host.h"

namespace spelltide {

class LocalGameServices : public GameServices {
 public:
  explicit LocalGameServices(Files& files) : files_(files) {}

  void Activate() override { active_ = true; }

  void SignIn(Done done) override;
  void SignOut() override { signed_in_ = false; }
  bool IsSignedIn() const override { return signed_in_; }
  std::string PlayerName() const override { return signed_in_ ? "Lantern Keeper" : ""; }

  void Open(std::string_view name, Answer<SavedGame> opened) override;
  void Commit(const SavedGame& game, const SavedGameUpdate& update, Done done) override;
  void Read(const SavedGame& game, Answer<std::string> read) override;

  void ReportScore(std::string_view leaderboard, std::int64_t score, Done done) override;
  void ShowLeaderboards(Screen screen) override;

 private:
  bool Replace(const std::string& name, std::string_view text);
  Standings ReadStandings() const;

  Files& files_;
  bool active_ = false;
  bool signed_in_ = false;
};

}  // namespace spelltide
