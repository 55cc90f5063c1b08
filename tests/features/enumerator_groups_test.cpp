// The scene's number groups: the default group first, then those of the set
// file, their names in lower case and their free lists filled.
#include "features/enumerator_groups.h"

#include <gtest/gtest.h>

#include "chassis_fixture.h"
#include "scene/scene/scene.h"
#include "tests/support/repository_fixture.h"

namespace {

using xEntity::eEnumeratorGroup;
using xEntity::eEnumeratorGroups;

// The groups are read from a file in the repository, so the scene is not created in the
// constructor: each test first writes its set file through Made.
class EnumeratorGroups : public RepositoryTest {
protected:
    EnumeratorGroups() { xFeaturesTest::StartModulesOnce(); }
    ~EnumeratorGroups() override { scene.Destroy(); }

    // The scene's groups made over a set file of the text (none when null).
    eEnumeratorGroups& Made(const char* set)
    {
        if (set)
            Write("d/set/enumerator.set", set);
        // Mounted as the root, which makes the file /set/enumerator.set. This has to come before
        // the groups are first asked for, since they read it when they are made.
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.Create();
        // Creating the scene makes no groups. SE_Find only looks, and the first Get makes them.
        EXPECT_EQ(eEnumeratorGroups::SE_Find(), nullptr);
        eEnumeratorGroups* groups = eEnumeratorGroups::Get();
        EXPECT_EQ(eEnumeratorGroups::SE_Find(), groups);
        return *groups;
    }
    static const eEnumeratorGroup& At(const eEnumeratorGroups& groups, int index)
    {
        return *static_cast<const eEnumeratorGroup*>(groups.Item(index));
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
};

TEST_F(EnumeratorGroups, WithoutASetFileOnlyTheDefaultGroupOfOneTo999Exists)
{
    const eEnumeratorGroups& groups = Made(nullptr);
    ASSERT_EQ(groups.Size(), 1);
    const eEnumeratorGroup& fallback = At(groups, 0);
    EXPECT_TRUE(fallback.name.empty());
    EXPECT_EQ(fallback.free.size(), 999u);
    EXPECT_EQ(fallback.free.front(), 1);
    EXPECT_EQ(fallback.free.back(), 999);
    EXPECT_EQ(groups.Find(""), &fallback);
}

TEST_F(EnumeratorGroups, TheSetFileAddsGroupsInOrderInLowerCaseAndMayChangeTheDefault)
{
    // Four groups and not five: the entry with the empty name changes the default group at index
    // 0, and the others follow in file order.
    const eEnumeratorGroups& groups =
        Made("{Red {range 10 20}}\r\n{blue {range 5 3}}\r\n{\"\" {range 2 4}}\r\n{green}");
    ASSERT_EQ(groups.Size(), 4);
    EXPECT_EQ(At(groups, 0).free, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(At(groups, 1).name.str(), "red");
    std::vector<int32_t> tenToTwenty;
    for (int32_t n = 10; n <= 20; ++n)
        tenToTwenty.push_back(n);
    EXPECT_EQ(At(groups, 1).free, tenToTwenty);
    EXPECT_EQ(groups.Find("red"), &At(groups, 1));
    // Names are put in lower case when loaded, but Find compares its argument as given.
    EXPECT_EQ(groups.Find("Red"), nullptr);
    // Blue has the reversed range 5 to 3, so it exists with nothing to give.
    EXPECT_TRUE(At(groups, 2).free.empty());
    EXPECT_EQ(At(groups, 3).name.str(), "green");
    // Green names no range and keeps the default of 1 to 999.
    EXPECT_EQ(At(groups, 3).free.size(), 999u);
}

}  // namespace
