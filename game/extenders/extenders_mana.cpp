// The mana extender: changes, maxima, regeneration and its stored form.
#include "game/extenders/extenders_mana.h"

#include <cmath>

#include "base/event.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

namespace Game {

// The console variable "vhMana_MinPercent" (the extenders' table registers it).
float Mana::minPercent = 30.0f;

namespace {

// One quant's regeneration of the value, in game mode only; here for the
// quant to take inline.
void RegenerateValue(Utility::ValueBounds<float>& value)
{
    const xScene::eScene* scene = xScene::eScene::the;
    // The step is the quant's length in game time, so the speed doesn't depend on the number of
    // quants. The value is written directly, without Changed, so regeneration sends no event.
    if (scene && scene->GameMode() && value.current < value.max)
        value.SetValue(value.current + eQuantImpl::delta);
}

}  // namespace

int Mana::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Mana::Changed(float difference)
{
    // The event holds a pointer to this local, which is valid only until the method returns.
    const eValueChanged change(Owner(), difference);
    eEvent(EVENT_MANA_CHANGED, &change).Send();
}

void Mana::SetMana(float value)
{
    // NaN is refused before it can reach the bounded value; an equal value returns without an
    // event.
    if (std::isnan(value) || value == value_.current)
        return;
    // Taken before the clamp: at 90 of 100, setting 120 sends a difference of 30 although the
    // value stops at 100.
    const float difference = value - value_.current;
    value_.SetValue(value);
    Changed(difference);
}

void Mana::SetMaxMana(float max)
{
    if (std::isnan(max))
        return;
    // The share must be read before the maximum changes. 50 of 100 is a half, so a new maximum of
    // 200 gives 100; an old maximum of 0 counts as full, which also avoids the division by zero.
    // No event is sent.
    const float share = value_.max > 0.0f ? value_.current / value_.max : 1.0f;
    value_.SetMax(max);
    value_.SetValue(share * max);
}

void Mana::SetValue(const Utility::ValueBounds<float>& value)
{
    if (std::isnan(value.current) || value == value_)
        return;
    // Computed while value_ still holds the old state. When only the bounds differ it is 0 and no
    // event follows.
    const float difference = (value - value_.current).current;
    value_ = value;
    if (difference != 0.0f)
        Changed(difference);
}

void Mana::Regenerate() { RegenerateValue(value_); }

void Mana::OnNotify(xEntity::eNotify& notify)
{
    // The quant, every entity's every step, is told apart first.
    if (Notify<xEntity::NC_Quant>()) {
        RegenerateValue(value_);
    } else if (Notify<NC_SetMaxMana>()) {
        SetMaxMana(static_cast<const NC_SetMaxMana&>(notify).maximum);
    } else if (Notify<xEntity::NC_Spawn>() || Notify<NC_LevelChanged>()) {
        // Without an RPG module the maximum stays as it was, 100 by default.
        if (const RPGModule* rpg = RPGModule::Get(Owner()))
            SetMaxMana(rpg->GetMaxMana());
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

bool Mana::DrinkPotionIfLow(xEntity::eEntity* entity)
{
    const Mana* mana = Extender<Mana>(entity);
    // An entity without the extender gives false before the inventory is touched. With the default
    // of 30 percent and a maximum of 200, the limit is 60 points.
    return mana && VhInventory::UseFirstBelow(entity, mana->value_.current, mana->value_.max, minPercent,
                                              [](const InventoryItem& item) {
                                                  return dynamic_cast<const ManaPotion*>(&item) != nullptr;
                                              });
}

void Mana::RIX_Handle()
{
    const xRix::eValueInfo info = xRix::MakeFlagInfo(4, true);
    float value = value_.current;
    if (xRix::Param("value", value, &info) & xRix::eServeChanged) {
        // The bounds give way to the typed value, otherwise SetMana would clamp it: 150 with a
        // maximum of 100 raises the maximum to 150 first. SetMana then sends the event.
        if (value > value_.max)
            value_.SetMax(value);
        if (value_.min > value)
            value_.SetMin(value);
        SetMana(value);
    }
    float min = value_.min;
    if (xRix::Param("min", min, &info) & xRix::eServeChanged) {
        // A minimum above the maximum pushes the maximum up first, so the two never cross.
        if (min > value_.max)
            value_.SetMax(min);
        value_.SetMin(min);
    }
    float max = value_.max;
    if (xRix::Param("max", max, &info) & xRix::eServeChanged) {
        if (value_.min > max)
            value_.SetMin(max);
        // Uses SetMaxMana and not the plain bound, so an edited maximum keeps the filled share.
        SetMaxMana(max);
    }
    eExtender::RIX_Handle();
}

void Mana::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // The value is written in full without comparing it to the prototype, and the block object has
    // to live until value_ is stored.
    xIo::xSdl::eWriter::eBlock block(writer, "value");
    value_.Store(writer);
}

void Mana::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // Copied directly, so a new instance sends no change event.
    if (const auto* source = dynamic_cast<const Mana*>(prototype))
        value_ = source->value_;
}

void Mana::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("value")) {
        // Reads into a copy, so a block with a NaN in it leaves value_ untouched.
        Utility::ValueBounds<float> read = value_;
        read.Load(item.Reader());
        // A saved value outside its own bounds comes back clamped.
        if (!std::isnan(read.current) && !std::isnan(read.min) && !std::isnan(read.max)) {
            value_ = read;
            value_.Reclamp();
        }
        return;
    }
    eExtender::LoadIt(item);
    SkipItem(item);
}

}  // namespace Game
