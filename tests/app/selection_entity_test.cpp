// The selection of scene entities: the filter, single, frame and click
// picks, the change notices, pruning and deletion.
#include "app/selection_entity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/selection_group.h"
#include "app_scene.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene_state.h"
#include "support/camera_look_down.h"
#include "traceable/box.h"

namespace {

using xEntity::eEntity;
using xSceneControl::eSelectionEntity;

// The group member extender of the tests: its owner is set by the test.
class Member : public xSceneControl::eGroupMember {
public:
    const char* Name() const override { return "selection_test_member"; }
    eEntity* GroupOwner() const override { return owner; }
    eEntity* owner = nullptr;
};
const xEntity::eFactoryEntry memberFactory("selection_test_member", []() -> xEntity::eExtender* { return new Member; });

// Counts the selection notices.
class Notices : public eEventable {
public:
    Notices() { SetHandler(xSceneControl::EVENT_ENTITY_SELECTION_CHANGED); }
    void HandleEvent(eEvent&) override { ++count; }
    int count = 0;
};

// A scene seen from straight above the origin.
class SelectionEntityTest : public testing::Test {
protected:
    SelectionEntityTest() : look_(Vec3(0, 0, 0)) {}
    ~SelectionEntityTest() override { xScene::state.currentManager = xScene::MT_GAME; }

    // A live, visible entity of the scene at (x, y) of the manager type.
    eEntity* Place(float x, float y, uint8_t manager = 1)
    {
        static const eEntity* prototype = new eEntity;
        auto* entity = new eActorEntity;
        entity->MakeInstance(prototype, 0);
        scene->RegisterEntity(entity, true);
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)), nullptr);
        entity->Manager(manager);
        return entity;
    }
    eEntity* Actor(eEntity* entity, bool able)
    {
        entity->ActorId(xEntity::eActorId(uint16_t(++actors_)));
        scene->RegisterActor(entity, true);
        static_cast<eActorEntity*>(entity)->SetupActor();
        entity->Flag(xEntity::xFlags::able_select, able);
        return entity;
    }
    static void Move(eEntity* entity, float x)
    {
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
    }
    static Member* Join(eEntity* member, eEntity* owner)
    {
        auto* extender = static_cast<Member*>(member->ExtenderCreate("selection_test_member"));
        extender->owner = owner;
        return extender;
    }

    // The whole screen, near to far.
    const xGeometry::eBoxGeneric<Vec3> screen{Vec3(-1, -1, 0), Vec3(1, 1, 1)};
    xAppTest::eScene scene;
    eSelectionEntity selection;
    Notices notices;

private:
    class eActorEntity : public eEntity {
    public:
        using eEntity::SetupActor;
    };
    xTest::eLookDown look_;
    int actors_ = 0;
};

TEST_F(SelectionEntityTest, SelectingTwiceOrDeselectingAnAbsentOneChangesNothing)
{
    eEntity* a = Place(0, 0);
    eEntity* b = Place(5, 0);
    EXPECT_TRUE(selection.Select(a, true));
    EXPECT_FALSE(selection.Select(a, true));
    EXPECT_FALSE(selection.Select(b, false));
    EXPECT_TRUE(selection.Select(b, true));
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{a, b}));
    EXPECT_EQ(selection.Find(b), 1);
    EXPECT_EQ(notices.count, 2);
    EXPECT_TRUE(selection.Select(a, false));
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{b}));
    EXPECT_EQ(notices.count, 3);
    EXPECT_EQ(selection.Properable(0), static_cast<xRix::eServer*>(b));
    selection.GenericSelect(b, false);
    EXPECT_EQ(selection.Size(), 0);
}

TEST_F(SelectionEntityTest, TheFilterWeighsManagerActorsAndState)
{
    eEntity* plain = Place(0, 0);
    eEntity* able = Actor(Place(1, 0), true);
    eEntity* other = Actor(Place(2, 0), false);
    eEntity* second = Place(3, 0, 2);
    eEntity* game = Place(4, 0, 0);
    eEntity* hidden = Place(5, 0);
    hidden->Visible(false);
    eEntity* inactive = Place(6, 0);
    inactive->Inactive(true);
    struct Case {
        eEntity* entity;
        int flags;
        bool allowed;
    };
    for (const Case& c : {Case{plain, 0, false}, Case{plain, 0x1, true}, Case{plain, 0x2, false},
                          Case{plain, 0x81, false}, Case{plain, 0x281, true}, Case{able, 0x011, false},
                          Case{able, 0x009, true}, Case{able, 0x201, true}, Case{other, 0x009, false},
                          Case{other, 0x011, true}, Case{other, 0x201, true}, Case{second, 0x2, true},
                          Case{second, 0x1, false}, Case{game, 0x4, true}, Case{game, 0x3, false},
                          Case{hidden, 0x201, false}, Case{inactive, 0x201, false}, Case{nullptr, 0x7ff, false}})
        EXPECT_EQ(selection.AllowSelect(c.entity, c.flags), c.allowed) << std::hex << c.flags << " " << c.entity;
}

TEST_F(SelectionEntityTest, AFrameOnlyAddsAndTellsOnce)
{
    eEntity* a = Place(0, 0);
    eEntity* b = Place(10, 10);
    Place(500, 0);  // off screen
    Place(-10, 0, 2);  // refused by the flags
    selection.SelectBy(screen, 0x1);
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{a, b}));
    EXPECT_EQ(notices.count, 1);
    EXPECT_TRUE(selection.AutoChange());
    selection.SelectBy(screen, 0x1);
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{a, b}));
    EXPECT_EQ(notices.count, 2);
}

TEST_F(SelectionEntityTest, AFrameTakesWhatAnyBoundaryPointProjectsInto)
{
    // Boxes about the frame's left edge, the one far off it and the middle
    // one known, the rest taken as their points project (-1); a tall box
    // reaches up past the camera, 100 above.
    struct {
        float x, half, height;
        int taken;
    } cases[] = {
        {-50.6f, 0.5f, 1, -1}, {-50.6f, 0.7f, 1, -1}, {-50.6f, 3, 1, -1}, {-80, 1, 1, -1},
        {-150, 1, 1, 0},       {-70, 1, 250, -1},     {0, 1, 1, 1},
    };
    auto* generic = new xEntity::eVolumeGeneric;
    std::vector<eEntity*> placed;
    for (const auto& c : cases) {
        generic->Shape(new xTraceable::eBox(Vec3(2 * c.half, 2 * c.half, 2 * c.height)));
        eEntity* entity = Place(c.x, 0);
        entity->CreateSkeleton();
        xEntity::VolumeAdd(entity, new xEntity::eVolume(generic))->Update();
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(c.x, 0, 0)), nullptr);
        placed.push_back(entity);
    }
    ReleaseReference(generic);
    const xGeometry::eBoxGeneric<Vec3> frame{Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 1)};
    const Matrix44& xform = xRender::cameraPerspective->XFormMatrix();
    const auto projectsInto = [&](const Vec3& p) {
        const Vec3 q = xform.Xform(p);
        return q.x >= frame.min.x && q.x <= frame.max.x && q.y >= frame.min.y && q.y <= frame.max.y &&
               q.z >= frame.min.z && q.z <= frame.max.z;
    };
    std::vector<Vec3> points;
    int byPointsOnly = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        xEntity::GetBoundaryPoints(placed[i], points, xEntity::VA_NONE);
        const bool expected = projectsInto(placed[i]->Position()) || std::any_of(points.begin(), points.end(), projectsInto);
        if (cases[i].taken >= 0)
            ASSERT_EQ(expected, cases[i].taken == 1) << i;
        else
            cases[i].taken = expected;
        byPointsOnly += expected && !projectsInto(placed[i]->Position()) ? 1 : 0;
    }
    // Some are taken by their boundary points alone.
    EXPECT_GT(byPointsOnly, 0);
    // Twice: the second reads the boundary points kept from the first.
    for (int pass = 0; pass < 2; ++pass) {
        eSelectionEntity::eEntities list;
        selection.GetListBy(list, frame, 0x1);
        for (size_t i = 0; i < placed.size(); ++i) {
            const bool listed = std::find(list.begin(), list.end(), placed[i]) != list.end();
            EXPECT_EQ(listed, cases[i].taken == 1) << i << " pass " << pass;
        }
    }
}

TEST_F(SelectionEntityTest, AFrameSeesWhatChangedSinceTheOneBefore)
{
    // A frame right of the middle, past the far plane in depth; a box made
    // at half size h about x, on a skeleton or not (then its volume stays
    // where it was made, about the origin).
    const xGeometry::eBoxGeneric<Vec3> frame{Vec3(0.2f, -0.5f, 0), Vec3(0.6f, 0.5f, 2)};
    const auto boxed = [&](float x, float half, bool skeleton) {
        eEntity* entity = Place(x, 0);
        if (skeleton)
            entity->CreateSkeleton();
        auto* generic = new xEntity::eVolumeGeneric;
        generic->Shape(new xTraceable::eBox(Vec3(2 * half, 2 * half, 2)));
        xEntity::VolumeAdd(entity, new xEntity::eVolume(generic))->Update();
        ReleaseReference(generic);
        Move(entity, x);
        return entity;
    };
    // What the frame takes, worked out afresh from every entity.
    const auto afresh = [&] {
        const Matrix44& xform = xRender::cameraPerspective->XFormMatrix();
        const auto into = [&](const Vec3& p) {
            const Vec3 q = xform.Xform(p);
            return q.x >= frame.min.x && q.x <= frame.max.x && q.y >= frame.min.y && q.y <= frame.max.y &&
                   q.z >= frame.min.z && q.z <= frame.max.z;
        };
        eSelectionEntity::eEntities out;
        std::vector<Vec3> points;
        for (eEntity* entity : scene->Entities()) {
            if (!selection.AllowSelect(entity, 0x1))
                continue;
            if (xEntity::Linked(entity)) {
                entity = xEntity::GetSuitableLinked(entity);
                if (!selection.AllowSelect(entity, 0x1))
                    continue;
            }
            xEntity::GetBoundaryPoints(entity, points, xEntity::VA_NONE);
            if (into(entity->Position()) || std::any_of(points.begin(), points.end(), into))
                out.push_back(entity);
        }
        return out;
    };
    struct Case {
        const char* change;
        std::function<std::function<void()>()> made;  // makes the entities, gives the change
    };
    const Case cases[] = {
        {"moved in", [&] { return [e = boxed(-150, 1, true)] { Move(e, 40); }; }},
        {"moved out", [&] { return [e = boxed(40, 1, true)] { Move(e, -150); }; }},
        {"moved without a skeleton", [&] { return [e = boxed(-150, 1, false)] { Move(e, 40); }; }},
        {"placed before spawning",
         [&] {
             return [e = boxed(-150, 1, false)] {
                 e->InitPlacement(Vec3(40, 0, 0), Vec3(1, 0, 0), eEntity::eIP_Position);
             };
         }},
        {"grown into the frame",
         [&] {
             return [e = boxed(-10, 1, true)] {
                 xTraceable::eObject* box = new xTraceable::eBox(Vec3(70, 70, 2));
                 (*xEntity::Volumes(e)->begin())->Box(box);
                 ReleaseReference(box);
             };
         }},
        {"its volumes cleared", [&] { return [e = boxed(10, 15, true)] { xEntity::Volumes(e)->Clear(); }; }},
        {"its volumes gone",
         [&] { return [e = boxed(10, 15, true)] { e->Extenders()->Remove(xEntity::Volumes(e)); }; }},
        {"linked to one in the frame",
         [&] {
             eEntity* pole = boxed(40, 1, true);
             return [e = boxed(-150, 1, true), pole] {
                 xEntity::eLinking link(xEntity::UT_PLAIN, e, pole->RootBone());
                 link.keepPosition = true;
             };
         }},
        {"gone, another in its place",
         [&] {
             return [this, e = boxed(40, 1, true), &boxed] {
                 scene->RemoveNow(e);
                 e->Destroy();
                 boxed(-150, 1, true);
             };
         }},
    };
    for (const Case& c : cases) {
        const std::function<void()> change = c.made();
        eSelectionEntity::eEntities list;
        selection.GetListBy(list, frame, 0x1);
        const eSelectionEntity::eEntities before = afresh();
        ASSERT_EQ(list, before) << c.change;
        change();
        const eSelectionEntity::eEntities after = afresh();
        ASSERT_NE(after, before) << c.change;
        list.clear();
        selection.GetListBy(list, frame, 0x1);
        EXPECT_EQ(list, after) << c.change;
    }
}

TEST_F(SelectionEntityTest, AClickTogglesAndAMissOnlyUpdates)
{
    eEntity* a = Place(0, 0);
    selection.SelectBy(Vec3(0.2f, 0, 0), 0x1);
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{a}));
    EXPECT_EQ(notices.count, 1);
    selection.SelectBy(Vec3(20, 20, 0), 0x1);
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{a}));
    EXPECT_EQ(notices.count, 1);
    selection.SelectBy(Vec3(0, 0, 0), 0x1);
    EXPECT_EQ(selection.Size(), 0);
    EXPECT_EQ(notices.count, 2);
}

TEST_F(SelectionEntityTest, TheGroupOwnerStandsInWhenAsked)
{
    eEntity* owner = Place(40, 0);
    eEntity* member = Place(0, 0);
    Join(member, owner);
    EXPECT_EQ(xSceneControl::GroupOwner(member), owner);
    EXPECT_EQ(xSceneControl::GroupOwner(owner), nullptr);
    EXPECT_TRUE(selection.SelectEntity(member, true, 0x401));
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{owner}));
    // An owner the flags refuse takes nobody's place.
    owner->Manager(2);
    EXPECT_FALSE(selection.SelectEntity(member, true, 0x401));
    selection.Clear();
    selection.SelectBy(screen, 0x401);
    EXPECT_TRUE(selection.Entities().empty());
    owner->Manager(1);
    selection.SelectBy(screen, 0x401);
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{owner}));
    // Without the flag the member itself.
    EXPECT_TRUE(selection.SelectEntity(member, true, 0x1));
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{owner, member}));
}

TEST_F(SelectionEntityTest, ClearTellsOnceAndOnlyWhenSomethingWent)
{
    selection.Clear();
    EXPECT_EQ(notices.count, 0);
    selection.AutoChange(false);
    selection.Select(Place(0, 0), true);
    selection.Select(Place(1, 0), true);
    EXPECT_EQ(notices.count, 0);
    EXPECT_TRUE(selection.Changed());
    EXPECT_FALSE(selection.AutoChange(true));
    selection.Clear();
    EXPECT_EQ(selection.Size(), 0);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(SelectionEntityTest, DeleteMarksAndDeletesTheLiveOnesAndTurnsAutoChangeOn)
{
    eEntity* a = Place(0, 0);
    eEntity* b = Place(1, 0);
    selection.Select(a, true);
    selection.Select(b, true);
    selection.AutoChange(false);
    notices.count = 0;
    selection.Delete();
    EXPECT_TRUE(selection.AutoChange());
    EXPECT_EQ(selection.Size(), 0);
    EXPECT_EQ(notices.count, 1);
    for (const eEntity* e : {a, b}) {
        EXPECT_TRUE(e->Deleting());
        EXPECT_TRUE(e->Flag(xEntity::xFlags::temporary_uid));
    }
}

// An owner whose deletion takes its member with it, at once.
class TakesMember : public eEventable {
public:
    TakesMember(xScene::eScene& scene, eEntity* owner, eEntity* member) : scene(scene), owner(owner), member(member)
    {
        SetHandler(13031);
    }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const xEntity::eEntityEventData*>(event.Data());
        if (data && data->entity == owner && member) {
            scene.RemoveNow(member);
            delete member;
            member = nullptr;
        }
    }
    xScene::eScene& scene;
    eEntity* owner;
    eEntity* member;
};

TEST_F(SelectionEntityTest, DeleteSkipsWhatAnEarlierDeletionTook)
{
    eEntity* owner = Place(0, 0);
    eEntity* member = Place(1, 0);
    eEntity* last = Place(2, 0);
    selection.Select(owner, true);
    selection.Select(member, true);
    selection.Select(last, true);
    const TakesMember takes(*scene, owner, member);
    selection.Delete();
    EXPECT_EQ(takes.member, nullptr);
    EXPECT_TRUE(owner->Deleting());
    EXPECT_TRUE(last->Deleting());
    EXPECT_EQ(selection.Size(), 0);
}

TEST_F(SelectionEntityTest, TheQuantDropsTheDeadTheHiddenAndOtherManagersInAnEditor)
{
    eEntity* map = Place(0, 0, 1);
    eEntity* game = Place(1, 0, 0);
    eEntity* mission = Place(2, 0, 2);
    eEntity* hidden = Place(3, 0, 2);
    eEntity* dying = Place(4, 0, 2);
    selection.AutoChange(false);
    for (eEntity* e : {map, game, mission, hidden, dying})
        selection.Select(e, true);
    hidden->Visible(false);
    scene->RemoveNow(dying);
    delete dying;
    EXPECT_EQ(selection.Entity(4), nullptr);
    xScene::state.currentManager = xScene::MT_MISSION;
    eEvent(xSceneControl::EVENT_SCENE_QUANT).Send(&selection);
    EXPECT_EQ(selection.Entities(), (std::vector<eEntity*>{game, mission}));
    EXPECT_TRUE(selection.Changed());
    EXPECT_EQ(notices.count, 1);
    // In the game every manager stays; nothing went, nothing is told.
    xScene::state.currentManager = xScene::MT_GAME;
    selection.Select(map, true);
    eEvent(xSceneControl::EVENT_SCENE_QUANT).Send(&selection);
    EXPECT_EQ(selection.Size(), 3);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(SelectionEntityTest, PlacementGoesThroughTheBasesAndTurnsAboutZ)
{
    eEntity* a = Place(0, 0);
    selection.Select(a, true);
    selection.Position(0, Vec3(3, 4, 0));
    EXPECT_EQ(selection.Position(0), Vec3(3, 4, 0));
    selection.Rotate(0, 1.5707964f);
    EXPECT_NEAR(a->Forward().x, 0, 1e-6f);
    EXPECT_NEAR(a->Forward().y, 1, 1e-6f);
    const std::vector<Matrix34> bases;
    selection.SetMatrices(&bases);
    EXPECT_THROW(selection.Position(0, Vec3(1, 1, 0)), std::out_of_range);
    selection.SetMatrices(nullptr);
    // A dead entity is skipped by both.
    scene->RemoveNow(a);
    delete a;
    selection.Position(0, Vec3(1, 1, 0));
    selection.Rotate(0, 1);
    EXPECT_EQ(selection.Position(0), Vec3(0, 0, 0));
}

TEST_F(SelectionEntityTest, TheScenesDestructionClearsAndCopiesKeepTheirLinks)
{
    eEntity* a = Place(0, 0);
    selection.Select(a, true);
    eSelectionEntity copy(selection);
    EXPECT_EQ(copy.Entities(), (std::vector<eEntity*>{a}));
    eEvent(xSceneControl::EVENT_SCENE_DESTROYING).Send(&selection);
    EXPECT_EQ(selection.Size(), 0);
    EXPECT_EQ(copy.Size(), 1);
    scene->RemoveNow(a);
    delete a;
    EXPECT_EQ(copy.Entity(0), nullptr);
}

}  // namespace

namespace {

// Opens the request of an update before the next paint.
class Requesting : public eSelectionEntity {
public:
    using eSelectionEntity::LetUpdate;
};

TEST_F(SelectionEntityTest, APaintRunsARequestedUpdateFirst)
{
    Requesting requesting;
    eEntity* a = Place(0, 0);
    eEntity* b = Place(3, 0);
    requesting.Select(a, true);
    requesting.Select(b, true);
    b->Visible(false);
    requesting.Paint();  // nothing requested: b stays
    EXPECT_EQ(requesting.Size(), 2);
    requesting.LetUpdate();
    requesting.Paint();
    EXPECT_EQ(requesting.Entities(), (std::vector<eEntity*>{a}));
}

}  // namespace
