// The ".anm" writer: what it writes the reader takes back record by record,
// and a shape the reader would refuse is refused before a byte is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "scene/bone/bone_anm_writer.h"
#include "scene/bone/bone_binary_animations.h"
#include "support/throwing_handler.h"
#include "tests/support/repository_fixture.h"

namespace {

// Runs WriteAnm into a memory stream, then either loads the bytes through the animation cache or
// checks that none came out. Written gathers the stream into a string, which the first test stores
// in a temporary directory mounted as the root, so that the reader finds it by resource name. A
// record carries one matrix per bone, in the order of the bone names.
Matrix34 At(float x, float y, float z)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(x, y, z);
    return m;
}

std::string Written(const std::vector<string>& bones, int32_t frames, const std::vector<xBone::eAnmRecord>& records)
{
    xIo::eMemoryStream out;
    xBone::WriteAnm(out, bones, frames, records);
    std::string bytes(size_t(out.Size()), '\0');
    // The writing leaves the position at the end, so the stream is rewound before it is read.
    out.Reset();
    out.Read(bytes.data(), out.Size());
    return bytes;
}

class AnmWriter : public RepositoryTest {
protected:
    // Ends the group the cache belongs to, so no animation outlives its test.
    ~AnmWriter() override { GlobalDestroy("mod"); }
};

TEST_F(AnmWriter, TheReaderTakesBackEveryRecord)
{
    xTest::eThrowingHandlerGuard guard;
    std::vector<xBone::eAnmRecord> records(2);
    records[0].number = 0;
    records[0].matrices = {At(1, 2, 3), At(0, 0, 1)};
    // With 10 frames the numbers run from 0 to 9, so this is the highest one allowed.
    records[1].number = 9;
    records[1].matrices = {At(4, 5, 6), At(0, 0, 2)};
    Write("d/Anim/Wave.anm", Written({"Arm", "leg"}, 10, records));
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);

    xBone::eBinaryStateAnimation* wave = nullptr;
    xBone::eBinaryAnimations::Get(xIo::eResourceName("/anim/wave"), wave);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->LastFrame(), 9);
    ASSERT_EQ(wave->Bones().size(), 2u);
    EXPECT_EQ(wave->Bones()[0].tag, eTag("arm"));
    ASSERT_EQ(wave->Frames().size(), 2u);
    EXPECT_EQ(wave->Frames()[1].frame, 9);
    const xBone::eTransform& leg = wave->Transform(wave->Frames()[1], wave->Bones()[1].slot);
    // 2 belongs to the leg in the second record alone: the arm there has 6, the leg's first record
    // 1.
    EXPECT_EQ(leg.position.z, 2.0f);
    ReleaseReference(wave);
}

TEST_F(AnmWriter, AShapeTheReaderWouldRefuseWritesNothing)
{
    xTest::eThrowingHandlerGuard guard;
    std::vector<xBone::eAnmRecord> backwards(2);
    // Both numbers lie below 10; it is the step from 5 to 2 that is refused.
    backwards[0].number = 5;
    backwards[0].matrices = {At(0, 0, 0)};
    backwards[1].number = 2;
    backwards[1].matrices = {At(0, 0, 0)};
    std::vector<xBone::eAnmRecord> short_(1);
    short_[0].matrices = {};
    const struct {
        const char* label;
        int32_t frames;
        std::vector<xBone::eAnmRecord> records;
    } cases[] = {{"no frames", 0, {}}, {"records going back", 10, backwards}, {"a matrix missing", 10, short_}};
    for (const auto& c : cases) {
        xIo::eMemoryStream out;
        EXPECT_THROW(xBone::WriteAnm(out, {"arm"}, c.frames, c.records), xTest::eErrorThrown) << c.label;
        // Not even the signature may be out, so the shape has to be checked before the first
        // write.
        EXPECT_EQ(out.Size(), 0) << c.label;
    }
}

}  // namespace
