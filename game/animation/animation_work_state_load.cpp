// A work state's definition block, and the saved form of a running work.
#include "base/format.h"
#include "game/animation/animation_work_state.h"
#include "game/animation/internal/animation_entity.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game::Animation {
namespace {

constexpr const char* kSource = "animation/WorkState";
constexpr xDebug::eWhere kTooManyAnimations{kSource, 1};
constexpr xDebug::eWhere kTooManyFrames{kSource, 2};
constexpr xDebug::eWhere kUnrecognizedFrame{kSource, 3};

void ReportOverflow(const xDebug::eWhere& where, const char* file, uint32_t size)
{
    ReportError(where, (format("%1%: StackArray<%2%>: overflow %3%") % (file ? file : "") % size % (size + 1)).str());
}

}  // namespace

eTag xInternal::ReadTag(xIo::xSdl::eReader& reader)
{
    string text;
    reader >> text;
    return eTag(text);
}

xBone::eAnimationSystem* xInternal::EntityAnimations(const xEntity::eEntity* entity)
{
    eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    xBone::eAnimationSystem* system = skeleton ? skeleton->Animations() : nullptr;
    return system && !system->IsDummy() ? system : nullptr;
}

void WorkState::Load(xIo::xSdl::eReader& reader, const char* file)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("pose"))
            pose_ = reader.GetBool();
        else if (item.IsKey("syncnotifystart"))
            start_ = xInternal::ReadTag(reader);
        else if (item.IsKey("syncnotifyfinish"))
            finish_ = xInternal::ReadTag(reader);
        else if (item.IsKey("looped"))
            looped_ = reader.GetBool();
        else if (item.IsKey("random"))
            random_ = reader.GetBool();
        else if (item.IsKey("animname"))
            LoadAnimation(reader, file);
        else
            SkipItem(item);
    }
}

void WorkState::LoadAnimation(xIo::xSdl::eReader& reader, const char* file)
{
    // A list that is full takes no more: the entry is reported and skipped.
    if (count_ == kMaxAnimations) {
        ReportOverflow(kTooManyAnimations, file, kMaxAnimations);
        reader.SkipBlock(true);
        return;
    }
    WorkAnimation& animation = animations_[count_];
    animation = WorkAnimation();
    animation.name = xInternal::ReadTag(reader);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("speed")) {
            item >> animation.speed;
        } else if (item.IsKey("count")) {
            item >> animation.count;
        } else if (item.IsKey("frame")) {
            WorkFrame frame;
            frame.name = xInternal::ReadTag(reader);
            reader >> frame.position;
            if (frame.name.empty()) {
                ReportError(kUnrecognizedFrame, (format("Animation [%1%] has frame [%2%] with unrecognized name!!!") %
                                                 animation.name.str() % frame.name.str())
                                                    .str());
            } else if (animation.frameCount == WorkAnimation::kMaxFrames) {
                ReportOverflow(kTooManyFrames, file, WorkAnimation::kMaxFrames);
            } else {
                animation.frames[animation.frameCount++] = frame;
            }
        } else {
            SkipItem(item);
        }
    }
    ++count_;
}

void WorkState::LoadContext(xIo::xSdl::eReader& reader, WorkContext& context) const
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("active")) {
            context.work = this;
        } else if (item.IsKey("activeanim")) {
            const int found = Find(xInternal::ReadTag(reader));
            context.animation = found >= 0 ? &animations_[size_t(found)] : nullptr;
            context.frameMask = 0;
        } else if (item.IsKey("active_frame")) {
            const eTag name = xInternal::ReadTag(reader);
            int index = -1;
            reader >> index;
            // Only a frame of the running animation counts.
            if (context.animation && context.animation->name == name && index >= 0 &&
                uint32_t(index) < context.animation->frameCount)
                context.frameMask |= 1u << uint32_t(index);
        } else {
            SkipItem(item);
        }
    }
}

void WorkState::StoreContext(xIo::xSdl::eWriter& writer, const WorkContext& context)
{
    if (!context.work)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "statework");
    block << context.work->Tag().str();
    writer["active"];
    if (!context.animation)
        return;
    writer["activeanim"] << context.animation->name.str();
    for (uint32_t i = 0; i < context.animation->frameCount; ++i)
        if (context.frameMask & (1u << i))
            writer["active_frame"] << context.animation->name.str() << int(i);
}

}  // namespace Game::Animation
