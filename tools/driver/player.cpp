/*
 * Turns a line of text into an action on the headless game. Execute takes the first word, finds
 * its function in kCommands and hands over the rest of the line as Arguments, from which the
 * function takes what it needs in order. Functions report failure by throwing, and a command
 * without a value returns null. Reading goes through Lookup, which get, expect and until share, so
 * a name means the same in all three.
 */
#include "driver/player.h"

#include <fmt/format.h>

#include <map>
#include <numeric>
#include <sstream>

#include "battle/battle_manager.h"
#include "driver/bot.h"
#include "driver/codec.h"
#include "driver/errands.h"
#include "driver/fields.h"
#include "enemies/enemy_unit.h"
#include "engine/random.h"
#include "platform/renderer.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

using nlohmann::json;

// What follows the command's name, taken piece by piece.
class Arguments {
 public:
  // The classic locale keeps the point as the decimal sign whatever the system's settings are.
  explicit Arguments(const std::string& line) : rest_(line) { rest_.imbue(std::locale::classic()); }

  // Skips blanks first, so trailing ones do not count as an argument. This moves the stream, hence
  // no const.
  bool empty() { return (rest_ >> std::ws).eof(); }

  // A json argument is read as one whole JSON value, so it may hold blanks, as in [1, 2], and its
  // strings need quotes. Word() stops at the first blank.
  template <class T>
  T Take() {
    T value;
    if (empty() || !(rest_ >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
  }
  std::string Word() { return Take<std::string>(); }
  // Braces fix the order of evaluation from left to right, so x is read before y. Ordinary call
  // parentheses would not promise that.
  Vec2 Point() { return {Take<float>(), Take<float>()}; }

 private:
  std::istringstream rest_;
};

// The game keeps no such lists, since each clip knows its length.
std::optional<json> ClipLengths(const std::string& name) {
  for (std::size_t category = 0; category < DB::SoundLists.size(); ++category) {
    if (name != std::string("LSoundList_") + kSoundNames[category]) continue;
    const SoundList& clips = DB::SoundLists[category];
    json lengths = json::array();
    // An empty slot yields 0, so that a position in the answer is still the clip's index.
    for (int n = 0; n < clips.size(); ++n) lengths.push_back(codec::Read(clips[n] ? clips[n]->seconds : 0.0f));
    return lengths;
  }
  return {};
}

// Special names come first, then the scene's fields, then objects, so an earlier kind hides a
// later one of the same name. An object with a Text gives its text, unless its name starts with
// Obj_; any other tells whether it is live. An unknown name gives nothing, which Get turns into an
// error and Until simply waits out.
std::optional<json> Lookup(HeadlessGame& game, const std::string& name) {
  if (name.starts_with("LSoundList_")) return ClipLengths(name);
  if (name == "time_scale") return codec::Read(Time::scale);
  if (name == "scene") return game.engine().scene_name();
  if (name == "quit") return game.engine().quitting();
  if (name == "position") {
    const auto* player = game.scene().root().Find<C_Battle_AllyUnit>();
    return player ? std::optional(codec::Read(player->object().position.xy())) : std::nullopt;
  }
  if (std::optional<json> value = ReadField(game.scene(), name)) return value;
  const Object* object = game.FindObject(name);
  if (!object) return {};
  const Text* text = object->Get<Text>();
  return text && !object->name().starts_with("Obj_") ? json(text->text) : json(object->live());
}

json Get(HeadlessGame& game, const std::string& name) {
  if (std::optional<json> value = Lookup(game, name)) return *value;
  throw std::runtime_error("there is nothing named " + name);
}

// Arrays are compared element by element, and two integers exactly. If either number is a decimal,
// a relative difference of 1e-5 is allowed: 100.0005 equals 100, since 0.0005 is below 0.001. As
// the margin shrinks with the values, zero matches only zero.
bool Same(const json& a, const json& b) {
  if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), Same);
  if (!a.is_number() || !b.is_number() || (a.is_number_integer() && b.is_number_integer())) return a == b;
  const double x = a, y = b;
  return std::abs(x - y) <= 1e-5 * std::max(std::abs(x), std::abs(y));
}

json Until(HeadlessGame& game, Arguments& arguments) {
  const std::string name = arguments.Word();
  const json wanted = arguments.Take<json>();
  // Uses Lookup and not Get, so a name may still be absent when the wait begins. The limit is 30
  // if the line gives none.
  game.RunUntil(name + " to be " + wanted.dump(), arguments.empty() ? 30 : arguments.Take<float>(), [&] {
    const std::optional<json> value = Lookup(game, name);
    return value && Same(*value, wanted);
  });
  return {};
}

json Expect(HeadlessGame& game, Arguments& arguments) {
  const std::string name = arguments.Word();
  const json wanted = arguments.Take<json>(), value = Get(game, name);
  if (!Same(value, wanted)) throw std::runtime_error(name + " is " + value.dump() + ", not " + wanted.dump());
  return value;
}

json Set(HeadlessGame& game, Arguments& arguments) {
  const std::string name = arguments.Word();
  const json value = arguments.Take<json>();
  name == "time_scale" ? codec::Write(Time::scale, value) : WriteField(game.scene(), name, value);
  return {};
}

json Where(HeadlessGame& game, Arguments& arguments) {
  const Vec2 centre = CentreOf(game.ObjectAt(arguments.Word()));
  return {RoundToInt(centre.x), RoundToInt(centre.y)};
}

json Buttons(HeadlessGame& game, Arguments&) {
  json paths = json::array();
  for (const Object* button : game.Pressable(game.scene().canvas())) paths.push_back(game.PathOf(*button));
  return paths;
}

json Spawn(HeadlessGame& game, Arguments& arguments) {
  const int unit = arguments.Take<int>();
  if (unit < unit_id::kMite || unit > unit_id::kUnblinking) throw std::runtime_error("the enemies are units 11 to 26");
  // The point is an offset from the player's unit and not a place on the map.
  const Vec2 at = game.The<C_Battle_AllyUnit>().object().position.xy() + arguments.Point();
  const Object* enemy = game.The<C_Battle_Manager>().PlaceEnemy(unit, at, unit == unit_id::kBroodmother ? 2 : 0);
  if (!enemy) throw std::runtime_error("the pool is empty");
  return enemy->number() - object_name::kFirstEnemy;
}

json Enemies(HeadlessGame& game, Arguments&) {
  game.The<C_Battle_Manager>();
  json enemies = json::array();
  // The list holds slot numbers, and each one is the index of its object in
  // List_Transform_ObjEGUnit.
  for (const int slot : C_Battle_Manager::List_BattleUnitEnemy) {
    const Object& object = *C_Battle_Manager::List_Transform_ObjEGUnit[slot];
    const C_Battle_EnemyUnit& enemy = *object.Get<C_Battle_EnemyUnit>();
    enemies.push_back({{"slot", slot},
                       {"unit", enemy.UnitID},
                       {"x", codec::Read(object.position.x)},
                       {"y", codec::Read(object.position.y)},
                       {"hp", codec::Read(enemy.Unit_Hp)}});
  }
  return enemies;
}

json Invincible(HeadlessGame& game, Arguments& arguments) {
  const std::string state = arguments.Word();
  // Anything else is refused, so a misspelt word cannot quietly switch the state off.
  if (state != "on" && state != "off") throw std::runtime_error("say on or off");
  game.invincible = state == "on";
  return {};
}

json Sounds(HeadlessGame& game, Arguments&) {
  constexpr std::size_t kPrefix = std::string_view("SoundData/Sound_").size();
  json sounds = json::array();
  for (const Clip* clip : game.TakeSounds()) {
    // Splits a path at its first digit: SoundData/Sound_Hit12 would give ["Hit", 12]. std::stoi
    // stops at the first character after the number, so an extension does no harm.
    const std::size_t digits = clip->path.find_first_of("0123456789");
    sounds.push_back(json::array({clip->path.substr(kPrefix, digits - kPrefix), std::stoi(clip->path.substr(digits))}));
  }
  return sounds;
}

// Boils the state down to one number with 64-bit FNV-1a, to compare two runs. It works on raw
// bytes in a fixed order, so the smallest difference in a position, or the same objects in another
// order, changes the result. State that is not mixed in here goes unnoticed.
json Hash(HeadlessGame& game, Arguments&) {
  std::uint64_t hash = 0xCBF29CE484222325;
  const auto mix = [&](const auto& value) {
    for (const auto byte : std::bit_cast<std::array<unsigned char, sizeof value>>(value))
      hash = (hash ^ byte) * 0x100000001B3;
  };
  mix(Random::State());
  mix(Time::scale);
  for (const char letter : DumpStatics()) mix(letter);
  for (const auto& object : game.scene().objects()) {
    mix(object->live());
    mix(object->position);
    mix(object->scale);
    mix(object->rotation());
    if (const auto* enemy = object->Get<C_Battle_EnemyUnit>()) mix(enemy->Unit_Hp);
  }
  // As a string the hash keeps all its 64 bits, even for JSON readers that hold numbers as
  // doubles.
  return fmt::format("{:016x}", hash);
}

json Stats(HeadlessGame& game, Arguments&) {
  HeadlessGame::Measurements measured = game.TakeMeasurements();
  std::vector<float>& times = measured.frame_microseconds;
  std::ranges::sort(times);
  return {{"frames", times.size()},
          {"frame_us_mean", times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / times.size()},
          {"frame_us_p99", codec::Read(times.empty() ? 0 : times[times.size() * 99 / 100])},
          {"allocations", measured.allocations},
          {"missing", measured.missing},
          {"overflowing", measured.overflowing}};
}

// Runs a frame right after the push, so that the game has had a frame with the event before the
// next command is read.
void Signal(HeadlessGame& game, InputEvent event) {
  game.engine().Push(event);
  game.RunFrame();
}

// Plays like autoplay and writes what the sound device would have played meanwhile.
json Record(HeadlessGame& game, Arguments& in) {
  // Both arguments are taken before the recording starts, so a malformed line leaves none begun.
  const std::string file = in.Word();
  const float seconds = in.Take<float>();
  game.StartRecording();
  Bot(game).Play(seconds);
  const MixdownSummary mixed = game.MixRecording(file);
  return {{"seconds", mixed.seconds},           {"played", mixed.played},   {"dropped", mixed.dropped},
          {"most_at_once", mixed.most_at_once}, {"peak_db", mixed.peak_db}, {"rms_db", mixed.rms_db}};
}

using Command = std::function<json(HeadlessGame&, Arguments&)>;

// For a command that has no value.
Command Action(void (*act)(HeadlessGame&, Arguments&)) {
  return [act](HeadlessGame& game, Arguments& arguments) {
    act(game, arguments);
    return json();
  };
}

const std::map<std::string, Command> kCommands = {
    {"wait", Action([](HeadlessGame& game, Arguments& in) { game.Run(in.Take<float>()); })},
    {"until", Until},
    {"press", Action([](HeadlessGame& game, Arguments& in) { game.Press(in.Word()); })},
    {"tap", Action([](HeadlessGame& game, Arguments& in) { game.Tap(in.Point()); })},
    {"wheel", Action([](HeadlessGame& game, Arguments& in) {
       Signal(game, {InputEvent::Kind::Wheel, kScreenSize * 0.5f, in.Take<float>()});
     })},
    {"where", Where},
    {"buttons", Buttons},
    {"stick", Action([](HeadlessGame& game, Arguments& in) { game.HoldStick(in.Point()); })},
    {"back", Action([](HeadlessGame& game, Arguments&) { Signal(game, {InputEvent::Kind::BackKey}); })},
    {"background", Action([](HeadlessGame& game, Arguments&) { Signal(game, {InputEvent::Kind::Background}); })},
    {"get", [](HeadlessGame& game, Arguments& in) { return Get(game, in.Word()); }},
    {"set", Set},
    {"expect", Expect},
    {"menu", Action([](HeadlessGame& game, Arguments&) { ReachMenu(game); })},
    {"battle", Action([](HeadlessGame& game, Arguments& in) {
       // Taken in a statement of its own because C++ does not fix the order in which call
       // arguments are evaluated; the class must be read first.
       const int class_id = in.Take<int>();
       StartBattle(game, class_id, in.Take<int>());
     })},
    {"rebuild", Action([](HeadlessGame& game, Arguments&) { game.The<C_Battle_AllyUnit>().StartInformation(); })},
    {"learn", Action([](HeadlessGame& game, Arguments& in) { Learn(game, in.Take<int>()); })},
    {"spawn", Spawn},
    {"enemies", Enemies},
    {"invincible", Invincible},
    {"autoplay", Action([](HeadlessGame& game, Arguments& in) { Bot(game).Play(in.Take<float>()); })},
    {"record", Record},
    {"finish", Action([](HeadlessGame& game, Arguments&) { FinishBattle(game); })},
    {"shot", Action([](HeadlessGame& game, Arguments& in) { game.Render().SavePng(in.Word()); })},
    {"sounds", Sounds},
    {"hash", Hash},
    {"stats", Stats},
};

}  // namespace

json ScriptPlayer::Execute(const std::string& line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("there is no command " + name);
  json value = command->second(game_, arguments);
  // Only the command knows how many arguments it takes, so the surplus shows afterwards. The line
  // then fails, but what the command did to the game remains.
  if (!arguments.empty()) throw std::runtime_error("too many arguments for " + name);
  return value;
}

std::string StripComment(const std::string& line) {
  std::size_t end = 0;
  // A # inside double quotes is kept: from set name "a#b" # note remains set name "a#b". Within
  // quotes a backslash skips the next character, so an escaped quote does not end the string.
  for (bool quoted = false; end < line.size() && (quoted || line[end] != '#'); ++end) {
    if (line[end] == '"') quoted = !quoted;
    if (quoted && line[end] == '\\') ++end;
  }
  // A line that ends in a backslash within quotes leaves the end one past the size, which substr
  // cuts back.
  const std::string code = line.substr(0, end);
  const std::size_t first = code.find_first_not_of(" \t\r");
  // A line of blanks alone gives an empty string, which main skips. Dropping \r as well lets
  // scripts have Windows line ends.
  return first == code.npos ? "" : code.substr(first, code.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace spelltide
