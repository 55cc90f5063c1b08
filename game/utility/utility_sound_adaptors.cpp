// Game events as entity sound notifications.
#include "game/utility/utility_sound_adaptors.h"

#include <algorithm>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_entity_sound.h"
#include "game/sound/sound_kinds.h"

namespace Game {

void NotifyHomeEntered(const xEntity::eEntity* entity, int count)
{
    // Counts of 2 and more send nothing, so further dwellers do not notify the ambience again.
    if (entity && count == 1)
        Sound::NotifyEntitySound(entity, Sound::kBuildingPeopleAmbient, false);
}

void StopHomeEmptied(const xEntity::eEntity* entity, int count)
{
    if (entity && count == 0)
        Sound::StopEntitySoundEvent(entity, Sound::kBuildingPeopleAmbient);
}

void NotifySelected(const xEntity::eEntity* entity)
{
    if (!entity)
        return;
    // An entity without the Building extender, or whose building is no longer going up, gets the
    // ready sound.
    const Building* building = Extender<Building>(entity);
    const int kind = building && building->IsBuilding() ? Sound::kBuildingBuildingIsSelected
                                                        : Sound::kBuildingReadyIsSelected;
    Sound::NotifyEntitySound(entity, kind, true);
}

void NotifyConstructionProgress(const xEntity::eEntity* entity, float from, float to)
{
    if (!entity)
        return;
    // Sorted first, so that progress running backwards, as in demolition from 60 to 20, passes the
    // same marks as 20 to 60.
    const float low = std::min(from, to), high = std::max(from, to);
    struct eMark {
        float percent;
        int kind;
    };
    for (const eMark mark : {eMark{25, Sound::kBuilding25Live}, eMark{50, Sound::kBuilding50Live},
                             eMark{75, Sound::kBuilding75Live}}) {
        // Returns at the first mark inside the span: 20 to 80 passes all three but sounds only 25.
        // Both ends are excluded, so 25 to 50 sounds nothing.
        if (low < mark.percent && mark.percent < high) {
            Sound::NotifyEntitySound(entity, mark.kind, false);
            return;
        }
    }
}

}  // namespace Game
