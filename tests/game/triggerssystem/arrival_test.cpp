// "Arrival": its observers' texts and summaries, the actor id that follows
// the name, and the truth of each observe type over a small scene.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_name.h"
#include "game/triggerssystem/terms/terms_arrival.h"
#include "game/units/units_units_observer.h"
#include "geometry/bounding_object.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_zones.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "script/atom.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using Game::TriggerSystem::SC_Arrival;

class ArrivalTest : public testing::Test {
protected:
    using Sphere = xGeometry::eBoundingTemplate<xGeometry::eSphere3>;

    ArrivalTest()
    {
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MissionZone("ford", 0, 0, 10);
        MissionZone("empty", 500, 500, 10);
    }
    ~ArrivalTest() override
    {
        for (xSpatial::eArea& area : areas)
            area.Remove();
    }

    // An entity at x with an area of the main storage about it.
    xEntity::eEntity* Placed(xEntity::eEntity* entity, float x, const char* raw)
    {
        OrdersWorld::Move(entity, x, 0);
        entity->RawId(xEntity::xRaw::eId(raw));
        Sphere& shape = shapes.emplace_back();
        shape.center = Vec3(x, 0, 0);
        shape.radius = 0.5f;
        xSpatial::eArea& area = areas.emplace_back();
        area.Construct(xSpatial::MainStorage(), &shape, 1, 0);
        area.Setup(entity, 0);
        area.Insert(-1);
        return entity;
    }
    // A unit with a behaviour, of the north, listed by the units observer
    // and bearing "heroes".
    xEntity::eEntity* Hero(float x)
    {
        xEntity::eEntity* unit = Placed(world.Unit(), x, "knight");
        Homeland(unit, "north");
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        xEntity::Tagged(unit, eTag("heroes"), true);
        return unit;
    }
    // The term's text run as a trigger's condition runs it.
    static bool Holds(const std::string& text)
    {
        xHelper::eTriggerThreads* threads = xHelper::eTriggerThreads::Get();
        const std::unique_ptr<xScript::eAtom> code = threads->Compile("{expr " + text + "}", nullptr);
        return code && threads->Evaluate(code.get());
    }

    BehaviourWorld world;
    std::deque<Sphere> shapes;
    std::deque<xSpatial::eArea> areas;
};

TEST_F(ArrivalTest, EachObserversTextAndSummaryWithTheZoneFoundOrNot)
{
    SC_Arrival term;
    EXPECT_STREQ(term.IR_Id(), "Arrival");
    EXPECT_EQ(CommandCode(term), "{SC_ConcreteEntityObserver  \"\" \"\" 0}");
    EXPECT_EQ(CommandSummary(term), "N: ");
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{properties {zone Ford} {\"Observe type\" \"Entity model\"} {\"Entity type\" {Entity knight}}}",
         "{SC_NamedEntityObserver  \"ford\" \"knight\"}", "E: knight"},
        {"{properties {zone moat} {\"Observe type\" \"Named entity\"} {\"Named entity\" {Entity keeper}}}",
         "{SC_ConcreteEntityObserver  \"\" \"keeper\" 0}", "N: keeper"},
        {"{properties {zone ford} {\"Observe type\" \"tagged entity\"} {Tag Heroes} {Count -1}}",
         "{SC_TaggedEntityObserver  \"ford\" \"heroes\" -1}", "T: heroes; C: -1"},
        {"{properties {inverse 1} {\"Observe type\" \"Player unit\"} {kingdom south}}",
         "{! {SC_PlayerUnitEntityObserver  \"ford\" \"south\"}}", "player unit"},
        // Back to the first: its values were kept.
        {"{properties {inverse 0} {\"Observe type\" \"Entity model\"}}",
         "{SC_NamedEntityObserver  \"ford\" \"knight\"}", "E: knight"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(term, c.properties);
        EXPECT_EQ(CommandCode(term), c.code);
        EXPECT_EQ(CommandSummary(term), c.summary);
    }
    // An unknown observe type: no observer, no text, no summary.
    LoadFrom(term, "{properties {\"Observe type\" \"Flying\"}}");
    EXPECT_EQ(term.observeType, -1);
    EXPECT_EQ(CommandCode(term), "");
    EXPECT_EQ(CommandSummary(term), "");
}

// The actor id is looked up by the name whenever the properties are
// handled, and never stored of its own.
TEST_F(ArrivalTest, TheActorIdFollowsTheNamedEntity)
{
    xEntity::eEntity* keeper = Placed(world.scene.Entity({"name"}), 3, "keeper");
    keeper->ActorId(xEntity::eActorId(42));
    Game::Extender<Game::NameExtender>(keeper)->SetName("keeper", false);
    SC_Arrival term;
    LoadFrom(term, "{properties {zone ford} {\"Named entity\" {Entity keeper}}}");
    EXPECT_EQ(CommandCode(term), "{SC_ConcreteEntityObserver  \"ford\" \"keeper\" 42}");
    const std::string stored = Stored(term);
    EXPECT_EQ(stored.find("42"), std::string::npos) << stored;
    keeper->ActorId(xEntity::eActorId(7));
    Stored(term);
    EXPECT_EQ(CommandCode(term), "{SC_ConcreteEntityObserver  \"ford\" \"keeper\" 7}");
}

TEST_F(ArrivalTest, EachObserveTypeOverTheZoneFoundOrMissing)
{
    Hero(0);
    xEntity::eEntity* away = Hero(50);
    Placed(world.scene.Entity({}), 2, "rock");
    xEntity::eEntity* keeper = Placed(world.scene.Entity({}), 3, "keeper");
    keeper->ActorId(xEntity::eActorId(42));
    Placed(world.scene.Entity({}), 60, "well");
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        // Entity model: anything touching for no name; else a unit with a
        // behaviour inside, by its exact name; true without the zone.
        {"{SC_NamedEntityObserver  \"ford\" \"\"}", true},
        {"{SC_NamedEntityObserver  \"empty\" \"\"}", false},
        {"{SC_NamedEntityObserver  \"ford\" \"knight\"}", true},
        {"{SC_NamedEntityObserver  \"ford\" \"Knight\"}", false},
        {"{SC_NamedEntityObserver  \"ford\" \"rock\"}", false},
        {"{SC_NamedEntityObserver  \"moat\" \"anyone\"}", true},
        {"{! {SC_NamedEntityObserver  \"moat\" \"anyone\"}}", false},
        // Named entity: the actor id among what touches, as 16 bits.
        {"{SC_ConcreteEntityObserver  \"ford\" \"keeper\" 42}", true},
        {"{SC_ConcreteEntityObserver  \"ford\" \"keeper\" 65578}", true},
        {"{SC_ConcreteEntityObserver  \"ford\" \"keeper\" 43}", false},
        {"{SC_ConcreteEntityObserver  \"ford\" \"\" 0}", true},
        {"{SC_ConcreteEntityObserver  \"moat\" \"\" 0}", false},
        {"{! {SC_ConcreteEntityObserver  \"moat\" \"\" 0}}", true},
        // Tagged entity: at least the count inside; -1 all, 0 never.
        {"{SC_TaggedEntityObserver  \"ford\" \"heroes\" 1}", true},
        {"{SC_TaggedEntityObserver  \"ford\" \"Heroes\" 2}", false},
        {"{SC_TaggedEntityObserver  \"ford\" \"heroes\" -1}", false},
        {"{SC_TaggedEntityObserver  \"ford\" \"heroes\" 0}", false},
        {"{SC_TaggedEntityObserver  \"ford\" \"nobody\" -1}", false},
        {"{SC_TaggedEntityObserver  \"ford\" \"nobody\" -2}", true},
        {"{SC_TaggedEntityObserver  \"moat\" \"heroes\" 1}", false},
        {"{! {SC_TaggedEntityObserver  \"ford\" \"heroes\" 2}}", true},
        // Player unit: a unit of the kingdom inside; the current player's
        // for none.
        {"{SC_PlayerUnitEntityObserver  \"ford\" \"North\"}", true},
        {"{SC_PlayerUnitEntityObserver  \"ford\" \"south\"}", false},
        {"{SC_PlayerUnitEntityObserver  \"ford\" \"\"}", true},
        {"{SC_PlayerUnitEntityObserver  \"empty\" \"north\"}", false},
        {"{SC_PlayerUnitEntityObserver  \"moat\" \"north\"}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Holds(c.text), c.holds);
    }
    // All the heroes inside.
    OrdersWorld::Move(away, 1, 0);
    EXPECT_TRUE(Holds("{SC_TaggedEntityObserver  \"ford\" \"heroes\" -1}"));

    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("south")));
    EXPECT_FALSE(Holds("{SC_PlayerUnitEntityObserver  \"ford\" \"\"}"));
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(Holds("{SC_PlayerUnitEntityObserver  \"ford\" \"East\"}"));
    EXPECT_EQ(std::string(capture.Text()), "Trigger Arrival::PlayerUnit can not find kingdom {East} \n");
}

}  // namespace
