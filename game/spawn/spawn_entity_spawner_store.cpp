// The entity spawner's stored block and its copy into an instance. Loaded
// values pass the editor table's checks, so that a file cannot give what
// the editor refuses.
#include <utility>
#include <vector>

#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "game/utility/utility_stored_entity.h"

namespace Game {
namespace {

// An armed timer that is due is written as a thousandth of a second left,
// so that it runs out right after loading.
void WriteTimer(xIo::xSdl::eWriter& writer, const eQuantTimer& timer)
{
    if (timer.IsSet() && eQuantImpl::current >= timer.deadline) {
        eQuantTimer soon;
        soon.deadline = uint64_t(eQuantImpl::current) + 1;
        writer << soon;
    } else {
        writer << timer;
    }
}

// A lower and an upper value, handed to the setter that checks them.
template <class T, class Set>
void ReadPair(xIo::xSdl::eReaderIterator& item, Set&& set)
{
    T min{};
    T max{};
    item >> min >> max;
    set(min, max);
}

}  // namespace

void EntitySpawner::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const EntitySpawner*>(prototype);
    if (!source || source == this)
        return;
    countMin_ = source->countMin_;
    countMax_ = source->countMax_;
    crowdPeriodMin_ = source->crowdPeriodMin_;
    crowdPeriodMax_ = source->crowdPeriodMax_;
    inCrowdPeriodMin_ = source->inCrowdPeriodMin_;
    inCrowdPeriodMax_ = source->inCrowdPeriodMax_;
    crowdTimer = source->crowdTimer;
    crowdMembers = source->crowdMembers;
    schedule_ = source->schedule_;
    FindNextDue();
    spawnLimit_ = source->spawnLimit_;
}

void EntitySpawner::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["count"] << countMin_ << countMax_;
    writer["seccrowdperiod"] << crowdPeriodMin_ << crowdPeriodMax_;
    writer["secperiodincrowd"] << inCrowdPeriodMin_ << inCrowdPeriodMax_;
    writer["spawnlimit"] << spawnLimit_;
    {
        const auto block = writer["crowdtimer"];
        WriteTimer(writer, crowdTimer);
    }
    {
        const auto block = writer["crowdmembership"];
        for (const xEntity::xRaw::eId& member : crowdMembers)
            writer << xIo::xSdl::endl << member;
    }
    {
        const auto block = writer["spawnschedule"];
        for (const ScheduledSpawn& entry : schedule_) {
            writer << xIo::xSdl::endl << entry.raw;
            WriteTimer(writer, entry.due);
        }
    }
    const auto block = writer["aliveentities"];
    for (const xEntity::eEntity* entity : alive_)
        writer << xIo::xSdl::endl << xIo::xSdl::hex << int(entity->Id()) << xIo::xSdl::dec;
}

void EntitySpawner::LoadSchedule(xIo::xSdl::eReader& reader)
{
    // Taken whole once read, with its earliest due time.
    std::vector<ScheduledSpawn> read;
    while (reader.Test(xIo::xSdl::lexString)) {
        ScheduledSpawn entry;
        reader >> entry.raw >> entry.due;
        // One stored as handled would never be carried out.
        if (entry.due.IsSet())
            read.push_back(std::move(entry));
    }
    reader.SkipBlock(true);
    schedule_ = std::move(read);
    FindNextDue();
}

void EntitySpawner::LoadAlive(xIo::xSdl::eReader& reader)
{
    alive_.clear();
    while (reader.Test(xIo::xSdl::lexInt)) {
        int id = -1;
        reader >> id;
        // The crowd is spawned after its spawner and stored after it: each
        // member found once the whole load is read joins the alive set.
        Utility::TakeStoredId(*this, id, [](xEntity::eExtender& spawner, xEntity::eEntity* entity, int) {
            if (entity)
                static_cast<EntitySpawner&>(spawner).AddAlive(entity);
        });
    }
    reader.SkipBlock(true);
}

void EntitySpawner::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("count")) {
        ReadPair<int>(item, [this](int min, int max) { SetCount(min, max); });
    } else if (item.IsKey("seccrowdperiod")) {
        ReadPair<float>(item, [this](float min, float max) { SetCrowdPeriod(min, max); });
    } else if (item.IsKey("secperiodincrowd")) {
        ReadPair<float>(item, [this](float min, float max) { SetInCrowdPeriod(min, max); });
    } else if (item.IsKey("spawnlimit")) {
        int limit = 0;
        item >> limit;
        SetSpawnLimit(limit);
    } else if (item.IsKey("crowdtimer")) {
        item >> crowdTimer;
    } else if (item.IsKey("crowdmembership")) {
        xIo::xSdl::eReader& reader = item.Reader();
        crowdMembers.clear();
        while (reader.Test(xIo::xSdl::lexString)) {
            xEntity::xRaw::eId member;
            reader >> member;
            crowdMembers.push_back(member);
        }
        reader.SkipBlock(true);
    } else if (item.IsKey("spawnschedule")) {
        LoadSchedule(item.Reader());
    } else if (item.IsKey("aliveentities")) {
        LoadAlive(item.Reader());
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
