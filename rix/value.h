#pragma once
// A box that holds one value of any registered type as raw bytes, with the
// type's identity and the description of how it is shown.
//
//     xRix::eValue v;
//     int n = 5;
//     v.Pack(&n, &typeid(int), sizeof n);
//     v.Unpack(&n, &typeid(int), sizeof n);   // a mismatch is reported
//
// Up to 12 bytes stay inside the object; a longer value gets a heap block of
// its own. Types compare by identity (std::type_info equality), which holds
// across shared objects.
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "rix/rix_api.h"
#include "rix/value_info.h"

namespace xRix {

class RIX_API eValue {
public:
    static constexpr int inlineCapacity = 12;

    eValue() = default;
    eValue(const eValue& other);
    // Inline for a few bytes onto a few bytes, the evaluation loop's common
    // case; a heap block on either side costs a call.
    eValue& operator=(const eValue& other)
    {
        if (onHeap_ || other.onHeap_ || this == &other)
            return AssignBlock(other);
        info = other.info;
        std::memcpy(inline_, other.inline_, inlineCapacity);
        inlineLength_ = other.inlineLength_;
        type_ = other.type_;
        return *this;
    }
    // Takes the other's bytes (its heap block, if any), type and description;
    // the other is left as a default value.
    eValue(eValue&& other) noexcept : info(other.info) { Take(other); }
    eValue& operator=(eValue&& other) noexcept;
    // Inline, since the evaluation loop makes and drops values of a few
    // bytes all the time: only a heap block costs a call.
    ~eValue()
    {
        if (onHeap_)
            Release();
    }

    bool Empty() const { return type_ == nullptr; }
    const std::type_info* Type() const { return type_; }

    // Holds `length` bytes copied from data, with the type. Inline for a
    // few bytes into a box without a heap block, the evaluation loop's
    // common case; everything else goes to PackBlock.
    void Pack(const void* data, const std::type_info* type, int length)
    {
        if (onHeap_ || length < 0 || length > inlineCapacity) {
            PackBlock(data, type, length);
            return;
        }
        inlineLength_ = uint8_t(length);
        type_ = type;
        if (length > 0)
            std::memmove(inline_, data, size_t(length));
    }
    // Holds the text with its terminating zero.
    void PackStr(const char* text, const std::type_info* type);
    // Copies `length` bytes into target when the type matches (a mismatch is
    // reported as "Unpack" and leaves target untouched). Never reads beyond
    // the held bytes: a shorter value leaves the rest of target as it was.
    void Unpack(void* target, const std::type_info* type, int length) const;
    // The held text when the type matches; the empty text on a mismatch or
    // when the bytes hold no terminating zero.
    const char* UnpackStr(const std::type_info* type) const;

    // No bytes, type void.
    void SetToVoid();
    // Default description, no type, no bytes.
    void Clear();

    const uint8_t* Data() const { return onHeap_ ? heap_.data : inline_; }
    int Size() const { return onHeap_ ? int(heap_.length) : inlineLength_; }
    // The bytes the present storage can hold without a new block.
    int Capacity() const { return onHeap_ ? int(heap_.capacity) : inlineCapacity; }
    bool OnHeap() const { return onHeap_; }

    // Floats within 1e-5 are equal; other types by their bytes.
    bool operator==(const eValue& other) const;
    bool operator!=(const eValue& other) const { return !(*this == other); }

    eValueInfo info;

private:
    void Release();
    // Assignment where either side holds a heap block.
    eValue& AssignBlock(const eValue& other);
    // Pack into a heap block, or out of one.
    void PackBlock(const void* data, const std::type_info* type, int length);
    // Takes over other's bytes and type, leaving it without them; the own
    // storage must hold no heap block.
    void Take(eValue& other) noexcept
    {
        if (other.onHeap_) {
            heap_ = other.heap_;
            onHeap_ = true;
            other.onHeap_ = false;
        } else {
            std::memcpy(inline_, other.inline_, inlineCapacity);
            inlineLength_ = other.inlineLength_;
        }
        type_ = other.type_;
        other.inlineLength_ = 0;
        other.type_ = nullptr;
        other.info = eValueInfo::ZERO;
    }
    // Room for length bytes: the present storage when it fits, else a new
    // heap block of exactly that length.
    uint8_t* Reserve(int length);

    union {
        uint8_t inline_[inlineCapacity];
        struct {
            uint8_t* data;
            uint32_t length;
            uint32_t capacity;
        } heap_;
    };
    uint8_t inlineLength_ = 0;
    bool onHeap_ = false;
    const std::type_info* type_ = nullptr;
};

}  // namespace xRix
