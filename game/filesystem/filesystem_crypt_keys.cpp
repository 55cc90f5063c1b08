/*
 * Turns a file's name and size into a 16-byte cipher key and a 16-bit check word. The pak setter
 * hashes both with MD5, enciphers the digest under the configured transform key and folds the
 * result into the word. The stream that called the setter then looks at whether its cipher holds a
 * key and compares the word with the file's start.
 */
#include "game/filesystem/filesystem_crypt_keys.h"

#include <cstring>

#include "base/cipher_rijndael.h"
#include "base/digest.h"
#include "base/set.h"
#include "base/text.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"

namespace FileSystem::Crypt {
namespace {

// The transform's key: no key lives in the program.
xSet::eSet<string> archiveKey("fs_archiveKey", string());

bool TransformKey(uint8_t* key)
{
    const string& text = archiveKey.Value();
    if (text.size() != 32)
        return false;
    for (int i = 0; i < 16; ++i) {
        const int high = HexDigitValue(text[2 * i]), low = HexDigitValue(text[2 * i + 1]);
        // A bad digit can leave key partly written, so callers must drop it on false.
        if (high < 0 || low < 0)
            return false;
        // The first digit is the high half: "3f" gives 3 << 4 | 15 = 63.
        key[i] = uint8_t(high << 4 | low);
    }
    return true;
}

} // namespace

ISetKeyCrypters::~ISetKeyCrypters() = default;

uint16_t CheckWord(const uint8_t* key)
{
    uint16_t word = 0;
    for (int i = 0; i < 16; i += 2)
        word ^= uint16_t(key[i] | key[i + 1] << 8);
    return word;
}

bool ArchiveKeyTransform(const uint8_t* digest, uint8_t* key)
{
    uint8_t transformKey[16];
    xCrypt::xRijndael::eSchedule schedule;
    if (!TransformKey(transformKey) || !xCrypt::xRijndael::SetupEncrypt(schedule, transformKey, 16))
        return false;
    xCrypt::xRijndael::Encrypt(schedule, key, digest);
    return true;
}

uint16_t DefaultSetKeyCrypters::SetKeys(const string&, uint32_t, IDataCrypterBase*)
{
    // The cipher stays unkeyed, which makes FileRijndaelStream close the file.
    return 0;
}

uint16_t PakSetKeyCrypters::SetKeys(const string& fileName, uint32_t fileSize, IDataCrypterBase* cipher)
{
    xCrypt::eMD5 md5;
    md5.Write(reinterpret_cast<const unsigned char*>(fileName.data()), unsigned(fileName.size()));
    // Split by shifts, so the hashed order is the same on any host: 0x1234 gives 34 12 00 00.
    const unsigned char size[4] = {uint8_t(fileSize), uint8_t(fileSize >> 8), uint8_t(fileSize >> 16),
                                   uint8_t(fileSize >> 24)};
    md5.Write(size, 4);
    md5.Final();
    uint8_t key[16];
    if (!ArchiveKeyTransform(md5.GetBuf(), key))
        return 0;
    const uint16_t check = CheckWord(key);
    // Equal words cancel in the XOR, so even a nonzero key can have check word 0; it is not set,
    // since 0 also reports failure.
    if (check != 0 && cipher != nullptr)
        cipher->SetKey(key, 16);
    return check;
}

EncryptorSetKeyCrypters::EncryptorSetKeyCrypters(const uint8_t* key)
{
    std::memcpy(key_, key, sizeof key_);
}

uint16_t EncryptorSetKeyCrypters::SetKeys(const string&, uint32_t, IDataCrypterBase* cipher)
{
    if (cipher != nullptr)
        cipher->SetKey(key_, 16);
    return CheckWord(key_);
}

} // namespace FileSystem::Crypt
