// Stands in for the advertising networks. It touches no network and has nothing to show: every load fails.
#pragma once

#include "engine/ad_clients.h"

namespace spelltide {

AdClients& NoAds();

}  // namespace spelltide
