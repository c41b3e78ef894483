// The packaged sprites, sound clips and texts, by path. Only their descriptions are read here, from the indexes that
// the baker writes; the platform reads pixels and samples when they are first needed.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace spelltide {

struct Sprite {
  std::string path;
  bool present = false;
  Vec2 size;  // in pixels, as drawn by the artist
  Rect crop;  // the part of that which has any pixels, y up
  float pixels_per_unit = 100;
  Vec2 pivot{0.5f, 0.5f};
  std::array<float, 4> border{};  // left, top, right, bottom: what keeps its size when an image is stretched
  // A tint colours the whole of a picture, so what must keep its own colours is a second one, "<path>_Sheath", which
  // the world draws over the first.
  const Sprite* sheath = nullptr;
  mutable int texture = -1;  // the platform's own note of where it keeps the pixels
};

struct Clip {
  std::string path;
  bool present = false;
  std::string file;
  float seconds = 0;
};

class Resources {
 public:
  // Throws if `directory` has not been baked.
  explicit Resources(std::string directory);

  // Never null. An absent path gives a resource that draws or plays nothing, and is noted in `missing` if it is used.
  const Sprite* FindSprite(std::string_view path);
  const Clip* FindClip(std::string_view path);
  std::optional<std::string> ReadText(std::string_view name) const;

  std::string FileOf(const Sprite& sprite) const { return directory_ + "/" + sprite.path + ".png"; }
  const std::map<std::string, Clip, std::less<>>& clips() const { return clips_; }

  // For a sprite about to be drawn or a clip about to be played: whether there is anything to it.
  template <class Resource>
  bool Use(const Resource* resource) {
    if (resource && !resource->present) missing.insert(resource->path);
    return resource && resource->present;
  }
  std::set<std::string> missing;

 private:
  std::string directory_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, Clip, std::less<>> clips_;
};

// From the running engine's resources.
const Sprite* LoadSprite(std::string_view path);
const Clip* LoadClip(std::string_view path);

}  // namespace spelltide
