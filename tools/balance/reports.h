// Each prints the figures for one of the goals in docs/balance.md.
#pragma once

#include "balance/trial.h"
#include "balance/workers.h"

namespace spelltide {

// battles.cpp
void ReportBattle(const Workers& workers, const Trial& trial);
void ReportAreas(const Workers& workers, Trial trial);
// Classes and subjects are played; any other row is held from the start.
void ReportRows(const Workers& workers, const Trial& trial, int first, int last);

// spells.cpp
void ReportSpells(const Workers& workers);

// campaign.cpp
void ReportCampaign(const Workers& workers);

}  // namespace spelltide
