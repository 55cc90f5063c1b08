// The camera description's text form, a camera put there, and the saved
// game's camera that comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/campaigns/campaigns_camera_structure.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"
#include "render/context/camera.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::CameraStructure;

// Gives the bare fields with no enclosing block, so the result can be handed straight to Loaded,
// which puts the braces around it.
std::string Text(const CameraStructure& structure)
{
    return xTest::Written([&](auto& w) { structure.Store(w); });
}

// The braces make one block of the loose fields, and the reader has to be past the opening one
// before Load takes over. The structure comes by value: a caller can pass a prefilled one to see
// which fields a text leaves alone, and its own object stays as it was.
CameraStructure Loaded(const std::string& text, CameraStructure structure = {})
{
    xTest::eTextReader source("{" + text + "}");
    source.reader.GetToken(xIo::xSdl::lexBlockStart);
    structure.Load(source.reader);
    return structure;
}

TEST(CameraStructureTextTest, ANewStructureStoresZerosAndALoadTakesOnlyItsKeys)
{
    // The whole text is compared, so a key that is added, dropped, moved or left out for being
    // zero fails here.
    EXPECT_EQ(Text(CameraStructure()), "{pos 0 0 0}\r\n{fov 0}\r\n{max_height 0}\r\n{min_height 0}\r\n{distance 0}\r\n"
                                       "{view 0}\r\n{yaw 0}\r\n");
    CameraStructure set;
    set.distance = 40.0f;
    // The text names fov alone, so the 40 set beforehand has to survive: a missing key keeps the
    // old value and is not reset to zero.
    const CameraStructure fov = Loaded("{fov 0.8}", set);
    EXPECT_EQ(fov.fov, 0.8f);
    EXPECT_EQ(fov.distance, 40.0f);
    // The keys come in another order than Store writes them. The unknown value and the unknown
    // nested block both stand before view, so 0.25 arrives only if each is skipped whole.
    const CameraStructure mixed = Loaded("{yaw 1.5} {other 1 2} {pos 1 2 3} {tail {deep 1}} {view 0.25}");
    EXPECT_EQ(mixed.position, Vec3(1, 2, 3));
    EXPECT_EQ(mixed.yawAngle, 1.5f);
    EXPECT_EQ(mixed.viewAngle, 0.25f);
    EXPECT_EQ(Loaded(Text(mixed)).position, Vec3(1, 2, 3));
}

// The ids of the camera events in the order they came, with the camera's
// update switch at each.
class CameraEventOrder : public eEventable {
public:
    // The camera is not owned and is read again at each event, so it must outlive this object.
    explicit CameraEventOrder(const xRender::eCamera* camera) : camera_(camera)
    {
        SetHandler(Game::VhCameraControl::EVENT_LOOK_AT);
        SetHandler(Game::VhCameraControl::EVENT_KEEP_VIEW);
    }
    // A null camera counts as not held. The cast gives null for any other payload, so follows
    // grows only with look-at data while ids and held grow with each event.
    void HandleEvent(eEvent& event) override
    {
        ids.push_back(uint32_t(event));
        held.push_back(camera_ && camera_->DisableUpdate());
        if (const auto* look = dynamic_cast<const Game::LookAtData*>(event.Data()))
            follows.push_back(look->entity != nullptr || look->follow);
    }
    std::vector<uint32_t> ids;
    std::vector<bool> held;
    std::vector<bool> follows;

private:
    const xRender::eCamera* camera_;
};

TEST(CameraStructureTextTest, ACameraTakesTheStructureAndANullOneSendsNothing)
{
    // Both recorders exist before the null call, so their empty lists show that it sent nothing.
    EventRecorder<Game::LookAtData> stops(Game::VhCameraControl::EVENT_LOOK_AT);
    EventRecorder<eEventValue<CameraStructure>> kept(Game::VhCameraControl::EVENT_KEEP_VIEW);
    CameraStructure view;
    view.position = Vec3(10, 20, 0);
    view.fov = 0.9f;
    view.distance = 30.0f;
    view.viewAngle = 0.6f;
    view.yawAngle = 0.3f;
    Game::ApplyCameraStructure(nullptr, view);
    EXPECT_TRUE(stops.records.empty());
    EXPECT_TRUE(kept.records.empty());
    // A copy of the shared perspective camera is moved, so other tests don't find that one
    // displaced.
    xRender::eCamera camera(*xRender::cameraPerspective);
    // A new structure holds zero for both heights. Taking the camera's own limits keeps the
    // structure from asking for a zero range.
    view.maxHeight = camera.MaxHeight();
    view.minHeight = camera.MinHeight();
    CameraEventOrder order(&camera);
    Game::ApplyCameraStructure(&camera, view);
    // The follow stops first, the view is marked last, neither while the
    // camera's updates are held.
    EXPECT_EQ(order.ids, (std::vector<uint32_t>{Game::VhCameraControl::EVENT_LOOK_AT,
                                               Game::VhCameraControl::EVENT_KEEP_VIEW}));
    EXPECT_EQ(order.held, (std::vector<bool>{false, false}));
    // One entry for two events: the look-at names no entity and asks for no follow, and the
    // keep-view event carries no look-at data.
    EXPECT_EQ(order.follows, (std::vector<bool>{false}));
    EXPECT_EQ(camera.Position(), Vec3(10, 20, 0));
    EXPECT_EQ(camera.FOV(), 0.9f);
    EXPECT_EQ(camera.Distance(), 30.0f);
    EXPECT_EQ(camera.ViewAngle(), 0.6f);
    EXPECT_EQ(camera.YawAngle(), 0.3f);
    EXPECT_FALSE(camera.DisableUpdate());
    ASSERT_EQ(stops.records.size(), 1u);
    EXPECT_EQ(kept.records.size(), 1u);
}

TEST(CameraStructureTextTest, TheSavedGamesCameraComesBack)
{
    ExtenderScene scene;
    Game::CameraSerializer& serializer = *Game::CameraSerializer::Get();
    // The serializer is one shared instance, so this holds only while nothing earlier in the same
    // run has loaded a camera into it.
    EXPECT_FALSE(serializer.ApplyCamera());
    const std::string stored = xTest::Written([&](auto& w) { serializer.Store(w, nullptr); });
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(stored.rfind("{camera", 0), 0u) << stored;
    EXPECT_NE(stored.find("{pos "), std::string::npos) << stored;
    xTest::eTextReader source("{camera {pos 5 6 0} {distance 25}} {other 1}");
    // LoadIt is offered both top-level entries. The one named other must leave the camera read
    // before it untouched.
    for (auto it = source.reader.begin(); it != source.reader.end(); ++it)
        serializer.LoadIt(it);
    ASSERT_TRUE(serializer.Stored().has_value());
    EXPECT_EQ(serializer.Stored()->position, Vec3(5, 6, 0));
    EXPECT_EQ(serializer.Stored()->distance, 25.0f);
    // The shared camera may not exist in a run, and then applying is not checked. Where it does,
    // its state is copied first and put back afterwards, because the serializer moves the real
    // one.
    if (xRender::cameraPerspective) {
        const xRender::eCamera saved(*xRender::cameraPerspective);
        EXPECT_TRUE(serializer.ApplyCamera());
        EXPECT_EQ(xRender::cameraPerspective->Position(), Vec3(5, 6, 0));
        *xRender::cameraPerspective = saved;
    }
}

}  // namespace
