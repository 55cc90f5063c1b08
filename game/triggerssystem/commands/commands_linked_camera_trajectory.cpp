// "camera.linked_trajectory": its variants by name and what its keywords do.
#include "game/triggerssystem/commands/commands_linked_camera_trajectory.h"

#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/css/css_linked_camera_player.h"
#include "game/css/css_manager.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gamestates/gamestates_application.h"
#include "base/convert.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

// The first unit of any kingdom of one of the prototypes, taken prototype
// by prototype; then the same over the buildings.
xEntity::eEntity* FirstOfPrototypes(const string& entities)
{
    // Units go before buildings whatever the order of the set: for "castle knight", with a castle
    // standing and one knight in the field, the knight is returned. Among units the set's order
    // decides before the kingdoms' order, so a later kingdom's unit of the first prototype beats
    // the first kingdom's unit of the second.
    const std::vector<string> prototypes = SplitSet(entities);
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const string& prototype : prototypes)
            for (const auto& kingdom : kingdoms->List())
                if (const std::vector<xEntity::eEntity*> units = UnitsOf(kingdom->Descriptor(), prototype);
                    !units.empty())
                    return units.front();
    if (BuildingObserver* buildings = BuildingObserver::Get())
        for (const string& prototype : prototypes) {
            const xEntity::xRaw::eId raw(prototype);
            for (xEntity::eEntity* building : buildings->Buildings())
                if (building && building->RawId() == raw)
                    return building;
        }
    return nullptr;
}

// Unless the game waits: the player's texts set, then the flight along the
// trajectory of the name started around the target picked, when both exist.
template <class Pick>
void Fly(const string& trajectoryName, Pick pick)
{
    // This stands before every side effect, so a waiting script has set no texts and picked no
    // target yet.
    if (SuspendedWhilePaused())
        return;
    const Trajectories* flights = Application::Instance().GetTrajectoriesDB();
    const NamedTrajectory* flight = flights ? flights->Find(trajectoryName) : nullptr;
    LinkedCameraPlayer* player = LinkedCameraPlayer::Get();
    if (!player)
        return;
    // The texts go in before Start, so the flight begins with them in place. They are set even if
    // the trajectory is unknown, and then replace what the player held.
    player->SetTexts(SC_LinkedCameraTrajectory::StartText(), SC_LinkedCameraTrajectory::EndText());
    if (!flight)
        return;
    // The target is searched for only here, when a flight is certain to need it. The callers'
    // lambdas may capture their arguments by reference because the call is made before Fly
    // returns.
    if (xEntity::eEntity* target = pick())
        player->Start(flight, 0, target);
}

}  // namespace

const xEnumWithNames::eItem SC_LinkedCameraTrajectory::kTypes[] = {
    {"raw", 0}, {"tag", 1}, {"script", 2}, {nullptr, 0}};

SC_LinkedCameraTrajectory::SC_LinkedCameraTrajectory() : VariantCommand(kTypes, "camera.linked_trajectory")
{
    // The list follows the numbers in kTypes, and the default is 1, the tag variant, not the first
    // in the list.
    Variants({&raw, &tag, &script}, 1);
}

const char* SC_LinkedCameraTrajectory::IR_Id() const { return info.key; }

string SC_LinkedCameraTrajectory::StartText()
{
    // The text is built anew on each call and so carries the fade time as it stands then. The
    // first literal is wrapped in a string because two literals cannot be joined with a plus.
    return string("{vhGlobalHealthLock 1}{vhGuiShutter 1}{sc_set_game_speed 1}{vhGUIVisible 0}{vhLockGuiInput 1}") +
           "{vhFadeOut " + ToString(CSSManager::fadeTime) + "}";
}

string SC_LinkedCameraTrajectory::EndText()
{
    // This is the counterpart of StartText: health lock, shutter and input lock go back to 0 and
    // the GUI's visibility to 1, while game speed and fade are the same in both. A switch added to
    // one text needs its opposite in the other, or it outlasts the flight.
    return string("{vhGlobalHealthLock 0}{vhGuiShutter 0}{sc_set_game_speed 1}{vhGUIVisible 1}{vhLockGuiInput 0}") +
           "{vhFadeOut " + ToString(CSSManager::fadeTime) + "}";
}

void SC_LinkedCameraTrajectory::ByTag(const string& tagName, const string& trajectory)
{
    Fly(trajectory, [&]() -> xEntity::eEntity* {
        // The tag is matched in lower case, so "Hero" finds bearers of "hero". Without a bearer
        // the null result keeps Fly from starting, though the texts have been set.
        const std::vector<xEntity::eEntity*> tagged = xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tagName)));
        return tagged.empty() ? nullptr : tagged.front();
    });
}

void SC_LinkedCameraTrajectory::ByRaw(const string& entities, const string& trajectory)
{
    Fly(trajectory, [&] { return FirstOfPrototypes(entities); });
}

void SC_LinkedCameraTrajectory::ByScript(const string& trajectory)
{
    Fly(trajectory, [] { return xEntity::ScriptContextEntity(); });
}

}  // namespace Game::TriggerSystem
