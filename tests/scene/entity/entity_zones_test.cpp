// Zones read from the "zones" block: masks, names and tags, shapes and
// modes, obstacle classes; what an instance stores; the storage entries
// and the path-network obstacles as the entity moves and stands still.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "geometry/bounding_object.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene/scene_syncer.h"
#include "support/console_capture.h"
#include "zones_support.h"

using namespace xEntity;

namespace {

using xTest::Place;

// The text names no mode, and the zone then takes the entity's position but neither its turn nor
// its scale: in the scaling test below its radius stays 2 on an entity scaled by 2.
constexpr const char* kPost = "{obstacle {circle2 {center 0 0} {radius 2}}}";

using Zones = xTest::eZonesFixture;

// The areas filed besides the storage's buoys.
size_t Filed(const xSpatial::eStorage* storage)
{
    // The storage's list may hold null slots, and its buoys stand in the same list, so both are
    // left out. With five slots, one of them null, and three buoys, the result is 4 - 3 = 1. The
    // subtraction is unsigned and relies on each buoy being among the counted areas.
    size_t n = 0;
    for (const xSpatial::eArea* area : storage->Areas())
        n += area != nullptr;
    return n - storage->Buoys().size();
}

// There is no bounds check, so the tests assert the number of zones before they index. For zones
// created on an entity, index 0 is the boundary; in a free-standing eZones loaded from text it is
// the first zone of that text.
const eZone* Nth(const eZones* zones, size_t n) { return *(zones->begin() + std::ptrdiff_t(n)); }

TEST_F(Zones, AreasAndObstaclesReadTheirNamesTagsMasksModesAndShapes)
{
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, "{body {proper body sensible} {permit body}}"
                                 "{obstacle \"post\" {rotate} {usescale 0} {circle2 {center 1 0} {radius 2}}}"
                                 "{area \"yard\" {tag \"grass\"} {tags \"grass wet\"} {static} {permit body sensible}"
                                 " {obb2 {center 0 0} {axis 1 0} {extent 3 3}}}");
    // The boundary is there before the text is loaded, and the body block only sets its masks. The
    // obstacle and the area follow in the order of the text, which gives 1 + 2 = 3.
    ASSERT_EQ(zones->end() - zones->begin(), 3);
    const eZone& boundary = *Nth(zones, 0);
    EXPECT_EQ(&boundary, &zones->BoundaryZone());
    // The proper list becomes the area's kind and the permit list becomes its mask. The two lists
    // differ here, so a mix-up of them would show.
    EXPECT_EQ(boundary.area.Kind(), ZK_BODY | ZK_SENSIBLE);
    EXPECT_EQ(boundary.area.Mask(), ZK_BODY);
    EXPECT_FALSE(boundary.Enabled());  // until it has a box

    const eZone& post = *Nth(zones, 1);
    EXPECT_EQ(post.name, eTag("post"));
    // A zone's name also serves as its first tag, so a search by tag finds a zone that was given
    // only a name.
    EXPECT_EQ(post.tags, std::vector<eTag>{eTag("post")});
    EXPECT_TRUE(post.Obstacle());
    EXPECT_EQ(post.Mode(), eZone::ZM_Rotate);
    EXPECT_FALSE(post.Has(eZone::ZF_UseScale));
    EXPECT_TRUE(post.Has(eZone::ZF_Path));
    EXPECT_FALSE(post.Has(eZone::ZF_Area));
    EXPECT_STREQ(post.Source()->ClassName(), "eCircle2");
    // A zone that turns with the entity keeps the loaded shape apart from the placed one. Each
    // placement can then start from the source instead of adding to the last result.
    EXPECT_NE(post.Placed(), post.Source());

    const eZone& yard = *Nth(zones, 2);
    // The name comes first, then the tags in the order they were read. "grass" is given by both
    // tag and tags but is kept once.
    EXPECT_EQ(yard.tags, (std::vector<eTag>{eTag("yard"), eTag("grass"), eTag("wet")}));
    EXPECT_EQ(yard.Mode(), eZone::ZM_Static);
    // A static zone never follows the entity, so one shape serves as both source and placed shape.
    EXPECT_EQ(yard.Placed(), yard.Source());
    // Without a proper list the kind stays 0; permit alone doesn't give the area a kind.
    EXPECT_EQ(yard.area.Kind(), 0u);
    EXPECT_EQ(yard.area.Mask(), ZK_BODY | ZK_SENSIBLE);
    EXPECT_TRUE(yard.Has(eZone::ZF_Main | eZone::ZF_Area | eZone::ZF_UseScale));
    EXPECT_EQ(zones->GetArea(eTag("yard")), &yard);
    EXPECT_EQ(zones->GetArea(eTag("nowhere")), nullptr);
    EXPECT_EQ(zones->Obstacle(), &post);
}

TEST_F(Zones, AMaskOutsideWhatTheZoneAllowsIsReportedAndKept)
{
    struct eCase {
        const char* text;
    };
    for (const char* text : {"{obstacle {permit body} {circle2 {radius 1}}}", "{area {proper obstacle}}",
                             "{body {permit sensible}}", "{area {permit particle}}"}) {
        SCOPED_TRACE(text);
        eEntity* e = world.Make(1);
        eZones* zones = static_cast<eZones*>(e->ExtenderCreate("zones"));
        // ErrorTextOf runs the load and hands back the text of the error it raised, so the loop
        // goes on to the next text. Only the first line is compared.
        EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { Load(zones, text); })),
                  "This area mask is not enabled (entity_zones, 236)");
        // Nothing half made is left behind.
        EXPECT_EQ(zones->end() - zones->begin(), 1);
        // Each text gets a new entity under the same id, so a zone left by one failed load can't
        // be counted in the next.
        world.Destroy(e);
    }
    eEntity* e = world.Make(1);
    eZones* zones = static_cast<eZones*>(e->ExtenderCreate("zones"));
    xTest::ErrorTextOf([&] { Load(zones, "{body {proper body obstacle}}"); });
    // The boundary existed before the load, so there is no new zone to drop, and the kind that was
    // read stays on it. The error text isn't compared here, only the kind.
    EXPECT_EQ(zones->BoundaryZone().area.Kind(), ZK_BODY | ZK_OBSTACLE);
}

TEST_F(Zones, ObstacleClassesByKeyReplaceOrAdd)
{
    // The descriptors are shared by the whole program, and an instance stores a class as its index
    // in this list. The checks below expect "wall" at 0 and "fence" at 1, which needs the list to
    // be empty at this point.
    auto& classes = xPather::eObstacleDescriptors::Get().Descriptors();
    for (const char* name : {"wall", "fence"})
        classes.push_back({name, {}});
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, "{obstacleid \"wall\"} {obstacleid \"fence\" \"open\"} {obstacleid \"lava\" \"hot\"}");
    using eDescriptors = std::vector<eZones::eDescriptor>;
    // An entry without a key goes under the empty tag. "lava" is not among the classes, so its new
    // key "hot" is not added at all.
    EXPECT_EQ(zones->Descriptors(), (eDescriptors{{eTag(), 0}, {eTag("open"), 1}}));
    Load(zones, "{obstacleid \"fence\"} {obstacleid \"lava\" \"open\"}");
    // Both keys exist by now, so their entries are replaced in place: the empty key goes from 0 to
    // 1. An unknown class under an existing key isn't skipped as "hot" was; it overwrites the
    // index with 255.
    EXPECT_EQ(zones->Descriptors(), (eDescriptors{{eTag(), 1}, {eTag("open"), 255}}));

    zones->ObstacleSelect(eTag());
    EXPECT_EQ(zones->ObstacleId().Get(), 1);
    {
        xTest::eConsoleCapture console;
        // A key that was never defined only writes a message to the console. The class selected
        // before, 1, stays in force, as the check after this block shows.
        zones->ObstacleSelect(eTag("closed"));
        EXPECT_NE(console.Text().find("Obstacle \"closed\" not defined in "), string::npos) << console.Text();
    }
    EXPECT_EQ(zones->ObstacleId().Get(), 1);
    GlobalDestroy("scene");
}

TEST_F(Zones, AreaDisableSwitchesOffTheNamedZonesOnly)
{
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, "{area \"gate\" {circle2 {radius 1}}} {area \"yard\" {circle2 {radius 1}}}"
                                 "{areadisable \"\"}");
    // An empty name in areadisable must match no zone, rather than each of them. The boundary is
    // excepted because it has no box yet and is disabled for that reason.
    for (const eZone* zone : *zones) {
        EXPECT_TRUE(zone == &zones->BoundaryZone() || zone->Enabled());
    }
    Load(zones, "{areadisable \"gate\"}");
    EXPECT_FALSE(zones->GetArea(eTag("gate"))->Enabled());
    EXPECT_TRUE(zones->GetArea(eTag("yard"))->Enabled());
}

// At most one of the two entries is written: once the obstacles are disabled, the disabled areas
// are left out. A linked or inactive entity writes neither, although its zones may be switched off
// at that moment.
TEST_F(Zones, StoreWritesDisabledObstaclesAloneOrTheDisabledAreas)
{
    struct eCase {
        const char* load;
        bool linked;
        bool inactive;
        const char* stored;
    };
    for (const eCase& c : {
             eCase{"", false, false, ""},
             eCase{"{areadisable \"gate\"}", false, false, "{areadisable \"gate\"}"},
             // The zones that carry every tag: none carries both.
             eCase{"{areadisable \"gate yard\"}", false, false, ""},
             eCase{"{areadisable \"gate\"} {disableobstacles}", false, false, "{disableobstacles}"},
             eCase{"{disableobstacles 1}", true, false, ""},
             eCase{"{areadisable \"gate\"}", false, true, ""},
         }) {
        SCOPED_TRACE(c.load);
        eEntity* e = world.Make(1, Place(0, Vec3(5, 5, 0)));
        eZones* zones = WithZones(e, string("{area \"gate\" {circle2 {radius 1}}} {area \"yard\" {circle2 {radius 1}}}") +
                                         "{area {circle2 {radius 1}}}" + c.load);
        eEntity* carrier = world.Make(2);
        // The unnamed object is destroyed at the end of this statement, so the link is complete
        // before the zones are stored.
        if (c.linked)
            eLinking(UT_PLAIN, e, carrier->Skeleton());
        if (c.inactive)
            e->Inactive(true);
        EXPECT_EQ(xTest::Written([&](auto& w) { zones->StoreLocal(w, nullptr); }), c.stored);
        // Both entities go before the next case, which makes new ones under the same ids 1 and 2.
        world.Destroy(e);
        world.Destroy(carrier);
    }
}

TEST_F(Zones, PlacedZonesAreFiledInTheirStoragesAndFollowTheEntity)
{
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, string(kPost) + "{area \"yard\" {move} {circle2 {center 1 0} {radius 3}}}");
    e->SetPlacementMatrix(Place(1.5707964f, Vec3(10, 20, 0)), nullptr);
    EXPECT_EQ(Filed(xSpatial::PathStorage()), 1u);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 1u);  // the boundary has no shape yet
    EXPECT_GE(zones->SidPath(), 0);
    // The casts are unchecked and rely on the yard having been loaded as a circle2; another shape
    // in the text above would need another type here.
    const auto& yard = static_cast<const xGeometry::eCircle2&>(
        *static_cast<const xGeometry::eBoundingTemplate<xGeometry::eCircle2>*>(zones->GetArea(eTag("yard"))->Placed()));
    // The centre (1, 0) plus the position (10, 20) gives (11, 20). Had the quarter turn been
    // applied too, the offset would be (0, 1) and the centre (10, 21).
    EXPECT_EQ(yard.center, Vec2(11, 20));  // moved, not turned
    // The first point lies 2.5 from the centre (11, 20), within the radius of 3, and its height of
    // 7 plays no part. The second lies exactly 3 away, so a point on the rim counts as outside.
    EXPECT_TRUE(zones->InsideArea(eTag("yard"), Vec3(13.5f, 20, 7)));
    EXPECT_FALSE(zones->InsideArea(eTag("yard"), Vec3(8, 20, 0)));
    EXPECT_FALSE(zones->InsideArea(eTag("nowhere"), Vec3(11, 20, 0)));

    zones->EnableAreas({eTag("yard")}, false);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 0u);
    // The index of the storage entry is -1 while nothing is filed there, and 0 or more otherwise,
    // as the check of SidPath above shows.
    EXPECT_EQ(zones->SidMain(), -1);
    zones->ActivateObstacles(false);
    EXPECT_FALSE(zones->Obstacle()->area.Active());
    world.Destroy(e);
    EXPECT_EQ(Filed(xSpatial::PathStorage()), 0u);
    EXPECT_TRUE(Obstacles().empty());
}

// A flat zone holds a point by its ground position, whatever its height; a
// volume holds it only within its height too.
TEST_F(Zones, AFlatZoneHoldsByTheGroundAndAVolumeByTheHeightToo)
{
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, string(kPost) + "{area \"yard\" {circle2 {radius 2}}}" +
                                     "{area \"dome\" {sphere3 {radius 2}}}");
    e->SetPlacementMatrix(Place(0, Vec3(10, 20, 0)), nullptr);
    // The points at x = 11 lie 1 from the centre and those at x = 13 lie 3 from it, against a
    // radius of 2. Only the height of 50 separates the circle from the sphere.
    const struct {
        const char* zone;
        Vec3 point;
        bool inside;
    } cases[] = {
        {"yard", Vec3(11, 20, 0), true},  {"yard", Vec3(11, 20, 50), true}, {"yard", Vec3(13, 20, 0), false},
        {"dome", Vec3(11, 20, 0), true},  {"dome", Vec3(11, 20, 50), false}, {"dome", Vec3(13, 20, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zones->InsideArea(eTag(c.zone), c.point), c.inside) << c.zone << " " << c.point.z;
    world.Destroy(e);
}

// New masks on a filed boundary: the area is filed once, under its new kind.
TEST_F(Zones, AShellholeBoundaryStaysFiledOnce)
{
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, kPost);
    e->SetPlacementMatrix(Place(0, Vec3(10, 20, 0)), nullptr);
    // The first pass files the boundary, and the second gives a new box to one already filed. An
    // old entry left behind would make the count 2. The post doesn't disturb it, being filed in
    // the path storage.
    for (float size : {2.f, 3.f}) {
        zones->RebuildBoundaryFromShellhole({Vec3(-size, -size, 0), Vec3(size, size, 1)});
        EXPECT_TRUE(zones->BoundaryZone().Inserted());
        EXPECT_EQ(zones->BoundaryZone().area.Kind(), ZK_SHELLHOLE);
        EXPECT_EQ(Filed(xSpatial::MainStorage()), 1u) << size;
        xSpatial::MainStorage()->CheckIntegrity();
    }
    world.Destroy(e);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 0u);
}

TEST_F(Zones, AnEntityWithoutQuantsPutsItsObstaclesInAgainAtEveryMove)
{
    auto* e = world.Make(1);
    e->Probe("p", {xTest::Plain<NC_Stationary>()}, &log);
    eZones* zones = WithZones(e, kPost);
    e->Spawn();
    EXPECT_TRUE(zones->Stationary());
    // The probe listens for NC_Stationary alone, so this single entry means that the entity was
    // declared still once, on spawning.
    EXPECT_EQ(log, (xTest::eLog{"p:20"}));
    e->SetPlacementMatrix(Place(0, Vec3(4, 4, 0)), nullptr);
    ASSERT_EQ(Obstacles().size(), 1u);
    const xGeometry::eBoundingObject* first = Obstacles()[0].shape;
    EXPECT_EQ(Obstacles()[0].owner, e);
    EXPECT_NE(first, zones->Obstacle()->Placed());  // a copy of its own
    EXPECT_TRUE(zones->PnetInside());

    e->SetPlacementMatrix(Place(0, Vec3(6, 4, 0)), nullptr);
    // The count stays at 1 because the old copy is taken out before the new one goes in. The
    // centre checked below shows that the networks hold the new place and not the first one.
    ASSERT_EQ(Obstacles().size(), 1u);
    const auto& circle = static_cast<const xGeometry::eBoundingTemplate<xGeometry::eCircle2>&>(*Obstacles()[0].shape);
    EXPECT_EQ(circle.center, Vec2(6, 4));
    EXPECT_TRUE(zones->Stationary());
}

TEST_F(Zones, AQuantedEntityGivesItsObstaclesOnlyAfterStandingStillForATenthOfASecond)
{
    auto* e = world.Make(1, Place(0, Vec3(4, 4, 0)));
    e->Probe("p", {xTest::Plain<NC_Stationary>()}, &log);
    eZones* zones = WithZones(e, kPost);
    e->Quantable(eEntity::eQ_Always);
    // The choice made by Quantable has to be brought into effect by this call, and it must happen
    // before Spawn: an entity without quants would count as stationary at once.
    e->UpdateQuantUsage();
    ASSERT_TRUE(e->UsingQuant());
    e->Spawn();
    EXPECT_FALSE(zones->Stationary());

    // Each move starts the wait anew, so five quants, though longer together than a tenth of a
    // second, don't make the entity stationary.
    for (int quant = 0; quant < 5; ++quant) {
        e->SetPlacementMatrix(Place(0, Vec3(4 + float(quant), 4, 0)), nullptr);
        Quant(e);
    }
    EXPECT_FALSE(zones->Stationary());
    EXPECT_TRUE(Obstacles().empty());
    EXPECT_TRUE(log.empty());

    // The last quant of the loop came right after a move and adds nothing to the wait. Counting
    // begins here: 0.04 and 0.08 are still below 0.1, and the third quant passes it with 0.12.
    Quant(e);  // 0.04 s
    Quant(e);  // 0.08 s
    EXPECT_FALSE(zones->Stationary());
    Quant(e);  // 0.12 s
    EXPECT_TRUE(zones->Stationary());
    EXPECT_EQ(Obstacles().size(), 1u);
    EXPECT_EQ(log, (xTest::eLog{"p:20"}));

    // Leaving stillness needs no quant: the move itself takes the obstacles out of the networks.
    // The notification is sent on this change as well, hence the second entry in the log.
    e->SetPlacementMatrix(Place(0, Vec3(0, 4, 0)), nullptr);
    EXPECT_FALSE(zones->Stationary());
    EXPECT_TRUE(Obstacles().empty());
    EXPECT_EQ(log, (xTest::eLog{"p:20", "p:20"}));
}

TEST_F(Zones, NoNetworkIsToldWhileTheSceneIsNotReadyOrTheEditorDrags)
{
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        // The first pass has the scene loading and the editor idle, the second a ready scene with
        // the editor dragging. Each condition is thus shown to be enough by itself.
        xTest::eStage loading(c == 0 ? xScene::SS_LOADING : xScene::SS_READY);
        moving_by_editor = c == 1;
        eEntity* e = world.Make(1);
        eZones* zones = WithZones(e, kPost);
        e->Spawn();
        e->SetPlacementMatrix(Place(0, Vec3(4, 4, 0)), nullptr);
        EXPECT_TRUE(Obstacles().empty());
        EXPECT_FALSE(zones->PnetInside());
        // The flag is global and would outlive this pass, so it is cleared by hand before the
        // entity is destroyed.
        moving_by_editor = false;
        world.Destroy(e);
    }
}

TEST_F(Zones, ObstaclesSwitchedOffLeaveTheNetworksOrAreDisabledThere)
{
    eEntity* e = world.Make(1, Place(0, Vec3(4, 4, 0)));
    eZones* zones = WithZones(e, kPost);
    e->Spawn();
    ASSERT_EQ(Obstacles().size(), 1u);
    // This switch leaves the obstacle listed in the networks and only marks it disabled, so it can
    // be turned back without putting the shape in again. EnableObstacles below removes the entry,
    // from the path storage too.
    zones->PnetDisableObstacle(true);
    EXPECT_TRUE(Obstacles()[0].Disabled());
    zones->PnetDisableObstacle(false);
    EXPECT_FALSE(Obstacles()[0].Disabled());

    zones->EnableObstacles(false);
    EXPECT_TRUE(zones->DisableObstacles());
    EXPECT_TRUE(Obstacles().empty());
    EXPECT_EQ(Filed(xSpatial::PathStorage()), 0u);
    zones->EnableObstacles(true);
    EXPECT_FALSE(zones->DisableObstacles());
    EXPECT_EQ(Obstacles().size(), 1u);
}

TEST_F(Zones, ALinkTakesTheObstaclesOutUnlessItIsATrailer)
{
    eEntity* e = world.Make(1, Place(0, Vec3(4, 4, 0)));
    eZones* zones = WithZones(e, kPost);
    e->Spawn();
    eEntity* carrier = world.Make(2, Place(0, Vec3(4, 4, 0)));
    eLinking(UT_PLAIN, e, carrier->Skeleton());
    EXPECT_TRUE(zones->DisableObstacles());
    EXPECT_TRUE(Obstacles().empty());
    // Unlinking undoes what the link did: the obstacles are enabled and go back into the networks
    // without a move of the entity.
    Linker(e)->Unlink();
    EXPECT_FALSE(zones->DisableObstacles());
    EXPECT_EQ(Obstacles().size(), 1u);

    {
        // The object is named so that keepPosition can be set on it, and the block ends its life
        // before the checks. The entity was unlinked above, so this is its only link.
        eLinking trailer(UT_TRAILER, e, carrier->Skeleton());
        trailer.keepPosition = true;
    }
    EXPECT_FALSE(zones->DisableObstacles());
    EXPECT_EQ(Obstacles().size(), 1u);
}

TEST_F(Zones, DeactivatingTheEntitySwitchesItsZonesOff)
{
    eEntity* e = world.Make(1, Place(0, Vec3(4, 4, 0)));
    eZones* zones = WithZones(e, string(kPost) + "{area \"yard\" {circle2 {radius 3}}}");
    e->Spawn();
    e->Inactive(true);
    EXPECT_FALSE(zones->GetArea(eTag("yard"))->Enabled());
    EXPECT_FALSE(zones->Obstacle()->Enabled());
    EXPECT_FALSE(zones->PnetInside());
    EXPECT_TRUE(Obstacles().empty());
    // Reactivation restores both the area and the obstacle, and the obstacle returns to the
    // networks without a new placement.
    e->Inactive(false);
    EXPECT_TRUE(zones->GetArea(eTag("yard"))->Enabled());
    EXPECT_EQ(Obstacles().size(), 1u);
}

TEST_F(Zones, SyncFeedsTheStillnessInOrder)
{
    eEntity* e = world.Make(1, Place(0, Vec3(4, 4, 0)));
    eZones* zones = WithZones(e, kPost);
    e->Spawn();
    eSyncer fed, expected;
    zones->Sync(fed);
    // The two streams are compared by checksum, so the widths of the values and their order matter
    // as much as the values: a 16-bit 0, a float 0 and a char 1.
    expected << uint16_t(0) << 0.0f << char(1);
    EXPECT_TRUE(fed.IsCRCOk(expected.CRC()));
}

// A loaded obstacle is not rebuilt from the volumes when the entity is
// scaled; one that turns with the entity takes the scale when it is placed
// (unless told not to), one that only moves with it takes the position
// alone; the networks get it as placed.
TEST_F(Zones, ScalingKeepsALoadedObstacleAndPlacesItScaled)
{
    using eCircleShape = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;
    // The radius is the one expected after scaling by 2. The turning obstacle gives 2 x 2 = 4;
    // with usescale 0, or when only the position is followed, it remains 2.
    struct eCase {
        const char* load;
        float radius;
    };
    for (const eCase& c : {eCase{"{obstacle {rotate} {circle2 {center 0 0} {radius 2}}}", 4},
                           eCase{"{obstacle {rotate} {usescale 0} {circle2 {center 0 0} {radius 2}}}", 2},
                           eCase{kPost, 2}}) {
        SCOPED_TRACE(c.load);
        eEntity* e = world.Make(1, Place(0, Vec3(4, 4, 0)));
        eZones* zones = WithZones(e, c.load);
        e->Spawn();
        // The address is kept to show that scaling leaves the loaded shape itself in place, not an
        // equal one built anew.
        const xGeometry::eBoundingObject* source = zones->Obstacle()->Source();
        e->Scale(2);
        EXPECT_FALSE(zones->ObstacleFromVolumes());
        EXPECT_EQ(zones->Obstacle()->Source(), source);
        EXPECT_EQ(static_cast<const eCircleShape&>(*zones->Obstacle()->Placed()).radius, c.radius);
        ASSERT_EQ(Obstacles().size(), 1u);
        EXPECT_EQ(static_cast<const eCircleShape&>(*Obstacles()[0].shape).radius, c.radius);
        // The source's centre is at the origin, so the scale can't shift it and each case ends at
        // the entity's position.
        EXPECT_EQ(static_cast<const eCircleShape&>(*Obstacles()[0].shape).center, Vec2(4, 4));
        world.Destroy(e);
    }
}

// A prototype's zones, as an instance copies them.
constexpr const char* kPrototypeZones = "{body {proper body sensible} {permit body}}"
                                        "{obstacle \"post\" {circle2 {center 1 0} {radius 2}}}"
                                        "{area \"yard\" {tag \"grass\"} {permit body} {circle2 {radius 3}}}";

TEST_F(Zones, CopiesOfAPrototypesZonesAreTheInstancesOwn)
{
    eZones prototype;
    Load(&prototype, kPrototypeZones);
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, "");
    zones->CopyAreas(&prototype, false);

    // The prototype's boundary is copied into the one the instance already has, so only the post
    // and the yard are added: 1 + 2 = 3.
    ASSERT_EQ(zones->end() - zones->begin(), 3);
    EXPECT_EQ(Nth(zones, 0), &zones->BoundaryZone());
    EXPECT_EQ(zones->BoundaryZone().area.Kind(), ZK_BODY | ZK_SENSIBLE);
    EXPECT_EQ(zones->BoundaryZone().area.Mask(), ZK_BODY);
    const eZone* copies[] = {Nth(zones, 1), Nth(zones, 2)};
    // The free-standing prototype lists no boundary, so its zones start at 0 and each copy stands
    // one place further on in the instance.
    const eZone* originals[] = {Nth(&prototype, 0), Nth(&prototype, 1)};
    for (int i = 0; i < 2; ++i) {
        const eZone& copy = *copies[i];
        const eZone& original = *originals[i];
        SCOPED_TRACE(original.name.str());
        EXPECT_EQ(copy.name, original.name);
        EXPECT_EQ(copy.tags, original.tags);
        EXPECT_EQ(copy.flags, original.flags);
        EXPECT_EQ(copy.area.Kind(), original.area.Kind());
        EXPECT_EQ(copy.area.Mask(), original.area.Mask());
        EXPECT_EQ(copy.area.Owner(), e);
        EXPECT_FALSE(copy.Inserted());
        ASSERT_NE(copy.Source(), nullptr);
        // Both shapes must be separate objects: a shared one would let the placement of one
        // instance move the zones of the prototype and of its other instances.
        EXPECT_NE(copy.Source(), original.Source());
        EXPECT_NE(copy.Placed(), original.Placed());
        EXPECT_STREQ(copy.Source()->ClassName(), original.Source()->ClassName());
    }

    // Placed and filed, they leave the prototype's zones as they were.
    e->SetPlacementMatrix(Place(0, Vec3(4, 4, 0)), nullptr);
    EXPECT_EQ(Filed(xSpatial::PathStorage()), 1u);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 1u);
    const auto& post = static_cast<const xGeometry::eBoundingTemplate<xGeometry::eCircle2>&>(*Nth(zones, 1)->Placed());
    // The source's centre (1, 0) moved by (4, 4) gives (5, 4), while the prototype's own post,
    // checked next, is still at (1, 0).
    EXPECT_EQ(post.center, Vec2(5, 4));
    const auto& original = static_cast<const xGeometry::eBoundingTemplate<xGeometry::eCircle2>&>(*Nth(&prototype, 0)->Placed());
    EXPECT_EQ(original.center, Vec2(1, 0));
    EXPECT_FALSE(Nth(&prototype, 0)->Inserted());

    // Copying another prototype's zones takes the old ones out of the
    // storages first.
    eZones other;
    Load(&other, "{area \"gate\" {circle2 {radius 1}}}");
    zones->CopyAreas(&other, false);
    ASSERT_EQ(zones->end() - zones->begin(), 2);
    EXPECT_EQ(Nth(zones, 1)->name, eTag("gate"));
    // The old post and yard have left their storages, and the new gate isn't filed yet: copying
    // doesn't place a zone, so it waits for the next placement.
    EXPECT_EQ(Filed(xSpatial::PathStorage()), 0u);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 0u);
    EXPECT_EQ(zones->Obstacle(), nullptr);
}

// A filed boundary that takes a copy leaves its storage first: the copy
// brings another storage's kind and shape, which no later removal of the
// old entry would find.
TEST_F(Zones, AFiledBoundaryTakingACopyLeavesItsStorageFirst)
{
    eEntity* e = world.Make(1);
    eZones* zones = WithZones(e, kPost);
    e->SetPlacementMatrix(Place(0, Vec3(10, 20, 0)), nullptr);
    zones->RebuildBoundaryFromShellhole({Vec3(-2, -2, 0), Vec3(2, 2, 1)});
    ASSERT_TRUE(zones->BoundaryZone().Inserted());
    eZones prototype;
    Load(&prototype, kPrototypeZones);
    zones->CopyAreas(&prototype, false);
    // The boundary now carries the prototype's masks and no shape, so it must not be marked as
    // filed. The count and the integrity check that follow show that the storage kept no trace of
    // the old box.
    EXPECT_FALSE(zones->BoundaryZone().Inserted());
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 0u);
    xSpatial::MainStorage()->CheckIntegrity();
    // Placed again, the yard is filed; the copied boundary has no shape.
    e->SetPlacementMatrix(Place(0, Vec3(12, 20, 0)), nullptr);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 1u);
    EXPECT_FALSE(zones->BoundaryZone().Inserted());
    world.Destroy(e);
    EXPECT_EQ(Filed(xSpatial::MainStorage()), 0u);
    EXPECT_EQ(Filed(xSpatial::PathStorage()), 0u);
}

}  // namespace
