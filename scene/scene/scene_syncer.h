#pragma once
// The writer of the synchronisation check: everything whose state must be
// the same on every machine of a multiplayer game writes it, in a fixed
// order, into one syncer, which folds it into a 32-bit checksum that peers
// compare every quant.
//
//     eSyncer syncer;
//     syncer << eQuantImpl::current << position << int32_t(count) << name;
//     syncer.CompareCRC(peerCrc);      // "Q12.345: out of sync" when they differ
//
// Values are folded as their bytes in memory order; a text goes as its
// length with the terminating zero (4 bytes), then those bytes.
#include <cstdint>
#include <vector>

#include "advanced/bin.h"
#include "advanced/crc.h"
#include "base/string.h"
#include "scene/scene_api.h"

struct Vec2;
struct Vec3;

class SCENE_API eSyncer {
public:
    // A collecting syncer whose checksum starts at 0xFFFFFFFF.
    eSyncer();

    // Whether the syncer collects (its first field).
    bool IsCollector() const { return collector_ != 0; }
    // A 32-bit word the owner keeps beside the checksum; 0 in a new syncer,
    // never folded, carried by copies.
    uint32_t Word() const { return word_; }
    void Word(uint32_t word) { word_ = word; }

    // Four bytes each; unsigned and float values fold the same way as int.
    eSyncer& operator<<(int value);
    eSyncer& operator<<(unsigned value);
    eSyncer& operator<<(float value);
    eSyncer& operator<<(char value);
    eSyncer& operator<<(unsigned char value);
    eSyncer& operator<<(short value);
    eSyncer& operator<<(unsigned short value);
    // Two and three floats.
    eSyncer& operator<<(const Vec2& value);
    eSyncer& operator<<(const Vec3& value);
    // Another checksum's 32-bit value.
    eSyncer& operator<<(const eCRC& value);
    // A memory block as it is.
    eSyncer& operator<<(const bin& block);
    // Length with the terminating zero as 4 bytes, then that many bytes.
    eSyncer& operator<<(const string& text);
    eSyncer& operator<<(const char* text);

    // The running checksum.
    eCRC CRC() const;
    // The buffer whose first four bytes hold the checksum, and its size.
    const uint8_t* Buffer() const { return buffer_.empty() ? nullptr : buffer_.data(); }
    size_t Size() const { return buffer_.size(); }

    // Whether the checksum equals other.
    bool IsCRCOk(const eCRC& other) const;
    // Reports "Q<quant time>: out of sync" on the error channel when the
    // checksum differs from other; nothing when they agree.
    void CompareCRC(const eCRC& other) const;

protected:
    // Folds a memory block into the checksum.
    void Process(const bin& block);

private:
    uint32_t Value() const;
    // The length with the terminating zero as 4 bytes, then those bytes.
    eSyncer& FoldText(const char* text, size_t size);
    // Folds the value's bytes in memory order.
    template <class T>
    eSyncer& FoldBytes(const T& value)
    {
        Process(bin{&value, sizeof value});
        return *this;
    }

    // Copies take all three fields.
    uint8_t collector_ = 1;
    std::vector<uint8_t> buffer_;
    uint32_t word_ = 0;
};
