// The animation system's animations: the "animation" block, the animations
// of binary files, the list shared with the instances, and the dump.
#include <algorithm>
#include <cmath>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/stream.h"
#include "loombase/quant.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_instances.h"
#include "scene/bone/bone_skeleton.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kUnknownType{"bone_ani_system", 512};
constexpr xDebug::eWhere kNoType{"bone_ani_system", 498};

// Sets the default smoothing back to 0 however the block ends.
struct eSmoothingScope {
    eSmoothingScope() { defaultSmoothing = 0; }
    ~eSmoothingScope() { defaultSmoothing = 0; }
    eSmoothingScope(const eSmoothingScope&) = delete;
    eSmoothingScope& operator=(const eSmoothingScope&) = delete;
};

}  // namespace

float defaultSmoothing = 0;

void eAnimationSystem::Load(xIo::xSdl::eReader& reader)
{
    const eSmoothingScope smoothing;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("smooth")) {
            float value = 0;
            it >> value;
            defaultSmoothing = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
        } else if (it.IsKey("binary")) {
            string name;
            it >> name;
            LoadBinary(reader, name);
        } else {
            const string type = it.Token().text;
            it.MarkHandled();
            Load(reader, type.c_str());
        }
    }
}

void eAnimationSystem::LoadBinary(xIo::xSdl::eReader& reader, const string& name)
{
    const xIo::eResourceName file(name + kBinaryAnimationExtension);
    string type;
    {
        // A missing file is an error naming it.
        std::unique_ptr<xIo::eStream> stream(xIo::GetStream(file, xIo::eModeRead, xIo::defaultBufferSize));
        if (stream && stream->Left() >= 4) {
            const uint32_t word = stream->LookDword();
            type.assign(reinterpret_cast<const char*>(&word), 4);
        }
    }
    // Without four bytes there is no type to make.
    if (type.empty())
        xDebug::Error(kNoType, format("%1%: Invalid animation file signature") % file);
    // The animation reads the name again as its file and its tag.
    reader.Back();
    Load(reader, type.c_str());
}

void eAnimationSystem::Load(xIo::xSdl::eReader& reader, const char* type)
{
    std::unique_ptr<eAnimation> animation(eAnimation::IR_Create(type));
    if (!animation)
        xDebug::Error(kUnknownType, format("%1%: Unknown animation type") % (type ? type : ""));
    animation->Load(reader);
    Append(std::move(animation));
}

void eAnimationSystem::Append(std::unique_ptr<eAnimation> animation)
{
    if (!animations_)
        animations_ = new eAnimations;
    animations_->items.push_back(std::move(animation));
}

void eAnimationSystem::Add(const eTag& tag)
{
    if (IsDummy() || Animation(tag))
        return;
    // The item written as the writer writes strings, so that no character
    // of the name can change what the reader sees.
    xIo::eMemoryStream text;
    {
        xIo::xSdl::eWriter writer(&text);
        writer << xIo::xSdl::begb << xIo::xSdl::ident("binary") << tag.str() << xIo::xSdl::endb;
    }
    text.Reset();
    xIo::xSdl::eReader reader(&text);
    Load(reader);
}

void eAnimationSystem::Add(const eAnimationSystem& other)
{
    if (IsDummy() || &other == this || !other.animations_)
        return;
    for (const auto& animation : other.animations_->items)
        if (animation && !Animation(animation->Tag()))
            Append(std::unique_ptr<eAnimation>(animation->Clone()));
}

eAnimationSystem* eAnimationSystem::GetInstance(eSkeleton* skeleton) const
{
    auto* system = new eAnimationSystem;
    system->skeleton_ = skeleton;
    system->animations_ = animations_;
    if (animations_) {
        animations_->Capture();
        for (const auto& animation : animations_->items)
            if (animation && animation->Autostart())
                system->Operation(animation->Tag(), ANM_START | ANM_LOOP, 1.0f, eAnimationEventId());
    }
    return system;
}

eBone* eAnimationSystem::Instance()
{
    // Run out: the kind's still instance ("g_useStillInstance"), or none.
    if (instance_ && expiry_ != 0 && eQuantImpl::current >= expiry_) {
        instance_ = eInstances::UseStillInstance()
                        ? eInstances::Find(skeleton_, eTag(), 0, eAnimationFlags(), nullptr)
                        : nullptr;
        expiry_ = 0;
    }
    return instance_;
}

void eAnimationSystem::Instance(eBone* bone, uint32_t expiry)
{
    instance_ = bone;
    expiry_ = expiry;
}

void eAnimationSystem::GetDump(strings& lines) const
{
    if (State() != eOutside)
        lines.push_back("quantable");
    for (const auto& animator : animators_) {
        string text;
        animator->Dump(text);
        lines.push_back(text);
    }
}

}  // namespace xBone
