// Handlers for the many outcomes that are only logged. `text` is a literal.
#pragma once

#include <string>

#include "engine/ad_clients.h"
#include "engine/log.h"

namespace spelltide {

inline AdEvent Logs(const char* text) {
  return [text] { Log(text); };
}

inline AdFailure LogsWithMessage(const char* text) {
  return [text](std::string_view message) { Log(text + std::string(message)); };
}

}  // namespace spelltide
