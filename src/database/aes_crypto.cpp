/*
 * Turns text into Base64 ciphertext and back. Both directions share RunCipher: encrypting writes
 * its bytes as Base64 afterwards, and decrypting reads the Base64 first. On the way back, a
 * failure at either step comes out as an empty optional.
 */
#include "database/aes_crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "config.h"

namespace spelltide {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::string_view PASSWORD = config::kSavePassphrase;
// A pass phrase under 16 characters would give a shorter view, and the assertion then stops the
// build.
constexpr std::string_view KEY = PASSWORD.substr(0, kBlock);
static_assert(KEY.size() == kBlock);

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> RunCipher(std::string_view input, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of text become 32. The final call writes behind the
  // body, and the resize cuts what neither call filled.
  std::string output(input.size() + kBlock, '\0');
  int body = 0, tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(KEY), In(KEY), direction) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return {};
  }
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock
  // appends: 4 bytes need 8 + 1. The resize drops that zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The decoder counts padding as bytes, so "TQ==" gives 3, of which 1 is kept. It returns -1 on
  // failure, which is below even a padding of 0.
  if (length < padding) return {};
  bytes.resize(length - padding);
  // The decoder takes a "=" anywhere for a zero digit and skips some junk at the end; the way back shows both.
  if (ToBase64(bytes) != text) return {};
  return bytes;
}

}  // namespace

std::string Z_AESCrypto::AESEncrypt128(std::string_view plain) { return ToBase64(RunCipher(plain, kEncrypt).value()); }

std::optional<std::string> Z_AESCrypto::AESDecrypt128(std::string_view encrypt) {
  const std::optional<std::string> bytes = FromBase64(std::string(encrypt));
  return bytes ? RunCipher(*bytes, kDecrypt) : std::nullopt;
}

}  // namespace spelltide
