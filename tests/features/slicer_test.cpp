// The slicer: tearing a bone off into a piece, the records both sides
// keep, their stored form, and the cuts replayed when the entity spawns
// again; the entity function "Tear".
#include "features/slicer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/debug.h"
#include "base/global_module.h"
#include "chassis_fixture.h"
#include "features/tear.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "tests/support/repository_fixture.h"

namespace {

using xEntity::eEntity;
using xEntity::eSlicer;

// What the witnesses heard of "slice_load": the piece and the cut's name.
struct eHeard {
    eEntity* piece = nullptr;
    eTag name;
};
std::vector<eHeard> heard;

class eSliceWitness : public xEntity::eExtender {
public:
    const char* Name() const override { return "slice_witness"; }
    eResource* NewObject(unsigned long) const override { return new eSliceWitness; }
    void OnNotifyScript(xEntity::eNotifyScript& notify, int) override
    {
        eHeard one;
        notify.GetMember("effector", one.piece);
        notify.GetMember("name", one.name);
        heard.push_back(one);
    }
};

const xEntity::eFactoryEntry witnessFactory("slice_witness",
                                            []() -> xEntity::eExtender* { return new eSliceWitness; });

// A plane whose hull carries a wing with its tip, and a tail; boxes on the
// hull, the wing and the tip. Pieces have only their "basis".
class SlicerFixture : public RepositoryTest {
protected:
    SlicerFixture() : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel)
    {
        xFeaturesTest::StartModulesOnce();
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
        GlobalDestroy("mod");
        heard.clear();
        Write("d/Entity/Plane.def",
              "{entity {constrain zero} {skeleton {bone \"hull\" {bone \"wing\" {bone \"tip\"}} {bone \"tail\"}}}}"
              " {slice_witness}"
              " {volumes {\"hullbox\" {bone \"hull\"} {box 4 2 2}} {\"wingbox\" {bone \"wing\"} {box 2 1 1}}"
              " {\"tipbox\" {bone \"tip\"} {box 1 1 1}}}");
        Write("d/Entity/Piece.def", "{entity {constrain zero} {skeleton {bone \"basis\"}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.Create();
        scene.Init();
        plane = xEntity::eSpawn(xEntity::xRaw::eId("plane")).Position(Vec3(10, 20, 0));
    }
    ~SlicerFixture() override
    {
        scene.Destroy();
        GlobalDestroy("mod");
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }

    static xBone::eBone* Bone(const eEntity* entity, const char* name)
    {
        return entity && entity->RootBone() ? entity->RootBone()->Find(eTag(name)) : nullptr;
    }
    static eSlicer* SlicerOf(const eEntity* entity)
    {
        return dynamic_cast<eSlicer*>(entity->ExtenderFind(eSlicer::FastId()));
    }
    static std::vector<std::string> VolumeNames(const eEntity* entity)
    {
        std::vector<std::string> names;
        for (const xEntity::eVolume* volume : *xEntity::Volumes(entity))
            names.push_back(volume->Name().str());
        return names;
    }
    static std::string Stored(const eSlicer& slicer)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { slicer.Store(w, nullptr); });
    }
    static std::string Hex(const eEntity* entity)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%x", unsigned(entity->Id().Get()));
        return text;
    }
    // A plane not spawned yet whose slicer reads the text; spawned, it
    // replays what it read.
    eEntity* LoadedPlane(const std::string& text)
    {
        eEntity* copy = xEntity::eSpawn(xEntity::xRaw::eId("plane")).Position(Vec3(0, 0, 0)).DisableSpawn();
        copy->ExtenderFind("slice_witness")->NotifyScript({"slice_load", -1}, 0);
        auto* slicer = static_cast<eSlicer*>(copy->ExtenderCreate("slicer"));
        xTest::eTextReader in(text);
        slicer->Load(in.reader);
        scene.RegisterEntity(copy, true);
        return copy;
    }
    eEntity* Tear(const char* bone, const char* id = "")
    {
        return xEntity::TearBone(plane, eTag(bone), xEntity::xRaw::eId("piece"), eTag(id));
    }

    int32_t level_, errorLevel_;
    xScene::eScene scene;
    eEntity* plane = nullptr;
};

TEST_F(SlicerFixture, TearingMovesTheSubtreeAndItsVolumesOntoAPieceOnce)
{
    ASSERT_NE(plane, nullptr);
    eEntity* piece = Tear("wing", "left");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->Spawned());
    EXPECT_EQ(Bone(plane, "wing"), nullptr);
    EXPECT_EQ(Bone(plane, "tip"), nullptr);
    ASSERT_NE(Bone(plane, "hull"), nullptr);
    xBone::eBone* copy = Bone(piece, "wing");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), Bone(piece, "basis"));
    EXPECT_NE(Bone(piece, "tip"), nullptr);
    // The volumes on the copied bones come along; the hull's stays.
    EXPECT_EQ(VolumeNames(piece), (std::vector<std::string>{"wingbox", "tipbox"}));
    EXPECT_EQ(VolumeNames(plane).front(), "hullbox");
    // Both sides remember.
    const eSlicer* mine = SlicerOf(plane);
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->cuts.size(), 1u);
    EXPECT_EQ(mine->cuts[0].bone, eTag("wing"));
    EXPECT_EQ(mine->cuts[0].id, eTag("left"));
    EXPECT_EQ(mine->cuts[0].piece.Get(), piece);
    EXPECT_EQ(mine->source, eSlicer::kNoSource);
    ASSERT_NE(SlicerOf(piece), nullptr);
    EXPECT_EQ(SlicerOf(piece)->source, plane->Id().Get());
    // The bone is gone: a second tear, or one of a bone never there, gives
    // nothing and records nothing.
    EXPECT_EQ(Tear("wing"), nullptr);
    EXPECT_EQ(Tear("rotor"), nullptr);
    EXPECT_EQ(mine->cuts.size(), 1u);
}

TEST_F(SlicerFixture, ADisabledBoneIsNotTorn)
{
    Bone(plane, "tail")->Enabled(false);
    EXPECT_EQ(Tear("tail"), nullptr);
    EXPECT_NE(Bone(plane, "tail"), nullptr);
}

TEST_F(SlicerFixture, APieceWithoutVolumesOfItsBonesGetsOneBodySphereOnItsBasis)
{
    eEntity* piece = Tear("tail");
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(VolumeNames(piece), (std::vector<std::string>{"body"}));
    const xEntity::eVolume* body = *xEntity::Volumes(piece)->begin();
    EXPECT_EQ(body->Generic()->bone, xBone::basis);
    EXPECT_TRUE(body->Valid());
}

TEST_F(SlicerFixture, TheCopysSideAxisTurnsOverUnlessTheBoneIsMirrored)
{
    // A plain bone: its world matrix has a positive determinant.
    eEntity* wing = Tear("wing");
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(Bone(wing, "wing")->MatrixBase().AxisY(), Vec3(0, -1, 0));
    EXPECT_EQ(Bone(wing, "wing")->MatrixBase().AxisX(), Vec3(1, 0, 0));
    // A mirrored one keeps the identity.
    Matrix34 mirrored = Matrix34::ID;
    mirrored.AxisY() = Vec3(0, -1, 0);
    Bone(plane, "tail")->MatrixBase(mirrored);
    eEntity* tail = Tear("tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(Bone(tail, "tail")->MatrixBase().AxisY(), Vec3(0, 1, 0));
}

TEST_F(SlicerFixture, TheStoredFormNamesTheSourceOnlyWithRecordsAndAPieceOnlyWhileItExists)
{
    eEntity* wing = Tear("wing", "Left");
    eEntity* tail = Tear("tail");
    ASSERT_NE(wing, nullptr);
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(Stored(*SlicerOf(plane)), "{\"wing\" " + Hex(wing) + " \"left\"}\r\n{\"tail\" " + Hex(tail) + "}\r\n");
    // A piece's slicer has a source and no records: nothing is written.
    EXPECT_EQ(Stored(*SlicerOf(wing)), "");
    // A piece gone leaves its record, without its id.
    xEntity::Delete(tail, xEntity::DM_PLAIN);
    scene.RemoveNow(tail);
    tail->Destroy();
    EXPECT_EQ(Stored(*SlicerOf(plane)), "{\"wing\" " + Hex(wing) + " \"left\"}\r\n{\"tail\"}\r\n");
}

TEST_F(SlicerFixture, ALoadedEntityLosesItsBonesAgainAndItsPiecesGetTheirCopies)
{
    eEntity* piece = xEntity::eSpawn(xEntity::xRaw::eId("piece")).Position(Vec3(5, 5, 0));
    ASSERT_NE(piece, nullptr);
    // Names are read without case; a record without a piece only cuts.
    eEntity* copy = LoadedPlane("{\"Wing\" " + Hex(piece) + " \"Left\"} {\"TAIL\"}");
    const eSlicer* slicer = SlicerOf(copy);
    ASSERT_EQ(slicer->cuts.size(), 2u);
    EXPECT_EQ(slicer->cuts[0].piece.Get(), piece);
    EXPECT_EQ(slicer->cuts[1].piece.Get(), nullptr);
    heard.clear();
    copy->Spawn();
    EXPECT_EQ(Bone(copy, "wing"), nullptr);
    EXPECT_EQ(Bone(copy, "tail"), nullptr);
    EXPECT_NE(Bone(copy, "hull"), nullptr);
    EXPECT_NE(Bone(piece, "wing"), nullptr);
    EXPECT_NE(Bone(piece, "tip"), nullptr);
    EXPECT_EQ(Bone(piece, "tail"), nullptr);
    // Only the record with a name is announced.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].piece, piece);
    EXPECT_EQ(heard[0].name, eTag("left"));
}

TEST_F(SlicerFixture, TheFunctionTearsTheNamedBoneOrTheOneOfTheHitVolume)
{
    xEntity::eEDF_Tear tear;
    tear.raw = xEntity::xRaw::eId("piece");
    // No bone: nothing.
    EXPECT_EQ(tear.Tear(plane), nullptr);
    tear.bone = eTag("tail");
    EXPECT_NE(tear.Tear(plane), nullptr);
    EXPECT_EQ(Bone(plane, "tail"), nullptr);
    // From the volume the notification names: the wing's.
    tear.from_volume = true;
    tear.bone = eTag();
    EXPECT_EQ(tear.Tear(plane), nullptr);  // no notification carries a volume
    xEntity::eVolume* hit = xEntity::VolumeFind(plane, eTag("wingbox"));
    ASSERT_NE(hit, nullptr);
    eEntity* piece = nullptr;
    {
        // The newest notification alive is the one dispatched.
        xEntity::NS_Custom bullet("bullet_hit", plane);
        bullet.SetMember(std::make_unique<xEntity::NSV_volume>(hit));
        piece = tear.Tear(plane);
    }
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(Bone(piece, "wing"), nullptr);
    EXPECT_EQ(Bone(plane, "wing"), nullptr);
}

}  // namespace
