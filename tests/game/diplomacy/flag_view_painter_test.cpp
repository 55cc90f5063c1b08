// The flag painter on the recording device: the quads of the registered
// views (frames, slots, steps and colours), the hovered and selected
// markers, what fog and show-valid-only leave out, the emotion icons'
// fades, the batch's restarts, and the console commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "game/ai/ai_emotions.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_layers.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_flag_view_render.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_hover_records.h"
#include "game/gui/gui_select_entity.h"
#include "game/gui/gui_vh_options.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "geometry/matrix34.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "platform/render_buffer.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/mesh/mesh.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/entity/entity_property.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"
#include "tests/game/support/current_player.h"

namespace {

using Game::KingdomDescriptor;
using namespace Game::Flags;

// Names a kingdom without adding it to the kingdom list.
KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }

// An atlas of 64 frames of 8 x 8 side by side: a quad's texture tells its
// frame.
class Atlas : public xRender::xSprite::eSprite {
protected:
    void OnFrameIndex() override
    {
        eSprite::OnFrameIndex();
        // Frame 5, for example, covers the pixels 40 to 48 of 512, so its left edge lies at 5/64
        // of the texture. Paint turns that share back into the frame number.
        Frame(eRect{FrameIndex() * 8, 0, FrameIndex() * 8 + 8, 8});
    }
};

// The ends are taken from two opposite corners as written and are not sorted, so a mirrored quad
// would show a negative width; the centres come out right either way.
struct Quad {
    int frame;
    float minX, minY, maxX, maxY;
    int alpha;
    float Width() const { return maxX - minX; }
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

class FlagPainterTest : public ::testing::Test {
protected:
    FlagPainterTest() : look_(Vec3(0, 0, 0)), parallel_(*xRender::cameraParallel)
    {
        // The viewport of the shared parallel camera is changed here. The initialiser list has
        // already copied the camera, so the destructor can put it back.
        xRender::cameraParallel->ViewPortSize(Vec2(100, 100));
        xRender::cameraPerspective->Distance(50.0f);  // scale 0.5: icons of 64
        xRender::cameraPerspective->Update(nullptr);
        // Paint looks these operations and both flag layers up in the context, so they have to be
        // added before the first frame.
        context_.Add(xRender::eOperationId("sprite.batching"), xRender::OP_NONE);
        context_.Add(xRender::eOperationId("sprite.mesh"), xRender::OP_NONE);
        context_.Add(FlagLayerFirst(), xRender::OP_NONE);
        context_.Add(FlagLayerSecond(), xRender::OP_NONE);
        // The colours place north, south and west in the groups 0, 3 and 5. A flag's frame is its
        // kind x 6 + its group, so the tests can read kind and kingdom from one number.
        const std::pair<const char*, uint32_t> kingdoms[] = {
            {"north", 0xFF6CABFF}, {"south", 0xFFFF635E}, {"west", 0xFFDD9BFF}};
        for (const auto& [name, colour] : kingdoms)
            Game::Kingdoms::Get()->AddKingdom(K(name))->SetColor(colour);
        auto* atlas = new Atlas;
        // 512 pixels in width hold the 64 frames of 8 pixels.
        atlas->Create({512, 8}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, 0});
        Internal::InstallBatch(atlas);
    }
    // The layers, the sprite mesh, the registered views and the parallel camera live outside the
    // fixture, so each is cleared or put back here. A view left registered would be painted in the
    // next test.
    ~FlagPainterTest() override
    {
        context_.Clear();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        VhFlagViewPainter::ClearRegistered();
        *xRender::cameraParallel = parallel_;
    }
    static VhFlagViewPainter& Painter() { return *VhFlagViewPainter::Get(); }
    // A flag entity at the point with entries given oldest first.
    xEntity::eEntity* Flag(const Vec3& at, std::initializer_list<std::pair<const char*, int32_t>> entries)
    {
        // The extender alone brings the entity to the painter; the flag tests register nothing by
        // hand.
        xEntity::eEntity* entity = scene.Entity({"flagview"});
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        // AddFlag puts the newest entry first, so the view holds the entries in the reverse of the
        // order given.
        for (const auto& [kingdom, kind] : entries)
            FlagView::Get(entity)->AddFlag(K(kingdom), kind);
        return entity;
    }
    // The quads of one frame, in the order written.
    std::vector<Quad> Paint()
    {
        // The frame is painted into a pushed context, and its quads are then read back from the
        // vertex buffers of the first layer's primitives. The second layer contributes nothing but
        // the alpha of its tint.
        context_.Push();
        Painter().Paint();
        xRender::eContext::Pop();
        context_.Operation(xRender::eOperationId("sprite.mesh"))->Process();
        std::vector<Quad> quads;
        hiddenAlphas_.clear();
        for (const xRender::ePrimitive* p : FlagLayerSecond()(&context_)->Primitives())
            hiddenAlphas_.push_back(int(p->colorFactor.a));
        firstCount_ = FlagLayerFirst()(&context_)->Primitives().size();
        for (const xRender::ePrimitive* p : FlagLayerFirst()(&context_)->Primitives()) {
            const uint8_t* bytes = p->Mesh()->VertexBuffer()->Bytes();
            // Four vertices make a quad, and a primitive may begin anywhere in its buffer, so its
            // firstVertex is added to each offset.
            for (int q = 0; q < p->vertexCount / 4; ++q) {
                xRender::xSprite::eVertex v[4];
                // The buffer is plain bytes; copying gives proper vertices whatever the alignment.
                std::memcpy(v, bytes + size_t(p->firstVertex + 4 * q) * sizeof(v[0]), sizeof(v));
                // The smaller s of two opposite corners is the left edge, even in a mirrored quad.
                // An edge at 18/64 gives frame 18, and lround takes out the small error of the
                // float.
                quads.push_back(Quad{int(std::lround(std::fmin(v[0].s, v[3].s) * 64.0f)), v[0].position.x,
                                     v[0].position.y, v[3].position.x, v[3].position.y, int(v[0].color.a)});
            }
        }
        // Emptied so that a second Paint in the same test counts its own primitives alone.
        context_.Clear();
        return quads;
    }
    static std::vector<int> Frames(const std::vector<Quad>& quads)
    {
        std::vector<int> frames;
        for (const Quad& q : quads)
            frames.push_back(q.frame);
        return frames;
    }

    // Members are built in this order and destroyed in reverse, so the device is there before the
    // scene and the context and outlasts both.
    xRender::eHeadlessDevice device_;
    ExtenderScene scene;
    xTest::eLookDown look_;
    // A copy by value, taken before the constructor body changes the shared camera.
    xRender::eCamera parallel_;
    xRender::eContext context_;
    std::vector<int> hiddenAlphas_;
    size_t firstCount_ = 0;
};

TEST_F(FlagPainterTest, AViewsFlagsStepAsideInTheirKingdomsColourGroups)
{
    // Oldest first: west's attack, south's protect, north's explore.
    Flag(Vec3(0, 0, 0), {{"west", kAttack}, {"south", kProtect}, {"north", kExplore}});
    // The slots are written from the highest down, so index 0 is the oldest flag and the last
    // index the newest, which ends up on top.
    const std::vector<Quad> quads = Paint();
    ASSERT_EQ(quads.size(), 3u);
    // Slots 2, 1, 0 written in that order: west 0 x 6 + 5, south 1 x 6 + 3,
    // north 3 x 6 + 0.
    EXPECT_EQ(Frames(quads), (std::vector<int>{5, 9, 18}));
    // Each slot half an icon (64 / 2) further right and down.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(quads[i].Width(), 64.0f) << i;
        EXPECT_EQ(quads[i].alpha, 255);
    }
    // quads[2] is slot 0, so the index falls as the slot rises: slot 1 lies 32 units to the right
    // of it and slot 2 lies 64.
    EXPECT_NEAR(quads[1].CentreX() - quads[2].CentreX(), 32.0f, 1e-3f);  // 64 pixels x scale 0.5
    EXPECT_NEAR(quads[0].CentreX() - quads[2].CentreX(), 64.0f, 1e-3f);
    // The second layer has a copy of each primitive tinted with the hidden
    // alpha.
    EXPECT_EQ(hiddenAlphas_, std::vector<int>(firstCount_, 128));
    // Both test the scene's depth without writing it: the first where the
    // icon is nearer, the second where it is hidden.
    for (const auto& [layer, test] : {std::pair{FlagLayerFirst(), uint32_t(D3DCMP_LESSEQUAL)},
                                      std::pair{FlagLayerSecond(), uint32_t(D3DCMP_GREATER)}}) {
        // RenderBefore sets the layer's states, but they reach the device with ApplyChanges, so
        // the reads have to come after both. RenderAfter ends the layer before the next one is
        // tried.
        layer(&context_)->RenderBefore();
        xRender::dev->ApplyChanges();
        EXPECT_EQ(device_.Device().GetRenderState(D3DRS_ZENABLE), 1u);
        EXPECT_EQ(device_.Device().GetRenderState(D3DRS_ZWRITEENABLE), 0u);
        EXPECT_EQ(device_.Device().GetRenderState(D3DRS_ZFUNC), test);
        layer(&context_)->RenderAfter();
    }
}

TEST_F(FlagPainterTest, AHoveredOrSelectedViewGivesSlotOneToItsMarker)
{
    xEntity::eEntity* flag = Flag(Vec3(0, 0, 0), {{"west", kAttack}, {"south", kAttack}, {"north", kAttack}});
    const std::vector<Quad> plain = Paint();
    ASSERT_EQ(plain.size(), 3u);

    Game::Ui::HoverRecord hover(Game::Ui::HoverRecord::kEntity, flag);
    eEvent(Game::Ui::EVENT_HOVERED, &hover).Send();
    // The painter remembers the entity by its id and not by its pointer.
    EXPECT_EQ(Painter().Hovered(), flag->Id().Get());
    const std::vector<Quad> hovered = Paint();
    ASSERT_EQ(hovered.size(), 4u);
    // Slots 3, 2, 1 (the marker, 24), 0; the flags keep the steps 2, 1, 0.
    EXPECT_EQ(Frames(hovered), (std::vector<int>{5, 3, 24, 0}));
    // The two flags behind the marker have moved up a slot but must stay where they were on the
    // screen. Their step therefore cannot be taken from the slot number alone.
    for (const size_t i : {0u, 1u})
        EXPECT_FLOAT_EQ(hovered[i].minX, plain[i].minX) << i;
    EXPECT_FLOAT_EQ(hovered[2].minX, plain[2].minX);  // the marker takes no step
    EXPECT_FLOAT_EQ(hovered[3].minX, plain[2].minX);

    // Selected: the marker animates, a frame each 300 ms out of eight.
    eEvent(Game::Ui::EVENT_HOVER_CLEARED).Send();
    Game::Ui::HoverRecord selected(Game::Ui::HoverRecord::kEntity, flag);
    eEvent(Game::Ui::EVENT_SELECTED, &selected).Send();
    // Ending the hover leaves the selection alone; either of the two is enough to show the marker.
    EXPECT_EQ(Painter().Hovered(), VhFlagViewPainter::kNone);
    // 3305 ms hold 11 whole steps of 300 ms, and 11 modulo 8 is 3, so the marker shows frame 24 +
    // 3. The 5 ms over must not count.
    eQuantImpl::current = 300 * 11 + 5;
    EXPECT_EQ(Frames(Paint())[2], 24 + 3);
    // The HUD's clearing ends both.
    Game::Ui::SelectEntityData cleared(nullptr, 0, 0, false);
    // An event without an entity, which clears the hovered and the selected id together.
    eEvent(Game::Ui::EVENT_SELECT_ENTITY, &cleared).Send();
    EXPECT_EQ(Painter().Selected(), VhFlagViewPainter::kNone);
    EXPECT_EQ(Paint().size(), 3u);
}

TEST_F(FlagPainterTest, ThePlayersOwnFlagIsDrawnFirst)
{
    // By age alone west would take slot 0 and north slot 2. The player's flag changes places with
    // the newest, while south keeps slot 1. Written from slot 2 down this gives west 5, south 3,
    // north 6.
    MakeCurrentPlayer(K("north"));
    // North's flag placed before two others: last in the view.
    Flag(Vec3(0, 0, 0), {{"north", kProtect}, {"south", kAttack}, {"west", kAttack}});
    // Slot 0 north (1 x 6 + 0), slot 2 west (the newest, moved there).
    EXPECT_EQ(Frames(Paint()), (std::vector<int>{5, 3, 6}));
}

TEST_F(FlagPainterTest, UnseenHostsShowOnlyExploreFlagsAndShowValidOnlyHidesOthersFlagsWithoutPrize)
{
    xEntity::eEntity* flag = Flag(Vec3(0, 0, 0), {{"south", kExplore}, {"south", kAttack}});
    flag->Visible(false);
    EXPECT_EQ(Frames(Paint()), (std::vector<int>{21}));  // 3 x 6 + 3
    flag->Visible(true);

    MakeCurrentPlayer(K("north"));
    FlagView::Get(flag)->AddFlag(K("north"), kProtect);
    // North's and south's entries are both made inactive, so nothing but the ownership can explain
    // why one is still drawn.
    FlagView::Get(flag)->SetFlagActive(K("north"), kProtect, false);
    FlagView::Get(flag)->SetFlagActive(K("south"), kAttack, false);
    Game::VhOptions::Create();
    // The painter reads the multiplayer state during Init and keeps the result. The state can be
    // reset at once, and show-valid-only lasts until the next Init.
    Game::Multiplayer::SetInitialized(true);
    Painter().Init();
    Game::Multiplayer::SetInitialized(false);
    EXPECT_TRUE(Painter().ShowValidOnly());
    // North's own flag always, south's active explore flag, not south's attack.
    EXPECT_EQ(Frames(Paint()), (std::vector<int>{21, 6}));
    Painter().Init();
    EXPECT_FALSE(Painter().ShowValidOnly());
    EXPECT_EQ(Paint().size(), 3u);
}

TEST_F(FlagPainterTest, FlagsInTheFogAreHiddenButExploreFlagsAreDrawn)
{
    auto* clippers = xScene::eClipperManager::Get();
    // The world runs from 0 to 512 on both axes, so the flag at 100, 100 lies inside it and can be
    // hidden by fog.
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
        Vec4(0, 0, 512, 512);
    clippers->Update();
    // East joins as a human kingdom and becomes the current player. Nothing has been revealed on
    // its map, which leaves the flag in the fog.
    Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("east"), KingdomDescriptor::kHumanPlayer));
    MakeCurrentPlayer(K("east"));
    xScene::FogEnable(true);
    // Unexplored land for the east.
    Flag(Vec3(100, 100, 0), {{"south", kExplore}, {"south", kAttack}});
    EXPECT_EQ(Frames(Paint()), (std::vector<int>{21}));
    // With the fog off the attack flag comes back, so the fog alone had hidden it. The switch is
    // global and must not stay on for other tests.
    xScene::FogEnable(false);
    EXPECT_EQ(Paint().size(), 2u);
}

TEST_F(FlagPainterTest, ColoursFallIntoTheNearestGroupTheLowerOnATie)
{
    struct Case {
        uint32_t colour;
        int group;
    };
    // The second colour is south's with an alpha of 0 and still falls into group 3: the alpha does
    // not count. Pure red and pure green lie on no group's colour in the fixture and go to the
    // nearest.
    for (const Case c : {Case{0xFF6CABFF, 0}, Case{0x00FF635E, 3}, Case{0xFFDD9BFF, 5}, Case{0xFF000000, 0},
                         Case{0xFF0000FF, 0}, Case{0xFFFF0000, 3}, Case{0xFF00FF00, 2}})
        EXPECT_EQ(VhFlagViewPainter::ColourGroup(c.colour), c.group) << std::hex << c.colour;
}

TEST_F(FlagPainterTest, RecordsGoByTheNearPlanesValueEqualOnesInTheirOrder)
{
    xEntity::eEntity* north = Flag(Vec3(0, 0, 10), {{"north", kAttack}});
    xEntity::eEntity* south = Flag(Vec3(0, 0, 0), {{"south", kAttack}});
    Flag(Vec3(0, 0, 10.0001f), {{"west", kAttack}});  // the same to a thousandth
    const auto& plane = xRender::cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
    // Which end of the scene comes first depends on the camera, so the expected order is worked
    // out from the same plane and not fixed.
    const bool highFirst = plane.Distance(Vec3(0, 0, 10)) < plane.Distance(Vec3(0, 0, 0));
    // West differs from north by a ten-thousandth, less than the order looks at, so the two count
    // as equal and north, made earlier, stays ahead.
    EXPECT_EQ(Frames(Paint()), highFirst ? (std::vector<int>{0, 5, 3}) : (std::vector<int>{3, 0, 5}));
    // The next frame, as many records, after north and south changed places:
    // the order follows them, west still after north.
    north->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(0, 0, 0)), nullptr);
    // South now stands at west's height and was made before it, so it comes first of the two, even
    // where the last frame had west ahead of it.
    south->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(0, 0, 10.0001f)), nullptr);
    EXPECT_EQ(Frames(Paint()), highFirst ? (std::vector<int>{3, 5, 0}) : (std::vector<int>{0, 3, 5}));
}

TEST_F(FlagPainterTest, AnEmotionShowsForItsShowTimeFadingInAndOut)
{
    // The application's table for this test alone: the default and "fear".
    struct Table {
        // The table is a reference to the application's own, and saved is its copy. The reference
        // is declared first, so it is already bound when the copy is made from it.
        Table() : table(Game::Application::Instance().GetEmotions()), saved(table)
        {
            table.clear();
            table.TryPushBack(Game::AI::EmotionInfo{});
            table.TryPushBack(Game::AI::EmotionInfo{eTag("fear"), 2.0f, 3.0f, 1.0f});
        }
        // Puts the shared table back however the test ends, an early return from an ASSERT
        // included.
        ~Table() { table = saved; }
        Game::AI::EmotionTable& table;
        const Game::AI::EmotionTable saved;
    } emotions;
    xEntity::eEntity* unit = scene.Entity({});
    ExtenderScene::Bones(unit, {"head_fx_point"});
    Game::AI::EmotionsManager::Info();
    unit->CreateProperties()->E_Add(xEntity::eProperty::E_Create("emotiocons"));
    // The clock is set before the emotion, so the times below count from 10000 ms.
    eQuantImpl::current = 10000;
    Game::AI::EmotionsManager::SetEmotion(unit, eTag("fear"));
    // The unit has no flag view to bring it to the painter, so it is registered by hand.
    VhFlagViewPainter::Register(unit->Id().Get());
    struct Case {
        uint32_t ms;
        int alpha;  // -1: not drawn
    };
    // The icon shows for 2 s and rests for 3 s, so it starts again every 5 s: 15150 is 150 ms into
    // the second showing. Each fade lasts 300 ms, and halfway through it 150 / 300 x 255 gives
    // 127.
    for (const Case c : {Case{10000, 0}, Case{10150, 127}, Case{11000, 255}, Case{11850, 127}, Case{12500, -1},
                         Case{15150, 127}}) {
        eQuantImpl::current = c.ms;
        const std::vector<Quad> quads = Paint();
        ASSERT_EQ(quads.size(), c.alpha < 0 ? 0u : 1u) << c.ms;
        if (c.alpha >= 0) {
            EXPECT_EQ(quads[0].frame, VhFlagViewPainter::kEmotionFrame + 3) << c.ms;
            EXPECT_NEAR(quads[0].alpha, c.alpha, 1) << c.ms;
        }
    }
    xConsole::ExecString("{vhFlagShowEmote 0}", nullptr);
    // At this time the icon had its full alpha above, so an empty frame is due to the switch
    // alone.
    eQuantImpl::current = 11000;
    EXPECT_TRUE(Paint().empty());
    xConsole::ExecString("{vhFlagShowEmote 1}", nullptr);
    EXPECT_TRUE(Game::VhOptions::ShowEmotions());
}

TEST_F(FlagPainterTest, AFullBatchEndsTheFramesDrawingWithItsLine)
{
    for (int i = 0; i < 3; ++i)
        Flag(Vec3(float(i), 0, 0), {{"north", kAttack}});
    // Both settings are found by name and type and used without a check, so they must be
    // registered under exactly these names as int.
    auto& size = *static_cast<xSet::eSet<int>*>(xSet::Search("r_spriteMeshSize", &typeid(int)));
    auto& most = *static_cast<xSet::eSet<int>*>(xSet::Search("spriteMeshMaxCount", &typeid(int)));
    // The existing mesh is released first, so that the next one is made with the small limits set
    // below.
    xRender::xSprite::MeshRelease();
    // Two sprites to a mesh and one mesh at most leave room for two of the three flags. The third
    // ends the drawing and prints the line. Assigning a value notifies nobody, hence the OnChanged
    // calls.
    size = 2;
    size.OnChanged();
    most = 1;
    most.OnChanged();
    xTest::eConsoleCapture console;
    const std::vector<Quad> quads = Paint();
    // The settings are global, so they are raised again before the checks; the quads have been
    // copied out already.
    size = 1024;
    size.OnChanged();
    most = 16;
    most.OnChanged();
    EXPECT_EQ(quads.size(), 2u);
    EXPECT_NE(console.Text().find(VhFlagViewPainter::kBatchFullLine), std::string::npos) << console.Text();
}

TEST_F(FlagPainterTest, TheConsoleCommandsSetThePaintersValues)
{
    xTest::eConsoleCapture console;
    // Both commands stand in one string and run in turn, so the second prints what the first has
    // set.
    xConsole::ExecString("{vhFlagScale 2 1}{vhFlagScaleValue}", nullptr);
    EXPECT_NE(console.Text().find("near: 2 far: 1"), std::string::npos) << console.Text();
    // 0.5 x 255 is 127.5 and is cut to 127. The delay is given in seconds and kept in
    // milliseconds, 0.25 as 250. The selection command has no argument and flips its value at
    // every call.
    xConsole::ExecString("{vhFlagHiddenAlpha 0.5}{vhFlagAnimFrameDelay 0.25}{vhFlagShowSelection}", nullptr);
    EXPECT_EQ(FlagViewSettings::hiddenColor.a, 127);
    EXPECT_EQ(FlagViewSettings::animFrameDelay, 250u);
    EXPECT_TRUE(FlagView::showSelection);
    // The values are static and outlast the test. 0.502 x 255 is just above 128, which brings back
    // the hidden alpha of 128 that the layer test expects, and the second flip turns the selection
    // off again.
    xConsole::ExecString("{vhFlagScale 1 0.5}{vhFlagHiddenAlpha 0.502}{vhFlagAnimFrameDelay 0.3}{vhFlagShowSelection}",
                         nullptr);
    EXPECT_EQ(FlagViewSettings::hiddenColor.a, 128);
    EXPECT_FALSE(FlagView::showSelection);
}

}  // namespace
