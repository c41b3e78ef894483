// The libFuzzer entry points, built once for each reader with READER as its name.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fuzz/readers.h"

namespace {

const spelltide::fuzz::Reader& reader =
    *std::ranges::find(spelltide::fuzz::Readers(), READER, &spelltide::fuzz::Reader::name);

}  // namespace

// Seeds the corpus, which is the last argument. The samples depend on the pass phrase, so they are not kept as files.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::filesystem::path corpus = (*argv)[*argc - 1];
  if (!std::filesystem::is_directory(corpus)) return 0;
  for (int number = 0; const std::string& sample : reader.samples()) {
    std::ofstream(corpus / ("sample" + std::to_string(number++)), std::ios::binary) << sample;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reader.check({reinterpret_cast<const char*>(data), size});
  return 0;
}
