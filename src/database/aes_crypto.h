// The save files' cipher: AES-128-CBC with PKCS7 padding, written as Base64. The key and the vector are both the first
// 16 characters of the configured pass phrase. It keeps the files from casual editing; it does not authenticate them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spelltide {

struct Z_AESCrypto {
  static std::string AESEncrypt128(std::string_view plain);
  // Nothing if the text is not Base64 (white space aside), not whole blocks, or wrongly padded.
  static std::optional<std::string> AESDecrypt128(std::string_view encrypt);
};

}  // namespace spelltide
