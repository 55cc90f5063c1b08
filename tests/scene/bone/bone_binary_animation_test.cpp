// The ".anm" reader and the cache of binary animations: files written at
// run time, their records, their damaged variants and the sharing by name.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/global_module.h"
#include "io/repository.h"
#include "scene/bone/bone_binary_animations.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_anm_bytes.h"
#include "tests/support/repository_fixture.h"

namespace {

using xBone::eBinaryAnimations;
using xBone::eBinaryStateAnimation;
using xTest::eAnm;
using xTest::Rows;

// Takes animations from file bytes to loaded objects: a test builds the bytes with eAnm, Put
// stores them in a temporary directory mounted as the root, and Get asks the cache for them by
// name without the extension. A loaded animation keeps its transforms in one flat array, indexed
// by a record's firstTransform plus a bone's slot, and its visibility changes and mesh patches in
// a list of actions. I, J and K are the unit axes from which the matrix rows are made.
const Vec3 I(1, 0, 0), J(0, 1, 0), K(0, 0, 1);

// Each test ends with the cache's group, as a mod change ends it.
class BinaryAnimation : public RepositoryTest {
protected:
    // The write comes before the mount, and each call mounts again, so a test may put new bytes
    // under a name it has used already.
    void Put(const std::string& name, const std::string& bytes)
    {
        Write("d/" + name, bytes);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    // The animation of the name through the cache; released with the fixture.
    eBinaryStateAnimation* Get(const char* name)
    {
        eBinaryStateAnimation* animation = nullptr;
        // If this throws, the push below is not reached and held_ gets no entry for the refused
        // file.
        eBinaryAnimations::Get(xIo::eResourceName(name), animation);
        held_.push_back(animation);
        return animation;
    }
    // The holders' references go first, then the group with the cache and the reference it keeps
    // itself.
    ~BinaryAnimation() override
    {
        for (eBinaryStateAnimation* animation : held_)
            ReleaseReference(animation);
        GlobalDestroy("mod");
    }

    std::vector<eBinaryStateAnimation*> held_;
};

TEST_F(BinaryAnimation, BoneNamesGiveLowerCaseTagsAndLevelsOfDetail)
{
    eAnm anm;
    // "Arm_lod2" splits into the tag "arm" and level 2, while "hand_lodx" loses its suffix but
    // stays at level 0 for want of a number. The empty name still counts as a bone, so the indices
    // after it do not move.
    anm.Header().Bones({"Arm_lod2", "LEG", "", "placement", "hand_lodx"}).Frames(1).Frame(0);
    Put("Anim/Names_a.anm", anm.bytes);
    const eBinaryStateAnimation* a = Get("/anim/names_a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Bones().size(), 5u);
    const struct {
        const char* tag;
        uint8_t lod;
    } bones[] = {{"arm", 2}, {"leg", 0}, {"", 0}, {"placement", 0}, {"hand", 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a->Bones()[i].tag, eTag(bones[i].tag)) << i;
        EXPECT_EQ(a->BoneLods()[i], bones[i].lod) << i;
        // The one record gives no bone a value, and a bone without a value in the first record
        // gets no slot.
        EXPECT_EQ(a->Bones()[i].slot, -1) << i;
    }
    EXPECT_EQ(a->Placement().tag, eTag("placement"));
    EXPECT_EQ(a->LastFrame(), 0);
    EXPECT_EQ(a->Frames().size(), 1u);
}

TEST_F(BinaryAnimation, ARecordRepeatsTheBonesItDoesNotMention)
{
    eAnm anm;
    anm.Header().Bones({"arm", "leg", "tail"}).Frames(4);
    // Arm and leg get their slots here, since slots are given out by the first record alone.
    anm.Frame(0).Bone(0).Matrix(Rows(I, J, K, Vec3(1, 2, 3))).Bone(1).Matrix(Rows(J, -I, K, Vec3(4, 5, 6)));
    // The tail first moves in the second record: it has no slot, its values
    // go nowhere.
    anm.Frame(3).Bone(1).Matrix(Rows(I, J, K, Vec3(7, 8, 9))).Bone(2).Matrix(Rows(I, J, K, Vec3(1, 1, 1)));
    Put("Anim/Repeat_b.anm", anm.bytes);
    const eBinaryStateAnimation* a = Get("/anim/repeat_b");
    ASSERT_EQ(a->Frames().size(), 2u);
    EXPECT_EQ(a->SlotCount(), 2);
    EXPECT_EQ(a->LastFrame(), 3);
    EXPECT_EQ(a->Bones()[2].slot, -1);
    // Two records of two slots each make 4 transforms, so the second record's begin at 1 * 2 = 2.
    // Adding the tail would have made 6.
    EXPECT_EQ(a->Transforms().size(), 4u);
    const auto& second = a->Frames()[1];
    EXPECT_EQ(second.frame, 3);
    EXPECT_EQ(second.firstTransform, 2);
    // The arm repeats its first-record transform; the leg has its new one.
    const xBone::eTransform& arm = a->Transform(second, a->Bones()[0].slot);
    EXPECT_EQ(arm.position, Vec3(1, 2, 3));
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1, not its sign.
    EXPECT_NEAR(std::fabs(arm.rotation.Dot(Quaternion::ID)), 1.0f, 1e-6f);
    const xBone::eTransform& leg = a->Transform(second, a->Bones()[1].slot);
    EXPECT_EQ(leg.position, Vec3(7, 8, 9));
    const xBone::eTransform& legBefore = a->Transform(a->Frames()[0], a->Bones()[1].slot);
    EXPECT_EQ(legBefore.position, Vec3(4, 5, 6));
    // Rows J, -I, K take X to Y and Y to -X, a quarter turn about K. The first record has to keep
    // it although the leg was given a new matrix later.
    EXPECT_NEAR(std::fabs(legBefore.rotation.Dot(Quaternion(float(M_PI / 2), K, 1))), 1.0f, 1e-5f);
}

TEST_F(BinaryAnimation, AMirroredMatrixIsCorrectedAndASkewOneWarnsOnce)
{
    eAnm anm;
    anm.Header().Bones({"left", "skew", "bent"}).Frames(1).Frame(0);
    // J x -I is K, and K with the third row -K gives a determinant of -1, hence a mirror. With the
    // third row turned back to K, a quarter turn about K remains, which is checked below.
    anm.Bone(0).Matrix(Rows(J, -I, -K, Vec3(0, 0, 0)));
    // Two equal rows make the determinant 0, which is not negative, so the matrix is skew without
    // being a mirror.
    anm.Bone(1).Matrix(Rows(I, I, K, Vec3(0, 0, 0)));
    // The second row leans towards K, their dot product being 0.5, but the determinant is still 1.
    anm.Bone(2).Matrix(Rows(I, Vec3(0, 1, 0.5f), K, Vec3(0, 0, 0)));
    Put("Anim/Mirror_c.anm", anm.bytes);
    // The capture has to stand before the load, because that is when the warning is printed.
    xTest::eConsoleCapture capture;
    const eBinaryStateAnimation* a = Get("/anim/mirror_c");
    EXPECT_TRUE(a->Bones()[0].mirror);
    EXPECT_FALSE(a->Bones()[1].mirror);
    EXPECT_FALSE(a->Bones()[2].mirror);
    const xBone::eTransform& left = a->Transform(a->Frames()[0], a->Bones()[0].slot);
    EXPECT_NEAR(std::fabs(left.rotation.Dot(Quaternion(float(M_PI / 2), K, 1))), 1.0f, 1e-5f);
    // Whatever the matrix, its rotation is a unit one.
    for (const int bone : {1, 2}) {
        const Quaternion& q = a->Transform(a->Frames()[0], a->Bones()[size_t(bone)].slot).rotation;
        EXPECT_NEAR(q.Dot(q), 1.0f, 1e-6f) << bone;
    }
    const string text = capture.Text();
    const size_t first = text.find("non-orthogonal matrix in animation");
    EXPECT_NE(first, string::npos) << text;
    // Both "skew" and "bent" are non-orthogonal, yet a second search past the first hit finds
    // nothing: one warning serves the whole load.
    EXPECT_EQ(text.find("non-orthogonal matrix in animation", first + 1), string::npos) << text;
}

TEST_F(BinaryAnimation, ShortRecordsCarryFlaggedValuesVisibilityAndPatches)
{
    const float x = 0.6f;
    eAnm anm;
    anm.Header().Bones({"a", "b", "c", "d_lod1"}).Frames(2);
    anm.Frame2(0, 4);
    // The position comes first, then three numbers of the rotation. The fourth is not in the file
    // but worked out from unit length: sqrt(1 - 0.6 * 0.6) = 0.8.
    anm.Bone2(0, 0x0003).Floats({1, 2, 3}).Floats({x, 0, 0});
    anm.Bone2(1, 0x0018);
    anm.Bone2(2, 0x0010 | 0x0004 | 0x0001).Floats({5, 5, 5});
    anm.Bone2(3, 0x0020).Patch2("abc");
    // The rotation is for "b", which got no slot in the first record. Its three floats still have
    // to be read past, but are kept nowhere.
    anm.Frame2(1, 1).Bone2(1, 0x0002).Floats({0, 0, 0});
    Put("Anim/Short_d.anm", anm.bytes);
    const eBinaryStateAnimation* a = Get("/anim/short_d");
    ASSERT_EQ(a->Frames().size(), 2u);
    const auto& first = a->Frames()[0];
    const xBone::eTransform& t = a->Transform(first, a->Bones()[0].slot);
    EXPECT_EQ(t.position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(t.rotation.w, 0.8f);
    EXPECT_FLOAT_EQ(t.rotation.x, x);
    // Shown without a transform; hidden, mirrored and moved; a patch.
    EXPECT_EQ(a->Bones()[1].slot, -1);
    EXPECT_TRUE(a->Bones()[2].mirror);
    EXPECT_EQ(a->Transform(first, a->Bones()[2].slot).position, Vec3(5, 5, 5));
    // "b", "c" and "d" leave one action each, in file order; "a" only moves and leaves none.
    EXPECT_EQ(first.actionCount, 3);
    ASSERT_EQ(a->Actions().size(), 3u);
    EXPECT_EQ(a->Actions()[0].bone, 1);
    EXPECT_EQ(a->Actions()[0].visibility, eBinaryStateAnimation::eShow);
    EXPECT_EQ(a->Actions()[1].bone, 2);
    EXPECT_EQ(a->Actions()[1].visibility, eBinaryStateAnimation::eHide);
    EXPECT_EQ(a->Actions()[2].visibility, eBinaryStateAnimation::eUnchanged);
    // The level comes from the bone's name, "d_lod1", not from the record.
    EXPECT_EQ(a->Actions()[2].lod, 1);
    ASSERT_TRUE(a->Actions()[2].patch);
    // The patch is raw bytes with a size, so the string is built from both and not up to a
    // terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a->Actions()[2].patch.data), a->Actions()[2].patch.size), "abc");
    EXPECT_TRUE(a->HasMeshData());
    // A bone without a slot keeps none in later records.
    EXPECT_EQ(a->Frames()[1].actionCount, 0);
    // Two records of two slots, those of "a" and "c"; neither "b" nor "d" adds any.
    EXPECT_EQ(a->Transforms().size(), 4u);
}

TEST_F(BinaryAnimation, NamesInAnyCaseShareOneLoadedObject)
{
    eAnm anm;
    anm.Header().Bones({"arm"}).Frames(1).Frame(0);
    Put("Anim/Shared_E.anm", anm.bytes);
    eBinaryStateAnimation* first = Get("/Anim/Shared_E");
    eBinaryStateAnimation* second = Get("/anim/shared_e");
    EXPECT_EQ(first, second);
    // The cache's reference and the two holders'.
    EXPECT_EQ(first->ReferenceCount(), 3);
    // The kept name is in lower case with the extension added, whichever spelling was asked for
    // first.
    EXPECT_EQ(first->FileName(), "/anim/shared_e.anm");
    // The refusal comes before the argument is used, so a null one is enough here.
    EXPECT_EQ(xTest::ErrorTextOf([&] { first->Load(nullptr); }),
              "/anim/shared_e.anm: Animation already loaded (bone_ani_state_binary, 80)\n");
}

TEST_F(BinaryAnimation, DamagedFilesAreRefusedAndNothingIsCached)
{
    // Returns a fresh builder by value, so a case can append its damage without touching the
    // others.
    const auto header = [] {
        eAnm anm;
        anm.Header().Bones({"arm", "leg"}).Frames(5);
        return anm;
    };
    // Ends in the four bytes of the frame number; the "truncated" case cuts two of them and leaves
    // half a number.
    const std::string good = header().Frame(0).bytes;
    const float inf = std::numeric_limits<float>::infinity();
    // Most rows break one rule at its edge. With 5 frames the numbers end at 4, so 5 is past the
    // end, and 1 after 2 goes back. With two bones the first bad index is 2. "patch_past" claims
    // 40 bytes where 4 follow, and "string_past" claims 9 characters where 2 do.
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 2), "the animation data runs past the end of the file (bone_ani_state_binary, 300)"},
        {"signature", "EANX" + good.substr(4), "Invalid animation file signature (bone_ani_state_binary, 88)"},
        {"version", eAnm().Header(0x60000).bytes, "Unsupported animation version (bone_ani_state_binary, 93)"},
        {"block", good + "JUNK", "Invalid block in animation data! (bone_ani_state_binary, 131)"},
        {"count", [] { eAnm a; a.Header().Id("BMAP").Int(256); return a.bytes; }(),
         "Animated bones count is limited to 255! (bone_ani_state_binary, 146)"},
        {"negative_count", [] { eAnm a; a.Header().Id("BMAP").Int(-1); return a.bytes; }(),
         "Animated bones count is limited to 255! (bone_ani_state_binary, 146)"},
        {"frames", eAnm().Header().Frames(0).bytes, "At least one frame required (bone_ani_state_binary, 168)"},
        {"frame_past", header().Frame(5).bytes, "Invalid frame # (bone_ani_state_binary, 181)"},
        {"frame_back", header().Frame(2).Frame(1).bytes, "Invalid frame # (bone_ani_state_binary, 181)"},
        {"bone_index", header().Frame(0).Bone(2).bytes, "Invalid bone index (bone_ani_state_binary, 197)"},
        {"bone_index2", header().Frame2(0, 1).Bone2(7, 0).bytes, "Invalid bone index (bone_ani_state_binary, 197)"},
        {"patch_negative", header().Frame(0).Bone(0).Id("MESH").Int(-4).bytes, "Invalid mesh data size (bone_ani_state_binary, 302)"},
        {"patch_past", header().Frame(0).Bone(0).Id("MESH").Int(40).Int(0).bytes, "Invalid mesh data size (bone_ani_state_binary, 302)"},
        {"string_past", [] { eAnm a; a.Header().Id("BMAP").Int(1).Byte(9).Raw("ab", 2); return a.bytes; }(),
         "the animation data runs past the end of the file (bone_ani_state_binary, 300)"},
        {"number", header().Frame2(0, 1).Bone2(0, 1).Floats({0, inf, 0}).bytes, "a number in animation is out of range (bone_ani_state_binary, 301)"},
        {"empty", header().bytes, "Empty animation frames (bone_ani_state_binary, 262)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("Anim/Bad_") + c.name + ".anm";
        Put(file, c.bytes);
        const std::string name = std::string("/anim/bad_") + c.name;
        // The whole text is compared, so the file's name, the message and the absence of a second
        // error are all checked.
        EXPECT_EQ(xTest::ErrorTextOf([&] { Get(name.c_str()); }), name + ".anm: " + c.error + "\n");
        // An entry left behind here would answer the next request in place of the mended file.
        EXPECT_EQ(eBinaryAnimations::Instance().Lookup(xIo::eResourceName(name)), nullptr);
        // The file mended, the next request loads it.
        Put(file, good);
        EXPECT_NE(Get(name.c_str()), nullptr);
    }
}

TEST_F(BinaryAnimation, AFileHoldsNoMoreRecordsThanItsSizeCanCarry)
{
    // Records that change nothing each repeat all 255 transforms: a pose
    // held for a while loads, a megabyte of them (a gigabyte held) is
    // refused before the room for them is made.
    const struct {
        const char* file;
        const char* name;
        // Counts the records after the first. At 7 bytes each, 150000 take 1050000 bytes of file
        // but would unfold into 150000 * 255 = 38250000 transforms.
        int records;
        bool loads;
    } cases[] = {
        {"Anim/Held.anm", "/anim/held", 600, true},
        {"Anim/Flood.anm", "/anim/flood", 150000, false},  // 1 MB
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.file, xTest::HeldPose(255, c.records).bytes);
        const std::string name = c.name;
        if (!c.loads) {
            EXPECT_EQ(xTest::ErrorTextOf([&] { Get(name.c_str()); }),
                      name + ".anm: too many frame records for the size of the animation file (bone_ani_state_binary, 303)\n");
            EXPECT_EQ(eBinaryAnimations::Instance().Lookup(xIo::eResourceName(name)), nullptr);
            // A refused file gives no object, so the checks below do not apply to it.
            continue;
        }
        const eBinaryStateAnimation* a = Get(name.c_str());
        // One more than asked for, because the record that turns the bones comes before those that
        // change nothing: 601 for the pose that loads, and 601 * 255 = 153255 transforms.
        ASSERT_EQ(a->Frames().size(), size_t(c.records) + 1);
        ASSERT_EQ(a->Transforms().size(), a->Frames().size() * 255);
        // 254 is the last of the 255 slots. Its 0.5 was written in the first record alone, so
        // finding it in the last shows that it was carried through them all.
        EXPECT_FLOAT_EQ(a->Transform(a->Frames().back(), 254).rotation.z, 0.5f);
    }
}

TEST_F(BinaryAnimation, AMissingFileIsAnErrorNamingIt)
{
    // rfind from position 0 gives 0 only if the text begins with this, so whatever follows the
    // file's name is left open.
    EXPECT_EQ(xTest::ErrorTextOf([&] { Get("/anim/nowhere_f"); }).rfind("File not found - /anim/nowhere_f.anm", 0), 0u);
    // A failed request leaves no entry, here as with damaged files.
    EXPECT_EQ(eBinaryAnimations::Instance().Lookup(xIo::eResourceName("/anim/nowhere_f")), nullptr);
}

}  // namespace
