// The linked camera player's steps.
#include "game/css/css_linked_camera_player.h"

#include "game/css/css_manager.h"
#include "game/gamestates/gamestates_events.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_quant_control.h"

namespace Game {

// Flies the camera along a trajectory relative to an entity and keeps the cut-scene manager in
// step with the flight. Start and Stop call the manager's Start and Finish, and Step moves the
// flight on before each quant. A flight ends by Stop, by the match's end or by running out of
// frames.
LinkedCameraPlayer::LinkedCameraPlayer() { SetHandler(GameStates::evAftermath); }

LinkedCameraPlayer::~LinkedCameraPlayer() { RemoveHandlers(); }

void LinkedCameraPlayer::Init() { current_ = nullptr; }

void LinkedCameraPlayer::Start(const xHelper::xCamera::eTrajectory* trajectory, uint32_t flags,
                               xEntity::eEntity* entity)
{
    ePlayer::Start(trajectory, flags);
    entity_ = entity;
    current_ = trajectory;
    if (CSSManager* css = CSSManager::Get())
        css->Start();
}

void LinkedCameraPlayer::Stop()
{
    ePlayer::Stop();
    if (CSSManager* css = CSSManager::Get())
        css->Finish();
    current_ = nullptr;
}

void LinkedCameraPlayer::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_BEFORE_QUANT)
        Step();
    else if (event == GameStates::evAftermath)
        Stop();
}

void LinkedCameraPlayer::Step()
{
    const xHelper::xCamera::eTrajectory* flight = Copy();
    if (!flight)
        return;
    // Only flights with this option wait during a pause; others go on.
    if (Options() & PO_HOLD_PAUSED) {
        const xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
        if (control && control->Paused())
            return;
    }
    // The time moves on before the frame is worked out: 1.0 with a delta of 0.04 shows the frame
    // at 1.04.
    Started() += eQuantImpl::delta;
    xHelper::xCamera::eKeyFrame frame;
    const bool goesOn = flight->CalcFrame(Started(), &frame, (Options() & PO_LOOP) != 0);
    // The offsets from the entity: the eye and the target move with it, so
    // the view direction is the target offset less the eye offset.
    const xEntity::eEntity* entity = entity_.Get();
    // An entity at (10, 0, 0) turns an eye offset of (0, -5, 2) into (10, -5, 2). If the linked
    // entity is gone, the offsets count from the origin.
    const Vec3 base = entity ? entity->Position() : Vec3(0, 0, 0);
    frame.position = frame.position + base;
    frame.look_at = frame.look_at + base;
    if (flight->Size() > 0 && xRender::cameraPerspective)
        xHelper::xCamera::PutOnCamera(frame);
    // Stop comes after the last frame was put on the camera, so the path's end is still shown.
    if (!goesOn)
        Stop();
    eEvent(EVENT_CAMERA_MOVED).Send();
}

}  // namespace Game
