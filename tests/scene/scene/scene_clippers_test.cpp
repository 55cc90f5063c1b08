/*
 * Checks the named rectangles that limit a scene, one per bound, and how players are tied to them.
 * A manager owned by the scene keeps the items, gives each player one of them, and keeps a common
 * clipper that covers them all. The user's clipper, or the common one while there is no user, sets
 * the boundary of the global haze, which in turn decides how objects fade near the edge. Further
 * tests cover the menu, storing and loading, and painting.
 */
#include "scene/scene/scene_clippers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../entity/probe.h"
#include "render/effect/haze.h"
#include "render/context/operation_id.h"
#include "render/device/render_device.h"
#include "rix/menu.h"
#include "rix/param.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_players.h"
#include "support/sdl_text.h"
#include "support/drawn_lines.h"

namespace {

using xScene::eClipper;
using xScene::eClipperItem;
using xScene::eClipperManager;
using xScene::ePlayerId;

// A default ePlayerId(), in contrast, stands for no single player: Set then takes all of them and
// Get answers the common clipper.
ePlayerId P(int index) { return ePlayerId(uint8_t(index)); }

class ClippersTest : public testing::Test {
protected:
    ClippersTest()
    {
        // The haze is global and the scene's clippers write to it, so it is copied before Create
        // and put back after Destroy; otherwise one test's boundary would reach the next.
        saved = xRender::haze;
        scene.Create();
    }
    ~ClippersTest() override
    {
        scene.Destroy();
        xRender::haze = saved;
    }

    // Valid only between the scene's Create and Destroy, as the manager is looked up anew and
    // dereferenced at once.
    eClipperManager& Clippers() { return *eClipperManager::SE_Find(); }
    eClipperItem* Add(const char* name, const Vec4& world)
    {
        // Item_Get makes an item when the name is new. All its bounds get the same rectangle, so a
        // test that needs them to differ changes one afterwards.
        auto* item = static_cast<eClipperItem*>(Clippers().Item_Get(name));
        for (int b = 0; b < eClipper::kBounds; ++b)
            item->clipper.Rect(eClipper::eBoundId(b)) = world;
        return item;
    }

    xRender::eHaze saved;
    xScene::eScene scene;
};

TEST(Clipper, ClippedKeepsPointsInsideTheWorldAndTheHeightRange)
{
    eClipper clipper;
    clipper.Init(Vec2(100, 60));
    // The size is centred on the origin: 100 by 60 gives -50 to 50 and -30 to 30, stored as the
    // lower corner and then the upper one.
    EXPECT_EQ(clipper.Rect(eClipper::BOUND_HAZE), Vec4(-50, -30, 50, 30));
    // Heights run from -51.2 to 204.8, and a point exactly on a limit counts as inside. The margin
    // draws every limit inwards: with 5, (60, -40) goes to 50 - 5 = 45 and -30 + 5 = -25, and with
    // 1 the floor rises to -50.2.
    const struct {
        Vec3 point;
        float margin;
        Vec3 kept;
        bool clipped;
    } cases[] = {
        {{0, 0, 0}, 0, {0, 0, 0}, false},
        {{10, -20, 204.8f}, 0, {10, -20, 204.8f}, false},
        {{10, -20, -51.2f}, 0, {10, -20, -51.2f}, false},
        {{0, 0, 300}, 0, {0, 0, 204.8f}, true},
        {{0, 0, -60}, 1, {0, 0, -50.2f}, true},
        {{60, -40, 0}, 5, {45, -25, 0}, true},
        {{49, 0, 0}, 0, {49, 0, 0}, false},
        {{49, 0, 0}, 2, {48, 0, 0}, true},
    };
    for (const auto& test : cases) {
        // Clipped moves the point it is given, so it works on a copy and the table stays as it is.
        Vec3 point = test.point;
        EXPECT_EQ(clipper.Clipped(point, test.margin), test.clipped) << test.point.x << " " << test.point.z;
        EXPECT_EQ(point, test.kept) << test.point.x << " " << test.point.z;
    }
}

TEST_F(ClippersTest, ANewSceneHasAnAutoClipperOfTenByTenForEveryPlayer)
{
    ASSERT_NE(eClipperManager::SE_Find(), nullptr);
    EXPECT_EQ(Clippers().StorePlace(), xScene::ESP_All);
    ASSERT_EQ(Clippers().Items().size(), 1u);
    const auto* first = static_cast<const eClipperItem*>(Clippers().Item(0));
    EXPECT_EQ(string(first->name), "[auto]");
    EXPECT_EQ(first->clipper.Rect(eClipper::BOUND_WORLD), Vec4(-5, -5, 5, 5));
    // Addresses are compared, not values: Get answers the item's own clipper, so a later change to
    // the item reaches its players at once.
    for (int player = 0; player < 18; ++player)
        EXPECT_EQ(&Clippers().Get(P(player)), &first->clipper) << player;
    // The common clipper covers nothing until an update.
    EXPECT_EQ(Clippers().GetCommon().Rect(eClipper::BOUND_WORLD), Vec4(0, 0, 0, 0));
    EXPECT_EQ(&Clippers().Get(ePlayerId()), &Clippers().GetCommon());
    // The first clipper can be neither renamed nor deleted.
    xRix::eVectorItemInfo info;
    Clippers().Item_Info(first, info);
    EXPECT_EQ(info.Field(xRix::eVectorItemInfo::eFieldRename), 0u);
    EXPECT_EQ(info.Field(xRix::eVectorItemInfo::eFieldDelete), 0u);
    xRix::eVectorItemInfo other;
    Clippers().Item_Info(Add("north", Vec4(0, 0, 1, 1)), other);
    EXPECT_EQ(other.Field(xRix::eVectorItemInfo::eFieldDelete), 3u);
    EXPECT_STREQ(Clippers().CopyPasteSignature(), "scene_clipper");
}

TEST_F(ClippersTest, TheCommonClipperCoversEveryItem)
{
    Clippers().Item(0);
    static_cast<eClipperItem*>(Clippers().Item(0))->clipper.Rect(eClipper::BOUND_WORLD) = Vec4(-50, -50, 50, 50);
    Add("east", Vec4(0, 0, 200, 100));
    // Writing to a rectangle does not touch the common clipper; Update gathers it anew. The lowest
    // corner comes from the first item, -50 and -50, and the highest from "east", 200 and 100.
    Clippers().Update();
    EXPECT_EQ(Clippers().GetCommon().Rect(eClipper::BOUND_WORLD), Vec4(-50, -50, 200, 100));
    EXPECT_EQ(&xScene::ClipperCommon(), &Clippers().GetCommon());
    // A new item starts as a copy of the common clipper.
    auto* west = static_cast<eClipperItem*>(Clippers().Item_Get("west"));
    EXPECT_EQ(west->clipper, Clippers().GetCommon());
}

TEST_F(ClippersTest, SetGivesOnePlayerOrAllTheNamedItemAndUnknownNamesTheFirst)
{
    eClipperItem* north = Add("north", Vec4(0, 0, 10, 10));
    eClipperItem* south = Add("south", Vec4(0, -10, 10, 0));
    const eClipper* first = &static_cast<eClipperItem*>(Clippers().Item(0))->clipper;
    // Only player 3 moves; player 4 keeps the first item.
    Clippers().Set(eTag("north"), P(3));
    EXPECT_EQ(&Clippers().Get(P(3)), &north->clipper);
    EXPECT_EQ(&Clippers().Get(P(4)), first);
    Clippers().Set(eTag("south"), ePlayerId());
    for (int player = 0; player < 18; ++player)
        EXPECT_EQ(&Clippers().Get(P(player)), &south->clipper) << player;
    // Player 5 had "south" from the call before, so an unknown name does not leave things as they
    // were but falls back to the first item.
    Clippers().Set(eTag("nowhere"), P(5));
    EXPECT_EQ(&Clippers().Get(P(5)), first);

    auto* entity = new xTest::eTestEntity;
    entity->Player(P(3));
    scene.RegisterEntity(entity, true);
    // An entity is clipped by its player's clipper, here that of player 3, and no entity by the
    // common one.
    EXPECT_EQ(&xScene::Clipper(entity), &south->clipper);
    EXPECT_EQ(&xScene::Clipper(nullptr), &Clippers().GetCommon());
}

TEST_F(ClippersTest, TheHazeFollowsTheUsersClipper)
{
    Add("north", Vec4(-100, -100, 100, 100));
    Clippers().Set(eTag("north"), P(2));
    EXPECT_EQ(xRender::haze.Boundary(), Vec4(0, 0, 0, 0));  // no user yet: the common clipper
    EXPECT_EQ(xRender::haze.BoundaryWidth(), 25.0f);
    // Choosing the user is enough to move the haze to that player's clipper; no Update is called.
    xScene::ePlayers::SE_Find()->User(P(2));
    EXPECT_EQ(xRender::haze.Boundary(), Vec4(-100, -100, 100, 100));
    EXPECT_EQ(&xScene::ClipperUser(), &Clippers().Get(P(2)));
}

TEST_F(ClippersTest, OpacityFadesOverTheBoundaryDistanceInsideTheHaze)
{
    Add("big", Vec4(-1000, -1000, 1000, 1000));
    Clippers().Update();  // the common clipper, while there is no user
    // The fade is 25 wide, the haze's boundary width, so a point 12.5 inside the edge is half
    // visible.
    const Vec3 edge(-1000 + 12.5f, 0, 0);
    // With the haze off nothing fades, even this close to the edge.
    xRender::haze.Enable(false);
    EXPECT_EQ(xScene::WorldBoundOpacity(edge), 1.0f);
    xRender::haze.Enable(true);
    xRender::haze.EnableBoundary(true);
    EXPECT_EQ(xScene::WorldBoundOpacity(Vec3(0, 0, 0)), 1.0f);
    EXPECT_FLOAT_EQ(xScene::WorldBoundOpacity(edge), 0.5f);
    // Near a corner the fades of both sides multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(xScene::WorldBoundOpacity(Vec3(-1000 + 12.5f, 1000 - 12.5f, 0)), 0.25f);
    EXPECT_EQ(xScene::WorldBoundOpacity(Vec3(-1200, 0, 0)), 0.0f);

    // A box touches once it reaches into the last 25 units, beyond 975 on either axis: 900 stays
    // clear, while -990 and 980 do not.
    EXPECT_FALSE(xScene::TouchesWorldBound({Vec3(-900, -900, 0), Vec3(900, 900, 10)}));
    EXPECT_TRUE(xScene::TouchesWorldBound({Vec3(-990, 0, 0), Vec3(0, 10, 10)}));
    EXPECT_TRUE(xScene::TouchesWorldBound({Vec3(0, 0, 0), Vec3(10, 980, 10)}));
}

TEST_F(ClippersTest, TheMenuCopiesTheWorldIntoAnotherBound)
{
    eClipperItem* north = Add("north", Vec4(0, 0, 1, 1));
    // Only the world bound differs from the (0, 0, 1, 1) that Add gave to all, so a copied bound
    // can be told from an untouched one.
    north->clipper.Rect(eClipper::BOUND_WORLD) = Vec4(-300, -300, 300, 300);
    // The scene shows its extenders by name.
    struct eSceneTree : xRix::eServer {
        // This level answers the first part of the path "clippers/north", and the manager's server
        // the rest. SublevelEnd belongs only to a SublevelBegin that answered true.
        void RIX_Handle() override
        {
            if (xRix::SublevelBegin("clippers")) {
                eClipperManager::SE_Find()->RIX_Server()->RIX_Handle();
                xRix::SublevelEnd();
            }
        }
    } tree;
    {
        // The request waits while it lives, and the pass of RIX_Handle below fills it. The block
        // ends it before the command starts, so that the two do not overlap.
        xRix::xRequest::eContextMenuGetItems items("clippers/north");
        tree.RIX_Handle();
        ASSERT_EQ(items.items.size(), 3u);
        EXPECT_EQ(items.items[0].text, "Set camera by world");
        EXPECT_EQ(items.items[2].text, "Set haze by world");
    }
    // The command is the item's index in the menu: 2 is "Set haze by world".
    xRix::xRequest::eContextMenuCommand command("clippers/north", 2);
    tree.RIX_Handle();
    EXPECT_EQ(north->clipper.Rect(eClipper::BOUND_HAZE), Vec4(-300, -300, 300, 300));
    EXPECT_EQ(north->clipper.Rect(eClipper::BOUND_CAMERA), Vec4(0, 0, 1, 1));
    EXPECT_TRUE(command.refresh);
    // The command also renews the common clipper, as no Update is called here; the first item's 10
    // by 10 lies within the new bound.
    EXPECT_EQ(Clippers().GetCommon().Rect(eClipper::BOUND_HAZE), Vec4(-300, -300, 300, 300));
}

TEST_F(ClippersTest, TheMapStoresEveryItemAndTheMissionTheSharedName)
{
    Add("north", Vec4(-20, -10, 20, 10));
    const string map = xTest::Written([&](auto& w) { Clippers().StoreTo(w, xScene::ESP_Map); });
    EXPECT_NE(map.find("north"), string::npos) << map;
    EXPECT_NE(map.find("-20 -10 20 10"), string::npos) << map;
    // While the players are still on the first item the mission has nothing to store. Once all
    // share "north" its quoted name is written, and the state stays empty either way.
    EXPECT_EQ(xTest::Written([&](auto& w) { Clippers().StoreTo(w, xScene::ESP_Mission); }), "");
    Clippers().Set(eTag("north"), ePlayerId());
    const string mission = xTest::Written([&](auto& w) { Clippers().StoreTo(w, xScene::ESP_Mission); });
    EXPECT_EQ(mission, string("\"north\"\r\n"));
    EXPECT_EQ(xTest::Written([&](auto& w) { Clippers().StoreTo(w, xScene::ESP_State); }), "");

    // A new scene has only its automatic item, so what is found below must come from the text.
    scene.Destroy();
    scene.Create();
    {
        xTest::eTextReader in(map);
        Clippers().LoadFrom(in.reader, xScene::ESP_Map);
    }
    // Two items, not three: the stored first item does not add a second "[auto]".
    ASSERT_EQ(Clippers().Items().size(), 2u);
    const auto* north = static_cast<const eClipperItem*>(Clippers().Item(1));
    EXPECT_EQ(north->clipper.Rect(eClipper::BOUND_CAMERA), Vec4(-20, -10, 20, 10));
    // The map brings back the items but not who uses them, so the players are still on the first
    // one.
    EXPECT_EQ(&Clippers().Get(P(0)), &static_cast<const eClipperItem*>(Clippers().Item(0))->clipper);
    EXPECT_EQ(Clippers().GetCommon().Rect(eClipper::BOUND_WORLD), Vec4(-20, -10, 20, 10));
    EXPECT_EQ(xTest::Written([&](auto& w) { Clippers().StoreTo(w, xScene::ESP_Map); }), map);
    {
        xTest::eTextReader in(mission);
        // The mission holds only a name, so it has to be loaded after the map that brings the
        // item; an unknown name would give the first item.
        Clippers().LoadFrom(in.reader, xScene::ESP_Mission);
    }
    EXPECT_EQ(&Clippers().Get(P(7)), &north->clipper);
}

// A clipper's bound painted on the recording device: its box on the
// entity layer, its outline (and for the haze the inner outline at the
// boundary distance) on the debug layer.
TEST(ClipperPaintTest, EachBoundIsABoxAndAnOutlineInItsColour)
{
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    // The heights are full heights of the painted boxes, so the corners lie at half of them above
    // and below zero.
    const struct {
        eClipper::eBoundId bound;
        uint32_t rgb;
        float height;
    } bounds[] = {
        {eClipper::BOUND_WORLD, 0xFF00FF, 20},
        {eClipper::BOUND_PATHER, 0xFFFF00, 5},
        {eClipper::BOUND_CAMERA, 0x00FFFF, 10},
        {eClipper::BOUND_HAZE, 0x00FF00, 15},
    };
    const int32_t entity = xRender::L_ENTITY.Description()->index;
    const int32_t debug = xRender::L_DEBUG.Description()->index;
    for (const auto& b : bounds)
        for (bool highlighted : {false, true}) {
            const std::string what = std::to_string(int(b.bound)) + (highlighted ? " highlighted" : "");
            eClipper clipper;
            clipper.Rect(b.bound) = Vec4(-100, -60, 100, 60);
            clipper.Paint(b.bound, highlighted);
            // The count below holds in every round only because each call answers the lines of the
            // latest painting alone.
            const auto lines = drawn();
            // A rectangle takes four lines, and the haze has two of them; the box before them
            // always has its 12 edges.
            const size_t outlines = b.bound == eClipper::BOUND_HAZE ? 8 : 4;
            ASSERT_EQ(lines.size(), 12 + outlines) << what;
            // Alpha sits in the top byte: the plain world box is 128 << 24 | 0xFF00FF =
            // 0x80FF00FF. Highlighting lifts the box only to 179 but the outline to 255.
            const uint32_t boxColour = (highlighted ? 179u : 128u) << 24 | b.rgb;
            const uint32_t lineColour = (highlighted ? 255u : 128u) << 24 | b.rgb;
            for (size_t i = 0; i < 12; ++i) {
                const auto& line = lines[i];
                EXPECT_EQ(line.layer, entity) << what;
                EXPECT_EQ(line.color, boxColour) << what;
                // The box is centred on the origin, so absolute values check all its corners
                // alike; for the world bound each is 100, 60 and 20 / 2 = 10.
                for (const float* p : {line.from, line.to}) {
                    EXPECT_FLOAT_EQ(std::fabs(p[0]), 100) << what;
                    EXPECT_FLOAT_EQ(std::fabs(p[1]), 60) << what;
                    EXPECT_FLOAT_EQ(std::fabs(p[2]), b.height / 2) << what;
                }
            }
            for (size_t i = 12; i < lines.size(); ++i) {
                const auto& line = lines[i];
                EXPECT_EQ(line.layer, debug) << what;
                EXPECT_EQ(line.color, lineColour) << what;
                // The outline, then the inner one 25 inside.
                const float inset = i < 16 ? 0 : 25;
                for (const float* p : {line.from, line.to}) {
                    EXPECT_FLOAT_EQ(std::fabs(p[0]), 100 - inset) << what;
                    EXPECT_FLOAT_EQ(std::fabs(p[1]), 60 - inset) << what;
                    EXPECT_EQ(p[2], 0.f) << what;
                }
            }
        }
}

}  // namespace
