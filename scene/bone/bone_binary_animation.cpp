// The binary state animation: its records and its load.
#include "scene/bone/bone_binary_animation.h"

#include <utility>

#include "base/debug.h"
#include "base/format.h"
#include "scene/bone/internal/bone_anm_reader.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kLoaded{"bone_ani_state_binary", 80};

}  // namespace

eBinaryStateAnimation::eBinaryStateAnimation() = default;

eBinaryStateAnimation::~eBinaryStateAnimation() = default;

void eBinaryStateAnimation::Load(xIo::eStream* stream)
{
    if (!data_.frames.empty())
        xDebug::Error(kLoaded, format("%1%: Animation already loaded") % FileName());
    // Without a stream nothing is read and the animation stays empty.
    if (!stream)
        return;
    // Read into a fresh set, taken over only when the whole file was good.
    eData data;
    xInternal::ReadAnm(*stream, FileName(), data);
    data_ = std::move(data);
}

}  // namespace xBone
