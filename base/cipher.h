#pragma once
// Encryption of single 16-byte blocks under a 128-bit key derived from a pass
// phrase. Blocks are independent of each other (electronic code book);
// padding and chaining belong to the callers.
//
//     xCrypt::eCipher cipher("pass phrase");
//     cipher.Encrypt(buffer, buffer, size / xCrypt::eCipher::BlockSize);
#include <cstddef>
#include <memory>

#include "base/base_api.h"
#include "base/string.h"

namespace xCrypt {

class BASE_API eCipher {
public:
    static constexpr unsigned BlockSize = 16;
    static constexpr unsigned KeySize = 16;

    // With a pass phrase, Init(passPhrase).
    explicit eCipher(const char* passPhrase = nullptr);
    ~eCipher();
    eCipher(const eCipher&) = delete;
    eCipher& operator=(const eCipher&) = delete;

    // Each Init sets up a key and returns whether the cipher now has one. A
    // key set-up is refused, and reported on the error channel, when the
    // cipher failed its self-test; the cipher is then left without a key.
    //
    // Key := MD5 digest of the pass phrase's characters (null: empty text).
    bool Init(const char* passPhrase);
    // Key := the 16 given bytes.
    bool Init(const unsigned char* key);
    // Key bytes from pairs of hexadecimal digits; at most 32 digits are used,
    // bytes without digits are 0.
    bool Init(const string& hex);

    // One 16-byte block each; out may be in. Without a key nothing is
    // enciphered: out is zeroed and the result is false.
    bool Encrypt(unsigned char* out, const unsigned char* in);
    bool Decrypt(unsigned char* out, const unsigned char* in);
    // blocks 16-byte blocks one after another, each on its own: the bytes a
    // call a block gives, made a buffer at a time. out is in or lies apart
    // from it. Without a key all of out is zeroed and the result is false.
    bool Encrypt(unsigned char* out, const unsigned char* in, size_t blocks);
    bool Decrypt(unsigned char* out, const unsigned char* in, size_t blocks);

    // The 16-byte digest of the last pass phrase.
    const unsigned char* Hash() const;
    // That digest as 32 lowercase hexadecimal digits.
    string HashStr() const;

private:
    struct eState;
    std::unique_ptr<eState> state_;
};

}  // namespace xCrypt
