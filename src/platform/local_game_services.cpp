/*
 * Answers sign-in, saved-game and leaderboard calls from files. SignIn succeeds only after
 * Activate, and the other calls look at the flag it sets. Answers are posted to the Application
 * instead of being called on the spot, and files are changed through Replace.
 */
#include "platform/local_game_services.h"

#include <nlohmann/json.hpp>

#include "engine/application.h"

namespace spelltide {
namespace {

const std::string kScoresFile = "/Leaderboards.json";

std::string FileOf(const SavedGame& game) { return "/" + game.name; }

template <class Callback, class Outcome>
void Reply(Callback callback, Outcome outcome) {
  // The closure owns both values, as the caller's locals may be gone when it runs.
  Application::Post([callback = std::move(callback), outcome = std::move(outcome)] { callback(outcome); });
}

}  // namespace

void LocalGameServices::SignIn(Done done) {
  signed_in_ = active_;
  Reply(std::move(done), signed_in_);
}

void LocalGameServices::Open(std::string_view name, Answer<SavedGame> opened) {
  Reply(std::move(opened), signed_in_ ? std::optional(SavedGame{std::string(name)}) : std::nullopt);
}

void LocalGameServices::Commit(const SavedGame& game, const SavedGameUpdate& update, Done done) {
  const bool kept = signed_in_ && Replace(FileOf(game), update.bytes);
  // With one copy there are no conflicts to settle, so this is only a label for whoever looks into the directory.
  const nlohmann::json label{{"description", update.description}, {"played_seconds", update.played_time.count()}};
  // The label's own failure is not reported: the answer depends on the game's bytes alone.
  if (kept) Replace(FileOf(game) + ".about", label.dump());
  Reply(std::move(done), kept);
}

void LocalGameServices::Read(const SavedGame& game, Answer<std::string> read) {
  std::optional<std::string> bytes;
  // A game without a file still gets a string; no value means signed out or a failed read.
  if (signed_in_) bytes = files_.Exists(FileOf(game)) ? files_.Read(FileOf(game)) : "";
  Reply(std::move(read), std::move(bytes));
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score, Done done) {
  auto scores = ReadStandings().best_scores;
  // A leaderboard not yet seen starts at 0 here, so a first score of 0 counts as no improvement
  // and succeeds without a write.
  std::int64_t& best = scores[std::string(leaderboard)];
  const bool improves = score > best;
  if (improves) best = score;
  Reply(std::move(done), signed_in_ && (!improves || Replace(kScoresFile, nlohmann::json(scores).dump())));
}

void LocalGameServices::ShowLeaderboards(Screen screen) {
  if (signed_in_) Reply(std::move(screen), ReadStandings());
}

bool LocalGameServices::Replace(const std::string& name, std::string_view text) {
  const std::string staged = name + ".new";
  // Each step runs only if the one before it succeeded, so a failed write leaves the old file
  // under its name.
  return files_.Write(staged, text) && files_.Rename(staged, name) && files_.Flush();
}

// Whatever cannot be read is left out: the game reports all its scores again each time.
Standings LocalGameServices::ReadStandings() const {
  Standings standings{.player = PlayerName()};
  const nlohmann::json scores =
      nlohmann::json::parse(files_.Read(kScoresFile).value_or(""), nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is no object, so the scores stay
  // empty.
  if (!scores.is_object()) return standings;
  for (const auto& [leaderboard, score] : scores.items()) {
    if (score.is_number_integer()) standings.best_scores[leaderboard] = score;
  }
  return standings;
}

}  // namespace spelltide
