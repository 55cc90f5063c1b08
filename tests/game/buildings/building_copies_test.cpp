// The stripped copies of a building prototype and their quiet placer.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/buildings/buildings_build_area_storage.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_keep_population.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/utility/utility_entity.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_zones.h"
#include "tests/game/support/extender_scene.h"
#include "support/sdl_text.h"

namespace {

// Draws from the generator in force when its entity spawns; throws instead
// while throws is set.
class SpawnDrawer : public xEntity::eExtender {
public:
    const char* Name() const override { return "test_spawn_drawer"; }
    eResource* NewObject(unsigned long) const override { return new SpawnDrawer; }
    void OnNotify(xEntity::eNotify&) override
    {
        // One draw per spawn reveals which generator xRnd::randomizer pointed at in that moment.
        // With throws set, the exception leaves before a number is taken.
        if (Notify<xEntity::NC_Spawn>()) {
            if (throws)
                throw std::runtime_error("spawn failed");
            xRnd::randomizer->Next();
        }
    }
    // Static because the copies are made and spawned inside Game::Building, where a test has no
    // chance to reach the instance first.
    static bool throws;
};
bool SpawnDrawer::throws = false;
// House() asks for the extender by this name, so the entry must exist before the first test runs;
// a namespace-level object sees to that.
const xEntity::eFactoryEntry drawerFactory("test_spawn_drawer", [] () -> xEntity::eExtender* { return new SpawnDrawer; });

class BuildingCopiesTest : public testing::Test {
protected:
    // The old generator is saved in the initialiser, before the body replaces it with the synced
    // one.
    BuildingCopiesTest() : previous_(xRnd::randomizer) { xRnd::randomizer = &xRnd::synced; }
    // The body of a destructor runs before the members go, so the copies are deleted while the
    // scene still exists. Clearing throws here covers a test that ended early with it set.
    ~BuildingCopiesTest() override
    {
        for (xEntity::eEntity* copy : copies_)
            Utility::DeleteEntityNow(copy);
        xRnd::randomizer = previous_;
        SpawnDrawer::throws = false;
    }

    // A prototype of the raw id with the extenders.
    static xEntity::eEntity* Prototype(const char* raw, std::initializer_list<const char*> extenders)
    {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        for (const char* name : extenders)
            prototype->ExtenderCreate(name);
        // The map holds one prototype per raw id, so a second call with the same id replaces the
        // first. Parts must be registered before a copy that holds them is made.
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
        return prototype;
    }
    // A house with a build area of half extents 3 x 4, game logic and a
    // placer whose places hold the parts of the raw ids.
    static void House(std::initializer_list<const char*> parts)
    {
        // Five of these extenders are logic that a copy must lose. The drawer is the one that has
        // to stay, or the copies would draw nothing.
        xEntity::eEntity* house =
            Prototype("house", {"building", "health", "entityspawner", "keeppopulation", "spawner_extender",
                                "test_spawn_drawer"});
        auto* zones = static_cast<xEntity::eZones*>(house->ExtenderCreate("zones"));
        // Centre, axis and extent use distinct numbers, so a mixed-up component would show in the
        // stored box.
        xTest::eTextReader r("{area \"build_area\" {static} {obb2 {center 1 2} {axis 0 1} {extent 3 4}}}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            zones->LoadLocal(it);
        // With no parts the house gets no placer at all, which is another case than a placer whose
        // places are empty.
        if (parts.size() == 0)
            return;
        auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(house->ExtenderCreate("placer"));
        int n = 0;
        for (const char* part : parts) {
            xEntity::xLinkage::ePlace place(eTag(("p" + std::to_string(n++)).c_str()));
            // The place and its bone share the name p0, p1 and so on in the order of the parts, so
            // a test can give the skeleton a bone "p0" and know that the first part hangs on it.
            place.linkBone = place.name;
            place.rawId = part;
            placer->Add(place);
        }
    }
    // An unoccupied place gives "-" instead of being left out, so the index of a name is still the
    // index of its place.
    static std::vector<string> PartNames(const xEntity::eEntity* copy)
    {
        std::vector<string> names;
        for (const auto& place : xEntity::Placer(copy)->Places())
            names.push_back(place.Occupant() ? place.Occupant()->RawId().Text() : "-");
        return names;
    }

    // The copy of the house (deleted with the test).
    xEntity::eEntity* Area(const char* raw = "house")
    {
        return Kept(Game::Building::CreateBuildArea(xEntity::xRaw::eId(raw)));
    }
    xEntity::eEntity* Preview() { return Kept(Game::Building::CreateBuildPreview(xEntity::xRaw::eId("house"))); }

    ExtenderScene scene;

private:
    xEntity::eEntity* Kept(xEntity::eEntity* copy)
    {
        // Null is a valid answer for an unknown raw id and is not recorded, because the destructor
        // deletes each entry without a check. If the making throws, this is not reached.
        if (copy)
            copies_.push_back(copy);
        return copy;
    }

    xRnd::eRandomizer* previous_;
    std::vector<xEntity::eEntity*> copies_;
};

TEST_F(BuildingCopiesTest, ACopyLeavesTheGameSequenceAndGeneratorAsTheyWere)
{
    House({});
    // A full copy of the generator by value, so both its state and its count can be compared after
    // the copies are made.
    const xRnd::eRandomizer before = xRnd::synced;
    const uint32_t freeDraws = xRnd::std.count;
    ASSERT_NE(Area(), nullptr);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(xRnd::synced.state, before.state);
    EXPECT_EQ(xRnd::synced.count, before.count);
    // Two copies with one SpawnDrawer each make two draws, both from the free generator: the
    // switch is in force while the copies spawn, and undone afterwards.
    EXPECT_EQ(xRnd::std.count, freeDraws + 2);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    // A copy whose making throws still gives the game its generator back.
    SpawnDrawer::throws = true;
    EXPECT_THROW(Area(), std::runtime_error);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
}

TEST_F(BuildingCopiesTest, ACopyWithoutPlacerKeepsItsBuildAreaAndLosesItsLogicAndZones)
{
    House({});
    EXPECT_EQ(Area("nobody"), nullptr);
    xEntity::eEntity* copy = Area();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Spawned());
    // The copy is spawned but gets no quants, and it waits far out at x = 100000 until someone
    // places it.
    EXPECT_EQ(copy->Quantable(), xEntity::eEntity::eQ_Never);
    EXPECT_FLOAT_EQ(copy->Position().x, 100000.0f);
    EXPECT_EQ(Game::Extender<Game::Building>(copy), nullptr);
    EXPECT_EQ(Game::Extender<Game::Health>(copy), nullptr);
    EXPECT_EQ(Game::Extender<Game::EntitySpawner>(copy), nullptr);
    EXPECT_EQ(Game::Extender<Game::KeepPopulation>(copy), nullptr);
    EXPECT_EQ(Game::Extender<Game::SpawnerExtender>(copy), nullptr);
    // The zones that described the build area are gone, so the box below has to live on in the
    // BuildAreaStorage.
    EXPECT_EQ(copy->ExtenderFind(xEntity::eZones::FastId()), nullptr);
    EXPECT_EQ(copy->ExtenderFind(xEntity::xLinkage::ePlacer::FastId()), nullptr);
    const auto* storage = Game::Extender<Game::BuildAreaStorage>(copy);
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->StoredBox().center, Vec2(1, 2));
    EXPECT_EQ(storage->StoredBox().axis, Vec2(0, 1));
    EXPECT_EQ(storage->StoredBox().extent, Vec2(3, 4));
    // Asked for, the box stands where the copy stands and faces its way.
    EXPECT_EQ(storage->GetBox().center, Vec2(copy->Position().x, copy->Position().y));
    EXPECT_EQ(storage->GetBox().axis, Vec2(copy->Orientation().AxisX().x, copy->Orientation().AxisX().y));
    EXPECT_EQ(storage->GetBox().extent, Vec2(3, 4));
}

TEST_F(BuildingCopiesTest, EachCopyKeepsTheParts_ItsRuleLeaves)
{
    Prototype("wall", {});
    Prototype("wall_scaffold", {});
    Prototype("tower_l1", {});
    xEntity::eEntity* stone = Prototype("stone", {"buildingpiece"});
    // Set on the prototype, before any copy exists, so the occupants made from it carry it. The
    // area copy keeps such a piece and the preview drops it.
    static_cast<Game::BuildingPiece*>(stone->ExtenderFind(Game::BuildingPiece::FastId()))->is_static = true;
    House({"wall", "wall_scaffold", "tower_l1", "stone", ""});
    xEntity::eEntity* area = Area();
    xEntity::eEntity* preview = Preview();
    ASSERT_TRUE(area && preview);
    // A place without raw id stays empty in both.
    EXPECT_EQ(PartNames(area), (std::vector<string>{"wall", "-", "-", "stone", "-"}));
    EXPECT_EQ(PartNames(preview), (std::vector<string>{"wall", "wall_scaffold", "-", "-", "-"}));
    const int notFogable = xEntity::eEntityFlags::Definition().Find("not_fogable");
    xEntity::eEntity* wall = xEntity::Placer(area)->Places()[0].Occupant();
    EXPECT_TRUE(wall->Flag(notFogable));
    EXPECT_FALSE(xEntity::Placer(preview)->Places()[0].Occupant()->Flag(notFogable));
    // The part is quanted always, although the copy without a placer in the test above is set to
    // never.
    EXPECT_EQ(wall->Quantable(), xEntity::eEntity::eQ_Always);
    EXPECT_EQ(wall->ExtenderFind(xEntity::eZones::FastId()), nullptr);

    // Called on the copy alone, it must reach the occupants of its places too. The null call at
    // the end has to pass without effect.
    Game::Building::SetVisibleWithParts(area, false);
    EXPECT_FALSE(area->Visible());
    EXPECT_FALSE(wall->Visible());
    Game::Building::SetVisibleWithParts(area, true);
    EXPECT_TRUE(wall->Visible());
    Game::Building::SetVisibleWithParts(nullptr, true);
}

TEST_F(BuildingCopiesTest, PartsFollowTheirBonesWithTheSecondRowTurnedRound)
{
    Prototype("wall", {});
    House({"wall"});
    // The bones go on after House() has registered the prototype and before the copy is made;
    // otherwise the place would have no bone to follow.
    ExtenderScene::Bones(xEntity::xRaw::eId("house").Entity(), {"p0"});
    xEntity::eEntity* copy = Preview();
    ASSERT_NE(copy, nullptr);
    auto* placer = xEntity::Placer(copy);
    auto& place = (*placer)[xEntity::xLinkage::ePlaceId(0)];
    ASSERT_NE(place.bone, nullptr);
    place.bone->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(1, 2, 3)));
    // Neither matrix turns anything, so the positions simply add up: (5, 6, 7) + (1, 2, 3) = (6,
    // 8, 10). Of the axes only the second is negated, from (0, 1, 0) to (0, -1, 0), which makes
    // the part's frame a mirrored one.
    copy->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(5, 6, 7)), nullptr);
    const xEntity::eEntity* wall = place.Occupant();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Position(), place.bone->MatrixWorld().Position());
    EXPECT_EQ(wall->Orientation().AxisX(), place.bone->MatrixWorld().Rotation().AxisX());
    EXPECT_EQ(wall->Orientation().AxisY(), -place.bone->MatrixWorld().Rotation().AxisY());
    EXPECT_EQ(wall->Orientation().AxisY(), Vec3(0, -1, 0));
    EXPECT_EQ(wall->Position(), Vec3(6, 8, 10));
}

}  // namespace
