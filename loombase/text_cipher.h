#pragma once
// Texts enciphered into lines of lower-case hexadecimal digits, so that the
// cipher text can stand in any text file, and back.
//
//     string line = xCipher::Encrypt("secret");     // 32 digits
//     string back = xCipher::Decrypt(line);         // "secret" and 10 zero bytes
//     back.resize(strlen(back.c_str()));
//
// Every block of 16 bytes is enciphered by itself with the process-wide
// cipher, keyed by the setting "g_textCipherPassPhrase" (see text_cipher_key).
#include "base/string.h"
#include "loombase/loombase_api.h"

namespace xCipher {

// The text cut into 16-byte blocks, the last filled up with zero bytes, each
// block as 32 digits. The empty text gives the empty text.
LOOMBASE_API string Encrypt(const string& text);
// Each 32 digits deciphered into 16 bytes, the filling zero bytes kept. A
// text that is not a whole number of blocks is an error.
LOOMBASE_API string Decrypt(const string& hex);

// Each byte as two lower-case digits.
LOOMBASE_API string HexString(const unsigned char* data, int count);
// Pairs of digits to bytes until the text or the room ends (any character
// other than a hexadecimal digit counts 0); the number of bytes written.
LOOMBASE_API int UnHexString(const string& hex, unsigned char* out, int size);

}  // namespace xCipher
