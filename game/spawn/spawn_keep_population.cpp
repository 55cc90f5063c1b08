// The population keeper's ticks, the members it takes in and its block.
#include "game/spawn/spawn_keep_population.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_sewers.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

int KeepPopulation::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

Guild* KeepPopulation::OwnerGuild() const
{
    if (Building* building = Extender<Building>(Owner()))
        return building;
    return Extender<Sewers>(Owner());
}

// A unit that comes out has left the spawner's schedule, so it must join the guild at once:
// otherwise the next tick would find it in neither count and order another one.
void KeepPopulation::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Spawn>()) {
        GetInfrequentQuantManager().Subscribe(this, kPeriod, false);
    } else if (Notify<NC_EntitySpawned>()) {
        xEntity::eEntity* spawned = static_cast<NC_EntitySpawned&>(notify).entity;
        // The spawner also sends out crowd members of its own; those whose raw is not listed here
        // stay out of the guild.
        const bool kept = spawned && std::any_of(current.begin(), current.end(), [spawned](const Kind& kind) {
                              return kind.raw == spawned->RawId();
                          });
        if (Guild* guild = kept ? OwnerGuild() : nullptr)
            guild->AddGuildEntity(spawned);
    } else if (Notify<xEntity::NC_Delete>()) {
        GetInfrequentQuantManager().Unsubscribe(this);
    }
}

void KeepPopulation::OnInfrequentQuant()
{
    Guild* guild = OwnerGuild();
    // Each tick counts from zero, so members lost or added by other means since the last one are
    // taken into account.
    for (Kind& kind : current)
        kind.count = 0;
    if (guild)
        for (const xEntity::eEntity* member : guild->GetUnitsList().entities) {
            if (!member)
                continue;
            const auto found = std::find_if(current.begin(), current.end(),
                                            [member](const Kind& kind) { return kind.raw == member->RawId(); });
            if (found != current.end())
                ++found->count;
        }
    EntitySpawner* spawner = Extender<EntitySpawner>(Owner());
    if (!spawner)
        return;
    // One delay runs on through all kinds, so that no two spawns ordered in a tick fall together.
    // With 3 peasants and 1 caravan missing, the peasants are due after 15, 17 and 19 s and the
    // caravan after 21 s.
    float delay = kFirstDelay;
    for (size_t i = 0; i < targetpopulation.size(); ++i) {
        const Kind& target = targetpopulation[i];
        const int64_t found = i < current.size() ? current[i].count : 0;
        // Spawns still waiting count as present, since a tick comes every 1.5 s but the first
        // spawn takes 15 s; without them each tick would order the same units again. A target of 3
        // with 1 member and 1 scheduled gives 1. A surplus gives a negative number, and the loop
        // then does nothing: no member is sent away.
        const int64_t missing = int64_t(target.count) - found - spawner->CountScheduled(target.raw);
        for (int64_t n = 0; n < missing; ++n) {
            spawner->ScheduleSpawn(target.raw, delay, eTag());
            delay += kDelayStep;
        }
    }
}

void KeepPopulation::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const KeepPopulation*>(prototype);
    if (!source || source == this)
        return;
    targetpopulation = source->targetpopulation;
    // Copied along with the targets because the tick pairs the two lists by index.
    current = source->current;
}

void KeepPopulation::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (!item.IsKey("targetpopulation")) {
        eExtender::LoadIt(item);
        SkipItem(item);
        return;
    }
    // Taken whole once read, so that the two lists stay of one shape.
    xIo::xSdl::eReader& reader = item.Reader();
    std::vector<Kind> kinds;
    while (reader.Test(xIo::xSdl::lexString)) {
        Kind kind;
        reader >> kind.raw >> kind.count;
        // A count of 0 is kept: no unit of that kind is ordered, but one that the spawner sends
        // out still joins the guild.
        if (kind.count < 0)
            xDebug::Warning(0, kWhere, (format(kNegative) % kind.raw.c_str() % kind.count).str());
        else
            kinds.push_back(kind);
    }
    reader.SkipBlock(true);
    targetpopulation = kinds;
    // The file's counts stand in current only until the first tick overwrites them.
    current = std::move(kinds);
}

}  // namespace Game
