#include "database/progress.h"

#include "database/save_text.h"
#include "engine/numbers.h"

namespace spelltide {
namespace {

constexpr int kNoId = -1;  // pads the cloud text's lists
constexpr int kCloudFields = 620, kOlderCloudFields = 610;
constexpr Slot kReserved{"True"};

// Well inside the integers, so that rounding to seven digits on the way out cannot carry a value over the bound.
constexpr Bounds kDecimal{0, 1e9};
constexpr Bounds kArea{0, row::kAreas};  // 0 until the menu has been opened
constexpr Bounds kSubject{1, row::kSubjects};
constexpr Bounds kLanguage{0, 2}, kStickChoice{1, 3}, kSwitch{0, 1};
// The lists are only ever searched, so an id of the wrong kind does no harm in them.
constexpr Bounds kListedId{kNoId, row::kFirstOption - 1};

// Research from before its conversion is on another scale, and is only summed.
Bounds ResearchBounds(const Progress& p, double most) {
  return p.migrated[kConvertResearch] ? Bounds{0, most} : Bounds{};
}
Slot ResearchLevel(Progress& p) { return {&p.research_level, ResearchBounds(p, row::kMaxResearchLevel)}; }
Slots ResearchNodes(Progress& p) { return SlotsOf(p.research, ResearchBounds(p, row::kMaxNodeLevel)); }

Slots Joined(std::initializer_list<Slots> groups) {
  Slots joined;
  for (const Slots& group : groups) joined.insert(joined.end(), group.begin(), group.end());
  return joined;
}

Slots Tallies(Progress& p) {
  return {{&p.battle_clock, kDecimal}, {&p.science_points}, {&p.ad_stack, kAnyInteger},
          {&p.best_score, kDecimal},   {&p.endings_seen},   {&p.points}};
}

Slots Standing(Progress& p) { return {{&p.research_points}, ResearchLevel(p), {&p.area, kArea}}; }

Slots Settings(Progress& p) {
  return {{&p.is_saved},
          {&p.sound_on},
          {&p.intro_seen},
          kReserved,
          kReserved,
          {&p.stick_location, kStickChoice},
          {&p.stick_fixed, kSwitch},
          {&p.stick_size, kStickChoice},
          kReserved,
          {&p.subject, kSubject}};
}

Slots Language(Progress& p) { return {{&p.language, kLanguage}}; }

// Without a class there would be no way into a battle.
bool HoldsAClass(const std::vector<int>& ids) {
  return std::ranges::any_of(ids, [](int id) { return id >= row::kFirstClass && id <= row::kLastClass; });
}

void Tidy(std::vector<int>& ids) {
  std::erase(ids, kNoId);
  ids = Distinct(ids);
}

struct FileLayout {
  std::string_view name;
  Slots (*slots)(Progress&);
  bool as_texts = false;
  std::vector<int> Progress::*list = nullptr;  // takes the length of the file
};

// By ProgressFile.
constexpr FileLayout kFiles[] = {
    {"/List_SingleValue.json",
     [](Progress& p) {
       return Joined({Tallies(p), Standing(p)});
     },
     true},
    {"/List_GlobalValue.json",
     [](Progress& p) {
       return Joined({Settings(p), Language(p)});
     },
     true},
    {"/Array_AreaBestScoreNum.json", [](Progress& p) { return SlotsOf(p.best_times); }},
    {"/List_AbilityClassObtain.json", [](Progress& p) { return SlotsOf(p.classes, kListedId); }, false,
     &Progress::classes},
    {"/Array_AbilityClassPractice.json", [](Progress& p) { return SlotsOf(p.practice); }},
    {"/List_Book_CoreAbility.json", [](Progress& p) { return SlotsOf(p.book_abilities, kListedId); }, false,
     &Progress::book_abilities},
    {"/List_Book_Artifact.json", [](Progress& p) { return SlotsOf(p.book_artifacts, kListedId); }, false,
     &Progress::book_artifacts},
    {"/Array_ResearchCore_Level.json", ResearchNodes},
    {"/Array_ExperimentON.json", [](Progress& p) { return SlotsOf(p.subjects_owned); }},
    {"/Array_JournalProgress.json", [](Progress& p) { return SlotsOf(p.journal); }},
    {"/Array_RestoreValue.json", [](Progress& p) { return SlotsOf(p.migrated, kAnyInteger); }},
};
static_assert(std::size(kFiles) == std::size(kProgressFiles));

const FileLayout& LayoutOf(ProgressFile file) { return kFiles[static_cast<int>(file)]; }

// Cuts or pads the lists to their room in the text.
Slots CloudLayout(Progress& p) {
  const auto padded = [](std::vector<int>& ids, int room) {
    ids.resize(room, kNoId);
    return SlotsOf(ids, kListedId);
  };
  return Joined({Tallies(p), Settings(p), Standing(p), Language(p), Slots(10, {"0"}), SlotsOf(p.best_times),
                 padded(p.classes, 60), SlotsOf(p.practice), padded(p.book_abilities, 100),
                 padded(p.book_artifacts, 150), ResearchNodes(p), SlotsOf(p.subjects_owned), SlotsOf(p.journal),
                 SlotsOf(p.migrated, kAnyInteger)});
}

}  // namespace

std::string_view NameOf(ProgressFile file) { return LayoutOf(file).name; }

std::string WriteProgressFile(ProgressFile file, Progress progress) {
  const FileLayout& layout = LayoutOf(file);
  return (layout.as_texts ? JsonTexts : JsonValues)(layout.slots(progress));
}

std::optional<Progress> ReadProgressFile(ProgressFile file, std::string_view stored, Progress progress) {
  std::optional<std::vector<std::string>> texts = ReadStoredArray(stored);
  if (!texts) return {};
  if (file == ProgressFile::Migrations) {
    if (std::ssize(*texts) <= kCreditEarlyJournal) return {};
    texts->resize(kCreditEarlyJournal + 1);
    texts->front() = std::to_string(progress.migrated.front());
  }

  const FileLayout& layout = LayoutOf(file);
  if (layout.list) (progress.*layout.list).resize(texts->size());
  const Slots slots = layout.slots(progress);
  // A short array ends in zeros, whereas a short list of texts leaves the other fields alone.
  if (!layout.as_texts && file != ProgressFile::Migrations) {
    texts->resize(slots.size(), file == ProgressFile::Subjects ? "false" : "0");
  }
  if (!Fill(slots, *texts)) return {};

  if (file == ProgressFile::Classes) {
    if (!HoldsAClass(progress.classes)) return {};
  } else if (layout.list) {
    std::erase(progress.*layout.list, 0);
    Tidy(progress.*layout.list);
  }
  return progress;
}

std::string WriteCloudText(Progress progress) {
  std::string text;
  for (const Slot& slot : CloudLayout(progress)) text += TextOf(slot) + '/';
  text.pop_back();
  return text;
}

std::optional<Progress> ReadCloudText(std::string_view text) {
  const auto count = std::ranges::count(text, '/') + 1;
  if (count < kCloudFields && count != kOlderCloudFields) return {};
  std::vector<std::string> fields(1);
  for (const char c : text) c == '/' ? void(fields.emplace_back()) : fields.back().push_back(c);

  Progress progress;
  // The migrations come last in the text, but tell which research levels are possible.
  if (!Fill(SlotsOf(progress.migrated, kAnyInteger), std::span(fields).subspan(kOlderCloudFields))) return {};
  if (!Fill(CloudLayout(progress), fields)) return {};
  for (auto* ids : {&progress.classes, &progress.book_abilities, &progress.book_artifacts}) Tidy(*ids);
  if (!HoldsAClass(progress.classes)) return {};
  return progress;
}

}  // namespace spelltide
