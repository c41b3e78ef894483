// The Game Icons drawings, by name. The 6 MB file is read at the first request, from whichever thread makes it.
#pragma once

#include <mutex>
#include <unordered_map>

#include "bake/support.h"

namespace bake {

class IconSet {
 public:
  explicit IconSet(fs::path file) : file_(std::move(file)) {}

  // SVG path data in a 512 by 512 box. Throws if there is no such icon.
  const std::string& PathData(const std::string& name) const;

 private:
  void Load() const;

  fs::path file_;
  mutable std::mutex mutex_;
  mutable std::unordered_map<std::string, std::string> paths_;
};

}  // namespace bake
