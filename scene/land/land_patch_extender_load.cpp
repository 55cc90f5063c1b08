// The land patch extender's block, instances and reflection.
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/land/land_patch_extender.h"

namespace xEntity {

// Called once per key; a key that is neither of the two is passed over without an error.
void eLandExtender::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("on"))
        item >> on_;
    else if (item.IsKey("updateentities"))
        item >> updateEntities_;
}

void eLandExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    // The cast gives null both for no prototype and for one of another class, and StoreLocal then
    // writes every key.
    StoreLocal(writer, dynamic_cast<const eLandExtender*>(prototype));
}

void eLandExtender::StoreLocal(xIo::xSdl::eWriter& writer, const eLandExtender* prototype) const
{
    // Without a prototype's patch to compare with, every key is written.
    if (!prototype || prototype->on_ != on_)
        writer["on"] << on_;
    if (!prototype || prototype->updateEntities_ != updateEntities_)
        writer["updateentities"] << updateEntities_;
}

void eLandExtender::MakeInstance(const eResource* prototype, unsigned long flags)
{
    if (const auto* patch = dynamic_cast<const eLandExtender*>(prototype))
        MakeInstanceLocal(patch, flags);
}

// The fields are set directly, not through On, so OnOn does not run here; the applied placement
// and the in-land state are not copied.
void eLandExtender::MakeInstanceLocal(const eLandExtender* prototype, unsigned long)
{
    on_ = prototype->on_;
    updateEntities_ = prototype->updateEntities_;
}

void eLandExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    // The panel edits a copy, because On has to see the old value in on_ to notice a change and
    // run OnOn.
    bool on = on_;
    if (xRix::Param("on", on) & xRix::eServeChanged)
        On(on);
    xRix::Param("update_entities", updateEntities_);
}

}  // namespace xEntity
