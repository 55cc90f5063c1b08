// The items attachment's keys, copies and reflection.
#include "game/units/units_items_attachment.h"

#include "game/extenders/extenders_extender.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace Game {

// Carries attachments between stored text, prototype copies and the reflection parameters. Loading
// and edited parameters go through a forced Attach, which replaces the model. Store writes the
// attachments but not the defaults, which an instance takes from its prototype in MakeInstance.
void ItemsAttachment::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("defaults")) {
        const eTag point(reader.GetString().c_str());
        std::vector<xEntity::xRaw::eId>& list = defaults_[point];
        // A repeated key for the same point replaces the earlier list.
        list.clear();
        while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
            list.emplace_back(xIo::eResourceName(reader.GetString()));
        // OnOwnerSet walks the entries, not the defaults, so a point without one would never get
        // its default.
        EntryOf(point);
    } else if (item.IsKey("attachment")) {
        const eTag point(reader.GetString().c_str());
        const xEntity::xRaw::eId raw(xIo::eResourceName(reader.GetString()));
        Attach(raw, point, true);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void ItemsAttachment::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // Points with nothing attached are written as well.
    for (const Entry& entry : entries_)
        writer["attachment"] << entry.point.str() << entry.raw.Text();
}

void ItemsAttachment::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const ItemsAttachment*>(prototype);
    if (!source || source == this)
        return;
    defaults_ = source->defaults_;
    // Raw ids are copied but models are not: a model belongs to the one extender that deletes it.
    for (const Entry& entry : source->entries_)
        EntryOf(entry.point).raw = entry.raw;
}

void ItemsAttachment::RIX_Handle()
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        string text = entries_[i].raw.Text();
        // A changed text is attached by force; the point exists already, so the vector does not
        // grow during the loop.
        if (xRix::Param(entries_[i].point.str().c_str(), text) & xRix::eServeChanged)
            Attach(xEntity::xRaw::eId(xIo::eResourceName(text)), entries_[i].point, true);
    }
    eExtender::RIX_Handle();
}

}  // namespace Game
