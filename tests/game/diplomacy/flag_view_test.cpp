// Flag views: entries newest first with their flag counts and active
// marks, the icon's square on the screen and picking it, and the entity
// ids the painter holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/extender_scene.h"
#include "app/scene_control.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_preview_flags.h"
#include "geometry/matrix34.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_local_ids.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene_events.h"
#include "support/camera_look_down.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/event_recorder.h"

namespace {

using Game::KingdomDescriptor;
using namespace Game::Flags;

// Makes a fresh descriptor on each call, so the lookups and comparisons below depend on
// descriptors being equal by name, not on sharing one object.
KingdomDescriptor K(const std::string& name) { return KingdomDescriptor(eTag(name)); }

// Registers only north, south and west. Other names the tests use, such as k0 or east, are in no
// registry at first, so entries for them raise no flag count.
class FlagViewTest : public ::testing::Test {
protected:
    FlagViewTest()
    {
        for (const char* name : {"north", "south", "west"})
            Game::Kingdoms::Get()->AddKingdom(K(name));
    }
    // The painter's id list is static and would carry ids from one test into the next. This body
    // runs before the scene member is destroyed, so the list is emptied first.
    ~FlagViewTest() override { VhFlagViewPainter::ClearRegistered(); }
    // The result of FindKingdom is dereferenced unchecked: pass only names that have been added.
    static int32_t Count(const char* name) { return Game::Kingdoms::Get()->FindKingdom(K(name))->flagCount; }
    // Every call makes another entity with its own view, so a test that needs the same view again
    // must keep the pointer.
    FlagView* View() { return FlagView::Get(scene.Entity({"flagview"})); }
    // Gives "kingdom:kind " for each entry in view order, with a space after the last one too, so
    // expected strings must end in a space.
    static std::string Listed(const FlagView& view)
    {
        std::string text;
        for (const FlagEntry& entry : view.Entries())
            text += entry.kingdom.Name() + ":" + std::to_string(entry.kind) + " ";
        return text;
    }

    ExtenderScene scene;
};

TEST_F(FlagViewTest, EntriesComeNewestFirstAndAFullViewDropsItsOldest)
{
    FlagView& view = *View();
    view.AddFlag(K("north"), kAttack);
    view.AddFlag(K("north"), kProtect);  // a second kind of one kingdom is kept
    view.AddFlag(K("south"), kAttack);
    view.AddFlag(K("north"), kAttack);   // held already: nothing changes
    // Four adds leave three entries, the last being a duplicate. Attack prints as 0 and protect as
    // 1.
    EXPECT_EQ(Listed(view), "south:0 north:1 north:0 ");
    EXPECT_EQ(Count("north"), 2);
    EXPECT_TRUE(view.Contains(K("north"), kProtect));
    EXPECT_FALSE(view.Contains(K("south"), kProtect));
    EXPECT_TRUE(view.HasKind(kProtect));
    EXPECT_FALSE(view.HasKind(kExplore));
    EXPECT_TRUE(view.HasKind(FlagView::kAnyKind));

    // Three entries are held, so five more fill the view to its eight without dropping any.
    for (int k = 0; k < 5; ++k)
        view.AddFlag(K("k" + std::to_string(k)), kAttack);
    ASSERT_EQ(view.Entries().size(), FlagView::kMaxEntries);
    // A ninth drops the oldest (north's attack), lowering north's count;
    // one already held drops the oldest all the same.
    view.AddFlag(K("west"), kProtect);
    EXPECT_EQ(view.Entries().front().kingdom, K("west"));
    EXPECT_FALSE(view.Contains(K("north"), kAttack));
    EXPECT_EQ(Count("north"), 1);
    view.AddFlag(K("west"), kProtect);
    EXPECT_FALSE(view.Contains(K("north"), kProtect));
    // The drop comes before the check for a held entry: the full view loses north's protect, then
    // finds west's protect already there and adds nothing, which leaves seven.
    EXPECT_EQ(view.Entries().size(), FlagView::kMaxEntries - 1);
    EXPECT_EQ(Count("north"), 0);

    // Kind 4 removes every entry of the kingdom.
    view.AddFlag(K("west"), kAttack);
    // With seven held there is room for the eighth, so nothing is dropped and west counts both its
    // protect and its attack.
    EXPECT_EQ(Count("west"), 2);
    view.RemoveFlag(K("west"), FlagView::kAnyKind);
    EXPECT_FALSE(view.HasFlag(K("west")));
    EXPECT_EQ(Count("west"), 0);
}

TEST_F(FlagViewTest, OnlyTheCountsAViewRaisedAreLowered)
{
    FlagView* view = View();
    // Not a kingdom of the scene when added: it raised nothing.
    view->AddFlag(K("east"), kAttack);
    view->AddFlag(K("south"), kAttack);
    // Adding the kingdom later does not count the entry the view already holds for it, so its
    // count starts at 0.
    Game::Kingdom* east = Game::Kingdoms::Get()->AddKingdom(K("east"));
    EXPECT_EQ(east->flagCount, 0);
    EXPECT_EQ(Count("south"), 1);
    // The owner is fetched first because the view pointer is no longer valid once its entity is
    // destroyed.
    xEntity::eEntity* owner = view->Owner();
    scene.scene.RemoveNow(owner);
    owner->Destroy();  // the view goes with its entity
    // South goes from 1 back to 0, while east must stay at 0 and not fall to -1: the view has to
    // remember for each entry whether it raised a count.
    EXPECT_EQ(east->flagCount, 0);
    EXPECT_EQ(Count("south"), 0);
}

TEST_F(FlagViewTest, AChangedActiveMarkIsToldAndTheShownEntryIsThePlayers)
{
    FlagView& view = *View();
    // An empty view still answers, with kAnyKind as the sign that there is no real entry.
    EXPECT_EQ(view.GetShownEntry().kind, FlagView::kAnyKind);  // a default entry
    EXPECT_TRUE(view.GetShownEntry().active);
    view.AddFlag(K("north"), kAttack);
    view.AddFlag(K("south"), kProtect);
    // Recording starts after the adds, so the single record expected below can come only from the
    // three SetFlagActive calls.
    EventRecorder<FlagActiveChanged> told(FlagView::EVENT_FLAG_ACTIVE);
    view.SetFlagActive(K("north"), kAttack, true);   // no change
    view.SetFlagActive(K("north"), kProtect, false); // no such entry
    view.SetFlagActive(K("north"), kAttack, false);
    ASSERT_EQ(told.records.size(), 1u);
    EXPECT_FALSE(told.records[0].active);
    EXPECT_EQ(told.records[0].host, view.Owner());
    // Index 1 is north, because south was added later and stands in front.
    EXPECT_FALSE(view.Entries()[1].active);

    EXPECT_EQ(view.GetShownEntry().kingdom, K("south"));  // no player: the first
    MakeCurrentPlayer(K("north"));
    // An entry of the current player's kingdom wins over the newer south entry in front of it.
    EXPECT_EQ(view.GetShownEntry().kingdom, K("north"));
}

TEST_F(FlagViewTest, FlagViewsAreFoundOnTheEntityOrBelowItAndHangFromTheirHost)
{
    xEntity::eEntity* target = scene.Entity({});
    EXPECT_EQ(FlagView::Find(target), nullptr);
    EXPECT_EQ(FlagView::Find(nullptr), nullptr);
    FlagView* view = FlagView::Attach(target, K("north"), kAttack);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FlagView::Get(target), view);
    // A second Attach reuses the view already there and adds its entry to it, hence the same
    // pointer and two entries below.
    EXPECT_EQ(FlagView::Attach(target, K("south"), kAttack), view);
    EXPECT_EQ(view->GetHostEntity(), target);
    EXPECT_EQ(view->Entries().size(), 2u);
}

TEST_F(FlagViewTest, ThePainterHoldsEachSpawnedViewOnceUntilItsEntityGoes)
{
    // Starts from an empty list so that the sizes and indexes below count only the two views made
    // here.
    VhFlagViewPainter::ClearRegistered();
    FlagView* a = View();
    FlagView* b = View();
    // The ids are copied while both entities live; idA is still needed after its entity is to go,
    // and idB is compared with what moved into slot 0.
    const uint16_t idA = a->Owner()->Id().Get();
    const uint16_t idB = b->Owner()->Id().Get();
    ASSERT_EQ(VhFlagViewPainter::Registered().size(), 2u);
    EXPECT_EQ(VhFlagViewPainter::Registered()[0], idA);
    VhFlagViewPainter::Register(idA);
    EXPECT_EQ(VhFlagViewPainter::Registered().size(), 2u);
    // Destroyed (dead or not): the id goes, the later ones move forward.
    xEntity::eEntity* owner = a->Owner();
    scene.scene.RemoveNow(owner);
    owner->Destroy();
    ASSERT_EQ(VhFlagViewPainter::Registered().size(), 1u);
    EXPECT_EQ(VhFlagViewPainter::Registered()[0], idB);

    // At most 999 ids; a scene's end clears them.
    for (uint16_t id = 1; id < 1200; ++id)
        VhFlagViewPainter::Register(id);
    EXPECT_EQ(VhFlagViewPainter::Registered().size(), VhFlagViewPainter::kMaxIds);
    eEvent(xScene::EVENT_DESTROYED).Send();
    EXPECT_TRUE(VhFlagViewPainter::Registered().empty());
}

TEST_F(FlagViewTest, PreviewsAreLocalEntitiesThatLeaveTheSyncedGeneratorAndIdsAlone)
{
    // Gives each of the two kinds previewed below, fear and attack, a prototype that carries a
    // flag view.
    for (const char* raw : {"flag_fear_multi", "flag_attack_multi"}) {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        prototype->ExtenderCreate("flagview");
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
    }
    xEntity::eEntity* target = scene.Entity({});
    ExtenderScene::Bones(target, {"head_fx_point"});
    FlagView::Attach(target, K("south"), kAttack);
    const xRnd::eInstalled game(xRnd::synced);
    // A copy, not a reference, so it keeps the generator's count and state from before the
    // previews.
    const xRnd::eRandomizer before = xRnd::synced;
    // Taken after the target and its own flag exist, so any later difference would come from the
    // previews.
    const size_t entities = scene.scene.Entities().size();

    Game::Ui::PreviewFlags previews;
    Game::Ui::PreviewFlags::SetCurrent(&previews);
    // This record has a position and 0xFFFF in place of an entity id; the next one names the
    // target's id and leaves the position at zero.
    Game::Ui::PreviewFlags::Record ground{Vec3(5, 6, 0), 0xFFFF, kFear, K("north")};
    Game::Ui::PreviewFlags::Record order{Vec3(0, 0, 0), target->Id().Get(), kAttack, K("north")};
    previews.Apply(ground, Game::Ui::PreviewFlags::kAdd);
    previews.Apply(order, Game::Ui::PreviewFlags::kAdd);
    ASSERT_EQ(previews.Size(), 2u);
    EXPECT_EQ(xRnd::synced.count, before.count);
    EXPECT_EQ(xRnd::synced.state, before.state);
    EXPECT_EQ(scene.scene.Entities().size(), entities);
    const auto& local = scene.scene.LocalEntities().Entities();
    ASSERT_EQ(local.size(), 2u);
    for (const xEntity::eEntity* preview : local) {
        EXPECT_TRUE(xEntity::eLocalIds::InRange(preview->Id()));
        EXPECT_EQ(Game::Ui::PreviewFlags::Find(preview->Id().Get()), preview);
        EXPECT_TRUE(FlagView::Get(preview)->HasFlag(K("north")));
    }
    // The second preview applied was the order, and it hangs from the entity whose id it named.
    EXPECT_EQ(xEntity::Uplink(local[1]), target);

    // Committed: the target's own view takes north's attack entry.
    previews.Apply(order, Game::Ui::PreviewFlags::kCommit);
    // The target held only south's attack before, so this entry can come only from the commit.
    EXPECT_TRUE(FlagView::Get(target)->Contains(K("north"), kAttack));
    previews.Apply(ground, Game::Ui::PreviewFlags::kRemove);
    // Only the ground record was removed by hand; the size reaches 0 because the commit had
    // already taken the order out.
    EXPECT_EQ(previews.Size(), 0u);
    EXPECT_EQ(xRnd::synced.count, before.count);
    // The current pointer refers to a local object, so it is cleared before that object goes out
    // of scope.
    Game::Ui::PreviewFlags::SetCurrent(nullptr);
}

// Looking down from the distance on a 100 x 100 screen.
class FlagScreenTest : public FlagViewTest {
protected:
    // The parallel camera is global: it is copied before its viewport changes, and the destructor
    // puts the copy back for later tests.
    FlagScreenTest() : look_(Vec3(0, 0, 0)), parallel_(*xRender::cameraParallel)
    {
        xRender::cameraParallel->ViewPortSize(Vec2(100, 100));
    }
    ~FlagScreenTest() override { *xRender::cameraParallel = parallel_; }
    // Call this before asking a view for its rectangle or box, since the icon's size follows the
    // camera distance.
    static void Distance(float distance)
    {
        xRender::cameraPerspective->Distance(distance);
        xRender::cameraPerspective->Update(nullptr);
    }
    FlagView* At(const Vec3& at)
    {
        xEntity::eEntity* entity = scene.Entity({"flagview"});
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        return FlagView::Get(entity);
    }

    xTest::eLookDown look_;
    xRender::eCamera parallel_;
};

TEST_F(FlagScreenTest, AnIconShrinksWithTheCameraDistanceToItsFarScale)
{
    FlagView* view = At(Vec3(0, 0, 0));
    struct Case {
        float distance;
        int width;
    };
    // 128 pixels at scale 1 near, 0.5 from 50 on; 0.75 at 25.
    for (const Case c : {Case{25.0f, 96}, Case{50.0f, 64}, Case{100.0f, 64}}) {
        // Distance 25 is halfway to 50, so the scale is halfway from 1 to 0.5 and 128 * 0.75 = 96.
        // At 100 the scale stays at 0.5, giving 64 as at 50.
        Distance(c.distance);
        const eRect r = view->GetScreenRect();
        EXPECT_EQ(r.Width(), c.width) << c.distance;
        EXPECT_EQ(r.Height(), c.width) << c.distance;
    }
}

TEST_F(FlagScreenTest, PickingUsesTheIconsBoxInCameraSpaceAndNeedsAnEntry)
{
    FlagView* view = At(Vec3(0, 0, 0));
    Distance(50.0f);
    const eRect r = view->GetScreenRect();
    // ContainsPoint takes camera space, not pixels, so the middle of the pixel rectangle is
    // converted first.
    const Vec3 centre = xSceneControl::ScreenToCamera({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_FALSE(view->ContainsPoint(centre));  // no entries yet
    view->AddFlag(K("north"), kAttack);
    EXPECT_TRUE(view->ContainsPoint(centre));
    const xGeometry::eBox3 box = view->GetScreenBox();
    EXPECT_LE(box.min.x, box.max.x);
    EXPECT_LE(box.min.y, box.max.y);
    struct Case {
        Vec3 point;
        bool inside;
    };
    // Both corners count as inside, so the bounds are inclusive. The third point is centred but
    // fails on depth alone, the fourth lies 0.01 past the right edge.
    for (const Case c : {Case{box.min, true}, Case{box.max, true}, Case{Vec3(centre.x, centre.y, 1.5f), false},
                         Case{Vec3(box.max.x + 0.01f, centre.y, 0.0f), false}})
        EXPECT_EQ(view->ContainsPoint(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    // Boxes that touch count; one beside it does not.
    EXPECT_TRUE(view->IntersectsBox({box.max, box.max + Vec3(1, 1, 1)}));
    // A gap of 0.01 on x alone is enough to part the boxes, though they still touch on the other
    // two axes.
    EXPECT_FALSE(view->IntersectsBox({box.max + Vec3(0.01f, 0, 0), box.max + Vec3(1, 1, 1)}));
    view->RemoveFlag(K("north"), FlagView::kAnyKind);
    // Even the view's own box misses once the last entry is gone: without entries there is nothing
    // to pick.
    EXPECT_FALSE(view->IntersectsBox(box));
}

}  // namespace
