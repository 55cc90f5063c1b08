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
// length with the terminating zero (4 bytes), then those bytes. A recorder
// (Record) sees each value with its kind and the entity it belongs to.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "advanced/bin.h"
#include "advanced/crc.h"
#include "base/string.h"
#include "scene/scene_api.h"

struct Vec2;
struct Vec3;

class SCENE_API eSyncer {
public:
    // What a value was given as, for a recorder.
    enum eKind : uint8_t {
        SK_Int,
        SK_Unsigned,
        SK_Float,
        SK_Char,
        SK_UChar,
        SK_Short,
        SK_UShort,
        SK_Vec2,
        SK_Vec3,
        SK_CRC,
        SK_Block,
        SK_Text,  // the characters with the terminating zero; its length is folded first
    };

    // The owner of the values written before any entity, and of the scene
    // extenders' after the entities.
    static constexpr uint32_t kSceneOwner = 0xFFFFFFFFu;

    // The seam through which a test sees every value as it is folded
    // (the headless runner's trace, tests/support/scene_runner.h).
    class SCENE_API eRecorder {
    public:
        virtual ~eRecorder();
        // The values from here on are the entity's (its id), or the
        // scene's (kSceneOwner).
        virtual void Owner(uint32_t owner) = 0;
        // One value: its kind and its bytes as folded.
        virtual void Value(eKind kind, const void* data, size_t size) = 0;
    };

    // A collecting syncer whose checksum starts at 0xFFFFFFFF.
    eSyncer();

    // Whether the syncer collects (its first field).
    bool IsCollector() const { return collector_ != 0; }
    // A 32-bit word the owner keeps beside the checksum; 0 in a new syncer,
    // never folded, carried by copies.
    uint32_t Word() const { return word_; }
    void Word(uint32_t word) { word_ = word; }

    // Four bytes each; unsigned and float values fold the same way as int.
    // The values of every entity of every quant pass here: they are
    // gathered inline, and only a full gathering or a recorder leaves it.
    eSyncer& operator<<(int value) { return Put(SK_Int, value); }
    eSyncer& operator<<(unsigned value) { return Put(SK_Unsigned, value); }
    eSyncer& operator<<(float value) { return Put(SK_Float, value); }
    eSyncer& operator<<(char value) { return Put(SK_Char, value); }
    eSyncer& operator<<(unsigned char value) { return Put(SK_UChar, value); }
    eSyncer& operator<<(short value) { return Put(SK_Short, value); }
    eSyncer& operator<<(unsigned short value) { return Put(SK_UShort, value); }
    // Two and three floats.
    eSyncer& operator<<(const Vec2& value);
    eSyncer& operator<<(const Vec3& value);
    // Another checksum's 32-bit value.
    eSyncer& operator<<(const eCRC& value) { return Put(SK_CRC, value.Value()); }
    // A memory block as it is.
    eSyncer& operator<<(const bin& block)
    {
        Process(block);
        return *this;
    }
    // Values of fixed size in one step: the same as writing each in turn,
    // a float array as a block of its bytes.
    //     syncer.Values(id, int32_t(inactive), placement);    // float placement[12]
    template <class... T>
    eSyncer& Values(const T&... values)
    {
        constexpr size_t size = (sizeof(T) + ...);
        if (recorder_ == nullptr && size <= kPendingSize - pendingSize_) {
            uint8_t* at = pending_ + pendingSize_;
            ((std::memcpy(at, &values, sizeof values), at += sizeof values), ...);
            pendingSize_ += uint32_t(size);
        } else {
            (Put(KindOf(values), values), ...);
        }
        return *this;
    }

    // Room for size bytes that the caller writes at once, in the order they
    // are to be folded (what was gathered before is folded first when the
    // room is short); null while a recorder listens or for more than a
    // gathering holds (then write the values one by one).
    uint8_t* Reserve(size_t size)
    {
        if (recorder_ != nullptr || size > kPendingSize)
            return nullptr;
        if (size > kPendingSize - pendingSize_)
            Flush();
        uint8_t* at = pending_ + pendingSize_;
        pendingSize_ += uint32_t(size);
        return at;
    }

    // Length with the terminating zero as 4 bytes, then that many bytes.
    eSyncer& operator<<(const string& text);
    eSyncer& operator<<(const char* text);

    // The running checksum.
    eCRC CRC() const;
    // The buffer whose first four bytes hold the checksum, and its size.
    const uint8_t* Buffer() const;
    size_t Size() const { return buffer_.size(); }

    // Whether the checksum equals other.
    bool IsCRCOk(const eCRC& other) const;
    // Reports "Q<quant time>: out of sync" on the error channel when the
    // checksum differs from other, after writing the quant time and both
    // checksums to the debug output; nothing when they agree.
    void CompareCRC(const eCRC& other) const;

    // Hands every value from now on to the recorder as well (null: none).
    void Record(eRecorder* recorder) { recorder_ = recorder; }
    // Whether a recorder sees the values: without one, how they are split
    // into values is free, as only their bytes count.
    bool Recording() const { return recorder_ != nullptr; }
    // Tells the recorder, if any, whose values follow.
    void Owner(uint32_t owner) const
    {
        if (recorder_)
            recorder_->Owner(owner);
    }

protected:
    // Folds a memory block into the checksum.
    void Process(const bin& block) { Gather(SK_Block, block.data, block.length); }

private:
    // Values are gathered here and folded a block at a time, so that the
    // checksum takes its wide steps; the checksum is the same as folding
    // each value on its own.
    static constexpr size_t kPendingSize = 4096;

    uint32_t Value() const;
    // Folds the bytes into the checksum at the buffer's start.
    void FoldNow(const void* data, size_t size) const;
    // Folds what is gathered.
    void Flush() const;
    static constexpr eKind KindOf(int32_t) { return SK_Int; }
    static constexpr eKind KindOf(uint32_t) { return SK_Unsigned; }
    static constexpr eKind KindOf(float) { return SK_Float; }
    static constexpr eKind KindOf(char) { return SK_Char; }
    static constexpr eKind KindOf(unsigned char) { return SK_UChar; }
    static constexpr eKind KindOf(short) { return SK_Short; }
    static constexpr eKind KindOf(unsigned short) { return SK_UShort; }
    template <size_t N>
    static constexpr eKind KindOf(const float (&)[N])
    {
        return SK_Block;
    }

    // The way out of the inline gathering: a recorder told, a full
    // gathering folded.
    void Append(eKind kind, const void* data, size_t size);
    // Gathers the bytes inline while there is room and no recorder.
    void Gather(eKind kind, const void* data, size_t size)
    {
        if (recorder_ == nullptr && size <= kPendingSize - pendingSize_) {
            std::memcpy(pending_ + pendingSize_, data, size);
            pendingSize_ += uint32_t(size);
        } else {
            Append(kind, data, size);
        }
    }
    template <class T>
    eSyncer& Put(eKind kind, const T& value)
    {
        Gather(kind, &value, sizeof value);
        return *this;
    }
    // The length with the terminating zero as 4 bytes, then those bytes.
    eSyncer& FoldText(const char* text, size_t size);

    // Copies take every field.
    uint8_t collector_ = 1;
    mutable std::vector<uint8_t> buffer_;
    uint32_t word_ = 0;
    eRecorder* recorder_ = nullptr;
    mutable uint32_t pendingSize_ = 0;
    mutable uint8_t pending_[kPendingSize];
};
