// The loot pickup: its opening, its fading and its stored block.
#include "game/units/units_loot_pickup.h"

#include "base/event.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_entity_sound.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_spawn.h"

namespace Game {

// Runs a loot object from its opening to its deletion. Open marks it opened, tells the listeners,
// sets the deadline and turns on the quant notification; OnQuant then waits for the deadline,
// lowers the opacity and deletes the entity. The notification is on only while there is something
// to wait for or fade. The deadline is stored with the opened flag, so a loaded loot goes on from
// where it was.
int LootPickup::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void LootPickup::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Quant>(xEntity::eNF_Disabled))
        OnQuant();
}

void LootPickup::Open()
{
    if (opened_) {
        xDebug::Warning(0, kWhere, kOpened);
        return;
    }
    xEntity::eEntity* loot = Owner();
    // Set before the event goes out, so a listener that calls Open again meets the guard above.
    opened_ = true;
    if (EntityClasses* classes = Extender<EntityClasses>(loot)) {
        // Without the tag a later deletion no longer passes LootObserver's class check, so the
        // event sent next is what takes the loot off its list.
        classes->Remove(EntityClasses::Tags().loot);
        const eEntityNumber data(loot, 0);
        eEvent(EVENT_LOOT_OPENED, &data).Send();
    }
    static const eTag open("open");
    if (loot && loot->Skeleton())
        if (xBone::eAnimationSystem* anims = loot->Skeleton()->AnimationSystem())
            anims->Start(open, xBone::ANM_START, 1.0f);
    // The timer's own start: any wanishtime of the data gives a deadline.
    Utility::QuantTimer deadline;
    Utility::QuantTimer::Start(deadline, wanishTime_);
    // Only the raw deadline is kept, as a plain number that Store can write.
    wanishTimer_ = deadline.deadline;
    Sound::NotifyEntitySound(loot, kOpenSound);
    Utility::SetQuantNotify(this, true);
}

void LootPickup::SpawnOpeningFx()
{
    xEntity::eEntity* loot = Owner();
    if (!loot || !openingFx_.Valid() || !openingFx_.Entity())
        return;
    xEntity::eSpawn(openingFx_).Position(loot->Position());
}

// The signed difference decides whether to wait: at clock 1000 with the deadline 4000 it is -3000,
// so nothing fades yet; from 4000 on it is 0 or more. Past a wrap, clock 16 against the deadline
// 4294967280 gives 32, which counts as reached.
void LootPickup::OnQuant()
{
    xEntity::eEntity* loot = Owner();
    if (!loot || !opened_ || wanishTimer_ == 0) {
        Utility::SetQuantNotify(this, false);
        return;
    }
    // Deadlines wrap with the clock: compared by difference.
    if (int32_t(eQuantImpl::current - wanishTimer_) < 0)
        return;
    // The opacity sinks by the quant's delta: from 1.0 with deltas of 0.05 it takes about 20
    // quants.
    float* opacity = xEntity::xOpacity::Get(this, loot);
    *opacity -= eQuantImpl::delta;
    if (*opacity <= 0.0f) {
        Utility::SetQuantNotify(this, false);
        xEntity::Delete(loot, xEntity::DM_PLAIN);
    }
}

void LootPickup::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const LootPickup*>(prototype);
    if (base ? opened_ != base->opened_ : opened_)
        writer["opened"] << opened_;
    // The wait and the effect's name are not written; an instance has them from its prototype
    // through MakeInstance.
    if (opened_)
        writer["wanishtimer"] << wanishTimer_;
}

void LootPickup::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const LootPickup*>(prototype);
    if (!source || source == this)
        return;
    wanishTime_ = source->wanishTime_;
    wanishTimer_ = source->wanishTimer_;
    openingFx_ = source->openingFx_;
    opened_ = source->opened_;
}

void LootPickup::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("wanishtime")) {
        item >> wanishTime_;
    } else if (item.IsKey("wanishtimer")) {
        // Testing the timer as well starts the notification even if "opened" has not been read
        // yet.
        item >> wanishTimer_;
        // A loaded open loot waits or fades on.
        Utility::SetQuantNotify(this, opened_ || wanishTimer_ != 0);
    } else if (item.IsKey("openningfxname")) {
        string name;
        item >> name;
        openingFx_ = xEntity::xRaw::eId(Utility::ToLower(name));
    } else if (item.IsKey("opened")) {
        item >> opened_;
    } else {
        SkipItem(item);
    }
}

}  // namespace Game
