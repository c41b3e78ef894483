/*
 * Passes each message to the redirected sink while one is set, and to standard error otherwise.
 */
#include "engine/log.h"

#include <cstdio>

namespace spelltide {
namespace {

std::function<void(std::string_view)> redirected;

}  // namespace

void Log(std::string_view message) {
  if (redirected) return redirected(message);
  // The length is given because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void RedirectLog(std::function<void(std::string_view)> sink) { redirected = std::move(sink); }

}  // namespace spelltide
