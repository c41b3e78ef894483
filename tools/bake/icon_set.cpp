#include "bake/icon_set.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

// A few icons are drawn as several paths; they are joined into one.
std::string JoinPaths(std::string_view body) {
  constexpr std::string_view kOpening = " d=\"";
  std::string data;
  for (size_t at = body.find(kOpening); at != body.npos; at = body.find(kOpening, at)) {
    at += kOpening.size();
    if (!data.empty()) data += "M0 0";  // The next path may open with a relative move.
    data += body.substr(at, body.find('"', at) - at);
  }
  return data;
}

}  // namespace

const std::string& IconSet::PathData(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  if (paths_.empty()) Load();
  const auto found = paths_.find(name);
  if (found == paths_.end()) throw std::runtime_error("no icon named '" + name + "'");
  return found->second;
}

void IconSet::Load() const {
  const auto set = nlohmann::json::parse(ReadFile(file_));
  for (const auto& [name, icon] : set.at("icons").items()) {
    paths_[name] = JoinPaths(icon.at("body").get_ref<const std::string&>());
  }
}

}  // namespace bake
