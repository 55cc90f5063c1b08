// The foot mover's definition and save keys, and what an instance copies
// of its prototype.
#include <cmath>
#include <optional>

#include "base/format.h"
#include "game/ai/ai_foot_mover.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

void FootMover::MakeInstance(const eResource* prototype, unsigned long key)
{
    eIMover::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const FootMover*>(prototype);
    if (!source || source == this)
        return;
    for (int mode = 0; mode < kMoveModes; ++mode)
        speeds_[mode] = source->speeds_[mode];
    stepLength_ = source->stepLength_;
    movement_ = source->movement_;
    footFx_.spacing = source->footFx_.spacing;
}

void FootMover::LoadSpeeds(xIo::xSdl::eReader& reader)
{
    int count = 0;
    while (reader.Test(xIo::xSdl::lexFloat) || reader.Test(xIo::xSdl::lexInt)) {
        const float speed = reader.GetFloat();
        if (count < kMoveModes)
            speeds_[count] = speed;
        ++count;
    }
    // One speed per mode: the rest has no field.
    if (count > kMoveModes)
        ReportError(kSpeedListWhere,
                    (format("speed: %1% values, the ones past the third are ignored") % count).str());
}

void FootMover::LoadHandle(xIo::xSdl::eReader& reader)
{
    std::unique_ptr<FootPath> handle = FootPath::Load(reader, PathProfile());
    if (!handle)
        return;
    // Ids outside the manager's range could never be marked or freed.
    if (handle->Id() < 0 || handle->Id() >= kMaxHandles) {
        ReportError(kHandleIdWhere, (format("footpath: handle %1% outside 0-9, skipped") % handle->Id()).str());
        return;
    }
    // No more handles than ids.
    if (handles_.size() >= size_t(kMaxHandles)) {
        ReportError(kHandleIdWhere, (format("footpath: handle %1% past the tenth, skipped") % handle->Id()).str());
        return;
    }
    handles_.push_back(std::move(handle));
}

void FootMover::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eIMover::LoadIt(item);
        return;
    }
    if (item.IsKey("speed")) {
        LoadSpeeds(item.Reader());
    } else if (item.IsKey("anglespeed")) {
        float degrees = 0.0f;
        item >> degrees;
        AngleSpeed(degrees);
    } else if (item.IsKey("steplength")) {
        float length = 0.0f;
        item >> length;
        StepLength(length);
    } else if (item.IsKey("movemode")) {
        string name;
        item >> name;
        // An unknown name keeps the mode.
        MoveModeOfName(name, mode_);
    } else if (item.IsKey("footpath")) {
        LoadHandle(item.Reader());
    } else if (item.IsKey("syncanimation")) {
        string name;
        item >> name;
        anim_.SyncTag(eTag(name));
    } else if (item.IsKey("steermode")) {
        SteerMode(false);
    } else if (item.IsKey("freezed")) {
        // Written as the key alone when set.
        xIo::xSdl::eReader& reader = item.Reader();
        freezed_ = reader.Test(xIo::xSdl::lexBlockEnd) ? true : reader.GetBool();
    } else if (item.IsKey("footfx")) {
        footFx_.Load(item.Reader());
    } else {
        eIMover::LoadIt(item);
    }
}

void FootMover::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eIMover::Store(writer, prototype);
    const auto* base = dynamic_cast<const FootMover*>(prototype);
    // Without a prototype, against a mover as made: made only then, as a
    // mover is no small thing to make for each one stored.
    std::optional<FootMover> defaults;
    if (!base)
        base = &defaults.emplace();
    if (mode_ != base->mode_)
        writer["movemode"] << string(MoveModeName(mode_));
    for (const auto& handle : handles_)
        handle->Store(writer);
    writer["syncanimation"] << anim_.SyncTag().str();
    if (SteerMode() != base->SteerMode())
        writer["steermode"];
    if (freezed_ != base->freezed_) {
        // The key alone reads as set.
        if (freezed_)
            writer["freezed"];
        else
            writer["freezed"] << false;
    }
}

}  // namespace Game::AI
