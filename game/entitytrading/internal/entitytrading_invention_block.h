#pragma once
// The "invention_helper" block of the offers gated by an invention, and
// its reflection sub-level "Prerequesities".
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/param.h"

namespace Game::Trading {

inline void StoreInventionBlock(xIo::xSdl::eWriter& writer, const CommodityInventionHelper& invention)
{
    xIo::xSdl::eWriter::eBlock block(writer, CommodityInventionHelper::kBlock);
    invention.Store(writer);
}

// The block's "invention_name"; other entries are skipped. False for another item.
inline bool LoadInventionBlock(xIo::xSdl::eReaderIterator& item, CommodityInventionHelper& invention)
{
    if (!item.IsKey(CommodityInventionHelper::kBlock))
        return false;
    xIo::xSdl::eReader& reader = item.Reader();
    for (auto entry = reader.begin(); entry != reader.end(); ++entry)
        if (!invention.LoadIt(entry))
            SkipItem(entry);
    return true;
}

inline void ServePrerequisites(CommodityInventionHelper& invention)
{
    if (!xRix::SublevelBegin("Prerequesities"))
        return;
    invention.RIX_Handle();
    xRix::SublevelEnd();
}

}  // namespace Game::Trading
