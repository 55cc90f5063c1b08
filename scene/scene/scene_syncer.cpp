// The synchronisation checksum: bytes folded into the CRC kept at the start
// of the buffer.
#include "scene/scene/scene_syncer.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "loombase/quant.h"

namespace {

constexpr xDebug::eWhere kOutOfSync{"syncer", 57};
constexpr size_t kCrcSize = sizeof(uint32_t);

}  // namespace

eSyncer::eSyncer() : buffer_(kCrcSize, 0xFF) {}

uint32_t eSyncer::Value() const
{
    uint32_t value = 0;
    if (buffer_.size() >= kCrcSize)
        std::memcpy(&value, buffer_.data(), kCrcSize);
    return value;
}

void eSyncer::Process(const bin& block)
{
    if (buffer_.size() < kCrcSize)
        buffer_.resize(kCrcSize, 0xFF);
    const uint32_t value = eCRC::Update(Value(), block.data, block.length);
    std::memcpy(buffer_.data(), &value, kCrcSize);
}

eSyncer& eSyncer::operator<<(int value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(unsigned value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(float value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(char value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(unsigned char value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(short value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(unsigned short value) { return FoldBytes(value); }

eSyncer& eSyncer::operator<<(const Vec2& value)
{
    const float v[2] = {value.x, value.y};
    return FoldBytes(v);
}

eSyncer& eSyncer::operator<<(const Vec3& value)
{
    const float v[3] = {value.x, value.y, value.z};
    return FoldBytes(v);
}

eSyncer& eSyncer::operator<<(const eCRC& value)
{
    const uint32_t v = value.Value();
    return FoldBytes(v);
}

eSyncer& eSyncer::operator<<(const bin& block)
{
    Process(block);
    return *this;
}

eSyncer& eSyncer::FoldText(const char* text, size_t size)
{
    const uint32_t length = static_cast<uint32_t>(size + 1);
    FoldBytes(length);
    Process(bin{text, length});
    return *this;
}

eSyncer& eSyncer::operator<<(const string& text) { return FoldText(text.c_str(), text.size()); }

eSyncer& eSyncer::operator<<(const char* text)
{
    // Null counts as the empty text: its terminating zero alone.
    return text ? FoldText(text, std::strlen(text)) : FoldText("", 0);
}

eCRC eSyncer::CRC() const { return eCRC(Value()); }

bool eSyncer::IsCRCOk(const eCRC& other) const { return Value() == other.Value(); }

void eSyncer::CompareCRC(const eCRC& other) const
{
    if (IsCRCOk(other))
        return;
    const eTickGeneric<eQuantImpl, float> now(eQuantImpl::current);
    xDebug::Error(kOutOfSync, format("Q%1%: out of sync") % ToString(now));
}
