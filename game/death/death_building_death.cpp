// A building's death: removal as zero health.
#include "game/death/death_building_death.h"

#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_health.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

const char* BuildingDeath::FullName() const
{
    static const string name = MakeFullName("buildingdeath");
    return name.c_str();
}

// The base handles every notification first; only a removal gets further treatment here.
void BuildingDeath::OnNotify(xEntity::eNotify& notify)
{
    Death::OnNotify(notify);
    if (Notify<xEntity::NC_Quant>() || Notify<xEntity::NC_Rix>()) {
    } else if (Notify<NC_Remove>()) {
        if (Health* health = Health::Get(Owner()))
            health->SetHealth(0.0f, false);
        // Asked after the health is set: if that already killed the building, no second death is
        // sent. It also covers a building without a Health extender.
        if (IsAlive() && Owner())
            NC_HealthZero(nullptr, 100.0f).Send(Owner());
    }
}

template <>
BuildingDeath* Extender<BuildingDeath>(const xEntity::eEntity* entity)
{
    // The base lookup may return another kind of death, which the cast turns into null.
    return dynamic_cast<BuildingDeath*>(Extender<Death>(entity));
}

}  // namespace Game
