// The kingdoms at war and the setting out at every load.
#include "wars.h"

#include <utility>
#include <vector>

#include "base/event_value.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "scene/scene/scene_events.h"
#include "tests/game/support/current_player.h"

// "dying" lists no "to", so this text gives no way out of it, while both other states can enter
// it. Walking and dying share clip_a, so the tag and the notice tell them apart, not the clip.
const char* const kUnitMachine =
    "{start \"stand\"} {state \"stand\" {tag \"idle\"} {to \"walk\"} {to \"dying\"}}"
    " {state \"walk\" {tag \"move\"} {to \"stand\"} {to \"dying\"}} {state \"dying\" {tag \"death\"}}"
    "{statework \"walk\" {syncnotifystart \"MOVE_RESUME\"} {animname \"clip_a\"}}"
    "{statework \"stand\" {syncnotifystart \"MOVE_PAUSE\"} {animname \"clip_c\"}}"
    "{statework \"dying\" {syncnotifystart \"FINAL_DEATH\"} {animname \"clip_a\"}}";

void DeclareWars(std::initializer_list<const char*> kingdoms)
{
    std::vector<Game::KingdomDescriptor> sides;
    for (const char* name : kingdoms) {
        // A kingdom that is already there is kept, so naming it again adds no second one.
        if (!Game::Kingdoms::Get()->FindByName(name))
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        sides.emplace_back(eTag(name));
    }
    if (!sides.empty())
        MakeCurrentPlayer(sides.front());
    // b starts past a, so no kingdom meets itself and each pair is set once: three names give 0-1,
    // 0-2 and 1-2.
    for (size_t a = 0; a < sides.size(); ++a)
        for (size_t b = a + 1; b < sides.size(); ++b)
            Game::Diplomacy::Get()->SetRelation(sides[a], sides[b], Game::Diplomacy::enemy);
}

SettingOut::SettingOut(std::function<void()> dress) : dress_(std::move(dress))
{
    SetHandler(xScene::EVENT_LOAD_PLACES);
}

void SettingOut::HandleEvent(eEvent& event)
{
    // The first pass of the places: the entities are read, none spawned.
    if (*static_cast<const eEventValue<int>*>(event.Data())->value != 1)
        return;
    if (Game::Kingdoms::Get()->Count() != 0)
        return;
    // Counted only past both checks, so a load that finds kingdoms in place leaves the number
    // unchanged.
    ++runs_;
    dress_();
}
