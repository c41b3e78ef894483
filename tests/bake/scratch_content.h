// A content directory and an output directory that last for one test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/support.h"

namespace bake {

class ScratchContent : public testing::Test {
 protected:
  ScratchContent() { Write("icons.json", R"({"icons": {"dot": {"body": "<path fill=\"red\" d=\"M1 2z\"/>"}}})"); }
  ~ScratchContent() override { fs::remove_all(root_); }

  void Write(const fs::path& name, std::string_view text) const {
    fs::create_directories((root_ / name).parent_path());
    WriteFile(root_ / name, text);
  }

  const fs::path root_ = fs::path(testing::TempDir()) / ("spelltide-bake-" + std::to_string(getpid()));
  const fs::path out_ = root_ / "out";
};

}  // namespace bake
