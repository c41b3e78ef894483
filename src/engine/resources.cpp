/*
 * Reads the sprite and clip indexes into two maps once, then answers lookups by path from them. A
 * path they lack gets an entry of its own when first asked for, so asking again gives the same
 * pointer. Texts are not kept but read from disk at each call.
 */
#include "engine/resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/host.h"

namespace spelltide {
namespace {

template <class T>
const T* FindOrNoteAbsent(std::map<std::string, T, std::less<>>& all, std::string_view path) {
  auto found = all.find(path);
  // A map's entries stay where they are as it grows, so pointers handed out earlier remain good.
  // The new entry's `present` stays false.
  if (found == all.end()) found = all.emplace(path, T{.path = std::string(path)}).first;
  return &found->second;
}

std::ifstream OpenIndex(const std::string& file) {
  std::ifstream index(file);
  // Numbers in the index use a decimal point, whatever the global locale says.
  index.imbue(std::locale::classic());
  return index;
}

}  // namespace

Resources::Resources(std::string directory) : directory_(std::move(directory)) {
  std::ifstream sprites = OpenIndex(directory_ + "/sprites.index");
  if (!sprites)
    throw std::runtime_error("there are no baked resources in " + directory_ + ": run ./play to build them");
  Sprite sprite{.present = true};
  Vec2 corner, kept;  // the index counts from the top left
  while (sprites >> sprite.path >> sprite.size.x >> sprite.size.y >> corner.x >> corner.y >> kept.x >> kept.y >>
         sprite.pixels_per_unit >> sprite.pivot.x >> sprite.pivot.y >> sprite.border[0] >> sprite.border[1] >>
         sprite.border[2] >> sprite.border[3]) {
    // Turned to y up: in a picture 100 high, a part 30 high that starts 10 from the top has its
    // lower edge at 100 - 10 - 30 = 60.
    sprite.crop.min = {corner.x, sprite.size.y - corner.y - kept.y};
    sprite.crop.max = sprite.crop.min + kept;
    sprites_.emplace(sprite.path, sprite);
  }
  // Waits until all sprites are in the map, since a sheath may come after its sprite in the index.
  for (auto& [path, covered] : sprites_) {
    if (const auto sheath = sprites_.find(path + "_Sheath"); sheath != sprites_.end()) covered.sheath = &sheath->second;
  }

  std::ifstream clips = OpenIndex(directory_ + "/sounds.index");
  Clip clip{.present = true};
  for (std::string extension; clips >> clip.path >> extension >> clip.seconds;) {
    clip.file = directory_ + "/" + clip.path + "." + extension;
    clips_.emplace(clip.path, clip);
  }
}

const Sprite* Resources::FindSprite(std::string_view path) { return FindOrNoteAbsent(sprites_, path); }

const Clip* Resources::FindClip(std::string_view path) { return FindOrNoteAbsent(clips_, path); }

std::optional<std::string> Resources::ReadText(std::string_view name) const {
  std::ifstream file(directory_ + "/" + std::string(name) + ".csv", std::ios::binary);
  // A file that cannot be opened gives no value, while an empty one gives an empty text.
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

const Sprite* LoadSprite(std::string_view path) { return host().resources->FindSprite(path); }

const Clip* LoadClip(std::string_view path) { return host().resources->FindClip(path); }

}  // namespace spelltide
