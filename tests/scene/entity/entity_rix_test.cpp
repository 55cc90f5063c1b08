// The entity as the editor, scripts and the console see it through
// reflection: every property and level read and written by path, in the
// walk's order, and the entity's own functions.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/debug.h"
#include "entity_rix_support.h"
#include "entity_support.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_opacity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"

using namespace xEntity;
using xTest::RixGet;
using xTest::RixSet;

namespace {

// An extender that shows one property, "hp", in the entity's walk.
class eHealth : public eExtender {
public:
    const char* Name() const override { return "health"; }
    // The copy keeps the hp of the object it is made from, not the default of 40.
    eResource* NewObject(unsigned long) const override { return new eHealth(*this); }
    void OnNotify(eNotify&) override { Notify<NC_Rix>(); }
    // One call serves both directions: a read takes hp from here and a write lands in it, so a set
    // of "health/hp" to 12 changes the member itself.
    void RIX_Handle() override { xRix::Param("hp", hp); }
    int hp = 40;
};

// The factory name "rix_health" differs from the "health" that Name() gives. The tests depend on
// this: one name reaches the factory, the other an extender already attached, and only Name()
// forms the level in the paths.
const eFactoryEntry healthFactory("rix_health", []() -> eExtender* { return new eHealth; });

// Warnings reach the console; the level is restored afterwards.
class eWarningsShown {
public:
    // The initializer list runs before the body, so both globals are saved before they are
    // overwritten. They are shared by the whole process, and without the restore later tests would
    // run with these levels.
    eWarningsShown() : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel)
    {
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
    }
    ~eWarningsShown()
    {
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }

private:
    int32_t level_, errorLevel_;
};

// Each test gets a fresh entity with id 31, raw id "knight", no constraint and a skeleton. It is
// not set up as an actor, so tests that need actor or player properties call SetupActor
// themselves.
class EntityRix : public testing::Test {
protected:
    EntityRix()
    {
        entity.Instance(0x1f);
        entity.RawId(xRaw::eId("knight"));
        // With no constraint a position stays as written. A ground or zero mode would replace z
        // and spoil the position tests.
        entity.ConstrainMode(eEntity::eCM_None);
        // The skeleton adds its own parameters to the view level, which the full property list
        // below counts on.
        entity.CreateSkeleton();
    }

    // Logs two lines for each placement notification: the probe's own first, then the value of its
    // changes field. A log of exactly two entries therefore means one notification.
    void WatchPlacement()
    {
        entity.Probe("p", {xTest::Plain<NC_Placement>()}, &log)
            ->On(NC_Placement::Id(), [this](xTest::eProbe&, eNotify& n) {
                // The cast holds because this handler is registered for the id of NC_Placement
                // alone.
                log.push_back("changes:" + std::to_string(static_cast<NC_Placement&>(n).changes));
            });
    }

    // First member, so it is destroyed last and the warning levels stay in force while the entity
    // is torn down.
    eWarningsShown warnings;
    // Must stay declared before entity. Probes on the entity are given a pointer to this log, and
    // members are destroyed in reverse order, so the log outlives them.
    xTest::eLog log;
    xTest::eOpenEntity entity;
};

TEST_F(EntityRix, TheEntityIsNamedEntityAndExportedAsItsQuotedRawId)
{
    EXPECT_STREQ(entity.RIX_Name(), "entity");
    string text;
    entity.RIX_Export(&text, xRix::eValueInfo());
    EXPECT_EQ(text, "\"knight\"");
    entity.RawId(xRaw::eId());
    // The same string is passed again without being cleared: the export replaces the text. An
    // empty raw id still gives a pair of quotes, not an empty text.
    entity.RIX_Export(&text, xRix::eValueInfo());
    EXPECT_EQ(text, "\"\"");
}

TEST_F(EntityRix, APlainEntityListsItsPropertiesInOrderWithoutActorOrPlayer)
{
    // A path that ends in a slash is a level that has a value of its own, and it comes before its
    // members in the walk.
    strings expected = {"name", "id", "constrain", "position/", "position/x", "position/y", "position/z",
                        "xform/", "xform/zL", "xform/y", "xform/zW", "xform/scale"};
    // The flag paths are built from the definition in its listed order, so a newly listed flag
    // needs no change here.
    const auto& flags = eEntityFlags::Definition();
    for (const int id : flags.Listed())
        expected.push_back("flags/" + flags.Infos()[id].name);
    // The skeleton's own parameters follow the opacity in the view level.
    for (const char* path : {"view/opacity", "view/color", "view/instancing", "mass"})
        expected.push_back(path);
    EXPECT_EQ(xTest::RixPaths(entity), expected);
}

TEST_F(EntityRix, AnActorListsItsIdAndPlayersAfterTheId)
{
    entity.SetupActor();
    const strings paths = xTest::RixPaths(entity);
    // An assertion, because the range below would run past the end of a shorter list.
    ASSERT_GE(paths.size(), 6u);
    EXPECT_EQ(strings(paths.begin(), paths.begin() + 6),
              (strings{"name", "id", "actor_id", "player/", "player/mask", "constrain"}));
}

TEST_F(EntityRix, NameIdAndMassAreReadOnly)
{
    // The mass is gathered by a notification to which handlers add their share. The probe is the
    // one contributor here, so the property reads exactly 3.5.
    entity.Probe("mass", {xTest::Plain<NC_GetMass>()}, &log)->On(NC_GetMass::Id(), [](xTest::eProbe&, eNotify& n) {
        static_cast<NC_GetMass&>(n).Add(3.5f);
    });
    EXPECT_EQ(RixGet<string>(entity, "name"), "knight");
    EXPECT_EQ(RixGet<int>(entity, "id"), 0x1f);
    EXPECT_EQ(RixGet<float>(entity, "mass"), 3.5f);
    // The result of a set says that the path was reached, not that the value was taken. Read-only
    // properties return true and keep their value, as the checks after these calls show.
    EXPECT_TRUE(RixSet(entity, "name", string("peasant")));
    EXPECT_TRUE(RixSet(entity, "id", 7));
    EXPECT_TRUE(RixSet(entity, "mass", 1.0f));
    EXPECT_EQ(xEntity::Name(&entity), "knight");
    EXPECT_EQ(entity.Id(), eEntityId(0x1f));

    EXPECT_TRUE(xTest::RixInfoOf(entity, "name").Flag(xRix::eValueInfo::eReadOnly));
    const xRix::eValueInfo id = xTest::RixInfoOf(entity, "id");
    EXPECT_TRUE(id.Flag(xRix::eValueInfo::eReadOnly));
    EXPECT_TRUE(id.Flag(xRix::eValueInfo::eAltText));
}

// On the path, player n is written as n + 1 and 0 means no player: 3 gives player 2, 1 gives
// player 0, and 0 clears it.
TEST_F(EntityRix, PlayersTravelAsTheirNumberPlusOneAndZeroForNone)
{
    entity.SetupActor();
    entity.Probe("pl", {xTest::Plain<NC_Player>()}, &log);
    EXPECT_EQ(RixGet<int>(entity, "player/"), 0);
    EXPECT_FALSE(xTest::RixInfoOf(entity, "player/").Flag(xRix::eValueInfo::eStored));

    struct eCase {
        int written;
        ePlayerId player;
        // Cumulative, since the log is never emptied between cases. Each case also starts from the
        // player the one before left, so their order matters.
        size_t told;  // NC_Player notifications so far
    };
    const eCase cases[] = {
        {3, ePlayerId(2), 1},
        {3, ePlayerId(2), 1},  // the same player: no OnPlayer
        {1, ePlayerId(0), 2},
        {0, ePlayerId(), 3},
        {256, ePlayerId(), 3},  // no player number
    };
    // The last case writes 256 while no player is set. The entity stays without one and nothing is
    // told, so the count remains 3.
    for (const eCase& c : cases) {
        EXPECT_TRUE(RixSet(entity, "player/", c.written));
        EXPECT_EQ(entity.Player(), c.player) << c.written;
        EXPECT_EQ(log.size(), c.told) << c.written;
    }
    RixSet(entity, "player/", 5);
    EXPECT_EQ(RixGet<int>(entity, "player/"), 5);
    const xRix::eValueInfo own = xTest::RixInfoOf(entity, "player/");
    EXPECT_TRUE(own.Flag(xRix::eValueInfo::eStored));
    EXPECT_TRUE(own.Flag(xRix::eValueInfo::eObject));
    // Compares the text of the source, not its address.
    EXPECT_STREQ(static_cast<const char*>(own.source), "gih_player");

    // The mask player follows the player and is set on its own.
    EXPECT_EQ(RixGet<int>(entity, "player/mask"), 5);
    EXPECT_TRUE(RixSet(entity, "player/mask", 0));
    EXPECT_EQ(entity.MaskPlayer(), ePlayerId());
    // A mask player of none is not marked as stored, although the player itself is still set to 4.
    EXPECT_FALSE(xTest::RixInfoOf(entity, "player/mask").Flag(xRix::eValueInfo::eStored));
    EXPECT_TRUE(RixSet(entity, "player/mask", 9));
    EXPECT_EQ(entity.MaskPlayer(), ePlayerId(8));
    // The 9 written to the mask became mask player 8 and left the player alone; the mask follows
    // the player, never the other way round here.
    EXPECT_EQ(entity.Player(), ePlayerId(4));
}

TEST_F(EntityRix, APlainEntityHasNoActorIdOrPlayer)
{
    xRix::eValue box;
    EXPECT_FALSE(xRix::xService::Get(&entity, "actor_id", &box, &typeid(int)));
    EXPECT_FALSE(xRix::xService::Get(&entity, "player/", &box, &typeid(int)));
    // A path that is not there makes the set return false, unlike a read-only one, which returns
    // true.
    EXPECT_FALSE(RixSet(entity, "player/mask", 1));
}

TEST_F(EntityRix, TheConstrainModeIsChosenByNameAndReplacesTheEntity)
{
    // Must live through the whole test: ground mode takes its height from this land, where z
    // equals x at the point used.
    const xTest::eSlopedLand land;
    // Starts at z = 10, away from both the slope's 4 and the zero level, so each change of mode
    // shows as a move.
    entity.InitPlacement(Vec3(4, 0, 10), Vec3(1, 0, 0), eEntity::eIP_Position);
    EXPECT_EQ(RixGet<int>(entity, "constrain"), 0);
    const xRix::eBrowseItems choices = xTest::RixInfoOf(entity, "constrain").Extract(xRix::eItemsDefault);
    // The number written is the index in this list: 1 is "ground" and 2 is "zero". With five names
    // the valid numbers are 0 to 4, so 5 below is the first one past the end.
    EXPECT_EQ(choices.items, (strings{"none", "ground", "zero", "water", "surface"}));

    EXPECT_TRUE(RixSet(entity, "constrain", 1));
    EXPECT_EQ(entity.ConstrainMode(), eEntity::eCM_Ground);
    EXPECT_FLOAT_EQ(entity.Position().z, 4.0f);  // on the slope at x = 4
    EXPECT_TRUE(RixSet(entity, "constrain", 2));
    EXPECT_FLOAT_EQ(entity.Position().z, 0.0f);
    // A number that names no mode is not taken.
    for (int mode : {5, 7, -1}) {
        // The set still reports true for a mode that is refused; the mode set before it, zero,
        // stays in force.
        EXPECT_TRUE(RixSet(entity, "constrain", mode));
        EXPECT_EQ(entity.ConstrainMode(), eEntity::eCM_Zero) << mode;
    }
}

TEST_F(EntityRix, WritingOneCoordinateMovesTheEntityWithOnePlacementChange)
{
    entity.InitPlacement(Vec3(1, 2, 3), Vec3(1, 0, 0), eEntity::eIP_Position);
    WatchPlacement();
    EXPECT_EQ(RixGet<Vec3>(entity, "position/"), Vec3(1, 2, 3));
    EXPECT_EQ(RixGet<float>(entity, "position/y"), 2.0f);
    // Only x is written; y and z keep the 2 and 3 they had.
    EXPECT_TRUE(RixSet(entity, "position/x", 4.0f));
    EXPECT_EQ(entity.Position(), Vec3(4, 2, 3));
    EXPECT_EQ(log, (xTest::eLog{"p:28", "changes:1"}));

    // The whole vector is shown, not written.
    const xRix::eValueInfo whole = xTest::RixInfoOf(entity, "position/");
    EXPECT_TRUE(whole.Flag(xRix::eValueInfo::eReadOnly));
    EXPECT_TRUE(whole.Flag(xRix::eValueInfo::eObject));
    EXPECT_EQ(whole.editKind, xRix::eValueInfo::eEditPlain);
    log.clear();
    // Reported as reached, yet dropped: neither the position changes nor a placement notification
    // is sent.
    EXPECT_TRUE(RixSet(entity, "position/", Vec3(9, 9, 9)));
    EXPECT_EQ(entity.Position(), Vec3(4, 2, 3));
    EXPECT_TRUE(log.empty());
}

TEST_F(EntityRix, TheOrientationIsShownAsThreeAnglesAndTheScale)
{
    // The text of the level is the three angles followed by the scale.
    EXPECT_EQ(RixGet<string>(entity, "xform/"), "0 0 0 1");
    entity.InitPlacement(Vec3(1, 2, 3), Vec3(1, 0, 0), eEntity::eIP_Position);
    WatchPlacement();
    // The three angles in one walk, as the editor writes its values.
    xRix::eProperties angleValues;
    for (auto [path, degrees] : {std::pair{"xform/zL", 10.0f}, std::pair{"xform/y", 20.0f}, std::pair{"xform/zW", 30.0f}})
        angleValues.push_back({xRix::eName(path), xTest::Boxed(degrees), string()});
    {
        // The request is not handed to the walk. It is in force while this object lives, and
        // RIX_Handle picks the values up from it, so the call has to stay inside the block.
        xRix::xRequest::eValueSet request(angleValues);
        entity.RIX_Handle();
    }
    // Three angles written in one walk make a single notification, with changes 2 where the move
    // of a coordinate gave 1.
    EXPECT_EQ(log, (xTest::eLog{"p:28", "changes:2"}));
    // The expected matrix is composed from the same angles, in the order zL, y, zW. They are set
    // in degrees and converted before the composition.
    Matrix33 expected;
    Matrix33::Angles angles;
    angles.g[0] = 10;
    angles.g[1] = 20;
    angles.g[2] = 30;
    expected.Compose(angles.Radians());
    EXPECT_TRUE(entity.Orientation().IsEqual(expected, 1e-5f));

    // Two decimals, halves away from zero: 1.125 shows as 1.13.
    log.clear();
    // 1.125 is exact in binary, so this is a true half. Rounding halves to even would show 1.12
    // instead.
    EXPECT_TRUE(RixSet(entity, "xform/scale", 1.125f));
    EXPECT_EQ(entity.Scale(), 1.125f);
    EXPECT_TRUE(log.empty());  // the scale alone moves nothing here
    EXPECT_EQ(RixGet<string>(entity, "xform/"), "10 20 30 1.13");
    // The angle is recovered from the matrix and compared with a tolerance, while the scale comes
    // back exactly as written.
    EXPECT_NEAR(RixGet<float>(entity, "xform/zW"), 30.0f, 1e-3f);
    EXPECT_EQ(RixGet<float>(entity, "xform/scale"), 1.125f);
    EXPECT_TRUE(entity.Orientation().IsEqual(expected, 1e-5f));  // the scale stays apart
}

TEST_F(EntityRix, AnOrientationThatDoesNotDecomposeShowsDecompFailed)
{
    Matrix33 skew;
    // Three different scales along the axes make a matrix that is no pure rotation, so no three
    // angles describe it.
    skew.SetScale(Vec3(1, 2, 3));
    entity.AdjustPlacement(Matrix34(skew, Vec3::ZERO), nullptr);
    EXPECT_EQ(RixGet<string>(entity, "xform/"), "decomp failed");
}

TEST_F(EntityRix, EveryListedFlagIsACheckBoxThatSetsTheFlag)
{
    const auto& flags = eEntityFlags::Definition();
    // With an empty list the loop would pass without checking a single flag.
    ASSERT_FALSE(flags.Listed().empty());
    for (const int id : flags.Listed()) {
        const string path = "flags/" + flags.Infos()[id].name;
        // Set first and cleared second, so each flag is off again before the next is tried. The
        // stored mark follows the value: present when on, absent when off.
        for (const bool value : {true, false}) {
            EXPECT_TRUE(RixSet(entity, path.c_str(), value)) << path;
            EXPECT_EQ(entity.Flag(id), value) << path;
            EXPECT_EQ(RixGet<bool>(entity, path.c_str()), value) << path;
            const xRix::eValueInfo info = xTest::RixInfoOf(entity, path.c_str());
            EXPECT_EQ(info.editKind, xRix::eValueInfo::eEditCheck) << path;
            EXPECT_EQ(info.Flag(xRix::eValueInfo::eStored), value) << path;
        }
    }
    xRix::eValue box;
    // The flag exists, but it is not among the listed ones, so the walk offers no path for it.
    EXPECT_FALSE(xRix::xService::Get(&entity, "flags/temporary_uid", &box, &typeid(bool)));
}

TEST_F(EntityRix, TheViewLevelShowsTheStoredOpacity)
{
    EXPECT_EQ(RixGet<float>(entity, "view/opacity"), 1.0f);
    *xOpacity::Get(&log, &entity) = 0.5f;  // another owner's request is not shown
    EXPECT_EQ(RixGet<float>(entity, "view/opacity"), 1.0f);
    EXPECT_TRUE(RixSet(entity, "view/opacity", 0.4f));
    EXPECT_FLOAT_EQ(xOpacity::Stored(&entity), 0.4f);
    // The requests of the owners multiply: the stored 0.4 times the other owner's 0.5 gives 0.2.
    // Writing 1 back leaves the other owner's 0.5.
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.2f);
    EXPECT_TRUE(RixSet(entity, "view/opacity", 1.0f));
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.5f);
}

TEST_F(EntityRix, ExtendersShowTheirPropertiesInALevelOfTheirName)
{
    entity.ExtenderAdd(new eHealth);
    EXPECT_EQ(RixGet<int>(entity, "health/hp"), 40);
    EXPECT_TRUE(RixSet(entity, "health/hp", 12));
    EXPECT_EQ(static_cast<eHealth*>(entity.ExtenderFind("health"))->hp, 12);
    const strings paths = xTest::RixPaths(entity);
    // The levels of extenders come after all of the entity's own properties, mass included.
    EXPECT_EQ(paths.back(), "health/hp");
}

TEST_F(EntityRix, ExtenderCreateFindsOrAttachesAndExtenderOnlyFinds)
{
    xRix::eValue result;
    EXPECT_TRUE(xTest::RixCall(entity, "Extender", {xTest::Boxed(string("rix_health"))}, &result));
    // Preset to the entity, so the null found afterwards must have come from the result.
    // "Extender" does not create, even for a name the factory knows.
    xRix::eServer* found = &entity;
    xRix::Unpack(&found, result);
    EXPECT_EQ(found, nullptr);

    // The factory name is matched without regard to case. The extender made here is then found
    // under "health", the name it gives itself.
    EXPECT_TRUE(xTest::RixCall(entity, "ExtenderCreate", {xTest::Boxed(string("RIX_Health"))}, &result));
    xRix::Unpack(&found, result);
    eExtender* made = entity.ExtenderFind("health");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(found, made);
    // The name matches the attached extender, so the same object comes back and no second one is
    // made.
    EXPECT_TRUE(xTest::RixCall(entity, "ExtenderCreate", {xTest::Boxed(string("health"))}, &result));
    xRix::Unpack(&found, result);
    EXPECT_EQ(found, made);
    EXPECT_TRUE(xTest::RixCall(entity, "Extender", {xTest::Boxed(string("health"))}, &result));
    xRix::Unpack(&found, result);
    EXPECT_EQ(found, made);
}

TEST_F(EntityRix, ExtenderCreateOfAnUnknownNameWarnsAndGivesNothing)
{
    xTest::eConsoleCapture console;
    // Preset to the entity, so that a result the function leaves alone can be told from one it
    // sets to null.
    xRix::eValue result = xTest::Boxed(static_cast<xRix::eServer*>(&entity));
    EXPECT_TRUE(xTest::RixCall(entity, "ExtenderCreate", {xTest::Boxed(string("dragon"))}, &result));
    EXPECT_NE(console.Text().find("dragon: unregistered extender"), string::npos) << console.Text();
    xRix::eServer* found = nullptr;
    xRix::Unpack(&found, result);
    EXPECT_EQ(found, &entity);  // untouched
    EXPECT_EQ(entity.Extenders(), nullptr);
}

TEST_F(EntityRix, DeleteAsksForTheDeletionAndOnlyWhenCalled)
{
    xRix::eValue box;
    // Reading a function's path fails and must not run it; otherwise merely listing or reading the
    // entity would delete it.
    EXPECT_FALSE(xRix::xService::Get(&entity, "Delete", &box, nullptr));
    EXPECT_FALSE(entity.Deleting());
    EXPECT_TRUE(xTest::RixCall(entity, "Delete", {}));
    EXPECT_TRUE(entity.Deleting());
    const auto functions = xTest::RixFunctions(entity);
    for (const char* name : {"ExtenderCreate", "Extender", "Delete", "Clone", "view/AniPlay"})
        EXPECT_EQ(functions.count(xRix::eName(name)), 1u) << name;
}

// Actor ids against a scene that knows the actors.
class EntityRixActors : public EntityRix, public eEventable {
protected:
    EntityRixActors() : scene(new xScene::eScene)
    {
        // The scene must be created before the actors register with it. Each actor gets its id
        // before it is registered, as the scene finds it by that id.
        scene->Create();
        SetHandler(xScene::EVENT_REGISTER_ACTOR);
        for (auto [actor, id] : {std::pair{&entity, 9}, std::pair{&other, 7}}) {
            actor->Instance(static_cast<unsigned short>(id));
            actor->RawId(xRaw::eId("knight"));
            actor->SetupActor();
            actor->ActorId(eActorId(static_cast<unsigned short>(id)));
            scene->RegisterActor(actor, true);
        }
        // The handler is already set while the two actors register, so their events are dropped to
        // let each test begin with an empty list.
        events.clear();
    }
    ~EntityRixActors() override
    {
        // The handler goes first, so the drops below no longer reach it. The actors leave before
        // the scene is destroyed because they are members and outlive it.
        RemoveHandlers();
        scene->RegisterActor(&entity, false);
        scene->RegisterActor(&other, false);
        scene->Destroy();
        delete scene;
    }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const xScene::eRegistration*>(event.Data());
        // The flag is read at the moment of the event, which is how a test sees that an id was
        // temporary during the change and not afterwards.
        events.push_back(string(data->add ? "add " : "drop ") + std::to_string(data->entity->ActorId().Get()) +
                         (data->entity->Flag(xFlags::temporary_uid) ? " temporary" : ""));
    }

    xTest::eOpenEntity other;
    // Owned by the fixture: made in the constructor, destroyed and deleted in the destructor.
    xScene::eScene* scene;
    strings events;
};

TEST_F(EntityRixActors, ANewActorIdIsDroppedAndRegisteredAsTemporary)
{
    EXPECT_EQ(RixGet<int>(entity, "actor_id"), 9);
    EXPECT_TRUE(RixSet(entity, "actor_id", 12));
    // The old id is dropped before the new one is added, and the temporary flag is on during both.
    // It is cleared again afterwards, since it was off before.
    EXPECT_EQ(events, (strings{"drop 9 temporary", "add 12 temporary"}));
    EXPECT_EQ(entity.ActorId(), eActorId(12));
    EXPECT_FALSE(entity.Flag(xFlags::temporary_uid));
    EXPECT_EQ(scene->FindActor(eActorId(12)), &entity);
    EXPECT_EQ(scene->FindActor(eActorId(9)), nullptr);

    // A temporary id stays temporary.
    entity.Flag(xFlags::temporary_uid, true);
    events.clear();
    EXPECT_TRUE(RixSet(entity, "actor_id", 13));
    EXPECT_EQ(events, (strings{"drop 12 temporary", "add 13 temporary"}));
    EXPECT_TRUE(entity.Flag(xFlags::temporary_uid));
}

TEST_F(EntityRixActors, AnIdAnotherActorHoldsIsWarnedAndChangesNothing)
{
    xTest::eConsoleCapture console;
    EXPECT_TRUE(RixSet(entity, "actor_id", 7));
    // The message names both actors with their ids, and the check for the holder comes before any
    // drop, so the actor keeps its registration under 9.
    EXPECT_NE(console.Text().find("Changing actor id for knight[9] failed: already used by knight[7]"), string::npos)
        << console.Text();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(entity.ActorId(), eActorId(9));
    EXPECT_EQ(other.ActorId(), eActorId(7));
    EXPECT_EQ(scene->FindActor(eActorId(7)), &other);
    EXPECT_EQ(scene->FindActor(eActorId(9)), &entity);

    // Its own id and numbers beyond 16 bits change nothing either.
    console.Clear();
    // Cut to 16 bits, 70000 would become 4464 and -3 would become 65533, both free ids. They must
    // be refused before the cast, and without a warning.
    for (int id : {9, 70000, -3})
        EXPECT_TRUE(RixSet(entity, "actor_id", id));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(entity.ActorId(), eActorId(9));
    EXPECT_EQ(console.Text(), "");
}

}  // namespace
