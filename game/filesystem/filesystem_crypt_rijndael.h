#pragma once
// The block cipher of the game's archives: AES with a byte mixing of its
// own around every 16-byte block (each byte XORed with those before it on
// the way in, with those after it on the way out).
//
//     FileSystem::Crypt::Rijndael cipher;
//     cipher.SetKey(key, 16);                 // 0; -2 for a length not 16, 24 or 32
//     cipher.Encrypt(bytes, bytes, 100);      // 96: the last 4 bytes stay as they are
#include <cstdint>

#include "base/cipher_rijndael.h"
#include "game/game_api.h"

namespace FileSystem::Crypt {

class GAME_API IDataCrypterBase {
public:
    virtual ~IDataCrypterBase();
    virtual bool HasKey() const = 0;
    virtual int SetKey(const void* key, int length) = 0;
    // Whole 16-byte blocks of length (in may be out); the bytes processed.
    virtual uint32_t Decrypt(const void* in, void* out, uint32_t length) = 0;
    virtual uint32_t Encrypt(const void* in, void* out, uint32_t length) = 0;
};

template <class T>
class IDataCrypter : public IDataCrypterBase {};

class GAME_API Rijndael : public IDataCrypter<Rijndael> {
public:
    bool HasKey() const override { return encrypt_.rounds != 0; }
    // A null key or a length below 1 clears the key (0). The first keying
    // in the process runs the known-answer self-test; a failure ends the
    // program with its message.
    int SetKey(const void* key, int length) override;
    uint32_t Decrypt(const void* in, void* out, uint32_t length) override;
    uint32_t Encrypt(const void* in, void* out, uint32_t length) override;

private:
    xCrypt::xRijndael::eSchedule encrypt_;
    xCrypt::xRijndael::eSchedule decrypt_;
    // The decryption round keys follow the key at the first decryption.
    bool decryptReady_ = false;
};

} // namespace FileSystem::Crypt
