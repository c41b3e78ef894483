// The text log: one line a message, on standard error.
#pragma once

#include <functional>
#include <string_view>

namespace spelltide {

void Log(std::string_view message);

// Sends the log to `sink`; an empty function puts standard error back.
void RedirectLog(std::function<void(std::string_view)> sink);

}  // namespace spelltide
