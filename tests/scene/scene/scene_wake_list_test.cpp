// Wake lists: each link is told once and let go, whatever the links do
// meanwhile; and the changes that tell them: a bone's world stamp, copies
// over it and its end, a skeleton's serial, an entity's placement, scale,
// player and skeleton, a scene's ground.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_wake_list.h"
#include "tests/scene/scene_fixture.h"

namespace {

using xBone::eBone;
using xScene::eWakeLink;
using xScene::eWakeList;

// A link that writes its name when told, then does what it is given.
struct eNap : eWakeLink {
    eNap(std::string name, std::string* told) : name(std::move(name)), told(told) {}
    void OnWake() override
    {
        EXPECT_FALSE(Linked()) << name;
        *told += name;
        if (then)
            then();
    }
    std::string name;
    std::string* told;
    std::function<void()> then;
};

TEST(WakeListTest, EachLinkIsToldOnceWhateverTheOthersDoMeanwhile)
{
    std::string told;
    eWakeList list;
    eWakeList other;
    eNap a("a", &told), b("b", &told), c("c", &told), d("d", &told);
    // Told from the front: the last added first.
    for (eNap* nap : {&d, &c, &b, &a})
        list.Add(*nap);
    a.then = [&] { c.Unlink(); };       // one not told yet leaves
    b.then = [&] { list.Add(b); };      // back for the next change
    d.then = [&] { other.Add(a); };     // one told already goes elsewhere
    list.Wake();
    EXPECT_EQ(told, "abd");
    EXPECT_FALSE(c.Linked());
    EXPECT_TRUE(b.Linked());
    EXPECT_TRUE(a.Linked());

    told.clear();
    a.then = b.then = d.then = nullptr;
    list.Wake();
    list.Wake();
    EXPECT_EQ(told, "b");
    // Added again, a link moves: it is on one list at a time.
    list.Add(a);
    other.Wake();
    EXPECT_EQ(told, "b");
    {
        eNap gone("gone", &told);
        list.Add(gone);
    }
    list.Wake();
    EXPECT_EQ(told, "ba");
    {
        eWakeList ending;
        ending.Add(c);
    }
    EXPECT_EQ(told, "bac");
}

// root - arm - hand, root - leg; the hand and the skeleton watched.
struct eWatchedTree {
    eWatchedTree()
    {
        arm->LinkTo(&root);
        hand->LinkTo(arm);
        leg->LinkTo(&root);
        arm->Name(eTag("arm"));
        hand->Name(eTag("hand"));
        leg->Name(eTag("leg"));
        hand->MatrixWorld();
        hand->Watch(handNap);
        root.Watch(treeNap);
    }
    std::string told;
    eNap handNap{"hand", &told};
    eNap treeNap{"tree", &told};
    eSkeleton root;
    eBone* arm = new eBone;
    eBone* hand = new eBone;
    eBone* leg = new eBone;
};

TEST(WakeListTest, ABoneTellsItsWatchesOfEachChangeOfItsWorldOrTree)
{
    const Matrix34 moved(Matrix34::ID.Rotation(), Vec3(1, 2, 3));
    const struct {
        const char* change;
        std::function<void(eWatchedTree&)> act;
        const char* told;
    } cases[] = {
        {"read", [](eWatchedTree& t) { t.hand->MatrixWorld(); t.root.Find(eTag("hand")); }, ""},
        {"a sibling branch moved", [&](eWatchedTree& t) { t.leg->MatrixBase(moved); }, ""},
        {"moved", [&](eWatchedTree& t) { t.hand->MatrixBase(moved); }, "hand"},
        {"its parent moved", [&](eWatchedTree& t) { t.arm->MatrixWorld(moved); }, "hand"},
        {"the skeleton moved", [&](eWatchedTree& t) { t.root.MatrixBase(moved); }, "treehand"},
        // The copy takes the other's name first: the tree hears before the bone.
        {"copied over", [](eWatchedTree& t) { *t.hand = *t.leg; }, "treehand"},
        {"made an instance", [](eWatchedTree& t) { t.hand->MakeInstance(t.leg, 0); }, "treehand"},
        {"renamed", [](eWatchedTree& t) { t.leg->Name(eTag("foot")); }, "tree"},
        {"a bone linked", [](eWatchedTree& t) { (new eBone)->LinkTo(t.leg); }, "tree"},
        {"a bone unlinked",
         [](eWatchedTree& t) {
             t.leg->Unlink();
             delete t.leg;
         },
         "tree"},
        {"destroyed",
         [](eWatchedTree& t) {
             t.hand->Unlink();
             t.told = "|";
             t.hand->Watch(t.handNap);
             delete t.hand;
         },
         "|hand"},
    };
    for (const auto& c : cases) {
        eWatchedTree tree;
        c.act(tree);
        EXPECT_EQ(tree.told, c.told) << c.change;
    }
}

Matrix34 At(float x, float y, float z) { return Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, z)); }

TEST(WakeListTest, AnEntityTellsOfItsPlacementScalePlayerAndSkeleton)
{
    xTest::eSceneFixture scene;
    const struct {
        const char* change;
        std::function<void(xEntity::eEntity&)> act;
        bool told;
    } cases[] = {
        {"read", [](xEntity::eEntity& e) { (void)e.Position(); }, false},
        {"placed", [](xEntity::eEntity& e) { e.SetPlacementMatrix(At(2, 1, 0), nullptr); }, true},
        // Such a placement tells no extender.
        {"placed at the origin, never placed before",
         [](xEntity::eEntity& e) { e.SetPlacementMatrix(At(0, 0, 5), nullptr); }, true},
        {"scaled", [](xEntity::eEntity& e) { e.Scale(2.0f); }, true},
        {"handed over", [](xEntity::eEntity& e) { e.Player(xEntity::ePlayerId(2)); }, true},
        {"given a skeleton", [](xEntity::eEntity& e) { e.CreateSkeleton(); }, true},
        {"given another skeleton", [](xEntity::eEntity& e) { e.Skeleton(new eSkeleton, xEntity::xRaw::eId()); }, true},
    };
    for (const auto& c : cases) {
        std::string told;
        eNap nap("e", &told);
        {
            xEntity::eEntity entity;
            entity.WatchPlacement(nap);
            c.act(entity);
            EXPECT_EQ(!told.empty(), c.told) << c.change;
            EXPECT_EQ(nap.Linked(), !c.told) << c.change;
        }
        EXPECT_FALSE(nap.Linked()) << c.change;
    }
    // With a skeleton, the skeleton's watches hear of a placement.
    std::string told;
    eNap own("e", &told);
    eNap tree("s", &told);
    xEntity::eEntity entity;
    entity.CreateSkeleton();
    entity.WatchPlacement(own);
    entity.Skeleton()->Watch(tree);
    entity.SetPlacementMatrix(At(2, 1, 0), nullptr);
    EXPECT_EQ(told, "s");
    entity.Scale(3.0f);
    EXPECT_EQ(told, "se");
}

TEST(WakeListTest, ASceneTellsOfEachGroundChangeAndOfItsEnd)
{
    std::string told;
    eNap nap("g", &told);
    {
        xScene::eScene scene;
        scene.SleepOnGround(nap);
        const uint32_t before = scene.GroundRevision();
        scene.GroundChanged();
        EXPECT_EQ(told, "g");
        EXPECT_NE(scene.GroundRevision(), before);
        scene.GroundChanged();
        EXPECT_EQ(told, "g");
        scene.SleepOnGround(nap);
    }
    EXPECT_EQ(told, "gg");
    EXPECT_FALSE(nap.Linked());
}

}  // namespace
