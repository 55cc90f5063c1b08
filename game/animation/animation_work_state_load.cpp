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
// The warnings of a description and of a saved run.
constexpr const char* kSerialize = "animation/WorkStates/WorkStateSerialize";
constexpr xDebug::eWhere kWrongProbability{kSerialize, 73};
constexpr xDebug::eWhere kInvalidActiveFrame{kSerialize, 102};
constexpr xDebug::eWhere kUnrecognizedFrame{kSerialize, 147};
constexpr xDebug::eWhere kUnknownNotify{kSerialize, 197};

// A null file prints as an empty name. The last number is the first entry count that no longer
// fits: a size of 5 gives "StackArray<5>: overflow 6".
void ReportOverflow(const xDebug::eWhere& where, const char* file, uint32_t size)
{
    ReportError(where, (format("%1%: StackArray<%2%>: overflow %3%") % (file ? file : "") % size % (size + 1)).str());
}

// A notice's name: the empty name gives the empty tag and a warning.
eTag ReadNotice(xIo::xSdl::eReader& reader)
{
    string text;
    reader >> text;
    if (text.empty())
        ReportError(kUnknownNotify, (format("Unknow notify [%1%].") % text).str());
    return eTag(text);
}

}  // namespace

eTag xInternal::ReadTag(xIo::xSdl::eReader& reader)
{
    // An empty string passes without a report here, unlike in ReadNotice.
    string text;
    reader >> text;
    return eTag(text);
}

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
[[gnu::hot]] xBone::eAnimationSystem* xInternal::EntityAnimations(const xEntity::eEntity* entity)
{
    // Null at any step falls through to a null result, so callers need a single test:
    // StartAnimation then plays nothing and Update tells no frames.
    eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    xBone::eAnimationSystem* system = skeleton ? skeleton->Animations() : nullptr;
    return system && !system->IsDummy() ? system : nullptr;
}

// The flags are only ever switched on and animations are appended, so a second block read into the
// same state adds to the first.
void WorkState::ReadDescription(xIo::xSdl::eReader& reader, const char* file)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("pose"))
            pose_ = true;
        else if (item.IsKey("syncnotifystart"))
            start_ = ReadNotice(reader);
        else if (item.IsKey("syncnotifyfinish"))
            finish_ = ReadNotice(reader);
        else if (item.IsKey("looped"))
            looped_ = true;
        else if (item.IsKey("random"))
            random_ = true;
        else if (item.IsKey("animname"))
            ReadAnimation(reader, file);
        else
            SkipItem(item);
    }
    // The shares need the sum of all weights, so they wait until the last "animname" is read.
    ComputeShares();
}

void WorkState::ComputeShares()
{
    if (count_ == 0)
        return;
    float sum = 0.0f;
    for (uint32_t i = 0; i < count_; ++i)
        sum += animations_[i].weight;
    // Written as a negation so that a NaN sum is caught too. On this return the shares keep their
    // default of 1, and a random pick then takes the first animation.
    if (!(sum > 0.0f)) {
        ReportError(kWrongProbability, (format("Wrong probability [%1%]") % sum).str());
        return;
    }
    // Weights 3 and 1 give a scale of 0.25 and running shares of 0.75 and 1.0. In Pick a draw of
    // 0.50 takes the first animation, 0.90 the second.
    const float scale = 1.0f / sum;
    float running = 0.0f;
    for (uint32_t i = 0; i < count_; ++i) {
        running += animations_[i].weight * scale;
        animations_[i].cumulative = running;
    }
}

void WorkState::ReadAnimation(xIo::xSdl::eReader& reader, const char* file)
{
    // A list that is full takes no more: the entry is reported and skipped.
    if (count_ == kMaxAnimations) {
        ReportOverflow(kTooManyAnimations, file, kMaxAnimations);
        reader.SkipBlock(true);
        return;
    }
    // The slot is filled in place but counted only at the end of the block. Resetting it gives
    // keys the block leaves out their defaults: speed 1, weight 1, no frames.
    WorkAnimation& animation = animations_[count_];
    animation = WorkAnimation();
    animation.name = xInternal::ReadTag(reader);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("speed")) {
            item >> animation.speed;
        } else if (item.IsKey("count")) {
            item >> animation.weight;
        } else if (item.IsKey("frame")) {
            WorkFrame event;
            reader >> event.frame;
            event.name = ReadNotice(reader);
            // A nameless frame takes no slot. It is reported twice, by ReadNotice and here, where
            // the animation and frame number are known.
            if (event.name.empty()) {
                ReportError(kUnrecognizedFrame, (format("Animation [%1%] has frame [%2%] with unrecognized name!!!") %
                                                 animation.name.str() % event.frame)
                                                    .str());
            } else if (animation.frameCount == WorkAnimation::kMaxFrames) {
                ReportOverflow(kTooManyFrames, file, WorkAnimation::kMaxFrames);
            } else {
                // The position in this array is the frame's bit in WorkContext::frameMask and the
                // index saved by StoreRun, so reordering a definition's frames changes what older
                // saves refer to.
                animation.frames[animation.frameCount++] = event;
            }
        } else {
            SkipItem(item);
        }
    }
    ++count_;
}

// Only fields of the context are set: no animation is started and no notice sent. Mask bits are
// added to those already there, so the context should come in cleared.
void WorkState::LoadRun(xIo::xSdl::eReader& reader, WorkContext& context) const
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("active")) {
            context.work = this;
        } else if (item.IsKey("activeanim")) {
            string name;
            reader >> name;
            context.work = this;
            // An unknown name leaves the animation null while the work stays current.
            context.animation = FindAnimation(name);
        } else if (item.IsKey("active_frame")) {
            string name;
            int32_t index = -1;
            reader >> name >> index;
            const WorkAnimation* animation = FindAnimation(name);
            // The sign is tested before the cast, and frameCount is at most 15, which keeps the
            // shift within the 32-bit mask.
            if (animation && index >= 0 && uint32_t(index) < animation->frameCount)
                context.frameMask |= 1u << uint32_t(index);
            else
                ReportError(kInvalidActiveFrame,
                            (format("Animation [%1%] has invalid active frame [%2%]") % name % index).str());
        } else {
            SkipItem(item);
        }
    }
}

// The stopping flag and the speed are not written.
void WorkState::StoreRun(xIo::xSdl::eWriter& writer, const WorkContext& context)
{
    if (!context.work)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "statework");
    block << context.work->Tag().str();
    writer["active"];
    if (!context.animation)
        return;
    writer["activeanim"] << context.animation->name.str();
    // Indices are written, not frame numbers: a mask of binary 101 gives two "active_frame"
    // entries, 0 and 2.
    for (uint32_t i = 0; i < context.animation->frameCount; ++i)
        if (context.frameMask & (1u << i))
            writer["active_frame"] << context.animation->name.str() << int32_t(i);
}

}  // namespace Game::Animation
