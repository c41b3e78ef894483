// Files in one directory on the disk, which is made when it is first written to.
#pragma once

#include "engine/host.h"

namespace spelltide {

class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::string directory) : directory_(std::move(directory)) {}

  bool Exists(std::string_view name) override;
  std::optional<std::string> Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view text) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view name) override;
  bool Flush() override;

 private:
  std::string PathOf(std::string_view name) const { return directory_ + std::string(name); }

  std::string directory_;
};

}  // namespace spelltide
