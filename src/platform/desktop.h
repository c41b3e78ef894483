// All of the host but its window and sound, which the game and the tools provide differently.
#pragma once

#include <string>

#include "engine/host.h"
#include "engine/resources.h"
#include "platform/disk_files.h"
#include "platform/local_game_services.h"
#include "platform/ttf_fonts.h"

namespace spelltide {

struct DesktopSettings {
  std::string resources_directory;
  std::string data_directory;
  std::string services_directory;  // where the stand-in for the game services keeps its cloud
  Device device;

  // For the user who runs this program: resources beside it, data under $XDG_DATA_HOME, the language from the locale.
  static DesktopSettings FromEnvironment();
};

struct Desktop {
  explicit Desktop(const DesktopSettings& settings);

  Host HostWith(Mixer& mixer);

  Device device;
  Resources resources;
  TtfFonts fonts;
  DiskFiles files;
  DiskFiles service_files;
  LocalGameServices services{service_files};
};

}  // namespace spelltide
