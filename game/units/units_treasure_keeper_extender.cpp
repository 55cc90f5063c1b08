// An entity's own treasure store.
#include "game/units/units_treasure_keeper_extender.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

// Joins a treasure keeper to an entity, so that the amounts are edited, stored, loaded and copied
// along with it. Each override lets the extender base do its part and passes the rest to the
// keeper. Find only looks a store up, while FindOrCreate adds one when it is missing.
int TreasureKeeperExtender::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void TreasureKeeperExtender::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    Notify<xEntity::NC_Rix>();
}

void TreasureKeeperExtender::RIX_Handle()
{
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!IsUsed(kind))
            continue;
        // The editor works on a copy; the keeper changes through Set alone, and only when a new
        // value was entered.
        float amount = Get(kind);
        if (xRix::Param(KindName(kind), amount) & xRix::eServeChanged)
            Set(kind, amount);
    }
    eExtender::RIX_Handle();
}

void TreasureKeeperExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    xIo::xSdl::eWriter::eBlock block(writer, "treasurekeeper");
    TreasureKeeper::Store(writer);
}

void TreasureKeeperExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const TreasureKeeperExtender*>(prototype);
    // The qualified call assigns the keeper's part only; the extender's part was already set up by
    // the base call above.
    if (source && source != this)
        TreasureKeeper::operator=(*source);
}

void TreasureKeeperExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("treasurekeeper")) {
        TreasureKeeper::Load(item.Reader());
    } else if (item.IsKey("allowed")) {
        string name;
        item >> name;
        // The flag is only ever switched on here, so several "allowed" items add up. A name that
        // matches no kind changes nothing.
        for (int kind = 0; kind < kKinds; ++kind)
            if (name == KindName(kind))
                SetUsed(kind, true);
    } else {
        SkipItem(item);
    }
}

TreasureKeeperExtender* TreasureKeeperExtender::Find(const xEntity::eEntity* entity)
{
    return Extender<TreasureKeeperExtender>(entity);
}

TreasureKeeperExtender* TreasureKeeperExtender::FindOrCreate(xEntity::eEntity* entity)
{
    if (!entity)
        return nullptr;
    if (TreasureKeeperExtender* found = Find(entity))
        return found;
    entity->ExtenderCreate("treasures");
    // Looked up again after the creation, so the result is null if no such store came of it.
    return Find(entity);
}

}  // namespace Game
