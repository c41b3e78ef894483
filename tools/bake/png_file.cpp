#include "bake/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

constexpr int kAlpha = 3;
constexpr char kAverageFilter = 3, kRgb = 2, kRgba = 6;

using Pixel = std::array<int, 4>;  // Straight red, green, blue and alpha.

// The value within `slack` of `wanted` that lies a whole number of steps from the guess: few different steps pack well.
int Snap(int wanted, int guess, int slack) {
  const int step = 2 * slack + 1, miss = wanted - guess;
  return std::clamp(guess + (miss + (miss < 0 ? -slack : slack)) / step * step, 0, 255);
}

Pixel Approximate(uint32_t premultiplied, const Pixel& guess) {
  Pixel pixel = guess;
  const int alpha = premultiplied >> 24;
  pixel[kAlpha] = alpha == 0 || alpha == 255 ? alpha : Snap(alpha, guess[kAlpha], 1);
  if (pixel[kAlpha] == 0) return pixel;
  // The fainter a pixel, the less its colour matters.
  const int slack = alpha == 255 ? 1 : 2 * 255 / pixel[kAlpha];
  for (int channel = 0; channel < kAlpha; ++channel) {
    const int light = premultiplied >> (16 - 8 * channel) & 255;
    const int wanted = std::min((light * 255 + pixel[kAlpha] / 2) / pixel[kAlpha], 255);
    const bool is_pure = wanted == 0 || wanted == 255;  // kept, so that white takes a tint exactly
    pixel[channel] = alpha == 255 && is_pure ? wanted : Snap(wanted, guess[channel], slack);
  }
  return pixel;
}

bool IsOpaque(const Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    if (std::ranges::any_of(image.Row(y), [](uint32_t pixel) { return pixel >> 24 != 255; })) return false;
  }
  return true;
}

// Each pixel as its difference from the mean of those to its left and above it.
std::string Scanlines(const Image& image, int channels) {
  std::string bytes;
  std::vector<Pixel> above(image.Width());
  for (int y = 0; y < image.Height(); ++y) {
    bytes += kAverageFilter;
    const auto row = image.Row(y);
    Pixel left{};
    for (size_t x = 0; x < row.size(); ++x) {
      Pixel guess;
      for (size_t channel = 0; channel < guess.size(); ++channel)
        guess[channel] = (left[channel] + above[x][channel]) / 2;
      left = above[x] = Approximate(row[x], guess);
      for (int channel = 0; channel < channels; ++channel) bytes += static_cast<char>(left[channel] - guess[channel]);
    }
  }
  return bytes;
}

std::string Deflated(const std::string& bytes) {
  uLongf size = compressBound(bytes.size());
  std::string packed(size, 0);
  const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, source, bytes.size()) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(size);
  return packed;
}

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string Chunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

void SavePng(const Image& image, const fs::path& file) {
  const bool is_opaque = IsOpaque(image);
  const std::string layout{8, is_opaque ? kRgb : kRgba, 0, 0, 0};  // bits a channel, channels, and three defaults
  WriteFile(file, "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(image.Width()) + BigEndian(image.Height()) + layout) +
                      Chunk("IDAT", Deflated(Scanlines(image, is_opaque ? 3 : 4))) + Chunk("IEND", ""));
}

}  // namespace bake
