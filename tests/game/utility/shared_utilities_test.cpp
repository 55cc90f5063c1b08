// The small rules several subsystems share: game events as entity sounds,
// the sound-property maps' look-up and writer, the extender questions and
// the zone-and-kingdom criteria.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/extender_scene.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity_checks.h"
#include "game/utility/utility_prop_map.h"
#include "game/utility/utility_sound_adaptors.h"
#include "game/utility/utility_zone_kingdom.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/raised_sounds.h"
#include "support/sdl_text.h"

namespace {


// Which of the construction sounds the site plays, as "25", "50", "75".
std::string Construction(const RaisedSounds& sounds)
{
    // The sounds are tested in a fixed order and joined, so two playing at once would give "2550"
    // and fail a case that expects one. None playing gives "".
    std::string held;
    if (sounds.Playing("site/16"))
        held += "25";
    if (sounds.Playing("site/15"))
        held += "50";
    if (sounds.Playing("site/14"))
        held += "75";
    return held;
}

TEST(SoundAdaptors, ConstructionSoundsTheFirstQuarterStrictlyPassed)
{
    struct eCase {
        float from, to;
        const char* held;
    };
    // Only one sound starts, however many quarters are crossed: 20 to 60 passes both 25 and 50 but
    // gives "25", and 40 to 80 gives "50". Going down from 60 to 20 counts as well. An end that
    // lies on the quarter does not pass it, so 25 to 30 and 75 to 75 give nothing.
    for (const eCase c : {eCase{20, 60, "25"}, eCase{60, 20, "25"}, eCase{25, 30, ""}, eCase{40, 80, "50"},
                          eCase{70, 90, "75"}, eCase{75, 75, ""}, eCase{0, 100, "25"}}) {
        // A new scene and recorder for each case, so that a sound started by one case is not found
        // playing in the next.
        ExtenderScene scene;
        RaisedSounds sounds;
        xEntity::eEntity* site = scene.Entity({"building"});
        sounds.Give(site, "site");
        Game::NotifyConstructionProgress(site, c.from, c.to);
        EXPECT_EQ(Construction(sounds), c.held) << c.from << " -> " << c.to;
    }
    // A null site must be accepted; the check is simply that the call returns.
    Game::NotifyConstructionProgress(nullptr, 20, 60);
}

TEST(SoundAdaptors, SelectionAndHomeSounds)
{
    ExtenderScene scene;
    RaisedSounds sounds;
    xEntity::eEntity* unit = scene.Entity({"unit"});
    xEntity::eEntity* site = scene.Entity({"building"});
    sounds.Give(unit, "unit");
    sounds.Give(site, "site");
    // Set before the selection, so the site is selected while still in build; it answers with
    // sound 9, where the unit answers with 10.
    Game::Extender<Game::Building>(site)->in_build = true;
    Game::NotifySelected(unit);
    Game::NotifySelected(site);
    EXPECT_TRUE(sounds.Playing("unit/10"));
    EXPECT_FALSE(sounds.Playing("unit/9"));
    EXPECT_TRUE(sounds.Playing("site/9"));
    // The ambience starts with the first dweller and stops with the last.
    xEntity::eEntity* home = scene.Entity({"building"});
    sounds.Give(home, "home");
    // The second argument is the number of dwellers after the change. Entering with 2 starts
    // nothing, because only a count of 1 marks the first arrival; on leaving, 1 keeps the sound
    // and 0 stops it.
    Game::NotifyHomeEntered(home, 2);
    EXPECT_FALSE(sounds.Playing("home/12"));
    Game::NotifyHomeEntered(home, 1);
    EXPECT_TRUE(sounds.Playing("home/12"));
    Game::StopHomeEmptied(home, 1);
    EXPECT_TRUE(sounds.Playing("home/12"));
    Game::StopHomeEmptied(home, 0);
    EXPECT_FALSE(sounds.Playing("home/12"));
    Game::NotifySelected(nullptr);
    Game::NotifyHomeEntered(nullptr, 1);
}

TEST(PropMap, LookUpAndTheWrittenDifferences)
{
    const Game::PropMap props{{eTag("attackprop"), eTag("sword")}, {eTag("hitprop"), eTag("metal")}};
    // Given a value beforehand so that a failed look-up can be seen to leave its output alone;
    // callers may therefore set a default first.
    eTag value("unchanged");
    EXPECT_FALSE(Game::LookupTag(props, eTag("cryhitprop"), value));
    EXPECT_EQ(value, eTag("unchanged"));
    EXPECT_TRUE(Game::LookupTag(props, eTag("hitprop"), value));
    EXPECT_EQ(value, eTag("metal"));
    // Writes the same map each time and varies only the defaults, which may be null.
    const auto written = [&](const Game::PropMap* defaults) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { Game::WritePropMap(props, w, defaults); });
    };
    EXPECT_EQ(written(&props), "");
    const Game::PropMap other{{eTag("attackprop"), eTag("sword")}, {eTag("hitprop"), eTag("wood")}};
    // Both maps hold "sword" for attackprop, so that entry is left out. Only hitprop differs, and
    // the value written is the map's own "metal", not the default "wood".
    EXPECT_EQ(written(&other), "{prop {tag \"hitprop\"}{val \"metal\"}}\r\n");
    // Without defaults there is nothing to compare with, so every entry is written.
    EXPECT_EQ(written(nullptr),
              "{prop {tag \"attackprop\"}{val \"sword\"}}\r\n{prop {tag \"hitprop\"}{val \"metal\"}}\r\n");
}

TEST(ZoneKingdomCriteria, TakeTheLivingOutsideBuildingsOfTheKingdomInTheZone)
{
    ExtenderScene scene;
    xEntity::eEntity* north = scene.Entity({"unit", "ideath", "entitynationality"});
    xEntity::eEntity* south = scene.Entity({"unit", "ideath", "entitynationality"});
    xEntity::eEntity* dead = scene.Entity({"unit", "ideath", "entitynationality"});
    xEntity::eEntity* inside = scene.Entity({"unit", "ideath", "entitynationality"});
    // It has neither the unit nor the ideath extender, so it has no death to ask about and cannot
    // be inside a building. The criteria must count it as living and outside.
    xEntity::eEntity* undying = scene.Entity({"entitynationality"});
    for (xEntity::eEntity* e : {north, dead, inside, undying})
        Homeland(e, "north");
    Homeland(south, "south");
    // The dead one dies through the notice, while the one inside merely has its flag set; both
    // must happen before the criteria are tried.
    Game::NC_Die().Send(dead);
    Game::Extender<Game::Unit>(inside)->inBuilding = true;
    EXPECT_EQ(Game::DeathOf(north), Game::Extender<Game::Death>(north));
    EXPECT_EQ(Game::DeathOf(undying), nullptr);
    EXPECT_TRUE(Game::IsAliveOrUndying(undying));
    EXPECT_FALSE(Game::IsAliveOrUndying(dead));
    EXPECT_FALSE(Game::IsAliveOrUndying(nullptr));
    EXPECT_TRUE(Game::IsUnitInBuilding(inside));
    EXPECT_FALSE(Game::IsUnitInBuilding(undying));

    // Gives one letter for each match in the order of the array, so "nsu" means north, south and
    // undying, with the dead one and the one inside left out.
    const auto matched = [&](const Game::ZoneKingdomCriteria& criteria) {
        std::string which;
        const std::pair<const char*, xEntity::eEntity*> all[] = {
            {"n", north}, {"s", south}, {"d", dead}, {"i", inside}, {"u", undying}};
        for (const auto& [name, entity] : all)
            if (criteria.Matches(entity))
                which += name;
        return which;
    };
    // An empty kingdom and a zone no mission has: every living entity
    // outside a building, anywhere.
    const Game::ZoneKingdomCriteria anywhere("", "nowhere");
    // An unknown zone name leaves the zone null, and a null zone does not limit the match.
    EXPECT_EQ(anywhere.zone, nullptr);
    EXPECT_EQ(matched(anywhere), "nsu");
    EXPECT_EQ(matched(Game::ZoneKingdomCriteria("north", "")), "nu");
    // An empty kingdom takes everyone, but a named kingdom that no entity belongs to takes none.
    EXPECT_EQ(matched(Game::ZoneKingdomCriteria("west", "")), "");
    EXPECT_FALSE(anywhere.Matches(nullptr));
}

}  // namespace
