// The war map: its prototypes, its entities, their setting out and what
// the run watches of them.
#include "war_world.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/global_module.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_patrol_task.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "geometry/matrix34.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/saved_games.h"
#include "tests/game/support/wars.h"
#include "tests/support/scene_runner.h"
#include "rpg_rows.h"

namespace {

// The blow every fighter strikes when in reach, at most once a second: a
// melee attack of enemy units and buildings whose damage is the striker's
// melee skill.
constexpr const char* kClaw = "claw";
constexpr float kClawDamage = 10.0f;
constexpr const char* kClawPause = "<f_cool_down>1</f_cool_down>";
constexpr float kMeleeReach = 1.5f;
constexpr float kUnitHealth = 100.0f;
constexpr float kBuildingHealth = 300.0f;
// The map is a square of this side in metres.
constexpr float kMapSide = 100.0f;

// A fighting unit: an actor with a walking skeleton, its death, its foot
// mover, its worth to a foe (enough for the walk to it), its needs, its
// level, its senses of enemies within 30 m, its blows and its behaviour.
std::string UnitDef(const std::string& classes, const std::string& behaviour)
{
    return "{entity {constrain zero} {actor} {skeleton {animation {work_clip \"clip_a\"} {work_clip \"clip_c\"}}}}"
           " {\"ideath.unitdeath\"} {\"fsm.animationsfsm\" " +
           std::string(kUnitMachine) + "} {\"mover.footmover\" {pathprofile \"walk_foot\"}} {unit} {test_nationality}" +
           " {entityclasses " + classes +
           "} {health} {entityprimecost {cost 500}} {motivator} {level} {test_rpg} {test_inventory}"
           " {vhsensor {viewradius 30} {visors {EnemyVisor}}} {attacker} {actionmanager} {\"" +
           behaviour + "\"}";
}

// A building that can be attacked, worth it to a foe, with the level and
// RPG module a blow's damage is reckoned against; an actor, so that the
// units' stored links find it again.
std::string BuildingDef(const std::string& classes, const std::string& more = "")
{
    return "{entity {constrain zero} {actor}} {building} {\"ideath.buildingdeath\"} {test_nationality} {home}"
           " {entityclasses " +
           classes + "} {health} {level} {test_rpg} {entityprimecost {cost 500}}" + more;
}

// Four points 3 m about the building, north, east, south and west, where
// its attackers stand: bones of its skeleton, as its model would bring.
void AttackPoints(xEntity::eEntity* entity)
{
    if (!entity->Skeleton())
        entity->CreateSkeleton();
    const struct {
        const char* name;
        float x, y;
    } points[] = {{"attack_p_n", 0, 3}, {"attack_p_e", 3, 0}, {"attack_p_s", 0, -3}, {"attack_p_w", -3, 0}};
    for (const auto& point : points) {
        auto* bone = new xBone::eBone;
        bone->Name(eTag(point.name));
        bone->LinkTo(entity->Skeleton());
        Matrix34 base = Matrix34::ID;
        base.Position() = Vec3(point.x, point.y, 0.0f);
        bone->MatrixBase(base);
    }
    Game::Extender<Game::Building>(entity)->RebuildForcePoints();
}

// Gives the fighter the melee skill its claw deals, kept in its module's
// effector cash, which a save keeps.
void ClawSkill(Game::RPGModule* rpg)
{
    rpg->cash.SetDps(Game::kMeleeDamage, kClawDamage, rpg, false);
    EXPECT_EQ(rpg->GetDps(Game::kMeleeDamage), kClawDamage);
}

bool IsBuilding(const std::string& raw) { return raw == "Castle" || raw == "Guild"; }

}  // namespace

WarWorld::WarWorld()
{
    GlobalDestroy("mod");
    // As the game starts: the visors of the definitions come from the
    // application's factory.
    Game::Application::Instance().CreateGlobalObjects();
    ActionTable::Row claw = ActionTable::Melee(kClaw);
    claw.rules.extra = kClawPause;
    claw.rules.groups = {"enemy_unit", "enemy_building"};
    actions.Load({claw});
    const struct {
        const char* raw;
        std::string def;
    } kinds[] = {
        {"Castle", BuildingDef("\"building\" \"castle\"")},
        {"Guild", BuildingDef("\"building\" \"warrior\"", " {guard_point}")},
        {"Hero", UnitDef("\"unit\" \"hero\" \"warrior\"", "behaviour.herobehaviour")},
        {"Guard", UnitDef("\"unit\" \"guard\"", "behaviour.guardbehaviour")},
        {"Monster", UnitDef("\"unit\" \"monster\"", "behaviour.heromonsterbehaviour")},
    };
    for (const auto& kind : kinds)
        Write(std::string("d/Entity/Units/") + kind.raw + ".def", kind.def);
    Write("d/Set/pp_profiles.set", "{\"walk_foot\" {radius 0.5} {terrains 0}}\n");
    Write("d/Set/Colliders.SET", "");
    Write("d/Entity/vhdummy.def", "{entity {constrain zero}}");
    Write("d/Map/War/MAP", Map());
    Write("d/Map/War/Start.MI", "");
    // The folders of the saved games.
    for (const char* folder : {"Mid", "Again", "Gone"})
        Write(std::string("d/Save/") + folder + "/Readme", "");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
}

WarWorld::~WarWorld()
{
    xScene::Close();
    GlobalDestroy("mod");
}

void WarWorld::Place(const char* raw, float x, float y, const char* kingdom)
{
    const auto id = uint16_t(members_.size() + 1);
    members_[id].raw = raw;
    members_[id].kingdom = kingdom;
    members_[id].building = IsBuilding(raw);
    // A hero comes with its class bonuses (none), as from a save: its spawn
    // draws nothing from the synced generator.
    const char* more = std::string(raw) == "Hero" ? " {\"rpgmodule\" {unitclassrandomization}}" : "";
    char block[192];
    std::snprintf(block, sizeof block, "{entity \"%s\" 0x%04x {position %g %g}%s}\n", raw, unsigned(id), double(x),
                  double(y), more);
    map_ += block;
}

// The kingdoms face each other along the south of a 100 x 100 map, their
// heroes 18 m apart; the monsters wait north of the middle and of the
// north's guild.
std::string WarWorld::Map()
{
    map_ = "{\"clippers\" {\"[auto]\" {world 0 0 100 100} {camera 0 0 100 100} {pather 0 0 100 100}"
           " {haze 0 0 100 100}}}\n";
    for (int side = 0; side < 2; ++side) {
        const char* kingdom = side == 0 ? "north" : "south";
        const auto x = [side](float at) { return side == 0 ? at : kMapSide - at; };
        Place("Castle", x(15), 15, kingdom);
        Place("Guild", x(30), 15, kingdom);
        for (int i = 0; i < 3; ++i)
            Place("Hero", x(35 + float(i) * 3), 25, kingdom);
        if (side == 0)
            for (int i = 0; i < 3; ++i)
                Place("Guard", x(26 + float(i) * 4), 25, kingdom);
    }
    // Two before the guarded guild, two in the middle.
    for (const float x : {26.0f, 34.0f, 48.0f, 52.0f})
        Place("Monster", x, x < 40.0f ? 36.0f : 40.0f, "wild");
    return map_;
}

std::string WarWorld::Saved(const xTest::eSceneRunner& runner, const char* folder) const
{
    return SaveGame(runner, folder);
}

void WarWorld::Restore(const char* folder) { RestoreGame(folder); }

xEntity::eEntity* WarWorld::Entity(uint16_t id) { return xEntity::Find(xEntity::eEntityId(id)); }

std::vector<uint16_t> WarWorld::Of(const char* raw) const
{
    std::vector<uint16_t> ids;
    for (const auto& [id, member] : members_)
        if (member.raw == raw)
            ids.push_back(id);
    return ids;
}

std::vector<xEntity::eEntity*> WarWorld::Tag(const char* raw, const char* kingdom, const char* tag) const
{
    std::vector<xEntity::eEntity*> tagged;
    for (uint16_t id : Of(raw))
        if (At(id).kingdom == kingdom) {
            xEntity::Tagged(Entity(id), eTag(tag), true);
            tagged.push_back(Entity(id));
        }
    return tagged;
}

void WarWorld::Dress() const
{
    DeclareWars({"north", "south", "wild"});
    for (const auto& [id, member] : members_)
        if (xEntity::eEntity* entity = Entity(id))
            Homeland(entity, member.kingdom.c_str());
}

void WarWorld::Found()
{
    std::map<std::string, uint16_t> guild;
    for (const auto& [id, member] : members_)
        if (member.raw == "Guild")
            guild[member.kingdom] = id;
    for (auto& [id, member] : members_) {
        xEntity::eEntity* entity = Entity(id);
        const bool building = member.building;
        const float health = building ? kBuildingHealth : kUnitHealth;
        Game::Health::Get(entity)->SetValue({health, 0.0f, health}, true);
        // A new run watches afresh.
        Member fresh;
        fresh.raw = member.raw;
        fresh.kingdom = member.kingdom;
        fresh.building = member.building;
        member = std::move(fresh);
        member.startHealth = member.leastHealth = health;
        if (building) {
            AttackPoints(entity);
            continue;
        }
        if (member.raw != "Monster")
            Game::Unit::SetOwnerBuilding(entity, Entity(guild.at(member.kingdom)));
        Game::Test::OwnRow(Game::RPGModule::Get(entity)).Distance.h2hDa = kMeleeReach;
        ClawSkill(Game::RPGModule::Get(entity));
        Game::UnitActions::ActionManager::Of(entity)->AddAction(eTag(kClaw));
    }
}

void WarWorld::Watch()
{
    for (auto& [id, member] : members_) {
        if (member.died)
            continue;
        const xEntity::eEntity* entity = Entity(id);
        const Game::Death* death = entity ? Game::Extender<Game::Death>(entity) : nullptr;
        if (!death || !death->IsAlive()) {
            member.died = true;
            continue;
        }
        const Vec3 at = entity->Position();
        // NaN fails both bounds.
        if (!(at.x >= 0.0f && at.x <= kMapSide && at.y >= 0.0f && at.y <= kMapSide))
            member.strayed = true;
        member.leastHealth = std::min(member.leastHealth, Game::Health::Get(entity)->Current());
        const auto* behaviour = Game::Extender<Game::AI::Behaviour>(entity);
        Game::AI::Task* task = behaviour ? behaviour->CurrentTask() : nullptr;
        if (!task)
            continue;
        member.tasks.insert(task->GetId());
        if (auto* patrol = dynamic_cast<Game::AI::PatrolTask*>(task)) {
            const int32_t index = patrol->Guard().IndexPoint();
            if (index >= 0 && (member.circuit.empty() || member.circuit.back() != index))
                member.circuit.push_back(index);
        }
        for (const Game::AI::Task* sub = task; sub; sub = sub->CurrentTask())
            if (const auto* attack = dynamic_cast<const Game::AI::AttackEntityTask*>(sub))
                if (const xEntity::eEntity* target = attack->Target())
                    member.targets.insert(target->Id());
    }
}

void WarWorld::RunFor(xTest::eSceneRunner& run, uint32_t milliseconds)
{
    const xTest::eSceneRunner::eAfterQuant watch = [this](uint32_t) { Watch(); };
    // In steps of 60 quants while even the longest frames stay short of
    // the end, then quant by quant; the frames come as the runner's
    // pattern gives them.
    constexpr int kStep = 60;
    constexpr uint32_t kLongestFrame = 35;
    while (xScene::eQuantControl::Get()->Time() + kStep * kLongestFrame < milliseconds)
        run.Run(kStep, watch);
    while (xScene::eQuantControl::Get()->Time() < milliseconds)
        run.Run(1, watch);
}
