// The death base: the is-alive flag and the notifications that clear it.
#include "game/death/death_death.h"

#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_units_observer.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

// The number is drawn once, at the first call, and stays the same for the whole run.
int Death::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// "buildingdeath" gives "ideath.buildingdeath"; a null or empty subname gives plain "ideath".
string Death::MakeFullName(const char* subname)
{
    return subname && *subname ? string("ideath.") + subname : string("ideath");
}

void Death::OnNotify(xEntity::eNotify& notify)
{
    // The quant first: it comes every quant, the others seldom.
    if (Notify<xEntity::NC_Quant>()) {
        OnQuant();
    } else if (NotifyFirst<NC_HealthZero>() || NotifyFirst<NC_Die>()) {
        // A dead entity dies no more: a second notification would pay
        // its gold share and drop its loot again.
        if (!alive_)
            return;
        // Kill comes first, so OnDie already finds the entity dead, its loot dropped and its gold
        // shared.
        Kill();
        OnDie();
    } else if (Notify<NC_Damaged>()) {
        const auto& damaged = static_cast<NC_Damaged&>(notify);
        ReportDamage(damaged.attacker, damaged.health);
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

// Kill, Revive, the editor, loading and copying all set the flag through here, so that the
// building and the units observer hear of it. They are told after the flag is written, and even
// when its value stays the same.
void Death::SetAlive(bool alive)
{
    alive_ = alive ? 1 : 0;
    Building::PartChanged(Owner());
    if (const xEntity::eEntity* owner = Owner())
        if (UnitsObserver* observer = UnitsObserver::SE_Find())
            observer->UnitChanged(owner);
}

// The flag is cleared before the loot and the gold, so a death notification arriving meanwhile is
// turned away in OnNotify. Kill does not test the flag itself: calling it on a dead entity would
// pay out again.
void Death::Kill()
{
    SetAlive(false);
    if (SafetyEmitter* emitter = Extender<SafetyEmitter>(Owner()))
        emitter->Deactivate();
    DropLoot();
    ShareGold();
}

// Turns back only the flag and the safety emitter; loot dropped and gold shared by Kill stay as
// they are.
void Death::Revive()
{
    SetAlive(true);
    if (SafetyEmitter* emitter = Extender<SafetyEmitter>(Owner()))
        emitter->Activate();
}

// Tells the heroes performing the orders on the owner's flag who attacked it. Written as a negated
// comparison, the test also rejects a NaN amount. A hero listed in two orders is told twice.
void Death::ReportDamage(xEntity::eEntity* attacker, float amount)
{
    if (!attacker || !(amount > 0.0f))
        return;
    const auto* holder = Extender<Flags::OrderFlagHolder>(Owner());
    if (!holder)
        return;
    for (const auto& order : holder->flag.orders)
        for (xEntity::eEntity* hero : order->Performers())
            if (hero)
                AI::NC_AttackerSeen(attacker).Send(hero);
}

void Death::RIX_Handle()
{
    // The edit works on a copy, so that a change goes through SetAlive instead of straight into
    // the member.
    bool alive = alive_ != 0;
    if (xRix::Param("is alive", alive) & xRix::eServeChanged)
        SetAlive(alive);
    eExtender::RIX_Handle();
}

void Death::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // Written whatever the prototype holds, so a stored entity does not depend on its prototype
    // for this flag.
    writer["is_alive"] << (alive_ != 0);
}

void Death::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A prototype that is not a Death, or is null, leaves the flag as it was.
    if (const auto* source = dynamic_cast<const Death*>(prototype))
        SetAlive(source->alive_ != 0);
}

void Death::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Both spellings are read, while Store writes "is_alive".
    if (item.IsKey("is_alive") || item.IsKey("isalive")) {
        bool alive = true;
        item >> alive;
        SetAlive(alive);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

// An entity without a death extender is neither alive nor dead: this and IsDead both return false,
// so one is not the negation of the other.
bool IsAlive(const xEntity::eEntity* entity)
{
    const Death* death = Extender<Death>(entity);
    return death && death->IsAlive();
}

bool IsDead(const xEntity::eEntity* entity)
{
    const Death* death = Extender<Death>(entity);
    return death && !death->IsAlive();
}

}  // namespace Game
