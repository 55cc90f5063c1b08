// The entity spawner's quant: its crowd timer, the waves it starts and the
// schedule it carries out, and the alive set that deletions shrink.
#include "game/spawn/spawn_entity_spawner.h"

#include <algorithm>

#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_random.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// A due time on the quant clock; never 0, which means handled.
uint64_t DueIn(float seconds)
{
    // Counted from the current quant: at quant 100, a delay of 30 steps is due at 130.
    const uint64_t due = uint64_t(eQuantImpl::current) + Utility::QuantSteps(seconds);
    return due == 0 ? 1 : due;
}

// An unset timer has to be ruled out first, since a deadline of 0 would pass the comparison at
// once.
bool Reached(const eQuantTimer& timer) { return timer.IsSet() && eQuantImpl::current >= timer.deadline; }

// By id, as an order by address could differ from run to run.
bool ById(const xEntity::eEntity* a, const xEntity::eEntity* b) { return a->Id().Get() < b->Id().Get(); }

}  // namespace

EntitySpawner::EntitySpawner()
{
    schedule_.reserve(kRoom);
    alive_.reserve(kRoom);
}

EntitySpawner::~EntitySpawner() = default;

int EntitySpawner::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void EntitySpawner::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        SetHandler(xEntity::EVENT_DELETING);
        return;
    }
    // The quant before the rest: it comes every frame, and mostly finds
    // nothing due.
    if (Notify<xEntity::NC_Quant>()) {
        if (Idle())
            return;
        const xScene::eScene* scene = xScene::eScene::the;
        if (scene && scene->GameMode())
            Quant();
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

void EntitySpawner::HandleEvent(eEvent& event)
{
    if (event != xEntity::EVENT_DELETING)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    if (!data || !data->entity)
        return;
    const auto found = std::find(alive_.begin(), alive_.end(), data->entity);
    if (found == alive_.end())
        return;
    const size_t before = alive_.size();
    alive_.erase(found);
    // Only the step down from exactly the limit restarts the wait: with a limit of 5, going from 5
    // to 4 draws a new period, while 4 to 3 leaves the running timer alone.
    if (before == size_t(spawnLimit_))
        ArmCrowdTimer();
}

void EntitySpawner::ScheduleSpawn(const xEntity::xRaw::eId& raw, float delaySeconds, const eTag& tag)
{
    ScheduledSpawn entry;
    entry.due.deadline = DueIn(delaySeconds);
    entry.raw = raw;
    entry.tag = tag;
    // Lowered at once, or Idle could let the new entry's time pass until something else woke the
    // spawner.
    nextDue_ = std::min(nextDue_, entry.due.deadline);
    schedule_.push_back(std::move(entry));
}

int EntitySpawner::CountScheduled(const xEntity::xRaw::eId& raw) const
{
    return int(std::count_if(schedule_.begin(), schedule_.end(),
                             [&raw](const ScheduledSpawn& entry) { return entry.raw == raw; }));
}

void EntitySpawner::ArmCrowdTimer()
{
    const float r = RandomUniform();
    // A period of 10 to 20 with r at 0.25 gives 12.5 seconds.
    crowdTimer.deadline = DueIn(crowdPeriodMin_ + (crowdPeriodMax_ - crowdPeriodMin_) * r);
}

void EntitySpawner::FindNextDue()
{
    // With an empty schedule this stays the largest value, so the schedule never keeps Idle from
    // being true.
    nextDue_ = UINT64_MAX;
    for (const ScheduledSpawn& entry : schedule_)
        nextDue_ = std::min(nextDue_, entry.due.deadline);
}

bool EntitySpawner::Idle() const
{
    const uint64_t now = eQuantImpl::current;
    // An unset crowd timer counts as not idle, which lets Quant reach the line that arms it. A
    // disabled spawner with its timer unset therefore runs through Quant each time.
    return crowdTimer.IsSet() && now < crowdTimer.deadline && now < nextDue_;
}

void EntitySpawner::Quant()
{
    if (Idle())
        return;
    const xEntity::eEntity* owner = Owner();
    // Due entries stay in the schedule while the owner is dead; they are neither spawned nor
    // dropped.
    if (const Death* death = Extender<Death>(owner); death && !death->IsAlive())
        return;
    if (const Health* health = Extender<Health>(owner); health && 100.0f * health->Current() / health->Max() <= 0.0f)
        return;
    if (!crowdTimer.IsSet() && enabled)
        ArmCrowdTimer();
    if (Reached(crowdTimer)) {
        // Disabled, the spawner leaves the timer unset, and once enabled again it begins with a
        // full new period instead of an immediate wave.
        crowdTimer.Unset();
        if (enabled) {
            SpawnWave();
            ArmCrowdTimer();
        }
    }
    // A due entry leaves the schedule before it is carried out, so that a
    // spawn that schedules more finds the list whole; a disabled spawner
    // drops it unspawned.
    for (size_t i = 0; i < schedule_.size();) {
        if (!Reached(schedule_[i].due)) {
            ++i;
            continue;
        }
        ScheduledSpawn entry = std::move(schedule_[i]);
        entry.due.Unset();
        // The next entry moves into slot i, so i stays put. Indexing also survives a push_back by
        // the spawn, which could invalidate iterators.
        schedule_.erase(schedule_.begin() + std::ptrdiff_t(i));
        if (enabled)
            SpawnScheduled(entry);
    }
    FindNextDue();
}

void EntitySpawner::SpawnWave()
{
    // The limit decides whether a wave starts, not how large it is: with a limit of 5 and 4 alive,
    // a wave of 3 is still scheduled whole. The max with 0 keeps a negative limit from becoming a
    // huge size_t.
    if (crowdMembers.empty() || alive_.size() >= size_t(std::max(spawnLimit_, 0)))
        return;
    const int32_t n = RandomIntInclusive(countMin_, countMax_);
    if (n < 1)
        return;
    float t = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        // The gaps add up, so members come one after another: gaps of 1, 2 and 1.5 seconds give
        // delays of 1, 3 and 4.5.
        t += inCrowdPeriodMin_ + (inCrowdPeriodMax_ - inCrowdPeriodMin_) * RandomUniform();
        const xEntity::xRaw::eId& member = crowdMembers[RandomIndex(crowdMembers.size())];
        ScheduleSpawn(member, t, eTag());
    }
}

void EntitySpawner::AddAlive(xEntity::eEntity* entity)
{
    if (std::find(alive_.begin(), alive_.end(), entity) != alive_.end())
        return;
    // The binary search relies on alive_ being sorted by id, which inserting here and erasing in
    // HandleEvent both preserve. The entity must not be null, as ById reads its id.
    alive_.insert(std::upper_bound(alive_.begin(), alive_.end(), entity, &ById), entity);
}

}  // namespace Game
