#pragma once
// Message digests of byte sequences (MD5).
#include <cstdint>

#include "base/base_api.h"

namespace xCrypt {

// One digest computation: feed bytes with Write, finish with Final, then read
// the 16 bytes with GetBuf.
class BASE_API eMD5 {
public:
    static constexpr unsigned DigestSize = 16;

    eMD5();

    // Adds bytes to the message. Bytes written after Final are ignored.
    void Write(const unsigned char* data, unsigned length);
    // Pads the message and appends its length; the digest is then ready.
    // Calling it again changes nothing.
    void Final();
    // The 16-byte digest; meaningful after Final.
    const unsigned char* GetBuf() const { return digest_; }

private:
    void Block(const unsigned char* block);

    uint32_t state_[4];
    uint64_t blocks_ = 0;  // whole 64-byte blocks processed
    unsigned char buffer_[64];
    unsigned fill_ = 0;    // bytes waiting in buffer_
    unsigned char digest_[DigestSize] = {};
    bool final_ = false;
};

}  // namespace xCrypt
