// The stored form of the kingdoms' dead heroes (in the mission file).
#include "game/extenders/extenders_extender.h"
#include "game/units/units_grave_manager.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {

void GraveManager::KingdomDeadUnits::Store(xIo::xSdl::eWriter& writer) const
{
    kingdom.Store(writer, "kingdom");
    for (const auto& unit : units)
        Utility::StoreEntity(writer, "unit", unit.Get());
}

void GraveManager::KingdomDeadUnits::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("kingdom")) {
            kingdom.Load(reader);
        } else if (it.IsKey("unit")) {
            xEntity::eEntity* unit = Utility::LoadEntity(it, "KingdomDeadUnits", "unit");
            // A unit is listed once, as when it died: a second entry would
            // outlive its resurrection. A save that the game did not write
            // may hold more than fit: reported, and the unit stays where it
            // is.
            if (unit && !Contains(unit))
                units.TryPushBack(eSoftLink<xEntity::eEntity>(unit));
        } else {
            SkipItem(it);
        }
    }
}

void GraveManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    for (const KingdomDeadUnits& record : records_) {
        xIo::xSdl::eWriter::eBlock block(writer, "kingdom_dead_units");
        record.Store(writer);
    }
}

void GraveManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (!item.IsKey("kingdom_dead_units")) {
        SkipItem(item);
        return;
    }
    // A ninth kingdom is reported and its block skipped (the key matched:
    // the block is skipped by hand).
    if (!records_.TryPushBack(KingdomDeadUnits())) {
        item.Reader().SkipBlock(true);
        return;
    }
    records_[records_.size() - 1].Load(item.Reader());
}

}  // namespace Game
