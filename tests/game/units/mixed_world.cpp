// The mixed map: its prototypes, its entities, the setting out of the
// first load and the saves.
#include "mixed_world.h"

#include <cstdio>

#include "base/global_module.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/parts/parts_party.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/saved_games.h"
#include "tests/game/support/wars.h"
#include "tests/support/scene_runner.h"

namespace {

// A unit: a walking skeleton, its death, its foot mover, its needs, its
// fighting parts, its senses and its behaviour; a hero also its level,
// which its class draw at spawn restates.
std::string UnitDef(const std::string& classes, const std::string& behaviour, bool actor)
{
    // Only the class list decides on the level block, and the search includes the quotes. The
    // monster's behaviour name contains "hero" too, but its classes do not, so it gets no level.
    return std::string("{entity {constrain zero}") + (actor ? " {actor}" : "") +
           " {skeleton {animation {work_clip \"clip_a\"} {work_clip "
           "\"clip_c\"}}}}"
           " {\"ideath.unitdeath\"} {\"fsm.animationsfsm\" " +
           std::string(kUnitMachine) +
           "} {\"mover.footmover\" {pathprofile \"walk_foot\"}} {unit} "
           "{test_nationality} {entityclasses " +
           classes + "} {health} {motivator} {test_rpg} {test_inventory} {vhsensor} {\"" + behaviour + "\"}" +
           (classes.find("\"hero\"") != std::string::npos ? " {level}" : "");
}

// A building: an actor, so that the units' stored links find it again.
// The entity's own blocks may add a skeleton.
std::string BuildingDef(const std::string& classes, const std::string& more = "", const std::string& entity = "")
{
    // The two optional texts go to different places: the last argument inside the entity block,
    // where a skeleton belongs, and the other after the health as further extenders. The farm uses
    // both, its door in the first and its attachment and places in the second.
    return "{entity {constrain zero} {actor}" + entity + "} {building} "
           "{\"ideath.buildingdeath\"} {test_nationality} {home}"
           " {entityclasses " +
           classes + "} {health}" + more;
}

// A skeleton with the door's bone.
constexpr const char* kDoor = " {skeleton {bone \"door_p\"}}";

// Compares the text; == on two plain char pointers would compare addresses.
bool Is(const char* raw, const char* name) { return std::string(raw) == name; }

}  // namespace

MixedWorld::MixedWorld()
{
    GlobalDestroy("mod");
    const struct {
        const char* raw;
        std::string def;
    } kinds[] = {
        {"Castle", BuildingDef("\"building\" \"castle\"")},
        {"Market", BuildingDef("\"building\" \"market\"")},
        {"Guild", BuildingDef("\"building\" \"warrior\"")},
        // The red farm's model lacks one extender of the farm's, brings
        // another and has other places.
        // The farms, where their peasants shelter, have a door.
        {"Farm", BuildingDef("\"building\" \"peasant_house\"", " {itemsattachment} {placer {place \"yard\"}}",
                             kDoor)},
        {"Farm_Red", BuildingDef("\"building\" \"peasant_house\"",
                                 " {fxattachment} {placer {place \"porch\"} {place \"well\"}}", kDoor)},
        {"Tower", BuildingDef("\"building\" \"tower_guard\"",
                              " {vhsensor} {test_rpg} {test_standing_mover} "
                              "{\"behaviour.guardtowerbehaviour\"}")},
        {"Hero", UnitDef("\"unit\" \"hero\" \"warrior\"", "behaviour.herobehaviour", true)},
        {"Peasant", UnitDef("\"unit\" \"peasant\"", "behaviour.peasantbehaviour", false)},
        {"Taxer", UnitDef("\"unit\" \"taxer\"", "behaviour.taxerbehaviour", false)},
        {"Caravan", UnitDef("\"unit\" \"caravan\"", "behaviour.caravanbehaviour", false)},
        {"Guard", UnitDef("\"unit\" \"guard\"", "behaviour.guardbehaviour", false)},
        {"Monster", UnitDef("\"unit\" \"monster\"", "behaviour.heromonsterbehaviour", true)},
    };
    for (const auto& kind : kinds)
        Write(std::string("d/Entity/Units/") + kind.raw + ".def", kind.def);
    Write("d/Set/pp_profiles.set", "{\"walk_foot\" {radius 0.5} {terrains 0}}\n");
    // What the modules of the group "scene" read when a scene is made.
    Write("d/Set/Colliders.SET", "");
    // An empty file in each save folder makes the folder exist before a game is saved into it.
    Write("d/Save/Half/Readme", "");
    Write("d/Save/Whole/Readme", "");
    Write("d/Save/Again/Readme", "");
    Write("d/Entity/vhdummy.def", "{entity {constrain zero}}");
    // Map() also fills the tables of kingdoms and kinds that Dress and Found read. Call it once
    // only: it starts the text afresh but not the ids, so a second call would number on from 211.
    Write("d/Map/Mixed/MAP", Map());
    Write("d/Map/Mixed/Start.MI", "");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    // Every mission load gives the farms their red look.
    Game::VisualPatchesDB::Get().Clear();
    // The patch database is global, hence the Clear before this and the one in the destructor.
    // Both models named here need a prototype among the kinds above.
    Game::VisualPatchesDB::Get().Add(
        {"red_farms", {{xEntity::xRaw::eId("farm"), xEntity::xRaw::eId("farm_red")}}});
    Game::VisualPatchesStaticData::Get().Reset();
}

MixedWorld::~MixedWorld()
{
    // The scene is closed while the members and the mounted files still stand; they are destroyed
    // only after this body.
    xScene::Close();
    GlobalDestroy("mod");
    Game::VisualPatchesDB::Get().Clear();
    Game::VisualPatchesStaticData::Get().Reset();
}

void MixedWorld::Place(const char* raw, float x, float y, const char* kingdom)
{
    // Ids count up from 1 in the order of the calls, and the constants in the header rely on that
    // order. Adding or moving a Place call in Map shifts all later ids, and those constants must
    // follow.
    const auto id = uint16_t(kingdomOf_.size() + 1);
    // Both tables keep the bare pointer, so the names passed in must outlive the fixture; the
    // callers pass literals.
    kingdomOf_[id] = kingdom;
    rawOf_[id] = raw;
    char block[128];
    std::snprintf(block, sizeof block, "{entity \"%s\" 0x%04x\n\t{position %g %g}\n}\n", raw, unsigned(id), double(x),
                  double(y));
    map_ += block;
}

// The kingdoms face each other across the middle of a 160 x 160 map, the
// monsters roam north of both.
std::string MixedWorld::Map()
{
    map_ =
        "{\"clippers\" {\"[auto]\" {world 0 0 160 160} {camera 0 0 160 160} "
        "{pather 0 0 160 160}"
        " {haze 0 0 160 160}}}\n";
    // Each side takes 85 ids: five buildings, then heroes, peasants, taxers, caravans and guards.
    // The north has 1 to 85, with its first peasant at 26 and first guard at 71; the south has 86
    // to 170, with its first hero at 91.
    for (int side = 0; side < 2; ++side) {
        const char* kingdom = side == 0 ? "north" : "south";
        // The south mirrors the north in x alone: a castle at 20 has its counterpart at 140, both
        // at y 20.
        const auto x = [side](float at) { return side == 0 ? at : 160.0f - at; };
        Place("Castle", x(20), 20, kingdom);
        Place("Market", x(20), 45, kingdom);
        Place("Guild", x(45), 20, kingdom);
        Place("Farm", x(45), 45, kingdom);
        Place("Tower", x(65), 30, kingdom);
        // Rows of ten: the remainder gives the column and the whole-number division the row. Hero
        // 13 stands in column 3 of row 1, at x 25 and y 64, or x 135 in the south.
        for (int i = 0; i < 20; ++i)
            Place("Hero", x(10 + float(i % 10) * 5), 60 + float(i / 10) * 4, kingdom);
        for (int i = 0; i < 30; ++i)
            Place("Peasant", x(10 + float(i % 10) * 5), 70 + float(i / 10) * 4, kingdom);
        for (int i = 0; i < 10; ++i)
            Place("Taxer", x(10 + float(i) * 5), 84, kingdom);
        for (int i = 0; i < 5; ++i)
            Place("Caravan", x(10 + float(i) * 5), 88, kingdom);
        for (int i = 0; i < 15; ++i)
            Place("Guard", x(50 + float(i % 5) * 4), 35 + float(i / 5) * 4, kingdom);
    }
    // The monsters are not mirrored: ids 171 to 210 fill x 60 to 96 and y 120 to 138.
    for (int i = 0; i < 40; ++i)
        Place("Monster", 60 + float(i % 10) * 4, 120 + float(i / 10) * 6, "wild");
    return map_;
}

xEntity::eEntity* MixedWorld::Entity(uint16_t id) { return xEntity::Find(xEntity::eEntityId(id)); }

void MixedWorld::Dress() const
{
    DeclareWars({"north", "south", "wild"});
    // Ids without an entity are passed over, as the fallen peasant's is once he is gone.
    for (const auto& [id, kingdom] : kingdomOf_)
        if (xEntity::eEntity* entity = Entity(id))
            Homeland(entity, kingdom);
}

void MixedWorld::Found() const
{
    // Keyed by kingdom and kind together, so "northFarm" gives 4. Towers are left out because no
    // unit has its home in one.
    std::map<std::string, uint16_t> building;
    for (const auto& [id, raw] : rawOf_)
        if (Is(raw, "Guild") || Is(raw, "Farm") || Is(raw, "Market") || Is(raw, "Castle"))
            building[std::string(kingdomOf_.at(id)) + raw] = id;
    const std::map<std::string, const char*> home = {
        {"Hero", "Guild"}, {"Peasant", "Farm"}, {"Taxer", "Castle"}, {"Caravan", "Market"}, {"Guard", "Guild"}};
    // Needs a loaded scene, since the observer and the entities are both looked up in it.
    Game::AI::PartsObserver* observer = Game::AI::PartsObserver::SE_Find();
    std::map<std::string, Game::AI::PartyData> forming;
    std::map<std::string, uint32_t> members;
    for (const auto& [id, raw] : rawOf_) {
        // Buildings and monsters have no entry in the home table and are skipped.
        const auto found = home.find(raw);
        if (found == home.end())
            continue;
        const std::string kingdom = kingdomOf_.at(id);
        Game::Unit::SetOwnerBuilding(Entity(id), Entity(building.at(kingdom + found->second)));
        if (!Is(raw, "Hero"))
            continue;
        // A reference into the map, so that emptying it below clears the kingdom's own party in
        // the making.
        Game::AI::PartyData& party = forming[kingdom];
        // Members are numbered 0 to 3 within their party. The table is sorted by id, so the
        // north's first party is heroes 6 to 9.
        party.Add(Game::AI::PartyMember(members[kingdom]++, Entity(id)));
        // Only full parties are handed over. Twenty heroes give five for each kingdom; with a
        // number that four does not divide, the rest would have no party.
        if (members[kingdom] < 4)
            continue;
        observer->AddParty(Game::KingdomDescriptor(eTag(kingdom)), Game::AI::Party(observer->NextPartyId(), party));
        party = Game::AI::PartyData();
        members[kingdom] = 0;
    }
}

void MixedWorld::Events(uint32_t quant) const
{
    // The castle is sent a removal, while the units below are sent a death.
    if (quant == kCastleFalls)
        Game::NC_Remove().Send(Entity(kSouthCastle));
    if (quant == kHeroFalls) {
        Game::NC_Die().Send(Entity(kFallenHero));
        Game::NC_Die().Send(Entity(kFallenPeasant));
    }
    // Dying while the game is saved halfway.
    if (quant == kHalfway - 10)
        Game::NC_Die().Send(Entity(kDyingHero));
    // The guard is told to die nine quants after the hero, so the halfway save holds two deaths at
    // different stages.
    if (quant == kHalfway - 1)
        Game::NC_Die().Send(Entity(kDyingGuard));
}

void MixedWorld::Restore(const char* folder) { RestoreGame(folder); }

std::string MixedWorld::Saved(const xTest::eSceneRunner& runner, const char* folder) const
{
    return SaveGame(runner, folder);
}
