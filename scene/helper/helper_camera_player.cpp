/*
 * Steps through a copied trajectory on before-quant events and puts the resulting frame on the
 * perspective camera. Start makes the copy, builds its tangents and subscribes to the event; Stop
 * drops the copy and the subscription. Frames are read from copy_, while source_ marks the player
 * as active and tells whose flight it is.
 */
#include "scene/helper/helper_camera_player.h"

#include "base/debug.h"
#include "loombase/quant.h"
#include "rix/service.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_quant_control.h"

namespace xHelper::xCamera {
namespace {

constexpr xDebug::eWhere kRestarted{"helper_camera_player", __LINE__};
// Seconds of glide per unit of distance to the first key frame.
constexpr float kGlidePerUnit = 0.01f * 1.5f;
constexpr float kGlideEase = 2.0f;

}  // namespace

ePlayer::~ePlayer() = default;

void ePlayer::Start(const eTrajectory* trajectory, uint32_t options)
{
    if (source_) {
        xDebug::Warning(0, kRestarted, "ePlayer::Start: previous camera yet not finished and was stopped");
        Stop();
    }
    if (!trajectory)
        return;
    options_ = options;
    source_ = trajectory;
    copy_ = std::make_unique<eTrajectory>();
    xRix::xService::CopyFrom(copy_.get(), trajectory);
    if ((options & PO_FROM_CAMERA) && copy_->Size() > 0) {
        auto glide = std::make_unique<eKeyFrame>();
        glide->FromCamera();
        // Ease scales down shares that sum to more than 1: with no ease_to on the next key frame,
        // 2 becomes 1 and the whole glide accelerates, so halfway in time the eased parameter is
        // 0.25.
        glide->ease_from = kGlideEase;
        const float delay = (glide->position - copy_->Frame(0).position).Norm() * kGlidePerUnit;
        // The glide's key frame stays at time 0, so the others shift to make room: a distance of
        // 100 gives 1.5 s.
        for (int i = 0; i < copy_->Size(); ++i)
            copy_->Frame(i).time += delay;
        copy_->Items().insert(copy_->Items().begin(), glide.release());
    }
    copy_->Build();
    time_ = 0;
    SetHandler(xScene::EVENT_BEFORE_QUANT);
}

void ePlayer::Stop()
{
    source_ = nullptr;
    copy_.reset();
    SetHandler(xScene::EVENT_BEFORE_QUANT, false);
    time_ = 0;
}

void ePlayer::HandleEvent(eEvent& event)
{
    if (event != xScene::EVENT_BEFORE_QUANT || !source_ || !copy_)
        return;
    if (options_ & PO_HOLD_PAUSED) {
        const xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
        if (control && control->Paused())
            return;
    }
    time_ += eQuantImpl::delta;
    eKeyFrame frame;
    const bool ok = copy_->CalcFrame(time_, &frame, (options_ & PO_LOOP) != 0);
    // An empty flight has no frame to show; it only stops.
    if (copy_->Size() > 0)
        PutOnCamera(frame);
    if (!ok)
        Stop();
    // Sent after Stop, so on the last step receivers already find the player idle.
    eEvent(EVENT_CAMERA_MOVED).Send();
}

}  // namespace xHelper::xCamera
