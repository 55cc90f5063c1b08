// The mission's upgrade limitations and their stored blocks.
#include "game/buildings/buildings_upgrades_limitations.h"

#include <limits>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game {

// Keeps the mission's cap for each building kind in one map, limits_, and moves it to and from the
// mission's stored blocks. The lookups differ for a kind without an entry: GetLimitation throws,
// while LimitationOf answers the largest int, so that a comparison with it restricts nothing. The
// entity overloads go by the entity's raw id, so all buildings of a kind share one entry. Store
// and LoadIt must agree on the nesting of the blocks.
void BuildingUpgradeLimitation::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("max_up_level"))
            item >> max_up_level;
        else
            SkipItem(item);
    }
}

void BuildingUpgradeLimitation::Store(xIo::xSdl::eWriter& writer) const { writer["max_up_level"] << max_up_level; }

UpgradesLimitations::ENoLimitation::ENoLimitation(const xEntity::xRaw::eId& raw)
    : std::runtime_error("Building <" + raw.Text() + "> have not upgrade limitations")
{
}

UpgradesLimitations::~UpgradesLimitations() { limits_.clear(); }

UpgradesLimitations* UpgradesLimitations::Find() { return SE_Find(); }

bool UpgradesLimitations::HasLimitation(const xEntity::eEntity* entity) const
{
    return entity && HasLimitation(entity->RawId());
}

const BuildingUpgradeLimitation& UpgradesLimitations::GetLimitation(const xEntity::xRaw::eId& raw) const
{
    const auto found = limits_.find(raw);
    if (found == limits_.end())
        throw ENoLimitation(raw);
    // The reference points into limits_: later insertions leave it valid, as map entries do not
    // move, but Clear ends it.
    return found->second;
}

int32_t UpgradesLimitations::LimitationOf(const xEntity::xRaw::eId& raw) const
{
    const auto found = limits_.find(raw);
    return found == limits_.end() ? std::numeric_limits<int32_t>::max() : found->second.max_up_level;
}

int32_t UpgradesLimitations::LimitationOf(const xEntity::eEntity* entity) const
{
    return entity ? LimitationOf(entity->RawId()) : 0;
}

void UpgradesLimitations::SetLimitation(const xEntity::eEntity* entity, int32_t maxLevel)
{
    if (entity)
        SetLimitation(entity->RawId(), maxLevel);
}

void UpgradesLimitations::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    for (const auto& [raw, limitation] : limits_) {
        xIo::xSdl::eWriter::eBlock upgrade(writer, "upgrade");
        // The raw id has to precede the lim block, because LoadIt reads it from the reader before
        // it walks the inner items.
        writer << raw;
        xIo::xSdl::eWriter::eBlock lim(writer, "lim");
        limitation.Store(writer);
    }
    eExtender::Store(writer, prototype);
}

void UpgradesLimitations::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (!item.IsKey("upgrade")) {
        eExtender::LoadIt(item);
        SkipItem(item);
        return;
    }
    xIo::xSdl::eReader& reader = item.Reader();
    xEntity::xRaw::eId raw;
    reader >> raw;
    // The entry is made only when a lim block is met, so an upgrade block without one leaves the
    // kind unlimited, while a lim block without max_up_level makes a new entry with a cap of 0. A
    // repeated raw id reads into the same entry, and the last value stands.
    for (auto inner = reader.begin(); inner != reader.end(); ++inner) {
        if (inner.IsKey("lim"))
            limits_[raw].Load(reader);
        else
            SkipItem(inner);
    }
}

}  // namespace Game
