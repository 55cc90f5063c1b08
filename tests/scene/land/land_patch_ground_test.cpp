// Land patches: a building with a height patch placed on a map's land and
// moved, re-placing the entities standing on it; switching it off and on;
// the linked groups; the keys, the full names and the mesh step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/event.h"
#include "base/set.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_structure.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch_extender.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_state.h"
#include "tests/scene/land/land_support.h"
#include "loombase/randomizer.h"
#include "tests/support/sdl_text.h"

using namespace xScene::xLand;

namespace {

// A stamp stores altitudes truncated to hundredths.
constexpr float kStamp = 0.011f;

// A height patch whose "land" view is a flat square roof, 2 on a side and
// 2 above its bone.
class eFlatRoof : public eExtenderPatchHeight {
public:
    eResource* NewObject(unsigned long) const override { return new eFlatRoof; }

protected:
    void ViewTriangles(const ePolyView&, std::vector<eTriangle>& out) const override
    {
        out.push_back({Vec3(-1, -1, 2), Vec3(1, -1, 2), Vec3(1, 1, 2)});
        out.push_back({Vec3(-1, -1, 2), Vec3(1, 1, 2), Vec3(-1, 1, 2)});
    }
    bool ViewBox(const ePolyView&, xGeometry::eBox3& box) const override
    {
        box = {Vec3(-1, -1, 2), Vec3(1, 1, 2)};
        return true;
    }
};

const xEntity::eFactoryEntry roofFactory("land_patch.flatroof", []() -> xEntity::eExtender* { return new eFlatRoof; });

// Events 13051 heard, with their rectangles.
class eLandChanges : public eEventable {
public:
    eLandChanges() { SetHandler(EVENT_LAND_CHANGED); }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const eLandChanged*>(event.Data());
        areas.push_back(*data->area);
        entities.push_back(data->entity);
    }
    std::vector<xGeometry::eBox2> areas;
    std::vector<xEntity::eEntity*> entities;
};

// The map's land with a house (a flat-roof patch) at (7, 7) and crates on
// the ground under it and beside it, as the map editor has them.
class LandPatch : public xTest::eLandMap {
protected:
    LandPatch()
    {
        File("Entity/Buildings/House.DEF",
             "{entity {constrain ground} {skeleton {bone \"Roof\" {parameters \"land\"} {view poly}}}}\n"
             "{\"land_patch.flatroof\" {alignenabled}}\n");
        File("Entity/Buildings/Tower.DEF",
             "{entity {constrain ground} {skeleton {bone \"Roof\" {parameters \"land\"} {view poly}}}}\n"
             "{\"land_patch.flatroof\" {randomrotate}}\n");
        File("Entity/Props/Crate.DEF", "{entity {constrain ground}}\n{\"zones\" {body {proper body} {circle2 {radius 0.3}}}}\n");
        File("Map/Map1/MAP", "{\"land\" {entity} {water_altitude -5}}\n"
                             "{entity \"crate\" 0x0021\n\t{position 7 7}\n}\n"
                             "{entity \"crate\" 0x0022\n\t{position 3 7}\n}\n"
                             "{entity \"house\" 0x0020\n\t{position 7 7}\n}\n"
                             "{entity \"fence\" 0x0023\n\t{position 8 2}\n}\n");
        File("Entity/Props/Fence.DEF",
             "{entity {constrain ground} {skeleton {bone \"Post\" {position 0 0 1}} {bone \"Rail\" {position 0 0 2}}}}\n"
             "{\"volumes\" {\"Post\" {bone \"Post\"} {box 1 1 1}}}\n"
             "{\"land_patch.height\" {alignenabled} {alignvolumes}}\n");
        // A wall whose one piece is a roof: the patch belongs to the piece.
        File("Entity/Buildings/Wall.DEF", "{entity {constrain ground} {skeleton {bone \"Tower1\"}}}\n"
                                          "{\"zones\" {body {proper body} {circle2 {radius 0.3}}}}\n"
                                          "{\"structure\" {place \"Tower1\" \"roofpiece\"}}\n");
        File("Entity/Buildings/RoofPiece.DEF",
             "{entity {constrain none} {skeleton {bone \"Roof\" {parameters \"land\"} {view poly}}}}\n"
             "{\"land_patch.flatroof\"}\n");
        xScene::state.currentManager = xScene::MT_MAP;
        Load();
    }
    ~LandPatch() override { xScene::state.currentManager = xScene::MT_GAME; }

    static xEntity::eEntity* At(uint16_t id) { return xEntity::Find(xEntity::eEntityId(id)); }
    static eFlatRoof* Roof(xEntity::eEntity* entity)
    {
        return static_cast<eFlatRoof*>(entity->ExtenderFind(xEntity::eLandExtender::FastId()));
    }
    // A move of the position alone, keeping the height.
    static void MoveTo(xEntity::eEntity* entity, float x, float y)
    {
        entity->InitPlacement(Vec3(x, y, entity->Position().z), entity->Forward(), xEntity::eEntity::eIP_Position);
        entity->OnPlacementChange(xEntity::PC_POSITION, nullptr);
    }
};

TEST_F(LandPatch, TheHousesRoofIsWrittenIntoTheGroundAndCarriesTheCrate)
{
    xEntity::eEntity* house = At(0x20);
    ASSERT_NE(house, nullptr);
    eFlatRoof* roof = Roof(house);
    ASSERT_NE(roof, nullptr);
    EXPECT_TRUE(roof->InTerritory());
    const std::vector<ePatch*>& patches = eLand::SE_Find()->Patches();
    EXPECT_NE(std::find(patches.begin(), patches.end(), roof), patches.end());
    // The house stands on the land at 1.4 (0.2 per unit at x 7); its roof
    // is 2 higher.
    EXPECT_NEAR(xScene::LandAltitude(Vec2(7, 7)), house->Position().z + 2, kStamp);
    EXPECT_NEAR(At(0x21)->Position().z, xScene::LandAltitude(Vec2(7, 7)), kStamp);
    EXPECT_NEAR(At(0x22)->Position().z, 0.6f, kStamp);
    // Patch entities spawn first.
    int priority = 0;
    xEntity::NC_GetSpawnPriority(&priority).Send(house);
    EXPECT_EQ(priority, -65535);
    EXPECT_TRUE(AppliedPath(house));
    EXPECT_FALSE(AppliedPath(At(0x21)));
    EXPECT_FALSE(AppliedPath(nullptr));
}

TEST_F(LandPatch, MovingTheHouseMovesItsRoofAndPlacesTheCratesAgain)
{
    xEntity::eEntity* house = At(0x20);
    const float roofHeight = house->Position().z + 2;
    xEntity::eEntity* under = At(0x21);
    xEntity::eEntity* beside = At(0x22);
    const int applied = eLand::SE_Find()->Patches().size();
    MoveTo(house, 3, 7);
    EXPECT_TRUE(Roof(house)->InTerritory());
    ASSERT_EQ(eLand::SE_Find()->Patches().size(), size_t(applied));
    // The old place is ground again, the crate left there back on it; the
    // roof now lies over the other crate, which stands on it.
    EXPECT_NEAR(xScene::LandAltitude(Vec2(7, 7)), 1.4f, kStamp);
    EXPECT_NEAR(under->Position().z, 1.4f, kStamp);
    EXPECT_NEAR(xScene::LandAltitude(Vec2(3, 7)), roofHeight, kStamp);
    EXPECT_NEAR(beside->Position().z, roofHeight, kStamp);
}

TEST_F(LandPatch, AMoveWithinTheToleranceAppliesNothing)
{
    xEntity::eEntity* house = At(0x20);
    const Matrix34 before = Roof(house)->AppliedPlacement();
    const float x = house->Position().x;
    MoveTo(house, x + 0.000005f, house->Position().y);
    EXPECT_TRUE(Roof(house)->AppliedPlacement().IsEqual(before, 0));
    MoveTo(house, x + 0.001f, house->Position().y);
    EXPECT_NEAR(Roof(house)->AppliedPlacement().Position().x, x + 0.001f, 1e-6f);
}

TEST_F(LandPatch, SwitchedOffThePatchLeavesTheGroundAsItWas)
{
    xEntity::eEntity* house = At(0x20);
    eFlatRoof* roof = Roof(house);
    const float roofHeight = xScene::LandAltitude(Vec2(7, 7));
    eLandChanges changes;
    roof->On(false);
    EXPECT_FALSE(roof->InTerritory());
    const std::vector<ePatch*>& patches = eLand::SE_Find()->Patches();
    EXPECT_EQ(std::find(patches.begin(), patches.end(), roof), patches.end());
    EXPECT_NEAR(xScene::LandAltitude(Vec2(7, 7)), 1.4f, kStamp);
    EXPECT_NEAR(At(0x21)->Position().z, 1.4f, kStamp);
    // The area announced is announced once more as the patch leaves.
    ASSERT_EQ(changes.areas.size(), 1u);
    EXPECT_EQ(changes.entities[0], house);
    EXPECT_EQ(roof->MeshFlags() & eExtenderPatch::MF_Aligned, 0);
    roof->Remove();
    EXPECT_EQ(changes.areas.size(), 1u);
    roof->On(true);
    EXPECT_TRUE(roof->InTerritory());
    EXPECT_NEAR(xScene::LandAltitude(Vec2(7, 7)), roofHeight, kStamp);
    EXPECT_NEAR(At(0x21)->Position().z, roofHeight, kStamp);
    EXPECT_NE(roof->MeshFlags() & eExtenderPatch::MF_Aligned, 0);
}

TEST_F(LandPatch, AnInactiveHouseLeavesTheLandAndComesBack)
{
    xEntity::eEntity* house = At(0x20);
    house->Inactive(true);
    EXPECT_FALSE(Roof(house)->InTerritory());
    EXPECT_NEAR(xScene::LandAltitude(Vec2(7, 7)), 1.4f, kStamp);
    house->Inactive(false);
    EXPECT_TRUE(Roof(house)->InTerritory());
}

TEST_F(LandPatch, TheRoofsAreaFollowsTheAppliedPlacement)
{
    xEntity::eEntity* house = At(0x20);
    const xGeometry::eObb2 area = Roof(house)->BoundaryArea();
    EXPECT_NEAR(area.center.x, 7, 1e-4f);
    EXPECT_NEAR(area.center.y, 7, 1e-4f);
    EXPECT_NEAR(area.extent.x, 1, 1e-4f);
    EXPECT_NEAR(area.extent.y, 1, 1e-4f);
    const xGeometry::eBox2 bound = Roof(house)->Bound();
    EXPECT_NEAR(bound.min.x, 5.95f, 1e-4f);
    EXPECT_NEAR(bound.max.y, 8.05f, 1e-4f);
}

TEST_F(LandPatch, VolumesStandOnTheGroundAndExtraOnesAreLeftAlone)
{
    xEntity::eEntity* fence = At(0x23);
    ASSERT_NE(fence, nullptr);
    xBone::eBone* post = fence->Skeleton()->Find(eTag("post"));
    xBone::eBone* rail = fence->Skeleton()->Find(eTag("rail"));
    ASSERT_NE(post, nullptr);
    ASSERT_NE(rail, nullptr);
    // The post stands at the land's height under it plus its height in the
    // prototype.
    EXPECT_NEAR(post->MatrixWorld().Position().z, xScene::LandAltitude(Vec2(8, 2)) + 1, kStamp);

    // The instance gets a volume its prototype lacks: the volumes pair by
    // position, and the one beyond the prototype's count is not moved.
    xEntity::eVolume* extra = xEntity::VolumeAdd(fence, eTag("Extra"));
    ASSERT_NE(extra, nullptr);
    extra->Generic()->bone = eTag("rail");
    extra->Update();
    ASSERT_EQ(extra->Bone(), rail);
    const Matrix34 railBefore = rail->MatrixWorld();
    auto* patch = static_cast<xEntity::eLandExtender*>(fence->ExtenderFind(xEntity::eLandExtender::FastId()));
    ASSERT_NE(patch, nullptr);
    patch->On(false);
    patch->On(true);
    EXPECT_TRUE(patch->InTerritory());
    EXPECT_TRUE(rail->MatrixWorld().IsEqual(railBefore, 1e-5f));
    EXPECT_NEAR(post->MatrixWorld().Position().z, xScene::LandAltitude(Vec2(8, 2)) + 1, kStamp);
}

// The angle of the forward axis about the vertical.
float Yaw(const xEntity::eEntity* entity) { return std::atan2(entity->Forward().y, entity->Forward().x); }

// The difference of two angles in (−π, π].
float Turn(float from, float to)
{
    float d = std::remainder(to - from, 6.2831853f);
    return d <= -3.1415927f ? d + 6.2831853f : d;
}

TEST_F(LandPatch, ASpawnedPatchTurnsByARandomAngleAndALoadedOneKeepsItsDirection)
{
    xRnd::eRandomizer generator{0x1234567u, 0};
    xRnd::eRandomizer* saved = xRnd::randomizer;
    xRnd::randomizer = &generator;
    const struct {
        const char* name;
        xScene::eSceneStage stage;
        bool turned;
    } cases[] = {{"spawned in a ready scene", xScene::SS_READY, true},
                 {"spawned while the scene loads", xScene::SS_LOADING, false}};
    const Vec3 facing(std::cos(0.5f), std::sin(0.5f), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xRnd::eRandomizer next = generator;
        const uint32_t r = next.Next();
        const float angle = (float(r) - 8388608.0f + 0.5f) / 8388608.0f * 3.14159265f;
        ASSERT_GT(std::fabs(angle), 0.05f);
        const xScene::eSceneStage stage = xScene::state.Stage();
        xScene::state.Stage(c.stage);
        xEntity::eEntity* tower = xEntity::eSpawn(xEntity::xRaw::eId("tower")).Position(Vec2(5, 5)).Direction(facing);
        xScene::state.Stage(stage);
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(generator.count, next.count - (c.turned ? 0 : 1));
        EXPECT_NEAR(Turn(0.5f, Yaw(tower)), c.turned ? angle : 0.0f, 1e-4f);
        xEntity::Delete(tower, xEntity::DM_PLAIN);
    }
    xRnd::randomizer = saved;
}

// While the land editor may edit the land (the editor is there and no
// mission is loaded), a spawned patch leaves the land's mesh as it is.
TEST_F(LandPatch, ASpawnedPatchLeavesTheGroundAloneWhileTheLandEditorIsEnabled)
{
    auto* editor = static_cast<xSet::eSet<bool>*>(xSet::Search("ed_exist", &typeid(bool)));
    auto* always = static_cast<xSet::eSet<bool>*>(xSet::Search("ed_alwaysEnableLandEditor", &typeid(bool)));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(always, nullptr);
    EXPECT_FALSE(editor->Value());
    EXPECT_FALSE(always->Value());
    ASSERT_TRUE(xScene::state.HasLand());
    ASSERT_TRUE(xScene::eScene::the->Location().Mission().empty());
    const struct {
        bool editor;
        bool patched;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor ? "ed_exist on" : "ed_exist off");
        *editor = c.editor;
        EXPECT_EQ(xScene::state.LandEditorEnable(), c.editor);
        xEntity::eEntity* house = xEntity::eSpawn(xEntity::xRaw::eId("house")).Position(Vec2(3, 3));
        *editor = false;
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(AppliedPath(house), c.patched);
        xEntity::Delete(house, xEntity::DM_PLAIN);
        xScene::eScene::the->Quant();
    }
}

TEST(LandEditor, IsEnabledOnlyWithTheEditorALandAndNoMissionOrTheOverride)
{
    auto* editor = static_cast<xSet::eSet<bool>*>(xSet::Search("ed_exist", &typeid(bool)));
    auto* always = static_cast<xSet::eSet<bool>*>(xSet::Search("ed_alwaysEnableLandEditor", &typeid(bool)));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(always, nullptr);
    const bool hadLand = xScene::state.hasLand;
    // Without a scene no mission is loaded.
    ASSERT_EQ(xScene::eScene::the, nullptr);
    const struct {
        bool editor, land, always, enabled;
    } cases[] = {{true, true, false, true},  {false, true, false, false}, {true, false, false, false},
                 {true, true, true, true},   {false, true, true, false},  {true, false, true, false}};
    for (const auto& c : cases) {
        *editor = c.editor;
        *always = c.always;
        xScene::state.hasLand = c.land;
        EXPECT_EQ(xScene::state.LandEditorEnable(), c.enabled) << c.editor << c.land << c.always;
    }
    *editor = false;
    *always = false;
    xScene::state.hasLand = hadLand;
}

TEST_F(LandPatch, ALinkedGroupsPatchesGoOutAndComeBackTogether)
{
    xEntity::eEntity* house = At(0x20);
    xEntity::eEntity* fence = At(0x23);
    {
        xEntity::eLinking link(xEntity::UT_PLAIN, fence, house->Skeleton()->Find(eTag("roof")));
        link.keepPosition = true;
    }
    ASSERT_TRUE(xEntity::LinkedTogether(house, fence));
    auto* fencePatch = static_cast<xEntity::eLandExtender*>(fence->ExtenderFind(xEntity::eLandExtender::FastId()));
    ASSERT_TRUE(Roof(house)->InTerritory());
    ASSERT_TRUE(fencePatch->InTerritory());

    xEntity::ProcessLandPatches(house, xEntity::PLT_Remove);
    EXPECT_FALSE(Roof(house)->InTerritory());
    EXPECT_FALSE(fencePatch->InTerritory());
    EXPECT_NEAR(xScene::LandAltitude(Vec2(7, 7)), 1.4f, kStamp);
    // Taking out again, or a kind that is neither, changes nothing.
    xEntity::ProcessLandPatches(house, xEntity::PLT_Remove);
    xEntity::ProcessLandPatches(house, xEntity::eProsessLandType(2));
    EXPECT_FALSE(Roof(house)->InTerritory());

    // A patch that is off stays out when the group comes back.
    fencePatch->On(false);
    xEntity::ProcessLandPatches(house, xEntity::PLT_Insert);
    EXPECT_TRUE(Roof(house)->InTerritory());
    EXPECT_FALSE(fencePatch->InTerritory());
    EXPECT_GT(xScene::LandAltitude(Vec2(7, 7)), 1.4f + kStamp);
    fencePatch->On(true);
    EXPECT_TRUE(fencePatch->InTerritory());
    // The child alone is processed on its own.
    xEntity::ProcessLandPatches(fence, xEntity::PLT_Remove);
    EXPECT_TRUE(Roof(house)->InTerritory());
    EXPECT_FALSE(fencePatch->InTerritory());
}

TEST_F(LandPatch, APiecesPatchLeavesItsStructureWhereItStands)
{
    const float ground = xScene::LandAltitude(Vec2(3, 3));
    xEntity::eEntity* wall =
        xEntity::eSpawn(xEntity::xRaw::eId("wall")).Position(Vec3(3, 3, ground)).Direction(Vec3(1, 0, 0));
    ASSERT_NE(wall, nullptr);
    ASSERT_TRUE(xEntity::IsStructure(wall));
    xEntity::eEntity* piece = (*xEntity::Placer(wall))[xEntity::xLinkage::ePlaceId(0)].Occupant();
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(xEntity::GetStructureBone(piece)->Root(), wall);
    eFlatRoof* roof = Roof(piece);
    ASSERT_NE(roof, nullptr);
    roof->On(false);
    roof->On(true);
    ASSERT_TRUE(roof->InTerritory());
    // The ground under the wall rose with the roof, and fell and rose
    // again; the wall, which stands on its place inside the patch, did not
    // follow it.
    EXPECT_NEAR(xScene::LandAltitude(Vec2(3, 3)), ground + 2, kStamp);
    EXPECT_NEAR(wall->Position().z, ground, 1e-5f);
    EXPECT_NEAR(piece->Position().z, ground, 1e-5f);
}

}  // namespace
