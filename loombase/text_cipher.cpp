/*
 * Enciphers text into hexadecimal digits and back, in whole blocks. Encrypt pads, enciphers and
 * passes the bytes to HexString; Decrypt takes the steps in reverse, starting with UnHexString.
 * Both use the one cipher from TheCipher, so a text reads back only while the key is the one it
 * was enciphered with.
 */
#include "loombase/text_cipher.h"

#include <cstring>
#include <vector>

#include "base/cipher.h"
#include "base/debug.h"
#include "base/text.h"
#include "loombase/internal/text_cipher_key.h"

namespace {

constexpr const char* kSource = "text_cipher";
constexpr int kPartialBlockLine = 41;
constexpr size_t kBlock = xCrypt::eCipher::BlockSize;

// A byte that is no hexadecimal digit counts as 0.
int DigitValue(char c) { return HexDigitValue(c) < 0 ? 0 : HexDigitValue(c); }

}  // namespace

string xCipher::HexString(const unsigned char* data, int count)
{
    static constexpr char digits[] = "0123456789abcdef";
    string out;
    out.reserve(size_t(count > 0 ? count : 0) * 2);
    for (int i = 0; i < count; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

int xCipher::UnHexString(const string& hex, unsigned char* out, int size)
{
    int written = 0;
    // A last digit without a partner is dropped: "1f2" writes the single byte 31.
    for (size_t i = 0; i + 1 < hex.size() && written < size; i += 2)
        out[written++] = static_cast<unsigned char>(DigitValue(hex[i]) * 16 + DigitValue(hex[i + 1]));
    return written;
}

string xCipher::Encrypt(const string& text)
{
    // The text padded with zeros to whole blocks, enciphered in one call.
    const size_t blocks = (text.size() + kBlock - 1) / kBlock;
    // The block count is rounded up: with 16-byte blocks, 16 bytes take one block and 17 take two,
    // the second ending in 15 zeros.
    std::vector<unsigned char> bytes(blocks * kBlock, 0);
    if (!text.empty())
        std::memcpy(bytes.data(), text.data(), text.size());
    xInternal::TheCipher().Encrypt(bytes.data(), bytes.data(), blocks);
    string out;
    out.reserve(bytes.size() * 2);
    for (size_t at = 0; at < bytes.size(); at += kBlock)
        out += HexString(bytes.data() + at, int(kBlock));
    return out;
}

string xCipher::Decrypt(const string& hex)
{
    if (hex.size() % (kBlock * 2) != 0)
        xDebug::Error(kSource, kPartialBlockLine, "Cipher text is not a whole number of blocks");
    // Every block read first, deciphered in one call.
    const size_t blocks = hex.size() / (kBlock * 2);
    std::vector<unsigned char> bytes(blocks * kBlock);
    for (size_t b = 0; b < blocks; ++b)
        UnHexString(hex.substr(b * kBlock * 2, kBlock * 2), bytes.data() + b * kBlock, int(kBlock));
    xInternal::TheCipher().Decrypt(bytes.data(), bytes.data(), blocks);
    // The length is passed explicitly, since the bytes may hold zeros and a plain C string would
    // end at the first.
    return string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
