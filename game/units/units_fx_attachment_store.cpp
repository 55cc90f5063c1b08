// The effect attachment's keys, copies and reflection.
#include "game/units/units_fx_attachment.h"

#include "game/extenders/extenders_extender.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Non-positive (and NaN) delays are none.
float DelayOf(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

void FXAttachment::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Events that are not a single item belong to the base class.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("defaults")) {
        std::vector<xEntity::xRaw::eId>& list = defaults_[eTag(reader.GetString().c_str())];
        // A second "defaults" line for a point replaces the first, and also a list copied from the
        // prototype. A line without effects leaves an empty list, which ShowAll skips.
        list.clear();
        while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
            list.emplace_back(xIo::eResourceName(reader.GetString()));
    } else if (item.IsKey("attachment")) {
        const eTag point(reader.GetString().c_str());
        attachments_[point] = xEntity::xRaw::eId(xIo::eResourceName(reader.GetString()));
    } else if (item.IsKey("delay")) {
        float seconds = 0.0f;
        item >> seconds;
        // Sets both bounds, so "delay 3" alone waits exactly 3 s. "delay_min" must follow "delay":
        // in the other order this line overwrites it.
        delay_ = delayMin_ = DelayOf(seconds);
    } else if (item.IsKey("delay_min")) {
        float seconds = 0.0f;
        item >> seconds;
        delayMin_ = DelayOf(seconds);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void FXAttachment::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // Only attachments are written, among them defaults already picked, so the chosen look is
    // kept. The default lists and the delays are not stored here.
    for (const auto& [point, raw] : attachments_)
        writer["attachment"] << point.str() << raw.Text();
}

void FXAttachment::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const FXAttachment*>(prototype);
    if (!source || source == this)
        return;
    // The timer is not copied: each instance starts its own in OnSpawn.
    defaults_ = source->defaults_;
    attachments_ = source->attachments_;
    delay_ = source->delay_;
    delayMin_ = source->delayMin_;
}

void FXAttachment::RIX_Handle()
{
    for (auto& [point, raw] : attachments_) {
        string text = raw.Text();
        if (xRix::Param(point.str().c_str(), text) & xRix::eServeChanged) {
            // EndDelay may add picked defaults to attachments_ during this loop. That is allowed
            // because inserting into a std::map leaves iterators and references valid. The edited
            // id is set afterwards, so it is the one that stays shown.
            if (timer_.IsSet())
                EndDelay();
            raw = xEntity::xRaw::eId(xIo::eResourceName(text));
            ShowPoint(raw, point);
        }
    }
    eExtender::RIX_Handle();
}

}  // namespace Game
