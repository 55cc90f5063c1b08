// How deep a bone tree may grow. Nested "bone" blocks are the reader's to
// bound; "bonex" items add below what earlier items made, so a file of
// shallow blocks can grow a tree of any depth: such a tree is held to the same
// bound, and past it the file gets an error naming it. A tree as deep as the
// bound goes through every walk of the tree, down and up, within the stack
// (the sanitizers' frames included).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "io/sdl_nesting.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_skeleton.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

using testing::HasSubstr;
using testing::StartsWith;
using xBone::eBone;

namespace {

// bones "bonex" items, one a line: the first hangs "b0" below the root, each
// later one a bone below the one the item before it added.
std::string Chain(int bones)
{
    std::string out;
    for (int i = 0; i < bones; ++i)
        out += "{bonex \"" + (i ? "b" + std::to_string(i - 1) : std::string("root")) + "\" {bone \"b" +
               std::to_string(i) + "\" {position 0 0 1}}}\n";
    return out;
}

std::string TooDeep(const std::string& bone, int limit)
{
    return bone + ": bone tree deeper than the " + std::to_string(limit) +
           " levels g_sdlMaxNesting allows (bone, 318)\n";
}

// The bones from the root down its first children, the root counted: the
// trees here are chains.
int Height(const eBone& root)
{
    int height = 1;
    for (const eBone* bone = &root; !bone->Childs().empty(); bone = bone->Childs().front())
        ++height;
    return height;
}

TEST(BoneDepth, ATreeGrowsAsDeepAsTheBoundAndNoDeeper)
{
    IntSetting limit("g_sdlMaxNesting", 6);
    const struct {
        const char* name;
        std::string text;
        const char* refused;  // the bone that would lie too deep
        int height;           // of the tree read
    } cases[] = {
        {"a chain as deep as the bound", Chain(5), nullptr, 6},
        {"one more", Chain(6), "b5", 6},
        {"blocks nested below a chain, to the bound", Chain(3) + "{bonex \"b2\" {bone \"x\" {bone \"y\"}}}", nullptr,
         6},
        {"blocks nested below a chain, past it", Chain(4) + "{bonex \"b3\" {bone \"x\" {bone \"y\"}}}", "x", 5},
        {"nested blocks alone", "{bone \"a\" {bone \"b\" {bone \"c\" {bone \"d\" {bone \"e\"}}}}}", nullptr, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eSkeleton skeleton;
        xTest::eTextReader in(c.text);
        if (c.refused) {
            EXPECT_THAT(xTest::ErrorTextOf([&] { skeleton.Load(in.reader); }), StartsWith(TooDeep(c.refused, 6)));
            EXPECT_EQ(skeleton.Find(eTag(c.refused)), nullptr);
        } else {
            xTest::eThrowingHandlerGuard guard;
            skeleton.Load(in.reader);
        }
        EXPECT_EQ(Height(skeleton), c.height);
    }
}

TEST(BoneDepth, PastTheBoundTheErrorNamesTheFileAndTheLine)
{
    TempFolder temp;
    const std::string path = temp / "Deep.skel";
    // One bone more than the bound, and a file twenty times as long.
    for (int bones : {1000, 20000}) {
        SCOPED_TRACE(bones);
        WriteFileBytes(path, Chain(bones));
        eSkeleton skeleton;
        const std::string error = xTest::ErrorTextOf([&] {
            xIo::xSdl::eReader reader;
            reader.Open(xIo::eName<xIo::eFileNameTag>(path), 0);
            skeleton.Load(reader);
        });
        EXPECT_THAT(error, StartsWith(TooDeep("b999", 1000)));
        EXPECT_THAT(error, HasSubstr("\n> \"" + xIo::eName<xIo::eFileNameTag>(path) + "\"\n"));
        EXPECT_THAT(error, HasSubstr("\n1000:\t"));
        EXPECT_EQ(Height(skeleton), 1000);
    }
}

TEST(BoneDepth, ATreeAsDeepAsTheBoundGoesThroughEveryWalk)
{
    xTest::eThrowingHandlerGuard guard;
    const int limit = xIo::xSdl::MaxNesting();
    ASSERT_EQ(limit, 1000);
    auto skeleton = std::make_unique<eSkeleton>();
    {
        xTest::eTextReader in(Chain(limit - 1));
        skeleton->Load(in.reader);
    }
    ASSERT_EQ(Height(*skeleton), limit);
    eBone* deepest = skeleton->Find(eTag("b998"));
    ASSERT_NE(deepest, nullptr);
    // Up the chain for the world matrix; down it to invalidate.
    EXPECT_FLOAT_EQ(deepest->Position().z, 999.0f);
    Matrix34 lifted = Matrix34::ID;
    lifted.Position() = Vec3(0, 0, 1);
    skeleton->MatrixBase(lifted);
    EXPECT_FLOAT_EQ(deepest->Position().z, 1000.0f);
    skeleton->FK_Calc(true);
    skeleton->FK_Visible(true);
    skeleton->Enabled(false);
    skeleton->Enabled(true);
    skeleton->FK_UnlockAll();
    skeleton->Render();
    skeleton->InitViews();
    skeleton->Color(xColors::RED);
    EXPECT_EQ(deepest->Color(), xColors::RED);
    skeleton->ViewVolumeRebuild();
    // An instance copies the whole chain and takes its poses by name.
    std::unique_ptr<eResource> made(skeleton->GetInstance(0));
    auto* instance = dynamic_cast<eSkeleton*>(made.get());
    ASSERT_NE(instance, nullptr);
    eBone* copied = instance->Find(eTag("b998"));
    ASSERT_NE(copied, nullptr);
    skeleton->MatrixBase(Matrix34::ID);
    instance->Sync(skeleton.get(), nullptr);
    EXPECT_FLOAT_EQ(copied->Position().z, 999.0f);
    // Cut in the middle and put back: the halves keep their names apart.
    eBone* middle = instance->Find(eTag("b499"));
    ASSERT_NE(middle, nullptr);
    middle->Unlink();
    EXPECT_EQ(instance->Find(eTag("b998")), nullptr);
    EXPECT_EQ(middle->Find(eTag("b998")), copied);
    middle->LinkTo(instance->Find(eTag("b498")));
    EXPECT_EQ(instance->Find(eTag("b998")), copied);
    made.reset();
    skeleton.reset();
}

}  // namespace
