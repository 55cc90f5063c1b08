/*
 * Keeps a value's bytes in the inline array or in one owned heap block; onHeap_ tells which union
 * member is in use. Reserve, Release and the header's Take keep flag, length and block in step.
 * Reserve provides room and sets the length, while its callers fill in bytes and type.
 */
#include "rix/value.h"

#include <cmath>
#include <cstring>

#include "rix/check_type.h"

namespace xRix {

// The copy is sized by length, not by capacity: 8 bytes held in a 100-byte heap block are copied
// into inline storage.
eValue::eValue(const eValue& other) : info(other.info), type_(other.type_)
{
    if (!other.onHeap_) {
        std::memcpy(inline_, other.inline_, inlineCapacity);
        inlineLength_ = other.inlineLength_;
    } else if (const int length = other.Size(); length > 0) {
        std::memcpy(Reserve(length), other.Data(), size_t(length));
    }
}

eValue& eValue::AssignBlock(const eValue& other)
{
    if (this == &other)
        return *this;
    info = other.info;
    const int length = other.Size();
    // A heap block onto one that holds as much takes its bytes in place (a
    // slot written with the same text again and again allocates nothing);
    // otherwise the own block goes first and the copy gets storage of its
    // own size, inline for a few bytes.
    if (!(onHeap_ && other.onHeap_ && length <= int(heap_.capacity)))
        Release();
    if (length > 0)
        std::memcpy(Reserve(length), other.Data(), size_t(length));
    type_ = other.type_;
    return *this;
}

eValue& eValue::operator=(eValue&& other) noexcept
{
    if (this == &other)
        return *this;
    info = other.info;
    // Take overwrites the union, so an own heap block has to be freed first or its address would
    // be lost. The self test above keeps this from freeing the very bytes to be taken.
    Release();
    Take(other);
    return *this;
}

void eValue::Release()
{
    if (onHeap_)
        delete[] heap_.data;
    onHeap_ = false;
    inlineLength_ = 0;
}

uint8_t* eValue::Reserve(int length)
{
    if (length < 0)
        length = 0;
    if (onHeap_) {
        // A block is kept for shorter values: after 100 bytes, a 4-byte value stays on the heap
        // with length 4 and capacity 100. So onHeap_ does not mean that the value is longer than
        // 12 bytes.
        if (length <= int(heap_.capacity)) {
            heap_.length = uint32_t(length);
            return heap_.data;
        }
        Release();
    }
    if (length <= inlineCapacity) {
        inlineLength_ = uint8_t(length);
        return inline_;
    }
    uint8_t* block = new uint8_t[size_t(length)];
    heap_.data = block;
    heap_.length = uint32_t(length);
    heap_.capacity = uint32_t(length);
    onHeap_ = true;
    return block;
}

void eValue::PackBlock(const void* data, const std::type_info* type, int length)
{
    uint8_t* target = Reserve(length);
    type_ = type;
    if (length > 0)
        std::memmove(target, data, size_t(length));
}

// The terminating zero counts: "abc" takes 4 bytes, and 11 characters are the longest text that
// fits inline. A null text is held as the empty text, one byte long.
void eValue::PackStr(const char* text, const std::type_info* type)
{
    if (!text)
        text = "";
    Pack(text, type, int(std::strlen(text)) + 1);
}

void eValue::Unpack(void* target, const std::type_info* type, int length) const
{
    if (!xCheckType::IsEqual("Unpack", type_, type))
        return;
    const int count = length < Size() ? length : Size();
    if (count > 0)
        std::memcpy(target, Data(), size_t(count));
}

const char* eValue::UnpackStr(const std::type_info* type) const
{
    if (!xCheckType::IsEqual("UnpackStr", type_, type))
        return "";
    if (Size() == 0 || !std::memchr(Data(), 0, size_t(Size())))
        return "";
    // The pointer leads into the box itself, so it is good only until the value is changed, moved
    // from or destroyed.
    return reinterpret_cast<const char*>(Data());
}

// Unlike Clear, this keeps info, and the box does not count as Empty, since void is a type.
void eValue::SetToVoid()
{
    Release();
    type_ = &typeid(void);
}

void eValue::Clear()
{
    Release();
    info = eValueInfo::ZERO;
    type_ = nullptr;
}

// A box without a type equals nothing, not even another empty one.
bool eValue::operator==(const eValue& other) const
{
    if (!type_ || !other.type_ || *type_ != *other.type_)
        return false;
    // With this tolerance equality does not chain: 0.5 equals 0.500008 and that equals 0.500016,
    // yet the first and last differ by 0.000016 and are unequal. A NaN is unequal even to itself.
    if (*type_ == typeid(float) && Size() == sizeof(float) && other.Size() == sizeof(float)) {
        float a = 0, b = 0;
        std::memcpy(&a, Data(), sizeof a);
        std::memcpy(&b, other.Data(), sizeof b);
        return std::fabs(a - b) <= 0.00001f;
    }
    return Size() == other.Size() && std::memcmp(Data(), other.Data(), size_t(Size())) == 0;
}

}  // namespace xRix
