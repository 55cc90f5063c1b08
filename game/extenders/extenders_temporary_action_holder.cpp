// The temporary action holder: the record's start, run-out and stored form.
#include "game/extenders/extenders_temporary_action_holder.h"

#include <cmath>

#include "game/extenders/extenders_extender.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"
#include "game/utility/utility_stored_entity.h"

namespace Game {
namespace {

// Marks the effects that stand beside their owner.
const int kWatherEntity =
    xEntity::xFlags::Register("wather_entity", xEntity::xFlags::eM_Storeable | xEntity::xFlags::eM_Inherited, nullptr);

}  // namespace

// The console variable "vhMagicTowerFx" (the extenders' table registers it).
string TemporaryActionHolder::magicTowerFx = "magic_towerpower";

// Lends the owner one action for a limited time, with an optional effect entity beside it.
// AddTemporaryAction fills record_ and sets count_ to 1; Quant ages the record and, at its end,
// removes the action, deletes the effect and frees the place. A stored record leaves out its
// effect, so LoadIt sets freshlyLoaded_ and the next Quant decides whether to spawn it again.
int TemporaryActionHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// The effect is an entity of its own, so the holder deletes it here; there may be none, as when
// the action was added with a non-zero startCount.
TemporaryActionHolder::~TemporaryActionHolder()
{
    if (xEntity::eEntity* effect = record_.effect.Get())
        xEntity::Delete(effect, xEntity::DM_PLAIN);
}

// Owner() must not be null here; both callers test it first. A failed spawn leaves the record
// without an effect.
void TemporaryActionHolder::SpawnEffect(ActionRecord& record)
{
    const xEntity::eEntity* owner = Owner();
    xEntity::eEntity* effect = xEntity::eSpawn(xEntity::xRaw::eId(magicTowerFx))
                                   .Position(owner->Position())
                                   .Manager(xScene::eManagerType(owner->Manager()));
    if (effect)
        effect->Flag(kWatherEntity, true);
    record.effect = effect;
}

// Refuses while a record is running: the time is neither extended nor replaced. A startCount of 0
// spawns the effect and only adds the action; 2 spawns no effect and starts the action twice. An
// owner without an action manager still gets the record, and the result is true.
bool TemporaryActionHolder::AddTemporaryAction(const eTag& action, float lifeTime, int startCount)
{
    xEntity::eEntity* owner = Owner();
    if (!owner || count_ == 1)
        return false;
    record_ = ActionRecord();
    record_.action = action;
    record_.lifeTime = lifeTime;
    record_.actionOwner = owner;
    count_ = 1;
    if (startCount == 0)
        SpawnEffect(record_);
    if (UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(owner)) {
        actions->AddAction(action);
        for (int i = 0; i < startCount; ++i)
            actions->StartActionByName(action, owner);
    }
    record_.elapsedTime = 0.0f;
    return true;
}

void TemporaryActionHolder::Quant()
{
    if (count_ == 0)
        return;
    ActionRecord& record = record_;
    if (freshlyLoaded_) {
        freshlyLoaded_ = false;
        // The effect returns only for a record already part-way through. With a life time of 10
        // and 4 elapsed the share is 40, so it spawns; with 0 elapsed it does not. The first test
        // keeps a life time near zero out of the division.
        if (std::fabs(record.lifeTime) >= 1e-5f && record.elapsedTime / record.lifeTime * 100.0f > 1.1920929e-7f &&
            !record.Expired() && Owner())
            SpawnEffect(record);
    }
    // Time is added before the test, so a record can run out in the same quant that respawned its
    // effect; the effect is then deleted below.
    record.elapsedTime += eQuantImpl::delta;
    if (!record.Expired())
        return;
    // The action is taken from the entity held in the record, and the step is skipped if that link
    // no longer resolves.
    if (xEntity::eEntity* owner = record.actionOwner.Get()) {
        if (UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(owner))
            actions->RemoveAction(record.action);
    }
    if (xEntity::eEntity* effect = record.effect.Get())
        xEntity::Delete(effect, xEntity::DM_PLAIN);
    // Clearing the record drops its links, and count_ at 0 lets AddTemporaryAction accept a new
    // action.
    record_ = ActionRecord();
    count_ = 0;
}

void TemporaryActionHolder::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Quant>())
        Quant();
    else if (Notify<xEntity::NC_Rix>()) {
    }
}

void TemporaryActionHolder::ActionRecord::Store(xIo::xSdl::eWriter& writer) const
{
    writer["action"] << action.str();
    writer["life_t"] << lifeTime;
    writer["elapsed_t"] << elapsedTime;
    // The block is written only while the owner link resolves; the effect is not written at all.
    if (actionOwner.Get()) {
        xIo::xSdl::eWriter::eBlock block(writer, "action_owner");
        xEntity::Store(actionOwner.Get(), writer);
    }
}

void TemporaryActionHolder::ActionRecord::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("action")) {
            string text;
            item >> text;
            action = text.empty() ? eTag() : eTag(text.c_str());
        } else if (item.IsKey("life_t")) {
            item >> lifeTime;
        } else if (item.IsKey("elapsed_t")) {
            item >> elapsedTime;
        } else if (item.IsKey("action_owner")) {
            Utility::LoadEntityLink(item, actionOwner);
        } else {
            SkipItem(item);
        }
    }
}

void TemporaryActionHolder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // An idle holder writes no "action" block, so loading it leaves count_ untouched.
    if (count_ == 0)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "action");
    record_.Store(writer);
}

void TemporaryActionHolder::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("action")) {
        // One record at most: a second is read and left.
        ActionRecord record;
        record.Load(item.Reader());
        if (count_ == 0) {
            record_ = record;
            count_ = 1;
        }
        // Nothing is spawned while reading; the first Quant does it, once it has checked that
        // there is an owner.
        freshlyLoaded_ = true;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
