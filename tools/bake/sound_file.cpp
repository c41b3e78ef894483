/*
 * Writes sound through libsndfile, as WAV or as Ogg Vorbis. An Ogg file is then read back and its
 * pages patched in place, because the encoder's serial number would make every bake differ. The
 * patching needs a finished file, which it gets because Write closes its handle on returning.
 */
#include "bake/sound_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sndfile.hh>

#include "bake/sound_text.h"

namespace bake::sound {
namespace {

constexpr double kVorbisQuality = 0.2;
// Any fixed number would do, as the file holds a single stream.
constexpr uint32_t kOggSerial = 0x54494445;

void Write(const std::filesystem::path& path, const Channels& sound, int format) {
  SndfileHandle file(path.c_str(), SFM_WRITE, format, sound.size(), kSampleRate);
  Require(file.error() == 0, "cannot create " + path.string());
  if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) {
    double quality = kVorbisQuality;
    // Has to be set before the first samples are written.
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  // In small blocks: the Vorbis encoder keeps what it is handed on the stack.
  constexpr size_t kBlock = 4096;
  for (size_t start = 0; start < sound[0].size(); start += kBlock) {
    Signal block;
    for (size_t i = start; i < std::min(start + kBlock, sound[0].size()); ++i) {
      // Interleaves the channels, one sample of each in turn. They must all be as long as the
      // first.
      for (const Signal& channel : sound) block.push_back(channel[i]);
    }
    Require(file.write(block.data(), block.size()) == std::ssize(block), "cannot write " + path.string());
  }
}

void PutLittleEndian(std::span<uint8_t> bytes, uint32_t value) {
  for (int n = 0; n < 4; ++n) bytes[n] = value >> (8 * n);
}

uint32_t OggChecksum(std::span<const uint8_t> page) {
  uint32_t sum = 0;
  for (uint32_t byte : page) {
    sum ^= byte << 24;
    // Ogg's CRC takes the highest bit first, starts from 0 and is not inverted at the end, so
    // zlib's crc32 would not match.
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04c11db7 : 0);
  }
  return sum;
}

// libsndfile draws the stream's serial number from the clock. It stands in every page, under the page's checksum.
void FixOggSerial(const std::filesystem::path& path) {
  constexpr size_t kSerialAt = 14, kChecksumAt = 22, kHeaderSize = 27;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  for (std::span<uint8_t> rest = bytes; !rest.empty();) {
    // The header's last byte counts the segments, and the table after it holds their sizes.
    // Segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
    const auto segments = rest.subspan(kHeaderSize, rest[kHeaderSize - 1]);
    const auto page = rest.first(std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size()));
    PutLittleEndian(page.subspan(kSerialAt), kOggSerial);
    // The checksum is defined over a page whose own checksum field is zero, so the old one is
    // cleared first.
    PutLittleEndian(page.subspan(kChecksumAt), 0);
    PutLittleEndian(page.subspan(kChecksumAt), OggChecksum(page));
    rest = rest.subspan(page.size());
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Require(out.flush().good(), "cannot write " + path.string());
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Channels& sound) {
  Write(path, sound, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

void WriteOgg(const std::filesystem::path& path, const Channels& sound) {
  Write(path, sound, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  FixOggSerial(path);
}

}  // namespace bake::sound
