/*
 * Keeps named files in a directory through plain POSIX calls. A name is appended to the directory
 * as it stands, so it must bring its own leading slash. Write empties the file before filling it,
 * so a caller who wants the old text to outlive a failure writes under another name, then calls
 * Rename and Flush.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace spelltide {
namespace {

// Not copyable, so that one number is closed exactly once.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  // Calls on a file that could not be opened fail by themselves.
  operator int() const { return number_; }

 private:
  int number_;
};

}  // namespace

bool DiskFiles::Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> DiskFiles::Read(std::string_view name) {
  const Descriptor file(PathOf(name), O_RDONLY);
  std::string text;
  for (char block[4096];;) {
    const ssize_t count = read(file, block, sizeof block);
    if (count == 0) return text;
    // An interrupted read passes both this test and the next, and is tried again.
    if (count < 0 && errno != EINTR) return {};
    if (count > 0) text.append(block, count);
  }
}

bool DiskFiles::Write(std::string_view name, std::string_view text) {
  std::error_code ignored;  // the write fails in its turn
  std::filesystem::create_directories(directory_, ignored);
  const Descriptor file(PathOf(name), O_WRONLY | O_CREAT | O_TRUNC);
  while (!text.empty()) {
    const ssize_t count = write(file, text.data(), text.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) text.remove_prefix(count);
  }
  // The text reaches the disk before success is reported, so a rename after it cannot reveal a
  // half-written file.
  return fsync(file) == 0;
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
  return std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0;
}

bool DiskFiles::Remove(std::string_view name) { return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT; }

// A rename changes the directory, so it is the directory that has to be synced.
bool DiskFiles::Flush() { return fsync(Descriptor(directory_, O_RDONLY | O_DIRECTORY)) == 0; }

}  // namespace spelltide
