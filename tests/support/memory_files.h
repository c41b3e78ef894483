// Files in memory, on a disk that can be made to fail.
#pragma once

#include <functional>

#include "database/save_store.h"

namespace spelltide {

class MemoryFiles final : public Files {
 public:
  FileTexts texts;
  int operations = 0;  // those that change or flush the disk
  // Asked before each operation. A write that fails leaves half of its text.
  std::function<bool(int operation)> fails = [](int) { return false; };

  bool Exists(std::string_view name) override { return texts.contains(name); }

  std::optional<std::string> Read(std::string_view name) override {
    return Exists(name) ? std::optional(texts.find(name)->second) : std::nullopt;
  }

  bool Write(std::string_view name, std::string_view text) override {
    const bool works = Works();
    texts[std::string(name)] = works ? text : text.substr(0, text.size() / 2);
    return works;
  }

  bool Rename(std::string_view from, std::string_view to) override {
    if (!Works() || !Exists(from)) return false;
    texts[std::string(to)] = texts.extract(std::string(from)).mapped();
    return true;
  }

  bool Remove(std::string_view name) override {
    if (!Works()) return false;
    texts.erase(std::string(name));
    return true;
  }

  bool Flush() override { return Works(); }

 private:
  bool Works() { return !fails(operations++); }
};

}  // namespace spelltide
