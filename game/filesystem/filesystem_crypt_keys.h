#pragma once
// The key setters of the archive streams: each keys a cipher for one file
// and answers the key's check word (a file that begins with its check word
// is read plain).
//
//     FileSystem::Crypt::PakSetKeyCrypters pak;
//     FileSystem::Crypt::Rijndael cipher;
//     uint16_t check = pak.SetKeys("data.pak", size, &cipher);   // the key of this name and size
//
// The archive key of a ".pak" file is the archive key transform of the MD5
// of its file name and its size (4 bytes, little-endian). The transform is
// configuration of the delivery: the setting "fs_archiveKey" holds its key
// (32 hexadecimal digits) and the transform enciphers the digest with it by
// AES. Without a valid setting no archive opens.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace FileSystem::Crypt {

class IDataCrypterBase;

class GAME_API ISetKeyCrypters {
public:
    virtual ~ISetKeyCrypters();
    // True in every setter (nothing asks it).
    virtual bool IsValid() const { return true; }
    virtual uint16_t SetKeys(const string& fileName, uint32_t fileSize, IDataCrypterBase* cipher) = 0;
};

// Sets no key: the file does not open.
class GAME_API DefaultSetKeyCrypters : public ISetKeyCrypters {
public:
    uint16_t SetKeys(const string& fileName, uint32_t fileSize, IDataCrypterBase* cipher) override;
};

// The archive key of the name and size; a check word of 0 sets no key.
class GAME_API PakSetKeyCrypters : public ISetKeyCrypters {
public:
    uint16_t SetKeys(const string& fileName, uint32_t fileSize, IDataCrypterBase* cipher) override;
};

// A key given to it, whatever the file.
class GAME_API EncryptorSetKeyCrypters : public ISetKeyCrypters {
public:
    explicit EncryptorSetKeyCrypters(const uint8_t* key);
    uint16_t SetKeys(const string& fileName, uint32_t fileSize, IDataCrypterBase* cipher) override;

private:
    uint8_t key_[16];
};

// The XOR of the key's eight little-endian 16-bit words.
GAME_API uint16_t CheckWord(const uint8_t* key);
// The archive key of a digest; false when the setting holds no valid key.
GAME_API bool ArchiveKeyTransform(const uint8_t* digest, uint8_t* key);

} // namespace FileSystem::Crypt
