#pragma once
// Bytes in memory as a decoder's file: a copy of exactly their size, so
// that a read past the end is seen by the sanitizers.
//
//     auto decoder = xPlatform::eSoundDecoder::Open(".ogg", std::make_unique<xTest::eMemoryBytes>(bytes));
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sound_decoder.h"

namespace xTest {

class eMemoryBytes final : public xPlatform::eByteSource {
public:
    eMemoryBytes(const void* data, size_t size)
        : bytes_(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size)
    {
    }
    explicit eMemoryBytes(const std::string& bytes) : eMemoryBytes(bytes.data(), bytes.size()) {}

    size_t Read(void* to, size_t count) override
    {
        const size_t n = std::min(count, bytes_.size() - at_);
        if (n > 0)
            std::memcpy(to, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    bool Seek(int64_t offset) override
    {
        if (offset < 0 || uint64_t(offset) > bytes_.size())
            return false;
        at_ = size_t(offset);
        return true;
    }
    int64_t Tell() const override { return int64_t(at_); }
    int64_t Size() const override { return int64_t(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace xTest
