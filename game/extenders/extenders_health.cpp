// The health extender: changes, maxima, locks, bottles and its stored form.
#include "game/extenders/extenders_health.h"

#include <cmath>

#include "base/event.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Keeps an entity's hit points within their bounds and reports each change in a fixed order: the
// guards for locks and NaN, the difference, the new value, the owner's building, then the event.
// Changes of the maximum and loading take a quieter path, telling the building but sending no
// event. Loading leans on a flag: the opening item clears it, an item that settles the current
// health sets it, and the closing item fills the entity to its maximum if it is still clear.
constexpr xDebug::eWhere kMaxNotSet{"EntityExtenders/Health", 260};

}  // namespace

// The console variable "vhHealth_MinPercent" (the extenders' table registers it).
float Health::minPercent = 30.0f;

Health::Health() = default;

int Health::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

Health* Health::Get(const xEntity::eEntity* entity) { return CheckedExtender<Health>(entity); }

bool Health::IsBuilding() const { return Owner() && Extender<Building>(Owner()); }

void Health::TellBuilding() const
{
    if (Building* building = Extender<Building>(Owner()))
        building->HealthChanged(*this);
}

void Health::Changed(float difference)
{
    TellBuilding();
    // The event's data is a local that ends with this call, so a hearer must not keep its address.
    const eValueChanged change(Owner(), difference);
    eEvent(EVENT_HEALTH_CHANGED, &change).Send();
}

void Health::SetHealth(float value, bool force)
{
    // The test compares the request, not its clamped result. At 100 of 100 a call with 120 passes
    // it, leaves the value at 100 and still sends a difference of 20.
    if ((Locked() && !force) || std::isnan(value) || value == value_.current)
        return;
    // Taken first, since the next line overwrites the old value.
    const float difference = value - value_.current;
    value_.SetValue(value);
    Changed(difference);
}

void Health::SetMaxHealth(float max)
{
    // Written as a negation so that NaN is reported along with zero and negative maxima. Only NaN
    // stops the call below; the others are reported and then applied.
    if (!(max > 1e-6f))
        ReportError(kMaxNotSet, StrUtils::Format("Max health for entity \"%s\" not set. Check \"rpg_params.xml\" for errors.",
                                                 xEntity::Name(Owner()).c_str()));
    if (std::isnan(max))
        return;
    if (IsBuilding()) {
        value_.SetMax(max);
        TellBuilding();
        return;
    }
    // An old maximum of nothing leaves the unit full.
    const float share = value_.max > 0.0f ? value_.current / value_.max : 1.0f;
    // The share was taken from the old maximum, so it has to be worked out before this line. A
    // unit at 30 of 60 given a maximum of 100 has a share of 0.5 and ends at 50. Locks are not
    // asked, and no event is sent.
    value_.SetMax(max);
    value_.SetValue(share * max);
    TellBuilding();
}

void Health::SetValue(const Utility::ValueBounds<float>& value, bool force)
{
    if ((Locked() && !force) || std::isnan(value.current) || value == value_)
        return;
    const float difference = (value - value_.current).current;
    value_ = value;
    Changed(difference);
}

void Health::MaxFromRpg()
{
    if (IsBuilding())
        return;
    // Without an RPG module the definition's maximum stays.
    if (const RPGModule* rpg = RPGModule::Get(Owner()))
        SetMaxHealth(rpg->GetMaxHealth());
}

void Health::OnNotify(xEntity::eNotify& notify)
{
    // A unit spawned with a wound keeps it in proportion: 50 of 100 becomes 60 of 120 when the
    // module answers 120.
    if (Notify<NC_LevelChanged>() || Notify<xEntity::NC_Spawn>())
        MaxFromRpg();
    else if (Notify<xEntity::NC_Rix>()) {
    }
}

bool Health::DrinkPotionIfLow(xEntity::eEntity* entity)
{
    const Health* health = Extender<Health>(entity);
    // Without a health extender the answer is false and no inventory is searched. The cast accepts
    // classes derived from the potion too.
    return health && VhInventory::UseFirstBelow(entity, health->value_.current, health->value_.max, minPercent,
                                              [](const InventoryItem& item) {
                                                  return dynamic_cast<const HealthPotion*>(&item) != nullptr;
                                              });
}

void Health::RIX_Handle()
{
    float value = value_.current;
    if (xRix::Param("value", value) & xRix::eServeChanged) {
        // The bounds give way to the edited value before it is set. Typing 150 against a maximum
        // of 100 first raises the maximum to 150, so the value is not clamped back.
        if (value > value_.max)
            value_.SetMax(value);
        if (value_.min > value)
            value_.SetMin(value);
        if (!Locked() && !std::isnan(value) && value != value_.current) {
            const float difference = value - value_.current;
            value_.SetValue(value);
            Changed(difference);
        }
    }
    float min = value_.min;
    if (xRix::Param("min", min) & xRix::eServeChanged) {
        // A minimum above the maximum pushes the maximum up first, so the two never cross.
        if (min > value_.max)
            value_.SetMax(min);
        value_.SetMin(min);
    }
    float max = value_.max;
    if (xRix::Param("max", max) & xRix::eServeChanged) {
        if (value_.min > max)
            value_.SetMin(max);
        // Goes through the setter, so editing a unit's maximum rescales its current health as
        // well.
        SetMaxHealth(max);
    }
    // Covers the edits of the bounds, which send no event and would otherwise leave the building
    // with old figures.
    TellBuilding();
    eExtender::RIX_Handle();
}

void Health::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const Health*>(prototype);
    {
        xIo::xSdl::eWriter::eBlock block(writer, "value_new");
        // The order of writing matters, because the reader applies each item as it comes. A
        // current of 80 read ahead of its maximum of 100 would be clamped to a prototype's maximum
        // of 50.
        if (!base || value_.max != base->value_.max)
            writer["max"] << value_.max;
        if (value_.min > 1e-6f)
            writer["min"] << value_.min;
        // Full health is left out; the closing step of the load restores it from the maximum.
        if (value_.current < value_.max)
            writer["current"] << value_.current;
    }
    if (!base || localLock_ != base->localLock_)
        writer["local_lock"] << localLock_;
    if (!base || globalLock_ != base->globalLock_)
        writer["global_lock"] << globalLock_;
}

void Health::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const Health*>(prototype))
        value_ = source->value_;
    TellBuilding();
}

void Health::LoadNew(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        float v = 0.0f;
        if (item.IsKey("rpg_building") || item.IsKey("rpg_unit")) {
            const bool building = item.IsKey("rpg_building");
            if (const RPGModule* rpg = RPGModule::Get(Owner()))
                value_.SetMax(rpg->GetMaxHealth());
            // A building starts at a tenth of its maximum, 50 of 500, and a unit starts full.
            // Marking the value as given keeps the closing step from filling the building up.
            value_.SetValue(building ? 0.1f * value_.max : value_.max);
            valueGiven_ = true;
        } else if (item.IsKey("max")) {
            item >> v;
            if (!std::isnan(v))
                value_.SetMax(v);
        } else if (item.IsKey("min")) {
            item >> v;
            if (!std::isnan(v))
                value_.SetMin(v);
        } else if (item.IsKey("current")) {
            item >> v;
            if (!std::isnan(v)) {
                value_.SetValue(v);
                valueGiven_ = true;
            }
        } else {
            SkipItem(item);
        }
    }
}

void Health::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    const uint8_t flags = item.Flags();
    if (flags & xIo::xSdl::eReaderIterator::opening) {
        valueGiven_ = false;
    } else if (flags & xIo::xSdl::eReaderIterator::closing) {
        if (!valueGiven_)
            value_.SetValue(value_.max);
    } else if (item.IsKey("value")) {
        // Read into a copy, so that a NaN in one field leaves the present value whole.
        Utility::ValueBounds<float> read = value_;
        read.Load(item.Reader());
        // A saved value outside its own bounds comes back clamped.
        if (!std::isnan(read.current) && !std::isnan(read.min) && !std::isnan(read.max)) {
            value_ = read;
            value_.Reclamp();
        }
        valueGiven_ = true;
    } else if (item.IsKey("local_lock")) {
        item >> localLock_;
    } else if (item.IsKey("global_lock")) {
        item >> globalLock_;
    } else if (item.IsKey("value_new")) {
        LoadNew(item.Reader());
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
    TellBuilding();
}

}  // namespace Game
