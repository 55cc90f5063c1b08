#include "loombase/text_cipher.h"

#include <cstring>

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
    for (size_t i = 0; i + 1 < hex.size() && written < size; i += 2)
        out[written++] = static_cast<unsigned char>(DigitValue(hex[i]) * 16 + DigitValue(hex[i + 1]));
    return written;
}

string xCipher::Encrypt(const string& text)
{
    xCrypt::eCipher& cipher = xInternal::TheCipher();
    string out;
    out.reserve((text.size() + kBlock - 1) / kBlock * kBlock * 2);
    for (size_t at = 0; at < text.size(); at += kBlock) {
        unsigned char block[kBlock] = {};
        std::memcpy(block, text.data() + at, std::min(kBlock, text.size() - at));
        cipher.Encrypt(block, block);
        out += HexString(block, int(kBlock));
    }
    return out;
}

string xCipher::Decrypt(const string& hex)
{
    if (hex.size() % (kBlock * 2) != 0)
        xDebug::Error(kSource, kPartialBlockLine, "Cipher text is not a whole number of blocks");
    xCrypt::eCipher& cipher = xInternal::TheCipher();
    string out;
    out.reserve(hex.size() / 2);
    for (size_t at = 0; at < hex.size(); at += kBlock * 2) {
        unsigned char block[kBlock];
        UnHexString(hex.substr(at, kBlock * 2), block, int(kBlock));
        cipher.Decrypt(block, block);
        out.append(reinterpret_cast<const char*>(block), kBlock);
    }
    return out;
}
