// The entities' sounds through a recording front: the special event kinds
// that play global templates, the sound extender's group driven by the
// entity, animation events, and the sounds of hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_audible_property.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_destroyable_group.h"
#include "game/sound/sound_entity_sound.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_generic_group.h"
#include "game/sound/sound_hit_sound.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "rix/service.h"
#include "scene/entity/entity_notify_codes.h"
#include "rix/value_pack.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/sound_world.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::Sound;
using Strings = std::vector<std::string>;

// Drives entities by events, animation frames, hits and edited properties, and judges the outcome
// by the calls a recording front logs. The world is given templates with the samples they play, so
// a line such as "3D door -> 1" tells the sample, whether it is placed in space, and its handle;
// "free 1" tells that the handle was released. Sounding makes an entity whose group is read from
// text before the spawn that attaches it. Tests with several cases clear the log between them, and
// those that raise the global mute lower it again.
class EntitySoundTest : public SoundWorld {
protected:
    // Each pair is a template and its sample. The log shows the sample, so door_snd appears as
    // "door" and sword_metal as "clang".
    EntitySoundTest()
        : SoundWorld({{"chest_open", "chest"},
                      {"caravan_exited", "exit"},
                      {"caravan_arrived", "arrive"},
                      {"door_snd", "door"},
                      {"sword_metal", "clang"},
                      {"cry", "ouch"},
                      {"mill", "mill"}})
    {
    }

    // An entity with a sound extender whose group is read from the text.
    xEntity::eEntity* Sounding(const std::string& group, bool spawn = true)
    {
        // The entity is made unspawned so that its group is loaded first; an untimed group sounds
        // when the spawn attaches it.
        xEntity::eEntity* entity = scene.Entity({"sound"}, false);
        xTest::eTextReader stored(group);
        Game::Extender<eSound>(entity)->Load(stored.reader);
        if (spawn)
            entity->Spawn();
        return entity;
    }
};

TEST_F(EntitySoundTest, AChestOpeningPlaysItsTemplateWithoutASoundExtenderAndNeverTheGroup)
{
    xEntity::eEntity* chest = scene.Entity({});
    NotifyEntitySound(chest, kChestOpening);
    // This kind has no global template and the chest has no group to answer, so nothing is logged.
    NotifyEntitySound(chest, kBuildingPeopleAmbient);
    // The group has its own chest_opening sound, door_snd. The log shows "chest" for this entity
    // too, so the global template is played and the group is passed by.
    xEntity::eEntity* building = Sounding("{\"destroyable_building\" {chest_opening {desc {template \"door_snd\"}}}}");
    NotifyEntitySound(building, kChestOpening);
    EXPECT_EQ(front.calls, (Strings{"3D chest -> 1", "3D chest -> 2"}));
    // The scene's instant sounds hold both.
    EXPECT_EQ(front.instant.Handles().size(), 2u);
}

TEST_F(EntitySoundTest, CaravanSoundsPlayOnlyForTheCurrentPlayersKingdom)
{
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("Norland")));
    struct Case {
        const char* kingdom;  // null: no nationality
        int kind;
        const char* played;   // null: nothing
    };
    for (const Case& c : {Case{"Norland", kCaravanExited, "exit"}, Case{"Norland", kCaravanArrived, "arrive"},
                          Case{"Sudmark", kCaravanExited, nullptr}, Case{nullptr, kCaravanArrived, nullptr}}) {
        // The log starts anew for each case, while handles keep counting up.
        front.calls.clear();
        xEntity::eEntity* caravan = scene.Entity({"test_nationality"});
        if (c.kingdom)
            Game::Extender<Game::EntityNationality>(caravan)->SetKingdomInPlace(
                Game::KingdomDescriptor(eTag(c.kingdom)));
        else
            caravan = scene.Entity({});
        NotifyEntitySound(caravan, c.kind, true);
        // The handle differs from case to case, so the expected line takes the highest one still
        // playing. The conditional reads it just where a sound is expected, as the map may be
        // empty otherwise.
        EXPECT_EQ(front.calls, c.played ? Strings{std::string("3D ") + c.played + " -> " +
                                                  std::to_string(front.playing.rbegin()->first)}
                                        : Strings{})
            << (c.kingdom ? c.kingdom : "none") << ' ' << c.kind;
    }
    // The message is evaluated on failure alone, when there is a first line to show.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_F(EntitySoundTest, AnAnimationEventPlaysTheTemplateOfItsExactNameWhenLongerThanTheEndingAndAudible)
{
    xEntity::eEntity* unit = Sounding("");
    // "_snd" is nothing but the ending, "door" lacks it, and "mill_snd" has it but no template
    // bears that full name, the world's being "mill". That leaves door_snd.
    for (const char* tag : {"_snd", "door_snd", "door", "mill_snd"})
        Game::NC_FrameReached(eTag(tag), true).Send(unit);
    EXPECT_EQ(front.calls, Strings{"3D door -> 1"});
    unit->CreateProperties()->E_Add(new Game::AudibleProperty);
    Game::SetAudible(unit, false);
    Game::NC_FrameReached(eTag("door_snd"), true).Send(unit);
    EXPECT_EQ(front.calls.size(), 1u);
}

TEST_F(EntitySoundTest, TheExtendersGroupIsAttachedAtSpawnAndAnswersTheEventsItHandles)
{
    xEntity::eEntity* building =
        Sounding("{\"destroyable_building\" {building_people_ambient {desc {param {name \"hum\"} {posi}}}}}");
    auto* sound = Game::Extender<eSound>(building);
    EXPECT_EQ(sound->Options(), 0u);
    NotifyEntitySound(building, kBuildingPeopleAmbient);
    // The group holds no sound for this kind, so the event leaves no trace in the log.
    NotifyEntitySound(building, kAnimReachFrame);
    StopEntitySoundEvent(building, kBuildingPeopleAmbient);
    EXPECT_EQ(front.calls, (Strings{"3D hum -> 1", "free 1"}));

    // Kind names are matched with their case. "BEHAVIOR" is not recognised and gives a generic
    // group; "behavior" is, but that kind has no group, so the slot is emptied and the extender is
    // no longer stored.
    sound->SetGroupKind("BEHAVIOR");
    EXPECT_EQ(sound->group->kind, kGroupGeneric);
    sound->SetGroupKind("behavior");
    EXPECT_EQ(sound->group, nullptr);
    EXPECT_EQ(sound->Options(), uint32_t(xEntity::eExtender::eO_NotStored));
}

TEST_F(EntitySoundTest, ATimerGroupIsQuantedByTheSceneAndNothingSoundsWhileMuted)
{
    // The period of 0.1 s is two steps of 50 ms, so five steps hold two run-outs. The second frees
    // the sound of the first before it starts its own.
    xEntity::eEntity* mill = Sounding("{\"generic\" {desc {template \"mill\"}} {timer {range 0.1} {rand 0}}}");
    for (int i = 0; i < 5; ++i)
        scene.Step(50);
    EXPECT_EQ(front.calls, (Strings{"3D mill -> 1", "free 1", "3D mill -> 2"}));
    g_sceneSoundsMuted = 1;
    for (int i = 0; i < 5; ++i)
        scene.Step(50);
    // The flag is global and would silence the tests that follow if it stayed up.
    g_sceneSoundsMuted = 0;
    // Each run-out stops the sound; nothing starts.
    EXPECT_EQ(front.calls.back(), "free 2");
    // Starts are the lines that begin with '3', as in "3D"; the count is still the two from before
    // the mute.
    EXPECT_EQ(std::count_if(front.calls.begin(), front.calls.end(), [](const std::string& c) { return c[0] == '3'; }),
              2);
    (void)mill;
}

TEST_F(EntitySoundTest, AnEntityOfARawIdWithAnEffectTemplateGetsAGenericGroupOfIt)
{
    xEntity::eEntity* mill = scene.Entity({"sound"}, false);
    // The raw id has to be set before SetupFromRaw, which derives the group from it.
    mill->RawId(xEntity::xRaw::eId("sound_test_mill"));
    EXPECT_TRUE(HasRawSoundTemplate(mill));
    EXPECT_FALSE(HasRawSoundTemplate(scene.Entity({})));
    auto* sound = Game::Extender<eSound>(mill);
    sound->SetupFromRaw();
    auto* group = dynamic_cast<GenericGroup*>(sound->group.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->desc.templateName, "mill");
    mill->Spawn();
    // The group made from the raw id has no timer, so it sounds once at the spawn.
    EXPECT_EQ(front.calls, Strings{"3D mill -> 1"});
}

TEST_F(EntitySoundTest, HitsPlayTheAttackHitTemplateForFrameAndMaterialHitsAndTheCryForMaterialOnly)
{
    xEntity::eEntity* target = scene.Entity({"snd_props"});
    auto* props = Game::Extender<EntitySoundProp>(target);
    props->Set(eTag("hitprop"), eTag("metal"));
    props->Set(eTag("cryhitprop"), eTag("cry"));
    xEntity::eEntity* attacker = scene.Entity({"snd_props"});
    // Attack "Sword" against hit "metal" selects the template sword_metal, logged as "clang".
    Game::Extender<EntitySoundProp>(attacker)->Set(eTag("attackprop"), eTag("Sword"));
    struct Case {
        bool attacker;
        int kind;
        Strings played;
    };
    // A material hit plays both sounds, a frame hit the clash alone, and kind 5 neither. Without
    // an attacker there is no attack to pair with the hit, so just the cry is left.
    for (const Case& c : {Case{true, kAnimReachFrame, {"clang"}}, Case{true, kMaterialHit, {"clang", "ouch"}},
                          Case{true, 5, {}}, Case{false, kMaterialHit, {"ouch"}}, Case{false, kAnimReachFrame, {}}}) {
        front.calls.clear();
        PlayHitSounds(target, c.kind, c.attacker ? attacker : nullptr);
        Strings played;
        // Cuts the three characters of "3D " and the handle: in "3D clang -> 4" the arrow is found
        // at 8, so five characters from 3 give "clang".
        for (const std::string& call : front.calls)
            played.push_back(call.substr(3, call.find(" -> ") - 3));
        EXPECT_EQ(played, c.played) << c.attacker << ' ' << c.kind;
    }
    front.calls.clear();
    g_sceneSoundsMuted = 1;
    PlayHitSounds(target, kMaterialHit, attacker);
    // The mute is an argument here, apart from the global flag: 0 plays although the flag is up,
    // and the 1 below is silent although it is down again. A null entity and a zero tag play
    // nothing.
    PlayGlobalSoundAt(target, eTag("cry"), 0, global);
    g_sceneSoundsMuted = 0;
    PlayGlobalSoundAt(target, eTag("cry"), 1, global);
    PlayGlobalSoundAt(nullptr, eTag("cry"), 0, global);
    PlayGlobalSoundAt(target, eTag::ZERO, 0, global);
    // Only the call that was not told muted plays.
    EXPECT_EQ(front.calls.size(), 1u);
}

TEST_F(EntitySoundTest, TheEditorSetsAGroupsValuesAndTheSoundFollows)
{
    xEntity::eEntity* mill = Sounding("{\"generic\" {desc {param {name \"mill\"}}}}");
    auto* sound = Game::Extender<eSound>(mill);
    auto& group = static_cast<GenericGroup&>(*sound->group);
    // The text does not set posi, so the sound starts without a place, as 2D.
    EXPECT_EQ(front.calls, Strings{"2D mill -> 1"});
    xRix::eValue value;
    xRix::Pack(false, &value);
    // "ambient" is the reverse of posi: false sets posi to true, which turns the 2D sound into a
    // 3D one.
    ASSERT_TRUE(xRix::xService::Set(sound, "generic/ambient", value, &typeid(bool)));
    // Untimed: the sound starts anew, now at the entity.
    EXPECT_TRUE(group.desc.param.posi);
    EXPECT_EQ(front.calls, (Strings{"2D mill -> 1", "free 1", "3D mill -> 2"}));
    EXPECT_FALSE(sound->NotifyEnabled<xEntity::NC_Quant>());
    xRix::Pack(2.0f, &value);
    // The period is in seconds and the deadline in milliseconds, so 2.0 arms the timer 2000 ahead.
    // No random part is set that could move it.
    ASSERT_TRUE(xRix::xService::Set(sound, "generic/period", value, &typeid(float)));
    // A running timer is armed, and the extender is quanted for it.
    EXPECT_EQ(group.timer.deadline, eQuantImpl::current + 2000);
    EXPECT_TRUE(sound->NotifyEnabled<xEntity::NC_Quant>());
    xRix::Pack(string("mill_snd"), &value);
    ASSERT_TRUE(xRix::xService::Set(sound, "generic/template name", value, &typeid(string)));
    EXPECT_EQ(group.desc.templateName, "mill_snd");

    xEntity::eEntity* hall = Sounding("{\"destroyable_building\"}");
    auto* building = Game::Extender<eSound>(hall);
    xRix::Pack(string("hum"), &value);
    // The path names the group's kind, then the event, then the value. The text gave this group no
    // events, yet the value can be set.
    ASSERT_TRUE(xRix::xService::Set(building, "destroyable_building/building_people_ambient/name", value,
                                    &typeid(string)));
    EXPECT_EQ(static_cast<DestroyableBGroup&>(*building->group).Find(kBuildingPeopleAmbient)->desc.param.name,
              "hum");
}

}  // namespace
