/*
 * Runs the engine frame by frame, with a mixer that takes notes in place of a sound device. Every
 * frame goes through RunFrame, which renews the hold on the stick, posts the Guardian if one is
 * wanted, then steps, draws and measures the game. Sounds and measurements pile up until they are
 * taken. The constructor puts the statics back and seeds the random numbers before it makes the
 * engine, so that a game starts from a known state; the statics belong to the whole process, so
 * two games at once would share them.
 */
#include "driver/headless_game.h"

#include <chrono>

#include "database/database.h"
#include "driver/allocations.h"
#include "driver/fields.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "player/ally_unit.h"
#include "scenes/scenes.h"

namespace spelltide {
namespace {

// Notes the latest clips, in room that is set aside once so that it adds nothing to the game's own allocations. While
// it records, it also notes when each was started, for a mixdown.
class ListeningMixer final : public Mixer {
 public:
  ListeningMixer() { played.reserve(kRoom); }

  void PlayOneShot(const Clip& clip, float volume) override {
    Remember(clip);
    Note(HeardSound::Kind::OneShot, clip.file, volume);
  }
  void Play(const AudioSource& source, const Clip& clip, float volume, bool) override {
    Remember(clip);
    // Whichever source played last is the music. Volume changes and stops from other sources are
    // ignored.
    music_source_ = &source;
    // Kept even when nothing is being recorded, so that a later recording knows what is playing
    // and since when.
    music_ = {HeardSound::Kind::Music, frame, clip.file, volume};
    Note(HeardSound::Kind::Music, clip.file, volume);
  }
  void SetVolume(const AudioSource& source, float volume) override {
    if (&source != music_source_) return;
    music_.volume = volume;
    Note(HeardSound::Kind::MusicVolume, music_.file, volume);
  }
  void Stop(const AudioSource& source) override {
    if (&source != music_source_) return;
    music_source_ = nullptr;
    // An empty file name means that no music is playing.
    music_.file.clear();
    Note(HeardSound::Kind::MusicStop, "", 0);
  }

  // Starts a recording with the music that is playing, wherever it has got to.
  void StartRecording() {
    recording = true;
    heard.clear();
    recording_from_ = frame;
    music_offset_seconds = 0;
    if (!music_.file.empty()) {
      heard.push_back({HeardSound::Kind::Music, 0, music_.file, music_.volume});
      // Music begun at frame 100 and recorded from frame 400 is entered at frame 0, with an offset
      // of 300 frames turned into seconds.
      music_offset_seconds = static_cast<double>(frame - music_.frame) / Time::kFramesPerSecond;
    }
  }

  std::uint64_t RecordedFrames() const { return frame - recording_from_; }

  std::vector<const Clip*> played;
  std::uint64_t frame = 0;  // the game's frames so far
  bool recording = false;
  std::vector<HeardSound> heard;
  double music_offset_seconds = 0;

 private:
  static constexpr std::size_t kRoom = 1 << 18;

  void Remember(const Clip& clip) {
    // Drops the older half when the room is full, so the vector never grows and the costly shift
    // comes only once in 131072 clips.
    if (played.size() == kRoom) played.erase(played.begin(), played.begin() + kRoom / 2);
    played.push_back(&clip);
  }
  void Note(HeardSound::Kind kind, const std::string& file, float volume) {
    if (recording) heard.push_back({kind, frame - recording_from_, file, volume});
  }

  const AudioSource* music_source_ = nullptr;
  HeardSound music_{HeardSound::Kind::Music, 0, "", 0};
  std::uint64_t recording_from_ = 0;
};

// Keeps the mage's life full. All harm comes in physics steps, and one step's can be more than he has, so for those he
// is lent as much as there is.
class Guardian final : public Behaviour {
 public:
  // Holds a reference to the game's `invincible`, so switching that on or off works at once and
  // the component can stay.
  Guardian(const bool& on_duty, C_Battle_AllyUnit& mage) : on_duty_(on_duty), mage_(mage) {}

  void FixedUpdate() override {
    if (on_duty_ && mage_.Unit_IsLive) mage_.Unit_Hp = kNoLimit;
  }
  void Update() override {
    // Takes back what FixedUpdate lent. When life is already at its maximum the bar is left alone,
    // and a dead mage is not revived.
    if (!on_duty_ || !mage_.Unit_IsLive || mage_.Unit_Hp == mage_.UnitApply_HpMax) return;
    mage_.Unit_Hp = mage_.UnitApply_HpMax;
    mage_.Unit_StatBar();
  }

 private:
  const bool& on_duty_;
  C_Battle_AllyUnit& mage_;
};

DesktopSettings SettingsFor(const DriverOptions& options) {
  return {.resources_directory = options.resources_directory.empty()
                                     ? DesktopSettings::FromEnvironment().resources_directory
                                     : options.resources_directory,
          .data_directory = options.data_directory,
          .services_directory = options.data_directory + "/services",
          .device = {.is_korean = options.korean, .is_online = !options.offline}};
}

std::vector<std::string> Take(std::set<std::string>& texts) {
  std::vector<std::string> taken(texts.begin(), texts.end());
  texts.clear();
  return taken;
}

}  // namespace

// Declared before the engine in HeadlessGame, and so destroyed after it, because the engine is
// built on a host that comes from here. The window likewise goes before the desktop whose
// resources and fonts it was given.
struct HeadlessGame::Machine {
  explicit Machine(const DriverOptions& options) : desktop(SettingsFor(options)) {}

  Desktop desktop;
  ListeningMixer mixer;
  std::optional<Window> window;
};

HeadlessGame::HeadlessGame(const DriverOptions& options)
    : machine_(std::make_unique<Machine>(options)), draws_(options.draws) {
  ResetStatics();
  Random::Seed(options.seed);
  Host host = machine_->desktop.HostWith(machine_->mixer);
  // The caller's changes come last, just before the engine receives the host.
  if (options.adjust_host) options.adjust_host(host);
  engine_ = std::make_unique<Engine>(host, GameScenes());
}

// Defined here because destroying the unique_ptr needs the whole of Machine, which the header only
// declares.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::RunFrame() {
  if (engine_->quitting()) throw std::runtime_error("the game has quit");
  PushStick();
  // A new scene brings a camera without a Guardian, so each battle gets its own, and the test
  // keeps it from being added twice.
  if (invincible && engine_->scene_name() == scene_name::kBattleField && !scene().camera().Get<Guardian>()) {
    scene().camera().Add<Guardian>(invincible, The<C_Battle_AllyUnit>());
  }

  // Counting starts after the driver's own work on the stick and the Guardian. Drawing falls
  // inside it when it is switched on.
  const std::uint64_t allocations = AllocationsSoFar();
  const auto began = std::chrono::steady_clock::now();
  engine_->RunFrame();
  ++machine_->mixer.frame;
  if (draws_) engine_->Draw();
  const std::chrono::duration<float, std::micro> took = std::chrono::steady_clock::now() - began;
  measured_.allocations += AllocationsSoFar() - allocations;
  measured_.frame_microseconds.push_back(took.count());
}

void HeadlessGame::Run(float seconds) {
  for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void HeadlessGame::RunUntil(const std::string& what, float seconds, const std::function<bool()>& done) {
  // The test runs before each frame, so nothing runs if it is already true. Frames that `done`
  // runs itself, as a tap does, are not counted against the limit.
  for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); !done(); --frames) {
    if (frames <= 0) throw std::runtime_error("timed out waiting for " + what);
    RunFrame();
  }
}

Renderer& HeadlessGame::Render() {
  if (!machine_->window)
    machine_->window.emplace(Window::Kind::Offscreen, machine_->desktop.resources, machine_->desktop.fonts);
  machine_->window->renderer().Draw(*engine_);
  return machine_->window->renderer();
}

std::vector<const Clip*> HeadlessGame::TakeSounds() {
  // Copied and then cleared, because clear keeps the reserved room. Moving it out would make the
  // mixer allocate again in the middle of the game's measured frames.
  std::vector<const Clip*> played = machine_->mixer.played;
  machine_->mixer.played.clear();
  return played;
}

void HeadlessGame::StartRecording() { machine_->mixer.StartRecording(); }

MixdownSummary HeadlessGame::MixRecording(const std::string& file) {
  ListeningMixer& mixer = machine_->mixer;
  mixer.recording = false;
  return MixDown(mixer.heard, mixer.RecordedFrames(), mixer.music_offset_seconds, file);
}

HeadlessGame::Measurements HeadlessGame::TakeMeasurements() {
  // Draws once more to ask for the overflowing texts, so they are those of the present picture,
  // and are found even when frames are not drawn.
  measured_.overflowing = Take(engine_->Draw().overflowing);
  measured_.missing = Take(machine_->desktop.resources.missing);
  return std::exchange(measured_, {});
}

}  // namespace spelltide
