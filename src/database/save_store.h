// Replaces several files as one: whenever the power fails, the next start finds either all the old texts or all the
// new.
//
// The new texts are staged beside their files. Renaming the journal, which lists them, into place is the moment at
// which the save has happened; the staged files then replace the old ones, and whoever next opens the store completes
// that if need be. Without a journal, staged files are litter. A save costs one flush for each file that has changed
// and a few for the directory, and only reads when nothing has.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/host.h"

namespace spelltide {

using FileTexts = std::map<std::string, std::string, std::less<>>;  // by name

// What the disk has refused so far. It is tried again with every save, so it should last as long as the process.
struct SaveBacklog {
  FileTexts unsaved;
  std::set<std::string, std::less<>> not_set_aside;
};

class SaveStore {
 public:
  // Completes an interrupted save.
  SaveStore(Files& files, SaveBacklog& backlog);

  // The text last saved under the name, whether or not the disk took it. Nothing if there is no such file; an empty
  // text if it cannot be read.
  std::optional<std::string> Read(std::string_view name) const;
  // On failure, which is logged, the disk keeps the previous save whole.
  bool Save(const FileTexts& texts);
  // Removes what an interrupted save may have left beside the file.
  void Sweep(std::string_view name);

  // Moves a damaged file to "<name>.damaged". No save goes over it until that has been done.
  void SetAside(std::string_view name);
  bool WasSetAside(std::string_view name) const;

 private:
  std::optional<std::string> ReadFromDisk(std::string_view name) const;
  bool MoveAside(const std::string& name);
  bool Commit(const FileTexts& changes);
  bool Complete();

  Files& files_;
  SaveBacklog& backlog_;
};

}  // namespace spelltide
