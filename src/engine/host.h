// What the engine and the game need of the machine they run on. platform/ implements these; tests may put in their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spelltide {

class Fonts;
class GameServices;
class Mixer;
class Resources;
struct AdClients;

// A private directory of small files. Names begin with "/". Operations that can fail tell whether they succeeded.
class Files {
 public:
  virtual ~Files() = default;
  virtual bool Exists(std::string_view name) = 0;
  virtual std::optional<std::string> Read(std::string_view name) = 0;
  // The text is on the disk when this returns true.
  virtual bool Write(std::string_view name, std::string_view text) = 0;
  // Replaces `to` in one step.
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  virtual bool Remove(std::string_view name) = 0;
  // Puts the directory's own changes (new names, renames, removals) on the disk.
  virtual bool Flush() = 0;
};

struct Device {
  bool is_android = true;  // the desktop stands in for the phone
  bool is_korean = false;
  bool is_online = true;
};

struct Host {
  Device device;
  Resources* resources = nullptr;
  Fonts* fonts = nullptr;
  Mixer* mixer = nullptr;
  Files* files = nullptr;
  GameServices* services = nullptr;
  AdClients* ads = nullptr;
};

// The running engine's host.
Host& host();

}  // namespace spelltide
