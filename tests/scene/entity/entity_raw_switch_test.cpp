// A spawned entity of a loaded map taking another prototype's skeleton
// through "skeletonsrc": the volumes, the zone areas and the place among the
// polygon extractors become the new prototype's, the land patch comes back,
// and a step that fails halfway leaves nothing taken away or filed twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/debug.h"
#include "base/global_module.h"
#include "entity_support.h"
#include "probe.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_patch_extender.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene/scene.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_storage.h"
#include "tests/scene/land/land_support.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;

namespace {

constexpr uint32_t kObstaclesChanged = 13025;
constexpr uint16_t kRiderId = 0x30;

// A probe that hears the skeleton's notification; the test tells it what to do.
const eFactoryEntry failingFactory("switch_failing", [] {
    return static_cast<eExtender*>(new xTest::eProbe("switch_failing", {xTest::Plain<NC_Skeleton>()}, nullptr));
});

// The rider: one volume of the default material wood, a zone area, the
// obstacle class "fence" and a height patch in the land. The horse: a
// skeleton that gives polygons, two volumes (one of its own material),
// an area and an obstacle.
class SkeletonSwitch : public xTest::eLandMap {
protected:
    SkeletonSwitch()
    {
        GlobalDestroy("scene");
        auto& classes = xPather::eObstacleDescriptors::Get().Descriptors();
        for (const char* name : {"wall", "fence"})
            classes.push_back({name, {}});
        File("Set/Materials.set", "{Wood} {Stone}");
        File("Entity/Units/Rider.DEF",
             "{entity {constrain ground} {skeleton {bone \"Saddle\" {position 0 0 1}}}}\n"
             "{\"volumes\" {defaultmaterial \"Wood\"} {\"Seat\" {bone \"Saddle\"} {box 1 1 1}}}\n"
             "{\"zones\" {obstacleid \"fence\"} {area \"reach\" {circle2 {radius 2}}}}\n"
             "{\"land_patch.height\" {alignenabled} {alignvolumes}}\n");
        File("Entity/Units/Horse.DEF",
             "{entity {constrain ground} {skeleton {bone \"Back\" {position 0 0 1} {view poly {decal_target 1}}}"
             " {bone \"Neck\" {position 1 0 2}}}}\n"
             "{\"volumes\" {\"Back\" {bone \"Back\"} {box 2 1 1}} {\"Neck\" {bone \"Neck\"} {box 1 1 1} {material "
             "\"Stone\"}}}\n"
             "{\"zones\" {obstacleid \"wall\"} {area \"pasture\" {tag \"grass\"} {circle2 {radius 3}}}"
             " {obstacle \"stall\" {circle2 {radius 1}}}}\n");
        File("Map/Map1/MAP", "{\"land\" {entity} {water_altitude -5}}\n"
                             "{entity \"rider\" 0x0030\n\t{position 7 7}\n}\n");
        Load();
        rider = Find(eEntityId(kRiderId));
    }
    ~SkeletonSwitch() override
    {
        xScene::Close();
        GlobalDestroy("scene");
    }

    static void LoadText(eEntity& entity, const std::string& text)
    {
        xTest::eTextReader source(text);
        entity.Load(source.reader);
    }
    // How often the entity stands among the scene's polygon extractors.
    static long Extracting(const eEntity* entity)
    {
        const auto& list = xScene::eScene::the->PolygonExtractors();
        return std::count(list.begin(), list.end(), entity);
    }
    static strings VolumeNames(const eEntity* entity)
    {
        strings names;
        for (const eVolume* volume : *Volumes(entity))
            names.push_back(volume->Name().str());
        return names;
    }
    eLandExtender* Patch() const { return static_cast<eLandExtender*>(rider->ExtenderFind(eLandExtender::FastId())); }
    // Whether every zone of the rider that is filed is filed once in its
    // storage, and the storages agree with themselves.
    void ExpectFiledOnce() const
    {
        for (const eZone* zone : *Zones(rider)) {
            if (!zone->Inserted())
                continue;
            const auto& areas = zone->area.Storage()->Areas();
            EXPECT_EQ(std::count(areas.begin(), areas.end(), &zone->area), 1) << zone->name.str();
        }
        xSpatial::MainStorage()->CheckIntegrity();
        xSpatial::PathStorage()->CheckIntegrity();
    }

    eEntity* rider = nullptr;
};

const eZone* ZoneNamed(const eZones* zones, const char* name)
{
    for (const eZone* zone : *zones)
        if (zone->name == eTag(name))
            return zone;
    return nullptr;
}

TEST_F(SkeletonSwitch, TheRiderTakesTheHorsesVolumesZonesAndPlaceAmongTheExtractors)
{
    ASSERT_NE(rider, nullptr);
    ASSERT_TRUE(rider->Spawned());
    ASSERT_NE(Zones(rider), nullptr);
    const eMaterial* wood = eMaterials::Get().Find(eTag("wood"));
    const eMaterial* stone = eMaterials::Get().Find(eTag("stone"));
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(Volumes(rider)->DefaultMaterial(), wood);
    ASSERT_NE(Patch(), nullptr);
    ASSERT_TRUE(Patch()->On() && Patch()->InTerritory());
    EXPECT_EQ(Extracting(rider), 0);
    const xPather::eObstacleId fence = Zones(rider)->ObstacleId();
    ASSERT_EQ(fence.Get(), 1);

    xTest::eLog log;
    xTest::eEventLog events(&log, {kObstaclesChanged});
    LoadText(*rider, "{skeletonsrc \"Horse\"}");

    EXPECT_EQ(rider->SkeletonOrigin(), xRaw::eId("horse"));
    EXPECT_EQ(VolumeNames(rider), (strings{"back", "neck"}));
    for (const eVolume* volume : *Volumes(rider))
        EXPECT_EQ(volume->Owner(), rider) << volume->Name().str();
    // The copy brought no default material: the rider's wood stays, and
    // fills the volume without one; the neck keeps its own.
    EXPECT_EQ(Volumes(rider)->DefaultMaterial(), wood);
    const eVolume* back = Volumes(rider)->Find(eTag("back"));
    const eVolume* neck = Volumes(rider)->Find(eTag("neck"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(neck, nullptr);
    EXPECT_EQ(back->Generic()->material, wood);
    EXPECT_EQ(neck->Generic()->material, stone);

    // The horse's areas, the rider's own gone; the copied obstacle takes the
    // rider's obstacle class, not the prototype's.
    const eZones* zones = Zones(rider);
    EXPECT_EQ(ZoneNamed(zones, "reach"), nullptr);
    const eZone* pasture = ZoneNamed(zones, "pasture");
    const eZone* stall = ZoneNamed(zones, "stall");
    ASSERT_NE(pasture, nullptr);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(pasture->tags, (std::vector<eTag>{eTag("pasture"), eTag("grass")}));
    EXPECT_EQ(pasture->area.Owner(), rider);
    EXPECT_TRUE(pasture->Inserted());
    EXPECT_TRUE(stall->Obstacle());
    EXPECT_EQ(stall->area.ObstacleId(), fence.Get());
    const eZone* original = ZoneNamed(Zones(xRaw::eId("horse").Entity()), "stall");
    ASSERT_NE(original, nullptr);
    EXPECT_NE(original->area.ObstacleId(), fence.Get());
    EXPECT_NE(&original->area, &stall->area);
    ExpectFiledOnce();

    EXPECT_EQ(log, (xTest::eLog{"event:13025"}));
    EXPECT_EQ(events.entities, (std::vector<eEntity*>{rider}));
    EXPECT_EQ(Extracting(rider), 1);
    EXPECT_TRUE(Patch()->On() && Patch()->InTerritory());

    // Again the horse: still once among the extractors; back to the rider,
    // whose skeleton gives no polygons: out of them.
    LoadText(*rider, "{skeletonsrc \"horse\"}");
    EXPECT_EQ(Extracting(rider), 1);
    EXPECT_EQ(VolumeNames(rider), (strings{"back", "neck"}));
    LoadText(*rider, "{skeletonsrc \"rider\"}");
    EXPECT_EQ(Extracting(rider), 0);
    EXPECT_EQ(VolumeNames(rider), (strings{"seat"}));
    EXPECT_NE(ZoneNamed(Zones(rider), "reach"), nullptr);
    EXPECT_EQ(ZoneNamed(Zones(rider), "pasture"), nullptr);
    ExpectFiledOnce();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SkeletonSwitch, AnUnknownSourceIsWarnedAndChangesNothing)
{
    ASSERT_NE(rider, nullptr);
    const eSkeleton* skeleton = rider->Skeleton();
    const std::vector<eVolume*> volumes = Volumes(rider)->List();
    const std::vector<const eZone*> zones(Zones(rider)->begin(), Zones(rider)->end());
    xTest::eLog log;
    xTest::eEventLog events(&log, {kObstaclesChanged});
    xTest::eConsoleCapture capture;
    LoadText(*rider, "{skeletonsrc \"Unicorn\"}");
    EXPECT_NE(capture.Text().find("SetSkeleton() failed: entity 'unicorn'"), std::string::npos) << capture.Text();
    EXPECT_EQ(rider->Skeleton(), skeleton);
    EXPECT_EQ(Volumes(rider)->List(), volumes);
    EXPECT_EQ(std::vector<const eZone*>(Zones(rider)->begin(), Zones(rider)->end()), zones);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Patch()->On() && Patch()->InTerritory());
    EXPECT_EQ(Extracting(rider), 0);
}

// An error halfway through the switch, after the volumes (the skeleton's
// notification) or after the zones (their event): the patch is in the land
// again, the volumes belong to the rider, the rider stands once among the
// extractors and every filed zone is filed once.
TEST_F(SkeletonSwitch, AStepThatFailsLeavesNothingTakenAwayOrFiledTwice)
{
    const struct {
        const char* name;
        bool onSkeleton;
    } cases[] = {{"the skeleton's notification", true}, {"the obstacles' event", false}};
    class eFailingEvent : public eEventable {
    public:
        eFailingEvent() { SetHandler(kObstaclesChanged); }
        void HandleEvent(eEvent&) override { xDebug::Error({"test", 1}, "failed"); }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        rider = Find(eEntityId(kRiderId));
        ASSERT_NE(rider, nullptr);
        xTest::eProbe* failing = nullptr;
        if (c.onSkeleton) {
            failing = static_cast<xTest::eProbe*>(rider->ExtenderCreate("switch_failing"));
            ASSERT_NE(failing, nullptr);
            // The second notification: the first one comes with the new
            // skeleton itself, before the volumes are copied.
            failing->On(NC_Skeleton::Id(), [heard = 0](xTest::eProbe&, eNotify&) mutable {
                if (++heard == 2)
                    xDebug::Error({"test", 1}, "failed");
            });
        }
        std::unique_ptr<eFailingEvent> event(c.onSkeleton ? nullptr : new eFailingEvent);
        const string error = xTest::ErrorTextOf([&] { xEntity::SetSkeleton(rider, xRaw::eId("horse"), false); });
        EXPECT_EQ(error.substr(0, error.find('\n')), "failed (test, 1)") << error;
        EXPECT_TRUE(Patch()->On() && Patch()->InTerritory());
        EXPECT_EQ(VolumeNames(rider), (strings{"back", "neck"}));
        EXPECT_FALSE(Volumes(rider)->Dummy());
        for (const eVolume* volume : *Volumes(rider))
            EXPECT_EQ(volume->Owner(), rider);
        EXPECT_EQ(Extracting(rider), 1);
        ExpectFiledOnce();
        // A switch after the failure finds the rider whole.
        event.reset();
        if (c.onSkeleton)
            failing->On(NC_Skeleton::Id(), [](xTest::eProbe&, eNotify&) {});
        xEntity::SetSkeleton(rider, xRaw::eId("rider"), false);
        EXPECT_EQ(Extracting(rider), 0);
        EXPECT_EQ(VolumeNames(rider), (strings{"seat"}));
        ExpectFiledOnce();
        EXPECT_TRUE(Patch()->On() && Patch()->InTerritory());
    }
}

}  // namespace
