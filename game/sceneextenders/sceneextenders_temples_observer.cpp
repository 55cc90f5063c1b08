// The temple observer: a site where a temple of a temple zone was deleted
// in a game.
#include "game/sceneextenders/sceneextenders_temples_observer.h"

#include "game/sceneextenders/internal/sceneextenders_building_site.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_settings.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// Whether a mission zone whose id holds "@temple" holds the entity.
bool InTempleZone(const xEntity::eEntity* entity)
{
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::SE_Find();
    if (!zones)
        return false;
    for (int i = 0; i < zones->Size(); ++i) {
        const xHelper::eZone* zone = zones->Zone(i);
        // The conditional yields a temporary string, which the const reference keeps alive for
        // this pass of the loop. A null zone gets an empty name without '@', so the test below
        // stops before it uses the pointer.
        const string& id = zone ? zone->Id().Name() : string();
        // The text may stand anywhere in the id: "north@temple2" matches, "temple" does not.
        if (id.find('@') != string::npos && id.rfind("@temple") != string::npos && zone->Inside(entity))
            return true;
    }
    return false;
}

}  // namespace

TemplesObserver::TemplesObserver() { SetHandler(xEntity::EVENT_DELETING, true); }

TemplesObserver::~TemplesObserver() { SetHandler(xEntity::EVENT_DELETING, false); }

void TemplesObserver::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != xEntity::EVENT_DELETING || !xScene::eScene::the || !xScene::eScene::the->GameMode())
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    // The class test comes before the walk over the zones, so other deletions cost little.
    if (!data || !EntityClasses::IsTemple(data->entity) || !InTempleZone(data->entity))
        return;
    // Made once, when the first matching temple is deleted, while the two times below are read
    // anew for each site.
    static const Internal::BuildingSite site{xEntity::xRaw::eId("place_temple"),
                                             {"SceneExtenders/TemplesObserver", 96}};
    Internal::SpawnBuildingSite(site, data->entity, UnitSettings::templesSpawnTime,
                                UnitSettings::templesSpawnDelay);
}

}  // namespace Game
