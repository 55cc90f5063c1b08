// The zone linker: its list, the follow step and zones the mission deletes
// or renames; the guard point: its guards, the patrol triangles, its
// refusals and its stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/extenders/extenders_zone_linker.h"
#include "geometry/bounding_object.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/helper/helper_zones.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

// Loads the extender from text in its stored form, so a test can give it values that the other
// setters would refuse.
void Load(eResource& extender, const string& block)
{
    xTest::eTextReader reader(block);
    extender.Load(reader.reader);
}

// Keeps the identity rotation and a height of zero. The tests step the scene afterwards, before
// they look for linked zones at the new place.
void MoveTo(xEntity::eEntity* entity, float x, float y)
{
    entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)), nullptr);
}

class ZoneLinkerTest : public testing::Test {
protected:
    // Makes the zone in the mission's own list, where the linker looks it up by id. The cast
    // relies on "circle" creating an eZoneCircle. The returned pointer must not be used after that
    // list is cleared.
    xHelper::eZoneCircle* Zone(const char* id, float x, float y)
    {
        auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
        zone->Id(xHelper::eRemapableId(id));
        zone->Radius(2);
        zone->Position(Vec3(x, y, 0));
        return zone;
    }
    // Reads the centre from the zone's area, which is held apart from its Position, so a test can
    // tell whether both moved. An area that is not a circle gives NaN, which equals nothing and so
    // fails the comparison.
    static Vec2 AreaCentre(const xHelper::eZone* zone)
    {
        const auto* circle = dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eCircle2>*>(zone->Area());
        return circle ? circle->center : Vec2(NAN, NAN);
    }

    // Must stay the first member: the initialisers of the next two use it, and members are built
    // in order of declaration.
    ExtenderScene scene;
    xEntity::eEntity* caravan = scene.Entity({"zone_linker"});
    Game::ZoneLinker* linker = Game::Extender<Game::ZoneLinker>(caravan);
};

TEST_F(ZoneLinkerTest, AddingAZoneAppendsABlankAndItsIdOnceAndTheZoneTravelsAlong)
{
    xHelper::eZoneCircle* escort = Zone("escort", 4, 0);
    Zone("camp", -4, 0);
    // Only the first of these four calls adds anything: the second names the same zone by pointer,
    // the third is null and the fourth is an id that no zone has.
    linker->AddZoneById(eTag("escort"));
    linker->AddZone(escort);
    linker->AddZone(nullptr);
    linker->AddZoneById(eTag("nowhere"));
    Game::ZoneLinker::Link(caravan, "camp");
    Game::ZoneLinker::Link(scene.Entity({}), "camp");  // no linker: nothing
    // Each id is appended after a blank, even to an empty list, hence the blank in front. Store
    // writes the text unchanged.
    EXPECT_EQ(linker->ZoneList(), " escort camp");
    EXPECT_EQ(xTest::Written([&](auto& w) { linker->Store(w, nullptr); }), "{l_zones \" escort camp\"}\r\n");

    // Linking alone does not move the zone. After the step it sits on the owner itself, at (10,
    // 3), without keeping the 4 metres that lay between them before.
    EXPECT_EQ(AreaCentre(escort), Vec2(4, 0));
    MoveTo(caravan, 10, 3);
    scene.Step(40);
    EXPECT_EQ(escort->Position().x, 10.0f);
    EXPECT_EQ(escort->Position().y, 3.0f);
    EXPECT_EQ(AreaCentre(escort), Vec2(10, 3));
    // Standing still: nothing moves.
    scene.Step(40);
    EXPECT_EQ(AreaCentre(escort), Vec2(10, 3));
}

TEST_F(ZoneLinkerTest, StoredListsKeepDuplicatesAndLinksFindZonesByIdEveryQuant)
{
    // Loading splits the text at blanks, and a run of blanks makes no empty link: this gives gate,
    // gate, late. Unlike AddZone, it keeps the repeated id.
    Load(*linker, "{l_zones \"  gate gate  late \"}");
    ASSERT_EQ(linker->Links().size(), 3u);
    EXPECT_EQ(linker->Links()[1].zoneId.str(), "gate");
    // The mission's zones come after the entity: found by the next quant.
    xHelper::eZoneCircle* gate = Zone("gate", 1, 1);
    MoveTo(caravan, 6, 6);
    scene.Step(40);
    EXPECT_EQ(AreaCentre(gate), Vec2(6, 6));

    // Renamed: the link no longer names it, and it stays where it is.
    gate->Id(xHelper::eRemapableId("old_gate"));
    MoveTo(caravan, 9, 9);
    // Only the id is looked up, so the zone once moved to (6, 6) is not followed through its old
    // pointer.
    scene.Step(40);
    EXPECT_EQ(gate->Position().x, 6.0f);
    // Deleted with the rest of the mission's zones: the links find nothing.
    xHelper::eMissionZones::Get()->Clear();
    // All three links now name no zone, and the step must pass over them. The gate pointer is dead
    // from here on.
    scene.Step(40);
    xHelper::eZoneCircle* late = Zone("late", 0, 0);
    scene.Step(40);
    // The owner has stood at (9, 9) since before this zone was made, so a newly found zone is
    // brought along without the owner having to move again.
    EXPECT_EQ(late->Position().x, 9.0f);

    // The editor's "Zones" replaces the list; reflection's store leaves it
    // to the extender's own block.
    xRix::eValue packed;
    // The value is packed as a string, and the type given to Set has to say the same.
    xRix::Pack(string(" late"), &packed);
    ASSERT_TRUE(xRix::xService::Set(linker, "Zones", packed, &typeid(string)));
    EXPECT_EQ(linker->Links().size(), 1u);
    EXPECT_EQ(xTest::Written([&](auto& w) { xRix::xService::Store(linker, w); }).find("Zones"), string::npos);
    // Loading replaces the list as well: one link before, three after, not four.
    Load(*linker, "{l_zones \"  gate gate  late \"}");

    Game::ZoneLinker copy;
    // The copy takes over both the text and the links split from it.
    copy.MakeInstance(linker, 0);
    EXPECT_EQ(copy.ZoneList(), linker->ZoneList());
    EXPECT_EQ(copy.Links().size(), 3u);
}

class GuardPointTest : public testing::Test {
protected:
    // The triangle's radius about the owner, rounded to a centimetre.
    float Radius(const std::vector<Vec2>& points) const
    {
        // Any corner would do, as all three lie on one circle; the rounding removes the float
        // error of sine and cosine, so radii can be compared exactly.
        const Vec3& at = tower->Position();
        return std::round(std::hypot(points[0].x - at.x, points[0].y - at.y) * 100.0f) / 100.0f;
    }

    // Built first, as the tower and its extender below are made from it.
    ExtenderScene scene;
    xEntity::eEntity* tower = scene.Entity({"guard_point"});
    Game::GuardPoint* post = Game::Extender<Game::GuardPoint>(tower);
};

TEST_F(GuardPointTest, StartAnglesRunOnByTheDeltaAndEveryRadiusIsAWholeMetreBelowTheGuardRadius)
{
    // Away from the origin, so that points not measured from the owner would show.
    MoveTo(tower, 20, -7);
    // A fixed seed makes the 200 draws repeat on each run, and with them the set of radii found.
    const xRnd::eSeeded seeded(12345);
    std::vector<float> angles;
    std::set<float> radii;
    for (int round = 0; round < 200; ++round) {
        if (round < 6)
            angles.push_back(post->StartAngle());
        // Read before GetPatrolPoints, which uses this angle and then moves it on by the delta for
        // the next call.
        const float start = post->StartAngle();
        const uint32_t draws = xRnd::randomizer->count;
        const std::vector<Vec2> points = post->GetPatrolPoints();
        ASSERT_EQ(points.size(), 3u);
        // One draw a call: the radius is random, the angles are not.
        EXPECT_EQ(xRnd::randomizer->count, draws + 1);
        const float radius = Radius(points);
        radii.insert(radius);
        // The first point lies at the start angle, the others 120 and 240 on.
        for (int i = 0; i < 3; ++i) {
            const float a = (start + 120.0f * float(i)) * 0.017453292f;
            EXPECT_NEAR(points[size_t(i)].x, 20.0f + std::cos(a) * radius, 1e-3f);
            EXPECT_NEAR(points[size_t(i)].y, -7.0f + std::sin(a) * radius, 1e-3f);
        }
    }
    // The delta is 144: 288 + 144 = 432, which wraps to 72. Five steps make 720, two whole turns,
    // so the sixth angle is 0 again.
    EXPECT_EQ(angles, (std::vector<float>{0, 144, 288, 72, 216, 0}));
    // Zone radius 5 and guard radius 10 leave a span of 5: the zone radius plus 0 to 4 whole
    // metres, so 10 itself is not reached.
    EXPECT_EQ(radii, (std::set<float>{5, 6, 7, 8, 9}));
}

TEST_F(GuardPointTest, ASpanBelowAMetreDrawsNothingAndKeepsTheZoneRadius)
{
    // A file may bring the zone radius close to the guard radius.
    Load(*post, "{zoneradius 9.5}");
    // The span is 10 - 9.5 = 0.5, with no whole metre to choose from. The count must stay put, or
    // later users of the shared randomizer would get other numbers.
    const uint32_t draws = xRnd::randomizer->count;
    EXPECT_EQ(Radius(post->GetPatrolPoints()), 9.5f);
    EXPECT_EQ(xRnd::randomizer->count, draws);
}

TEST_F(GuardPointTest, GuardsAreListedOnceAndRemovingAStrangerWarns)
{
    xEntity::eEntity* knight = scene.Entity({});
    xEntity::eEntity* archer = scene.Entity({});
    // The second knight and the null are both passed over, which leaves two guards.
    post->AddGuard(knight);
    post->AddGuard(knight);
    post->AddGuard(nullptr);
    post->AddGuard(archer);
    EXPECT_EQ(post->Guards().size(), 2u);
    ASSERT_NE(post->FindGuard(archer->Id()), nullptr);
    EXPECT_EQ(post->FindGuard(archer->Id())->Get(), archer);
    post->RemoveGuard(knight->Id());
    EXPECT_EQ(post->FindGuard(knight->Id()), nullptr);
    // Capturing starts after the first removal, so the warning can only come from the second,
    // which finds no such guard and leaves the archer listed.
    xTest::eConsoleCapture capture;
    post->RemoveGuard(knight->Id());
    EXPECT_NE(capture.Text().find("Is not removed guard."), string::npos) << capture.Text();
    EXPECT_EQ(post->Guards().size(), 1u);
}

// Sets a property by its name, as an editor would. Set returns true even for a radius that is then
// refused, so a refusal shows only in the warning and the unchanged value.
void SetFloat(xRix::eServer* server, const char* name, float value)
{
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    ASSERT_TRUE(xRix::xService::Set(server, name, packed, &typeid(float))) << name;
}

TEST_F(GuardPointTest, RadiiThatBreakTheGapAreRefusedWithTheirTexts)
{
    struct Case {
        const char* property;  // null: a definition line
        const char* line;
        float value;
        const char* warning;
        float zone, guard;
    };
    // The rows run in order on one guard point, so each builds on the radii left by the row
    // before. Zone radius 6 fails as 10 - 5 = 5 is the limit; once it is 4, guard radius 8 fails
    // and 9 passes, as 4 + 5 = 9. A refused value leaves both radii as they were.
    const Case cases[] = {
        {"zone radius", nullptr, 6, "Invalid radius, uses: (radius >= 1.0fm and radius <= guard radius - 5m)", 5, 10},
        {"zone radius", nullptr, 0.5f, "Invalid radius, uses: (radius >= 1.0fm and radius <= guard radius - 5m)", 5, 10},
        {"zone radius", nullptr, 4, nullptr, 4, 10},
        {"guard radius", nullptr, 8, "Invalid radius, uses: (radius >= zone radius + 5m)", 4, 10},
        {"guard radius", nullptr, 9, nullptr, 4, 9},
        {nullptr, "{zoneradius 0.5}", 0, "Uses (minRadius >= 1.0fm).", 4, 9},
        {nullptr, "{guardradius 8.5}", 0, "Invalid radius, uses: (guardradius >= zoneradius + 5m)", 4, 9},
        {nullptr, "{guardradius 12}", 0, nullptr, 4, 12},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps an earlier row's warning from matching.
        xTest::eConsoleCapture capture;
        if (c.property)
            SetFloat(post, c.property, c.value);
        else
            Load(*post, c.line);
        if (c.warning)
            EXPECT_NE(capture.Text().find(c.warning), string::npos) << c.warning << " / " << capture.Text();
        else
            EXPECT_EQ(capture.Text().find("Invalid"), string::npos) << capture.Text();
        EXPECT_EQ(post->ZoneRadius(), c.zone) << (c.property ? c.property : c.line);
        EXPECT_EQ(post->GuardRadius(), c.guard) << (c.property ? c.property : c.line);
    }
}

TEST_F(GuardPointTest, EveryKeyIsStoredAndAMissingGuardIsReportedAndKeptAsAnEmptyPlace)
{
    xEntity::eEntity* knight = scene.Entity({});
    post->AddGuard(knight);
    // One call moves the start angle from 0 to 144, so the saved value is not merely the default.
    post->GetPatrolPoints();
    EXPECT_EQ(post->Options(), 16u);
    const string saved = xTest::Written([&](auto& w) { post->Store(w, nullptr); });
    char id[8];
    std::snprintf(id, sizeof(id), "0x%X", unsigned(knight->Id()));
    EXPECT_NE(saved.find("{deltaangle 144}\r\n{startangle 144}\r\n{zoneradius 5}\r\n{guardradius 10}\r\n"),
              string::npos)
        << saved;
    EXPECT_NE(saved.find(id), string::npos) << saved;
    EXPECT_NE(saved.find("{debuginfo 0}"), string::npos) << saved;

    // Has to exist before the loads whose reports it counts; the first load, whose guard exists,
    // adds none.
    ReportRecorder reports;
    Game::GuardPoint loaded;
    Load(loaded, saved);
    // The new list replaces the knight loaded before: two places, not three. The id 0xFFFE finds
    // no entity but keeps its place, so the knight stays second.
    Load(loaded, "{guards 0xFFFE " + string(id) + "}");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Guard entity not found!"), string::npos) << reports.lines[0];
    ASSERT_EQ(loaded.Guards().size(), 2u);
    EXPECT_EQ(loaded.Guards()[0].Get(), nullptr);
    EXPECT_EQ(loaded.Guards()[1].Get(), knight);
    // The second block names only guards, so the angle from the first one stands.
    EXPECT_EQ(loaded.StartAngle(), 144.0f);

    Game::GuardPoint copy;
    copy.MakeInstance(&loaded, 0);
    EXPECT_EQ(copy.Guards().size(), 2u);
    EXPECT_EQ(copy.StartAngle(), 144.0f);
}

}  // namespace
