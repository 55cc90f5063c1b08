// Volumes: the abilities and their default set, the "volumes" block with
// its patterns, the description keys, the store of the abilities, the ram
// volume, the lazy world transform and the reflection functions.
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "entity_volume_support.h"
#include "rix/call.h"
#include "rix/value_text.h"
#include "scene/bone/bone_skeleton.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "base/global_module.h"
#include "base/set.h"
#include "scene/scene_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/setting_guard.h"
#include "tests/support/throwing_handler.h"
#include "traceable/box.h"
#include "traceable/object.h"

using namespace xEntity;
using testing::HasSubstr;

namespace {

// Two boxes on two bones and a ram.
const char* const kShip =
    "{skeleton {bone \"Hull\" {position 0 0 1}} {bone \"Mast\" {position 0 0 5}}}"
    "{\"volumes\" {\"Hull\" {bone \"Hull\"} {box 4 2 2}}"
    "             {\"Mast\" {bone \"mast\"} {box 1 1 6} {able clear {select 1}}}"
    "             {\"Ram\" {box 1 1 1}}}";

// Gives the text that the entity's volumes store. With a prototype the abilities are written as
// differences from the prototype's volumes; with null they are compared with the default set.
std::string StoredVolumes(const eEntity& entity, const eEntity* prototype)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) {
        Volumes(&entity)->Store(w, prototype ? Volumes(prototype) : nullptr);
    });
}

using eSetting = xTest::eSetting<bool>;

class Volume : public testing::Test {
protected:
    // The prototype registry and the materials the loads looked into.
    ~Volume() override
    {
        // This body runs before the members are destroyed, so the scene fixture and the handler
        // guard still exist while the modules go.
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    xTest::eSceneFixture scene;
    xTest::eThrowingHandlerGuard guard;
};

TEST_F(Volume, AbilitiesAreRegisteredInOrderAndSevenAreTheDefault)
{
    // The rows stand in the order of the ids, and the loop checks that each id equals its row's
    // index. A new ability needs its row at the matching place.
    const struct {
        int id;
        const char* name;
        bool byDefault;
    } cases[] = {{VA_VISIBLE, "visible", true},   {VA_BULLET, "bullet", true},
                 {VA_OVERLAP, "overlap", false},  {VA_OBSTACLE, "obstacle", true},
                 {VA_CONTACT, "contact", true},   {VA_CONTACT_GROUND, "contact_ground", true},
                 {VA_BLAST, "blast", true},       {VA_SELECT, "select", true},
                 {VA_HOLE, "hole", false},        {VA_HOLED, "holed", false},
                 {VA_TOUCH, "touch", false},      {VA_FLOAT, "float", false},
                 {VA_WINDOW, "window", false}};
    const eVolumeAbles defaults = DefaultVolumeAbles();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].id, static_cast<int>(i));
        EXPECT_EQ(eVolumeAbles::Definition().Names()[i], cases[i].name);
        EXPECT_EQ(defaults.Flag(cases[i].id), cases[i].byDefault);
    }
    // VA_NONE stands for every volume.
    std::unique_ptr<eVolume> volume(VolumeCreate(eTag("a")));
    // With no bit set a named ability such as VA_BULLET is refused, yet VA_NONE is still accepted.
    volume->Able().Bits(0);
    EXPECT_TRUE(volume->Able(VA_NONE));
    EXPECT_TRUE(xScene::GetVolumeAble(volume.get(), VA_NONE));
    EXPECT_FALSE(xScene::GetVolumeAble(volume.get(), VA_BULLET));
}

TEST_F(Volume, AnEntityWithoutVolumesAnswersTheSharedEmptyListUntilOneIsAdded)
{
    xTest::eOpenEntity entity;
    // A null entity gives a null list, whereas an entity without volumes gives the shared dummy.
    // Only the first case needs a null check.
    EXPECT_EQ(Volumes(nullptr), nullptr);
    eVolumes* none = Volumes(&entity);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Dummy());
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(VolumeFind(&entity, eTag("hull")), nullptr);

    // The first added volume gives the entity a list of its own, held by the "volumes" extender.
    // The pointer in none still refers to the shared list, so the checks below ask for the list
    // again.
    eVolume* hull = VolumeAdd(&entity, eTag("Hull"));
    ASSERT_NE(hull, nullptr);
    EXPECT_NE(entity.ExtenderFind("volumes"), nullptr);
    EXPECT_FALSE(Volumes(&entity)->Dummy());
    EXPECT_EQ(hull->Owner(), &entity);
    // Names match whatever their case: the volume was added as "Hull" and is found as "HULL".
    EXPECT_EQ(VolumeFind(&entity, eTag("HULL")), hull);
    // A volume's name is also its first tag.
    EXPECT_EQ(hull->Tags(), std::vector<eTag>{eTag("hull")});
    // The shared list stays empty.
    EXPECT_TRUE(Volumes(nullptr) == nullptr && eVolumes::Default()->empty());
}

TEST_F(Volume, ThePrototypesBlockMakesVolumesInOrderOnTheirBones)
{
    auto proto = xTest::VolumePrototype(kShip);
    const eVolumes* volumes = Volumes(proto.get());
    ASSERT_EQ(volumes->List().size(), 3u);
    const char* const names[] = {"hull", "mast", "ram"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(volumes->List()[i]->Name().str(), names[i]);
    eVolume* hull = volumes->List()[0];
    EXPECT_EQ(hull->Type(), xTraceable::TYPE_BOX.Value());
    ASSERT_NE(hull->Bone(), nullptr);
    EXPECT_EQ(hull->Bone()->Name(), eTag("hull"));
    // The volume has no offset of its own, so its centre is the bone's position, z 1.
    EXPECT_FLOAT_EQ(hull->Center().z, 1);
    EXPECT_EQ(hull->Able().Bits(), DefaultVolumeAbles().Bits());
    eVolume* mast = volumes->List()[1];
    // In the block "clear" empties the set before {select 1} is applied. Without it the other six
    // default abilities would remain.
    eVolumeAbles onlySelect;
    onlySelect.Flag(VA_SELECT, true);
    EXPECT_EQ(mast->Able().Bits(), onlySelect.Bits());
    // Without a bone a volume hangs on the skeleton's root.
    EXPECT_EQ(volumes->List()[2]->Bone(), proto->Skeleton());
}

TEST_F(Volume, InstancesShareTheDescriptionsAndKeepTheirOwnAbilities)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    eVolume* mine = VolumeFind(ship.get(), eTag("hull"));
    eVolume* theirs = VolumeFind(proto.get(), eTag("hull"));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    // The volumes are separate objects, but they point to one description and one shape. A change
    // made through Generic() therefore reaches the prototype and its instances alike.
    EXPECT_EQ(mine->Generic(), theirs->Generic());
    EXPECT_EQ(mine->Box(), theirs->Box());
    EXPECT_EQ(mine->Owner(), ship.get());
    // The bone is looked up in the instance's own skeleton, so the volume moves with the instance
    // and not with the prototype.
    EXPECT_EQ(mine->Bone(), ship->Skeleton()->Find(eTag("hull")));
    mine->Able(VA_BULLET, false);
    EXPECT_TRUE(theirs->Able(VA_BULLET));
    // The description outlives the prototype while an instance uses it.
    proto.reset();
    EXPECT_EQ(mine->Name().str(), "hull");
    EXPECT_NE(mine->Box(), nullptr);
}

TEST_F(Volume, APatternLoadsIntoEveryMatchingVolumeAndWarnsWhenNoneMatches)
{
    // The pattern blocks stand after the volumes they address. "Wall*" reaches two of the three
    // and "*" reaches all of them; the gate keeps the default density of 1.
    auto proto = xTest::VolumePrototype(
        "{\"volumes\" {\"Wall_a\" {box 1 1 1}} {\"Wall_b\" {box 1 1 1}} {\"Gate\" {box 1 1 1}}"
        "             {\"Wall*\" {able {overlap 1} {bullet 0}} {density 3}}"
        "             {\"*\" {tags \"Stone\"}}}");
    for (const char* name : {"wall_a", "wall_b"}) {
        SCOPED_TRACE(name);
        eVolume* wall = VolumeFind(proto.get(), eTag(name));
        ASSERT_NE(wall, nullptr);
        EXPECT_TRUE(wall->Able(VA_OVERLAP));
        EXPECT_FALSE(wall->Able(VA_BULLET));
        EXPECT_FLOAT_EQ(wall->Generic()->density, 3);
        // The tags of a later block are added behind the name and do not replace it.
        EXPECT_EQ(wall->Tags(), (std::vector<eTag>{eTag(name), eTag("stone")}));
    }
    eVolume* gate = VolumeFind(proto.get(), eTag("gate"));
    EXPECT_FALSE(gate->Able(VA_OVERLAP));
    EXPECT_FLOAT_EQ(gate->Generic()->density, 1);
    EXPECT_EQ(gate->Tags(), (std::vector<eTag>{eTag("gate"), eTag("stone")}));

    xTest::eConsoleCapture capture;
    // A pattern without a match gives a warning and creates no volume. Loading goes on: the gate
    // block after it still takes effect, and the walls keep their density of 3.
    xTest::LoadEntityText(*proto, "{\"volumes\" {\"t*\" {density 9}} {\"Gate\" {density 2}}}");
    EXPECT_THAT(capture.Text(), HasSubstr("No volumes \"t*\" found"));
    EXPECT_FLOAT_EQ(gate->Generic()->density, 2);
    EXPECT_FLOAT_EQ(VolumeFind(proto.get(), eTag("wall_a"))->Generic()->density, 3);
}

TEST_F(Volume, DescriptionKeysFillTheDescription)
{
    // "-fist" takes a tag away instead of adding one. The name is itself a tag, so the volume can
    // no longer be found by it and has to be reached by its place in the list.
    auto proto = xTest::VolumePrototype(
        "{skeleton {bone \"Arm\"}}"
        "{\"volumes\" {\"Fist\" {bone \"ARM\"} {component \"Hand\"} {position 1 2 3} {density 0.5}"
        "             {tags \"a\" \"b\" \"-fist\"} {sphere 0.5}}"
        "             {\"Slab\" {orientation 0 1 0 -1 0 0 0 0 1} {box 1 2 3} {sphere 1}}}");
    eVolume* fist = VolumeFind(proto.get(), eTag("fist"));
    ASSERT_EQ(fist, nullptr) << "the leading '-' removed the name";
    const eVolumes* volumes = Volumes(proto.get());
    ASSERT_EQ(volumes->List().size(), 2u);
    const eVolumeGeneric* first = volumes->List()[0]->Generic();
    EXPECT_EQ(first->bone, eTag("arm"));
    EXPECT_EQ(first->component, eTag("hand"));
    EXPECT_FLOAT_EQ(first->local.Position().y, 2);
    EXPECT_FLOAT_EQ(first->density, 0.5f);
    // Neither the removed name nor the "-fist" item is left among the tags.
    EXPECT_EQ(first->tags, (std::vector<eTag>{eTag("a"), eTag("b")}));
    // A later shape replaces an earlier one.
    eVolume* slab = VolumeFind(proto.get(), eTag("slab"));
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->Generic()->Shape()->Type(), xTraceable::TYPE_SPHERE.Value());
    // The first three numbers of the orientation are the x axis, here (0, 1, 0).
    EXPECT_FLOAT_EQ(slab->Generic()->local.AxisX().y, 1);
}

// A volume described twice takes the second description's shape with it:
// the set-up and every query then use that one. An instance's own block
// that gives the shared description another shape leaves the prototype's
// volume with the shape it holds.
TEST_F(Volume, ASecondDescriptionReplacesTheShapeAndTheVolumeFollows)
{
    // The hull is described again by its exact name and the mast through a pattern, so both ways
    // of reaching an existing volume are covered.
    auto proto = xTest::VolumePrototype(
        "{\"volumes\" {\"Hull\" {box 1 1 1}} {\"Hull\" {sphere 2}} {\"Mast\" {box 1 1 1}} {\"M*\" {sphere 3}}}");
    for (const char* name : {"hull", "mast"}) {
        SCOPED_TRACE(name);
        eVolume* volume = VolumeFind(proto.get(), eTag(name));
        ASSERT_NE(volume, nullptr);
        // The volume keeps its own pointer to the shape. After a second description it has to be
        // the description's current shape, not the box that was read first.
        EXPECT_EQ(volume->Box(), volume->Generic()->Shape());
        EXPECT_EQ(volume->Type(), xTraceable::TYPE_SPHERE.Value());
        // A sphere of radius 2 has a volume of about 33.5 and one of radius 3 about 113, while the
        // box has 1. The limit of 20 tells them apart.
        EXPECT_GT(volume->Cubature(), 20.0f);  // the sphere's, not the unit box's
    }
    auto ship = xTest::InstanceOf(*proto);
    // The description is shared, so this block changes the shape there too. Only the instance's
    // volume takes it up at this point.
    xTest::LoadEntityText(*ship, "{\"volumes\" {\"Hull\" {box 1 1 1}}}");
    eVolume* mine = VolumeFind(ship.get(), eTag("hull"));
    EXPECT_EQ(mine->Type(), xTraceable::TYPE_BOX.Value());
    EXPECT_EQ(VolumeFind(proto.get(), eTag("hull"))->Type(), xTraceable::TYPE_SPHERE.Value());
}

TEST_F(Volume, ThicknessSetsAllSidesThenNamedOnesAndMarksTheVolumeHollow)
{
    // Each side holds a pair of numbers, and a second number left out is 0. In the fourth row all
    // sides first get (0.2, 0), then the top alone gets (0.5, 0.7). Naming any side makes the
    // volume hollow, as the word "hollow" does.
    const struct {
        const char* item;
        bool hollow;
        float front[2];
        float top[2];
    } cases[] = {
        {"{thickness 0.2}", false, {0.2f, 0}, {0.2f, 0}},
        {"{thickness 0.2 0.3}", false, {0.2f, 0.3f}, {0.2f, 0.3f}},
        {"{thickness hollow 0.2}", true, {0.2f, 0}, {0.2f, 0}},
        {"{thickness 0.2 {Top 0.5 0.7}}", true, {0.2f, 0}, {0.5f, 0.7f}},
        {"{thickness {front 1}}", true, {1, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto proto = xTest::VolumePrototype(std::string("{\"volumes\" {\"A\" {box 1 1 1} ") + c.item + "}}");
        const eVolumeGeneric* generic = VolumeFind(proto.get(), eTag("a"))->Generic();
        EXPECT_EQ(generic->hollow, c.hollow);
        EXPECT_FLOAT_EQ(generic->thickness[xTraceable::PLANE_FRONT].first, c.front[0]);
        EXPECT_FLOAT_EQ(generic->thickness[xTraceable::PLANE_FRONT].second, c.front[1]);
        EXPECT_FLOAT_EQ(generic->thickness[xTraceable::PLANE_TOP].first, c.top[0]);
        EXPECT_FLOAT_EQ(generic->thickness[xTraceable::PLANE_TOP].second, c.top[1]);
    }
}

TEST_F(Volume, AThicknessOfAnUnknownSideIsReportedAndReachesNoSide)
{
    // A valid thickness is loaded first, so a stray write of the 7 or 8 below would show on
    // whichever side it landed.
    auto proto = xTest::VolumePrototype("{\"volumes\" {\"A\" {box 1 1 1} {thickness 0.25}}}");
    const eVolumeGeneric* generic = VolumeFind(proto.get(), eTag("a"))->Generic();
    const std::string text = xTest::ErrorTextOf(
        [&] { xTest::LoadEntityText(*proto, "{\"volumes\" {\"A\" {thickness {inside 7 8}}}}"); });
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins.
    EXPECT_EQ(xTest::FirstLine(text).rfind("Wrong side", 0), 0u) << text;
    // The second number is 0 because the first block gave only one.
    for (int side = 0; side < eVolumeGeneric::SIDES; ++side) {
        EXPECT_FLOAT_EQ(generic->thickness[side].first, 0.25f);
        EXPECT_FLOAT_EQ(generic->thickness[side].second, 0);
    }
    EXPECT_FLOAT_EQ(generic->density, 1);
}

TEST_F(Volume, LoadingReportsWhatItCannotTake)
{
    // Each row has a single mistake. In the last one the nine numbers of the axes are all zero, so
    // the matrix has no inverse, whatever its position 1 2 3.
    const struct {
        const char* block;
        const char* error;
    } cases[] = {
        {"{\"A\" {box 1 1 1} {able {nosuch 1}}}", "nosuch: Invalid flag for xFlexibleFlags::eFlexibleFlags<xEntity::eVolume"},
        {"{\"A\" {box 1 1 1} {able keep {bullet 1}}}", "SDL: unexpected token"},
        {"{\"A\" {box 1 1 1} {material \"Nowhere\"}}", "Unknown material"},
        {"{defaultmaterial \"Nowhere\"}", "Unknown material : nowhere"},
        {"{\"A\" {box 1 1 1} {matrix34 0 0 0 0 0 0 0 0 0 1 2 3}}", "Not invertable volume matrix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        const std::string text =
            xTest::ErrorTextOf([&] { xTest::VolumePrototype(std::string("{\"volumes\" ") + c.block + "}"); });
        EXPECT_THAT(xTest::FirstLine(text), HasSubstr(c.error));
    }
}

TEST_F(Volume, AMatrixThatIsNotOrthonormalIsWarnedOnlyWhenAsked)
{
    // The x axis has length 2, so the matrix can be inverted and passes that check, but it is not
    // orthonormal.
    const char* const body = "{\"volumes\" {\"A\" {box 1 1 1} {matrix34 2 0 0 0 1 0 0 0 1 0 0 0}}}";
    for (bool check : {false, true}) {
        SCOPED_TRACE(check);
        // Both the setting and the capture last for one turn of the loop, so the second turn does
        // not see the first one's text.
        eSetting setting("dbg_volumeMatrixLoad", check);
        xTest::eConsoleCapture capture;
        auto proto = xTest::VolumePrototype(body);
        EXPECT_EQ(capture.Text().find("Not orthonormal matrix for volume \"a\"") != std::string::npos, check)
            << capture.Text();
        // The finding is a warning only: the volume is kept in both cases.
        EXPECT_EQ(Volumes(proto.get())->List().size(), 1u);
    }
}

TEST_F(Volume, VolumesWithoutShapeAreDroppedAtSetup)
{
    // The first volume has a density but no shape. It is read like the other and then removed by
    // the OnSetup call inside VolumePrototype.
    auto proto = xTest::VolumePrototype("{\"volumes\" {\"Empty\" {density 2}} {\"Solid\" {box 1 1 1}}}");
    ASSERT_EQ(Volumes(proto.get())->List().size(), 1u);
    EXPECT_EQ(Volumes(proto.get())->List()[0]->Name().str(), "solid");
}

TEST_F(Volume, TheRamTakesPartInNothingAndStoresNoAbilities)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    // The spawn matters here. The block gives the ram no abilities of its own, so it starts with
    // the default set and loses it on the way to this point. In the store test below the ship is
    // not spawned, and there the ram still writes an {able} item.
    ship->Spawn();
    eVolumes* volumes = Volumes(ship.get());
    ASSERT_NE(volumes->Ram(), nullptr);
    EXPECT_EQ(volumes->Ram()->Name().str(), "ram");
    EXPECT_EQ(volumes->Ram()->Able().Bits(), 0u);
    EXPECT_TRUE(volumes->Ram()->NoStoreAbles());
    // The ram comes last in the list, so its entry ends the text, and it has no {able} item.
    EXPECT_THAT(StoredVolumes(*ship, proto.get()), testing::EndsWith("{\"ram\"\r\n}\r\n"));
}

TEST_F(Volume, TheStoreWritesTheAbilitiesThatDifferAndReadsBackTheSame)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    // Nothing differs from the prototype yet, so each volume writes an empty {able}.
    const std::string same = StoredVolumes(*ship, proto.get());
    EXPECT_EQ(same,
              "{\"hull\"\r\n\t {able}\r\n}\r\n"
              "{\"mast\"\r\n\t {able}\r\n}\r\n"
              "{\"ram\"\r\n\t {able}\r\n}\r\n");

    // The prototype's mast has select alone and its hull has bullet by default. Each call
    // therefore makes exactly one difference: overlap 1 for the mast and bullet 0 for the hull.
    VolumeFind(ship.get(), eTag("mast"))->Able(VA_OVERLAP, true);
    VolumeFind(ship.get(), eTag("hull"))->Able(VA_BULLET, false);
    const std::string changed = StoredVolumes(*ship, proto.get());
    EXPECT_THAT(changed, HasSubstr("{\"hull\"\r\n\t {able {bullet 0}}\r\n}"));
    EXPECT_THAT(changed, HasSubstr("{\"mast\"\r\n\t {able {overlap 1}}\r\n}"));

    // A fresh instance starts with the prototype's abilities, so the differences in the text are
    // enough to restore the changed state. Storing it again has to give the same text.
    auto again = xTest::InstanceOf(*proto);
    xTest::LoadEntityText(*again, "{\"volumes\" " + changed + "}");
    EXPECT_EQ(StoredVolumes(*again, proto.get()), changed);
    EXPECT_FALSE(VolumeFind(again.get(), eTag("hull"))->Able(VA_BULLET));

    // Without a prototype the reference is the default set.
    const std::string alone = StoredVolumes(*proto, nullptr);
    // Of the seven default abilities the mast has only select. The other six are written as 0 in
    // the order of their ids, and select is left out because it agrees with the default.
    EXPECT_THAT(alone, HasSubstr("{\"mast\"\r\n\t {able {visible 0}{bullet 0}{obstacle 0}{contact 0}{contact_ground 0}{blast 0}}"));
}

TEST_F(Volume, TheWorldTransformFollowsTheBoneLazily)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    eVolume* mast = VolumeFind(ship.get(), eTag("mast"));
    xBone::eBone* bone = ship->Skeleton()->Find(eTag("mast"));
    // Asking for the centre brings the world transform up to date, so the version read next is the
    // bone's current one.
    EXPECT_FLOAT_EQ(mast->Center().z, 5);
    const uint16_t version = mast->TransformVersion();
    EXPECT_EQ(version, bone->SyncFrame());
    Matrix34 raised = Matrix34::ID;
    raised.Position() = Vec3(3, 0, 7);
    // Moving the bone changes its sync frame at once, while the volume still holds the old
    // version.
    bone->MatrixBase(raised);
    EXPECT_NE(bone->SyncFrame(), version);
    // This query notices the newer sync frame and recomputes the transform. The version check has
    // to come after it, as the volume does not follow the bone until it is asked.
    EXPECT_FLOAT_EQ(mast->Center().x, 3);
    EXPECT_FLOAT_EQ(mast->Center().z, 7);
    EXPECT_EQ(mast->TransformVersion(), bone->SyncFrame());
    std::vector<Vec3> points;
    // The hull and the ram have select by default. With it switched off, only the mast gives
    // points.
    VolumeFind(ship.get(), eTag("hull"))->Able(VA_SELECT, false);
    VolumeFind(ship.get(), eTag("ram"))->Able(VA_SELECT, false);
    GetBoundaryPoints(ship.get(), points, VA_SELECT);
    ASSERT_FALSE(points.empty());
    for (const Vec3& p : points) {
        // The mast's box is 1 x 1 x 6, so its corners lie 0.5 from the centre in x and 3 in z.
        EXPECT_NEAR(p.x, 3, 0.5f + 1e-4f);
        EXPECT_NEAR(p.z, 7, 3 + 1e-4f);
    }
}

TEST_F(Volume, TheKeptBoundaryPointsAreTakenAgainAfterEachChange)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    const eVolumes* volumes = Volumes(ship.get());
    xBone::eBone* mast = ship->Skeleton()->Find(eTag("mast"));
    const auto moved = [](xBone::eBone* bone, const Vec3& to) {
        Matrix34 m = Matrix34::ID;
        m.Position() = to;
        bone->MatrixBase(m);
    };
    // The changes add up on one ship, so each case starts from the state the previous one left.
    // The case that deletes the mast's bone has to stay last, because an earlier case moves that
    // bone.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"none", [] {}},
        {"a bone", [&] { moved(mast, Vec3(3, 0, 7)); }},
        {"the root", [&] { moved(ship->Skeleton(), Vec3(10, 0, 0)); }},
        {"a shape", [&] {
             // The volume takes its own reference to the shape, and the test then gives up the one
             // it got from new.
             auto* shape = new xTraceable::eBox(Vec3(5, 5, 5));
             VolumeFind(ship.get(), eTag("ram"))->Box(shape);
             ReleaseReference(shape);
         }},
        {"a volume added", [&] { VolumeAdd(ship.get(), VolumeFind(ship.get(), eTag("ram"))->GetInstance()); }},
        {"a bone gone", [&] {
             // The bone is unlinked before it is deleted, and the notification comes after both,
             // so the volumes look through a skeleton that no longer contains it.
             mast->Unlink();
             delete mast;
             NC_Skeleton().Send(ship.get());
         }},
    };
    // This is a copy, not a reference, so it keeps the old points when the list refreshes its own.
    std::vector<Vec3> before = volumes->BoundaryPoints();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        std::vector<Vec3> expected;
        // Collected anew from the volumes as the yardstick for the kept points; VA_NONE lets each
        // volume take part whatever its abilities.
        GetBoundaryPoints(ship.get(), expected, VA_NONE);
        const std::vector<Vec3>& kept = volumes->BoundaryPoints();
        ASSERT_EQ(kept.size(), expected.size());
        // A tolerance of 0 asks for equal values: the kept points have to come from the same
        // transforms, not from nearly the same ones.
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i].IsEqual(expected[i], 0)) << i;
        // Where each volume's points end, as its shape gives them.
        std::vector<uint32_t> ends;
        std::vector<Vec3> own;
        for (eVolume* volume : *volumes)
            if (volume->Box()) {
                // The points gather in one vector, so its size after each volume is that volume's
                // end. Three boxes with eight corners each give 8, 16 and 24.
                volume->Box()->GetBoundaryPoints(volume->Transform(), own);
                ends.push_back(uint32_t(own.size()));
            }
        EXPECT_EQ(volumes->BoundaryEnds(), ends);
        // Each change but the first moves some point.
        EXPECT_EQ(kept == before, std::string(c.change) == "none");
        before = kept;
    }
}

TEST_F(Volume, AVolumeWhoseBoneIsGoneIsDroppedWhenTheSkeletonChanges)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    xBone::eBone* mast = ship->Skeleton()->Find(eTag("mast"));
    mast->Unlink();
    delete mast;
    // The volumes learn of the missing bone through this notification, so it has to be sent after
    // the bone has been removed.
    NC_Skeleton().Send(ship.get());
    const eVolumes* volumes = Volumes(ship.get());
    ASSERT_EQ(volumes->List().size(), 2u);
    EXPECT_EQ(volumes->List()[0]->Name().str(), "hull");
    EXPECT_EQ(volumes->List()[1]->Name().str(), "ram");
    // The ram has moved from index 2 to index 1, and Ram() still gives that same volume.
    EXPECT_EQ(volumes->Ram(), volumes->List()[1]);
}

TEST_F(Volume, TheIntegrityTestWarnsOfThinBulletVolumes)
{
    // Only the first volume should be reported: it has bullet by default and no thickness. The
    // second has a thickness, and the third has no bullet ability.
    auto proto = xTest::VolumePrototype(
        "{\"volumes\" {\"Thin\" {box 1 1 1}} {\"Thick\" {box 1 1 1} {thickness 0.1}}"
        "             {\"Ghost\" {box 1 1 1} {able clear {visible 1}}}}");
    xTest::eConsoleCapture capture;
    {
        // The test runs while an instance is made and only with the setting on, so the second
        // instance, made after this block, adds no warning.
        eSetting setting("dbg_volumes", true);
        auto instance = xTest::InstanceOf(*proto);
    }
    auto unchecked = xTest::InstanceOf(*proto);
    const std::string text = capture.Text();
    // Equal first and last positions mean that the word occurs at most once; the next check shows
    // that it does occur.
    EXPECT_EQ(text.find("Incorrect"), text.rfind("Incorrect"));
    EXPECT_THAT(text, HasSubstr("Incorrect thickness for volume \"thin\" in entity "));
    EXPECT_EQ(text.find("\"thick\""), std::string::npos);
    EXPECT_EQ(text.find("\"ghost\""), std::string::npos);
}

TEST_F(Volume, TheDefaultMaterialGoesToVolumesWithoutOne)
{
    auto proto = xTest::VolumePrototype("{\"volumes\" {\"A\" {box 1 1 1}}}");
    auto instance = xTest::InstanceOf(*proto);
    // The materials are checked on a spawned instance. No material is given for the volume or for
    // the block, so both answers are the dummy one.
    instance->Spawn();
    eVolumes* volumes = Volumes(instance.get());
    EXPECT_EQ(volumes->DefaultMaterial(), eMaterialTable::Dummy());
    EXPECT_EQ(volumes->List()[0]->Material(), eMaterialTable::Dummy());
}

TEST_F(Volume, TheReflectionFunctionAbleChangesMatchingVolumesAndStopsTheirStore)
{
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    eVolumes* volumes = Volumes(ship.get());
    xTest::eConsoleCapture capture;
    // A leading "-" switches an ability off, while "+" or no sign switches it on. The unknown word
    // is reported, and the three known ones still take effect.
    volumes->SetAbles("h*", "-bullet +overlap hole Wings");
    EXPECT_THAT(capture.Text(), HasSubstr("volumes/Able: uknown volume able Wings"));
    eVolume* hull = VolumeFind(ship.get(), eTag("hull"));
    EXPECT_FALSE(hull->Able(VA_BULLET));
    EXPECT_TRUE(hull->Able(VA_OVERLAP));
    EXPECT_TRUE(hull->Able(VA_HOLE));
    EXPECT_TRUE(hull->NoStoreAbles());
    // The mast does not match "h*", so its abilities are still stored.
    EXPECT_FALSE(VolumeFind(ship.get(), eTag("mast"))->NoStoreAbles());
    EXPECT_EQ(StoredVolumes(*ship, proto.get()).find("{\"hull\"\r\n{able"), std::string::npos);

    // Through reflection by name, with the arguments by position.
    xRix::eArgs arguments(2);
    // The first argument is the volume pattern and the second the list of abilities, in the order
    // SetAbles takes them. The case of the name does not matter here either.
    xRix::Pack(string("MAST"), &arguments[0].value);
    xRix::Pack(string("overlap -select"), &arguments[1].value);
    ASSERT_TRUE(xRix::xService::Call(volumes, "Able", nullptr, &arguments, &typeid(void)));
    eVolume* mast = VolumeFind(ship.get(), eTag("mast"));
    EXPECT_TRUE(mast->Able(VA_OVERLAP));
    EXPECT_FALSE(mast->Able(VA_SELECT));
    EXPECT_TRUE(mast->NoStoreAbles());
}

TEST_F(Volume, TheReflectionFunctionAltitudeMeasuresAboveTheLand)
{
    xTest::eSlopedLand land;  // height 2 + 0.5·x
    auto proto = xTest::VolumePrototype(kShip);
    auto ship = xTest::InstanceOf(*proto);
    float altitude = 0;
    // The slope makes the result depend on the corner: at x -0.5 the land is at 1.75, which leaves
    // 0.25, but at x 0.5 it is at 2.25. The smaller distance counts, and a negative one means that
    // the box reaches into the land.
    ASSERT_TRUE(Volumes(ship.get())->Altitude("mast", altitude));
    // The mast's box spans z 2..8 at x -0.5..0.5: lowest 2 - (2 + 0.25).
    EXPECT_NEAR(altitude, -0.25f, 1e-4f);
    xRix::eArgs arguments(1);
    // The pattern matches the mast alone, so the call by name has to give the same altitude as the
    // direct one.
    xRix::Pack(string("m*"), &arguments[0].value);
    xRix::eValue result;
    ASSERT_TRUE(xRix::xService::Call(Volumes(ship.get()), "Altitude", &result, &arguments, &typeid(float)));
    EXPECT_STREQ(xRix::ValueToString(result), "-0.25");
    xTest::eConsoleCapture capture;
    // A pattern without a match is reported by the return value as well as by the warning.
    EXPECT_FALSE(Volumes(ship.get())->Altitude("sail*", altitude));
    EXPECT_THAT(capture.Text(), HasSubstr("volumes/Altitude: no volumes matched \"sail*\""));
}

}  // namespace
