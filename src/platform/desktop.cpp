/*
 * Works out where the program's files live and joins the platform's parts into the Host that the
 * engine gets. FromEnvironment fills the settings, the constructor builds the parts from them, and
 * HostWith lends out pointers to those parts. Such a Host is therefore usable only while this
 * Desktop and the mixer exist, and the Desktop must not move.
 */
#include "platform/desktop.h"

#include <cstdlib>
#include <filesystem>

#include "platform/no_ads.h"

namespace spelltide {
namespace {

// The value of the first of these variables that has one.
std::string FirstSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "";
}

}  // namespace

DesktopSettings DesktopSettings::FromEnvironment() {
  std::string data_home = FirstSet({"XDG_DATA_HOME"});
  // An empty variable counts as unset, so HOME=/home/me alone gives
  // /home/me/.local/share/spelltide.
  if (data_home.empty()) data_home = FirstSet({"HOME"}) + "/.local/share";
  return {.resources_directory = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources",
          .data_directory = data_home + "/spelltide",
          .services_directory = data_home + "/spelltide-services",
          .device = {.is_korean = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}).starts_with("ko")}};
}

Desktop::Desktop(const DesktopSettings& settings)
    : device(settings.device),
      resources(settings.resources_directory),
      files(settings.data_directory),
      service_files(settings.services_directory) {}

Host Desktop::HostWith(Mixer& mixer) {
  return {.device = device,
          .resources = &resources,
          .fonts = &fonts,
          .mixer = &mixer,
          .files = &files,
          .services = &services,
          .ads = &NoAds()};
}

}  // namespace spelltide
