// The synchronisation checksum: values gathered and folded a block at a
// time into the CRC kept at the start of the buffer.
#include "scene/scene/scene_syncer.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "loombase/quant.h"
#include "platform/debug_output.h"

namespace {

constexpr xDebug::eWhere kOutOfSync{"syncer", 57};
constexpr size_t kCrcSize = sizeof(uint32_t);

}  // namespace

eSyncer::eRecorder::~eRecorder() = default;

eSyncer::eSyncer() : buffer_(kCrcSize, 0xFF) {}

uint32_t eSyncer::Value() const
{
    Flush();
    uint32_t value = 0;
    std::memcpy(&value, buffer_.data(), kCrcSize);
    return value;
}

void eSyncer::FoldNow(const void* data, size_t size) const
{
    uint32_t value;
    std::memcpy(&value, buffer_.data(), kCrcSize);
    value = eCRC::Update(value, data, size);
    std::memcpy(buffer_.data(), &value, kCrcSize);
}

void eSyncer::Flush() const
{
    if (pendingSize_ == 0)
        return;
    FoldNow(pending_, pendingSize_);
    pendingSize_ = 0;
}

void eSyncer::Append(eKind kind, const void* data, size_t size)
{
    if (recorder_)
        recorder_->Value(kind, data, size);
    if (size > kPendingSize - pendingSize_) {
        Flush();
        if (size >= kPendingSize) {
            FoldNow(data, size);
            return;
        }
    }
    std::memcpy(pending_ + pendingSize_, data, size);
    pendingSize_ += uint32_t(size);
}

eSyncer& eSyncer::operator<<(const Vec2& value)
{
    const float v[2] = {value.x, value.y};
    return Put(SK_Vec2, v);
}

eSyncer& eSyncer::operator<<(const Vec3& value)
{
    const float v[3] = {value.x, value.y, value.z};
    return Put(SK_Vec3, v);
}

eSyncer& eSyncer::FoldText(const char* text, size_t size)
{
    const uint32_t length = static_cast<uint32_t>(size + 1);
    // The recorder takes the text as one value; the length goes unrecorded.
    eRecorder* recorder = recorder_;
    if (recorder)
        recorder->Value(SK_Text, text, length);
    recorder_ = nullptr;
    Append(SK_Unsigned, &length, sizeof length);
    Append(SK_Text, text, length);
    recorder_ = recorder;
    return *this;
}

eSyncer& eSyncer::operator<<(const string& text) { return FoldText(text.c_str(), text.size()); }

eSyncer& eSyncer::operator<<(const char* text)
{
    // Null counts as the empty text: its terminating zero alone.
    return text ? FoldText(text, std::strlen(text)) : FoldText("", 0);
}

eCRC eSyncer::CRC() const { return eCRC(Value()); }

const uint8_t* eSyncer::Buffer() const
{
    Flush();
    return buffer_.data();
}

bool eSyncer::IsCRCOk(const eCRC& other) const { return Value() == other.Value(); }

void eSyncer::CompareCRC(const eCRC& other) const
{
    if (IsCRCOk(other))
        return;
    // Each text is taken out of the shared conversion buffer before the next.
    const string time = ToString(eTickGeneric<eQuantImpl, float>(eQuantImpl::current));
    const string here = ToString(CRC());
    const string there = ToString(other);
    // The peer that finds the mismatch leaves both sides' checksums where
    // whoever hunts the cause can read them.
    const string detail =
        (format("Q%1%: out of sync: quant %2%, checksum %3% here, %4% there\n") % time % eQuantImpl::current % here %
         there)
            .str();
    xPlatform::DebugOutput(detail.c_str());
    xDebug::Error(kOutOfSync, format("Q%1%: out of sync") % time);
}
