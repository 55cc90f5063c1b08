// A record whose first logic effect is its damage, applied by the appliers,
// deals what ApplyHitToTarget deals to the same target: the health, the
// attacker's experience, the hit sound and the splash at the splash-hit bone
// of a unit (none without the bone, without a skeleton, on a building).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "base/global_module.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/sound/sound_hit_sound.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_linker.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::HitInfo;
using Game::UnitActions::ActionLogicEffect;
using Game::UnitActions::ActionLogicEffectsApplier;
using Game::UnitActions::LogicEffectKind;

// Applies every case twice, once by ApplyHitToTarget and once by the appliers, and holds both
// outcomes against the same expected row. Make turns a Target into a new entity in the wanted
// state, Blow writes the hit record for it, and Run applies the record and gathers what changed.
// The target is new for each run, so its health is read as it is. The archer and the sound counter
// are shared by the runs, so experience and sounds are taken as differences.
enum Target { kSplashed, kNoBone, kNoSkeleton, kBuilding, kNoDeath, kDead, kInBuilding, kTiny, kLethal };

class HitDamageTest : public RepositoryTest {
protected:
    HitDamageTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/blood_splash.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // The appliers are set up here, before any record goes through ApplyHit.
        ActionLogicEffectsApplier::Init();
        scene = std::make_unique<ExtenderScene>();
        archer = scene->Entity({"unit", "level", "test_rpg"});
        Game::Level* level = Game::Extender<Game::Level>(archer);
        // The upper limit is set before the level that has to fit under it.
        level->SetMaxLevel(30);
        level->SetLevel(3);
    }
    ~HitDamageTest() override { scene.reset(); }

    xEntity::eEntity* Make(Target kind)
    {
        // The unit without an `ideath` extender is the one that counts as not alive; the kinds not
        // named here share the last form and get their differences below.
        xEntity::eEntity* target = kind == kBuilding  ? scene->Entity({"building", "health", "ideath.buildingdeath"})
                                   : kind == kNoDeath ? scene->Entity({"unit", "health"})
                                                      : scene->Entity({"unit", "health", "ideath.unitdeath"});
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        // Two ways to have no splash bone are kept apart: kNoSkeleton gets no skeleton at all,
        // kNoBone gets one whose added bone has another name.
        if (kind != kNoSkeleton) {
            target->CreateSkeleton();
            auto* bone = new xBone::eBone;
            bone->Name(eTag(kind == kNoBone ? "head_fx_point" : "chest_fx_point"));
            bone->LinkTo(target->RootBone());
        }
        // Dying this way leaves the health at 100, so the case shows that a blow is refused for
        // the death itself and not for a lack of health.
        if (kind == kDead)
            Game::NC_Die().Send(target);
        if (kind == kInBuilding)
            Game::Extender<Game::Unit>(target)->inBuilding = true;
        return target;
    }
    HitInfo Blow(xEntity::eEntity* target, Target kind) const
    {
        HitInfo hit;
        hit.archer = archer;
        hit.target = target;
        // From a health of 100, a blow of 25 leaves 75 and one of 150 stops at 0 instead of going
        // to -50. The tiny one is refused as a whole: no health, experience, sound or splash.
        hit.targetDamage = kind == kTiny ? 0.000001f : kind == kLethal ? 150.0f : 25.0f;
        hit.attackerExperience = 2.0f;
        // The effect's own value is 0; the amount dealt comes from targetDamage. ApplyHitToTarget
        // gets the same record, so the two ways differ in nothing but the call.
        hit.effects.TryPushBack(ActionLogicEffect{eTag(), 0.0f, 0, false, LogicEffectKind::Damage});
        return hit;
    }
    // What one way of applying did to a fresh target.
    struct Outcome {
        bool took;
        float health;
        float experience;
        uint64_t sounds;
        std::vector<std::string> splashes;
    };
    template <class Apply>
    Outcome Run(Target kind, Apply apply)
    {
        xEntity::eEntity* target = Make(kind);
        const HitInfo hit = Blow(target, kind);
        // Read before the blow, since earlier runs have already given the same archer experience.
        const float experience = Game::Extender<Game::Level>(archer)->Experience();
        const uint64_t sounds = Game::Sound::HitSoundsPlayed();
        // The values in braces are evaluated from left to right, so the hit is applied before the
        // health, the experience and the sounds are read. Moving `apply(hit)` behind them would
        // measure the state before the blow.
        Outcome outcome{apply(hit), Game::Health::Get(target)->Current(),
                        Game::Extender<Game::Level>(archer)->Experience() - experience,
                        Game::Sound::HitSoundsPlayed() - sounds,
                        {}};
        // A splash shows as an entity linked to the target; the name of the bone it hangs on is
        // what the cases compare. An empty list means no splash.
        std::vector<xEntity::eLinker*> links;
        Utility::CollectLinks(target, 4, links);
        for (const xEntity::eLinker* link : links)
            outcome.splashes.push_back(link->UplinkBone()->Name().str());
        return outcome;
    }

    // Declared before the scene, so it is in place before the scene is built and goes after it.
    ReportRecorder reports;
    std::unique_ptr<ExtenderScene> scene;
    xEntity::eEntity* archer = nullptr;
};

TEST_F(HitDamageTest, TheAppliersDamageIsTheDamageOfTheHitOnItsOwn)
{
    const struct {
        const char* name;
        Target target;
        bool took;
        float health;
        std::vector<std::string> splashes;
    } cases[] = {
        {"a unit with the splash bone", kSplashed, true, 75.0f, {"chest_fx_point"}},
        {"a unit without it", kNoBone, true, 75.0f, {}},
        {"a unit without skeleton", kNoSkeleton, true, 75.0f, {}},
        {"a building with the bone", kBuilding, true, 75.0f, {}},
        // Never hurt: it is not alive.
        {"a unit without death", kNoDeath, false, 100.0f, {}},
        {"a dead unit", kDead, false, 100.0f, {}},
        {"a unit in a building", kInBuilding, false, 100.0f, {}},
        {"a damage below the least", kTiny, false, 100.0f, {}},
        {"a lethal blow", kLethal, true, 0.0f, {"chest_fx_point"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call of Run makes its own target, so the second way does not meet a unit already
        // hurt by the first.
        const Outcome alone = Run(c.target, [](const HitInfo& hit) { return Game::ApplyHitToTarget(hit); });
        const Outcome applied = Run(c.target, [](const HitInfo& hit) {
            Game::SummonList summons;
            return ActionLogicEffectsApplier::ApplyHit(hit, summons);
        });
        for (const Outcome* outcome : {&alone, &applied}) {
            EXPECT_EQ(outcome->took, c.took);
            EXPECT_EQ(outcome->health, c.health);
            // Experience and sound follow `took` alone: 2 points and one sound for a blow that
            // lands, the lethal one included, and none for a refused one.
            EXPECT_EQ(outcome->experience, c.took ? 2.0f : 0.0f);
            EXPECT_EQ(outcome->sounds, c.took ? 1u : 0u);
            EXPECT_EQ(outcome->splashes, c.splashes);
        }
    }
}

}  // namespace
