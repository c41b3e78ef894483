// Each area's weather. It tints the ground and makes it rain; only the Steppe's stampedes change the fight.
#include "battle/areas.h"
#include "battle/battle_manager.h"
#include "battle/weather_obj.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {

// A tint that swells and ebbs for ever.
struct TintCycle {
  // A straight run of colour from `first`, changed by `step` at each index. Two of them make a
  // full swell and ebb.
  struct Ramp {
    Color first, step;
    float step_seconds, hold_seconds;
  };
  int area;
  int last_step;
  Ramp ramps[2];
};

namespace {

constexpr auto Bytes = Color::Bytes;

// Each first ramp is sized to arrive where the second starts. For the Waste, 30 steps of (4, 3, 0)
// give (120, 90, 0), while alpha goes from 0.14 to 0.14 - 30 * 0.002 = 0.08. Change a step or
// `last_step` alone and the tint jumps at the turn.
constexpr TintCycle kTintCycles[] = {
    {area_id::kWaste,
     30,
     {{Black(0.14f), Bytes(4, 3, 0, -0.002f), 0.08f, 0.5f},
      {Bytes(120, 90, 0, 0.08f), Bytes(-4, -3, 0, 0.002f), 0.08f, 0.2f}}},
    {area_id::kGarden,
     50,
     {{Black(0), Bytes(0, 1.5f, 1.5f, 0.006f), 0.1f, 3},
      {Bytes(0, 75, 75, 0.3f), Bytes(0, -2, -1.5f, -0.006f), 0.1f, 5}}},
    {area_id::kCrucible,
     60,
     {{Black(0), Bytes(1, 0.6f, 0, 0.0033f), 0.1f, 3.33f},
      {Bytes(60, 36, 0, 0.198f), Bytes(-1, -0.6f, 0, -0.0033f), 0.1f, 3.33f}}},
    {area_id::kArchive,
     13,
     {{Black(0), {0.025f, 0.03f, 0.03f, 0.01f}, 0.04f, 0.16f},
      {{0.325f, 0.39f, 0.39f, 0.13f}, {-0.025f, -0.03f, -0.03f, -0.01f}, 0.04f, 0.16f}}},
    {area_id::kSluice,
     30,
     {{{0.05f, 0.15f, 0.1f, 0}, {0, 0, 0, 0.0015f}, 0.05f, 2},
      {{0.05f, 0.15f, 0.1f, 0.045f}, {0, 0, 0, -0.0015f}, 0.04f, 1}}},
};

// Dusk, twilight and night: each begins at a count of WeatherNum and lasts so many steps.
struct NightPhase {
  int begins, last_step;
  Color first, step;
};
// The phases join without a seam. Alpha climbs 2000 * 0.0002 = 0.4, then to 0.5, then to 0.58,
// while red fades from 100 to 0 as blue rises to 50 and sinks again. At 0.2 seconds a step the
// first phase takes about 400 seconds.
constexpr NightPhase kNightPhases[] = {
    {0, 2000, Bytes(100, 30, 0, 0), Black(0.0002f)},
    {2000, 2000, Bytes(100, 30, 0, 0.4f), Bytes(-0.05f, -0.015f, 0.025f, 0.00005f)},
    {4000, 4000, Bytes(0, 0, 50, 0.5f), Bytes(0, 0, -0.0125f, 0.00002f)},
};

struct Rain {
  int drops;
  float scale, opacity;
  float shortest_gap, longest_gap;
  int least_slant, most_slant;
  float frame_seconds;
};
constexpr Family<Rain, kShower, kDownpour> kRains = {{{
    {32, 1, 0.9f, 0.08f, 0.1f, 10, 29, 0.035f},
    {40, 1.6f, 0.75f, 0.06f, 0.08f, 12, 34, 0.034f},
}}};

// Worked out from the index instead of added up, so Nightfall can enter a phase at any step.
Color Along(Color first, Color step, int i) {
  return {first.r + step.r * i, first.g + step.g * i, first.b + step.b * i, first.a + step.a * i};
}

void TintDecorations(Color color) {
  for (const Object* group : C_Battle_Manager::List_LandDecoGroup_Location) {
    for (const Object* decoration : group->children()) decoration->Get<SpriteRenderer>()->color = color;
  }
}

// A few of the kinds that have joined the mix since the battle began, with the slow ones traded for runners.
void DrawStampede(const std::vector<int>& mix, std::vector<int>& stampede) {
  // Entries before this index count as the opening mix. With 18 entries the draw is from 15 to 17;
  // with 15 or fewer it is from the whole mix.
  constexpr int kOpeningEntries = 15;
  const int size = static_cast<int>(mix.size());
  stampede.resize(Random::Int(5, 8));
  for (int& id : stampede) {
    id = size > 0 ? mix[Random::Int(size > kOpeningEntries ? kOpeningEntries : 0, size)] : 0;
    // This compares ids by number, so renumbering the enemies changes who is traded.
    if (id < unit_id::kRavager) {
      id = unit_id::kNightwing;
    } else if ((id == unit_id::kBroodmother || id == unit_id::kBastion) && !Random::Chance(20)) {
      id = unit_id::kRavager;
    }
  }
}

}  // namespace

// Areas with a routine of their own are handled first, then the table is searched. The Garden uses
// both: StartRain returns at once and the tint cycles while it rains. Lightning never returns, so
// the Thundercrag's rain has to be started before it.
Routine C_Battle_Manager::Play_Weather_Area(int area) {
  switch (area) {
    case area_id::kFields: co_await Nightfall(); break;
    case area_id::kSteppe: co_await Stampedes(); break;
    case area_id::kThundercrag:
      StartRain(kShower);
      co_await Lightning();
      break;
    case area_id::kGarden: StartRain(kDownpour); break;
  }
  for (const TintCycle& cycle : kTintCycles) {
    if (cycle.area == area) co_await CycleTint(cycle);
  }
}

Routine C_Battle_Manager::CycleTint(const TintCycle& cycle) {
  for (;;) {
    for (const TintCycle::Ramp& ramp : cycle.ramps) {
      co_await Steps(cycle.last_step, Wait(ramp.step_seconds),
                     [&](int i) { SpriteRenderer_Weather->color = Along(ramp.first, ramp.step, i); });
      co_await Wait(ramp.hold_seconds);
    }
  }
}

Routine C_Battle_Manager::Nightfall() {
  for (const NightPhase& phase : kNightPhases) {
    // A battle continued after nightfall still gets the last step, and so ends in the dark.
    const bool is_last = &phase == std::end(kNightPhases) - 1;
    const int reached = WeatherNum - phase.begins;
    // `reached` beyond `last_step` skips a phase that is over. At a WeatherNum of 3000 the first
    // phase is passed by and the second resumes at step 1000.
    for (int i = is_last ? std::min(reached, phase.last_step) : reached; i <= phase.last_step; ++i) {
      SpriteRenderer_Weather->color = Along(phase.first, phase.step, i);
      ++WeatherNum;
      co_await Wait(0.2f);
    }
  }
}

Routine C_Battle_Manager::Stampedes() {
  for (;;) {
    co_await Wait(Random::Range(33 - RushDelayBonus_Min, 55 - RushDelayBonus_Max));
    IsRushON = true;
    Script_SoundManager->PlaySound(Sound::Etc, 19);
    TintDecorations({0.2f, 0.2f, 0.2f});
    co_await Wait(0.2f);

    // The regular spawner picks from this list anew for each enemy, so swapping its contents is
    // enough and no spawner is restarted.
    DrawStampede(DB::List_UnitEnemyDistribution, List_ApplyUnitEnemyDistribution);
    const float calm_delay = EnemyCreateDelay;
    // The floor keeps a pause between spawns: 0.3 becomes 0.23, but 0.08 becomes 0.02.
    EnemyCreateDelay = AtLeast(calm_delay - 0.07f, 0.02f);
    TintDecorations({1, 0.4f, 0.36f});
    co_await Wait(Random::Range(7, RushTimeBonus_Max + 10));

    // Copied afresh from the full mix, so kinds that joined it during the rush are included.
    List_ApplyUnitEnemyDistribution = DB::List_UnitEnemyDistribution;
    IsRushON = false;
    EnemyCreateDelay = calm_delay;
    Script_SoundManager->PlaySound(Sound::Etc, 20);
    TintDecorations(White());
  }
}

// One flash, or as often two.
Routine C_Battle_Manager::Lightning() {
  for (;;) {
    // The roll is 0 or 1 and is made again for each pass: the first always succeeds, the second
    // half the time, a third never.
    for (int flashes = 0; Random::Int(0, 2) >= flashes; ++flashes) {
      SpriteRenderer_Weather->color = White(Random::Range(0.3f, 0.5f));
      co_await Wait(0.1f);
      SpriteRenderer_Weather->color = Black(0);
      co_await Wait(Random::Range(0.18f, 0.32f));
    }
    co_await Wait(Random::Int(12, 52));
    Script_SoundManager->PlaySound(Sound::Etc, 23);
  }
}

void C_Battle_Manager::StartRain(int kind) {
  const Rain& rain = kRains[kind];
  List_WeatherObj_Empty.Fill(Obj_WeatherObj, rain.drops, object().scene().world(), {0, 0, kParkedDepth});
  // Size and opacity depend only on the kind, so they are set once here; the slant is drawn for
  // each fall.
  for (Object* drop : List_WeatherObj_Empty.members()) {
    drop->SetScale(rain.scale);
    drop->Get<SpriteRenderer>()->color = White(rain.opacity);
  }
  Start(&C_Battle_Manager::Play_WeatherObj_Rain, kind);
}

Routine C_Battle_Manager::Play_WeatherObj_Rain(int kind) {
  for (;;) {
    // With no sheet free, this one is left out and the rhythm goes on.
    if (!List_WeatherObj_Empty.empty()) {
      const Vec2 at = PlayerPosition() + Vec2{Random::Range(-4.5f, 4.5f), Random::Range(0.4f, 1.6f)};
      List_WeatherObj_Empty.Spawn<C_Battle_WeatherObj>(AtDepth(at, 1))->Start_WeatherObj(kind);
    }
    co_await Wait(Random::Range(kRains[kind].shortest_gap, kRains[kind].longest_gap));
  }
}

void C_Battle_WeatherObj::Start_WeatherObj(int WeatherObjID) {
  if (WeatherObjID != kShower && WeatherObjID != kDownpour) return;
  const Rain& rain = kRains[WeatherObjID];
  object().SetRotation(Random::Int(rain.least_slant, rain.most_slant + 1));
  Start(&C_Battle_WeatherObj::Rain_Animation, WeatherObjID);
}

Routine C_Battle_WeatherObj::Rain_Animation(int kind) {
  co_await PlayFrames(*SpriteRenderer_WeatherObj, FramesOf(DB::SpriteList_WeatherObj_RainA, 1, 20),
                      kRains[kind].frame_seconds);
  object().SetActive(false);
  SpriteRenderer_WeatherObj->sprite = DB::Sprite_Trans;
  // Last, so that the sheet is already hidden and blank when it can be taken again.
  C_Battle_Manager::List_WeatherObj_Empty.Return(object());
}

}  // namespace spelltide
