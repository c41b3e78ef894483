/*
 * Save merges its texts into the backlog, drops those the disk already holds, and puts the rest
 * through Complete, Commit and Complete again: finish an earlier save, stage and journal this one,
 * then move it into place. The constructor finishes an interrupted save before anything is read.
 * Read looks in the backlog first, then for a staged text that the journal names, then at the file
 * itself.
 */
#include "database/save_store.h"

#include <algorithm>
#include <sstream>

#include "engine/log.h"

namespace spelltide {
namespace {

constexpr std::string_view kJournal = "/Save.journal";

std::string Staged(std::string_view name) { return std::string(name) + ".new"; }
std::string Damaged(std::string_view name) { return std::string(name) + ".damaged"; }

// The last slash must also be the first character, so "/A.json" is kept while "/b/A.json" and
// "A.json" are dropped.
std::set<std::string, std::less<>> NamesIn(const std::string& journal) {
  std::set<std::string, std::less<>> names;
  std::istringstream lines(journal);
  for (std::string name; std::getline(lines, name);) {
    if (name.rfind('/') == 0) names.insert(name);  // never a path that leads elsewhere
  }
  return names;
}

}  // namespace

SaveStore::SaveStore(Files& files, SaveBacklog& backlog) : files_(files), backlog_(backlog) {
  Complete();
  Sweep(kJournal);
}

std::optional<std::string> SaveStore::Read(std::string_view name) const {
  const auto unsaved = backlog_.unsaved.find(name);
  return unsaved != backlog_.unsaved.end() ? unsaved->second : ReadFromDisk(name);
}

std::optional<std::string> SaveStore::ReadFromDisk(std::string_view name) const {
  // Complete may have stopped halfway. A name whose staged file is gone has already been replaced,
  // so its own file holds the new text.
  const bool waiting = files_.Exists(kJournal) && NamesIn(files_.Read(kJournal).value_or("")).contains(name) &&
                       files_.Exists(Staged(name));
  const std::string file = waiting ? Staged(name) : std::string(name);
  if (!files_.Exists(file)) return {};
  return files_.Read(file).value_or("");
}

bool SaveStore::Save(const FileTexts& texts) {
  FileTexts& changes = backlog_.unsaved;
  for (const auto& [name, text] : texts) changes[name] = text;
  // Compared with the disk alone, since Read would find the backlog's own text and every change
  // would look saved.
  std::erase_if(changes, [this](const auto& change) { return ReadFromDisk(change.first) == change.second; });
  if (changes.empty()) return true;

  std::erase_if(backlog_.not_set_aside, [this](const std::string& name) { return MoveAside(name); });
  const bool endangers_damaged_file =
      std::ranges::any_of(backlog_.not_set_aside, [&](const std::string& name) { return changes.contains(name); });
  // The earlier save must be completed before Commit, which writes over the same staged names.
  if (endangers_damaged_file || !Complete() || !Commit(changes)) {
    Log("Could not save; the previous save is kept.");
    return false;
  }
  changes.clear();
  if (!Complete()) Log("Could not put the saved files in place; that will be tried again.");
  return true;
}

bool SaveStore::Commit(const FileTexts& changes) {
  std::string journal;
  bool staged = true;
  for (const auto& [name, text] : changes) {
    staged = staged && files_.Write(Staged(name), text);
    journal += name + '\n';
  }
  // The flush puts the staged files on the disk before the journal that vouches for them gets its
  // name.
  if (staged && files_.Write(Staged(kJournal), journal) && files_.Flush() &&
      files_.Rename(Staged(kJournal), kJournal)) {
    return true;
  }
  // Sweep does nothing while a journal exists, so staged files that one may still need are kept.
  for (const auto& change : changes) Sweep(change.first);
  Sweep(kJournal);
  return false;
}

bool SaveStore::Complete() {
  if (!files_.Exists(kJournal)) return true;
  const std::optional<std::string> journal = files_.Read(kJournal);
  // The journal must be on the disk before the first file is replaced, and gone before anything is staged again.
  if (!journal || !files_.Flush()) return false;
  for (const std::string& name : NamesIn(*journal)) {
    // A missing staged file was moved by an earlier attempt, which lets this loop be repeated
    // after any interruption.
    if (files_.Exists(Staged(name)) && !files_.Rename(Staged(name), name)) return false;
  }
  return files_.Flush() && files_.Remove(kJournal) && files_.Flush();
}

void SaveStore::Sweep(std::string_view name) {
  if (!files_.Exists(kJournal) && files_.Exists(Staged(name))) files_.Remove(Staged(name));
}

void SaveStore::SetAside(std::string_view name) {
  // Read prefers the backlog, so if it has the name, the damaged text came from there and the file
  // on disk stays.
  if (backlog_.unsaved.erase(std::string(name)) || !files_.Exists(name)) return;
  const bool moved = MoveAside(std::string(name));
  if (!moved) backlog_.not_set_aside.emplace(name);
  Log("Save file " + std::string(name) + " is damaged" +
      (moved ? "; it has been set aside as " + Damaged(name) : " and could not be set aside."));
}

// The newest damaged file gets the plain suffix, which WasSetAside looks for. If "X.damaged" and
// "X.damaged1" exist, the former first becomes "X.damaged2".
bool SaveStore::MoveAside(const std::string& name) {
  if (!files_.Exists(name)) return true;
  const std::string aside = Damaged(name);
  if (files_.Exists(aside)) {
    int number = 1;
    while (files_.Exists(aside + std::to_string(number))) ++number;
    if (!files_.Rename(aside, aside + std::to_string(number))) return false;
  }
  return files_.Rename(name, aside);
}

bool SaveStore::WasSetAside(std::string_view name) const { return files_.Exists(Damaged(name)); }

}  // namespace spelltide
