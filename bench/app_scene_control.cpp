// The scene controls.
//
// Input to camera: a middle-button motion pushed into the window's queue,
// pumped, read by the mouse's poll, handed as a ui event to the desktop,
// routed to the scene view and on to the current scene control, which
// rotates the camera through the camera control; beside calling the camera
// control's Rotate with the same angles: at most 3 times its time and at
// most 20 us an event.
//
// Free flight: one step of the free-fly camera with every rate moving,
// beside a floor loop that does the same vector maths (the clamps, the
// direction vectors, the move, the turn, the decay, and what the camera
// derives from them: eye, view basis, view and projection matrices, their
// product and inverse, clip planes) on a plain camera struct: at most 2
// times its time.
//
// The bare poll: the same pushed motions pumped and read by the mouse's
// poll with no desktop to take them, what the first one costs before any
// of the ui or the scene control.
//
// The floor: the same motions pushed into a window's queue and drained
// through SDL alone (one pump, one batch taken), each followed by the same
// Rotate: what no way through our layers can go below.
//
// Measured on the shared machine, one core pinned, random interleaving, 14
// runs of 3, the medians of each run: at a load of 42 to 47 on 15 cores the
// motion to rotation takes 1.22 us an event, 3.5 to 3.7 times Rotate alone
// (0.34 us); the floor 0.60 us, 1.7 times Rotate, so SDL's own share leaves
// room under 3 times. The least of all repetitions: 0.64 us beside 0.26 us
// (2.5 times), the floor 1.4 times. At a load of 15 to 36 the medians
// were 2.6 to 3.3 times. The bare poll takes 0.19 to 0.36 us;
// the desktop, view and control the rest above Rotate: some 45 calls of a
// few nanoseconds each (the input queries, three hit tests, the hint, the
// events 12022 and 11021, the camera flight's stop), which a loaded core
// slows about twice as much as Rotate's arithmetic. The free-fly step 0.56
// us, 1.47 times the floor (0.38 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/camera_control.h"
#include "app/desktop_app.h"
#include "app/free_fly.h"
#include "app/hid_devices.h"
#include "app/hid_dx_mouse.h"
#include "app/internal/hid_window.h"
#include "app/scene_control.h"
#include "app/scene_control_integrator.h"
#include "app/scene_view.h"
#include "base/global_module.h"
#include "platform/input_push.h"
#include "platform/internal/sdl_input_bench_peer.h"
#include "platform/window.h"
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "ui/ui_frame.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint8_t kMiddle = 2;
constexpr float kPerPixel = 0.0034906585f;

// The moves: across and back, 4 pixels each way.
int MoveAt(int64_t i) { return i % 2 == 0 ? 4 : -4; }

// A camera orbiting its look-at point, as a game holds it.
void Orbit()
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.ViewPortSize(Vec2(kWidth, kHeight));
    camera.Position(Vec3(100, 100, 0));
    camera.Distance(30);
    camera.ViewAngle(0.8f);
    camera.YawAngle(0.3f);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

// A focused hidden window with the mouse in it, the application's desktop
// over it with the scene view, the plain control current.
struct eSceneRig {
    eSceneRig() : window(xPlatform::eWindow::Create("bench", kWidth, kHeight, xPlatform::eWindow::kHidden))
    {
        if (window == nullptr)
            return;
        Orbit();
        xHid::xInternal::InputWindow(window.get());
        mouse = new xHid::eDxMouse;
        xHid::Add(mouse);
        xPlatform::xInputPush::Focus(window.get(), true);
        xPlatform::eWindow::PumpEvents();
        mouse->Update(true);
        desktop.Size(kWidth, kHeight);
        desktop.Flag(xUi::eDialog::kValid | xUi::eDialog::kVisible | xUi::eDialog::kEnabled, true);
        xUi::InstallDesktop(&desktop);
        xSceneControl::ViewCreate(&desktop);
        xSceneControl::Current(xSceneControl::Get("bench_plain"));
        xPlatform::xInputPush::Motion(window.get(), kWidth / 2, kHeight / 2, 0, 0);
        xPlatform::xInputPush::Button(window.get(), kMiddle, true, kWidth / 2, kHeight / 2);
        xPlatform::eWindow::PumpEvents();
        mouse->Update(false);
    }
    ~eSceneRig()
    {
        xSceneControl::ViewDestroy();
        xSceneControl::Current(nullptr);
        xUi::InstallDesktop(nullptr);
        GlobalDestroy("app");
        xHid::xInternal::InputWindow(nullptr);
    }
    const xSceneControl::eSceneControlKind plain{
        "bench_plain", []() -> xSceneControl::eSceneControl* { return new xSceneControl::eSceneControl; }};
    std::unique_ptr<xPlatform::eWindow> window;
    xHid::eDxMouse* mouse = nullptr;
    xUi::eAppDesktop desktop;
};

// The moves pushed, pumped and polled, one an iteration; how many.
int64_t Moves(benchmark::State& state, eSceneRig& rig)
{
    int x = kWidth / 2;
    int64_t i = 0;
    for (auto _ : state) {
        const int dx = MoveAt(i++);
        x += dx;
        xPlatform::xInputPush::Motion(rig.window.get(), x, kHeight / 2, dx, 0);
        xPlatform::eWindow::PumpEvents();
        rig.mouse->Update(false);
    }
    return i;
}

bool Ready(benchmark::State& state, const eSceneRig& rig)
{
    if (rig.mouse != nullptr && (rig.mouse->ButtonsState() & 0x400) != 0)
        return true;
    state.SkipWithError("no window here");
    return false;
}

void BM_MotionToRotation(benchmark::State& state)
{
    eSceneRig rig;
    if (!Ready(state, rig))
        return;
    const float yaw = xRender::cameraPerspective->YawAngle();
    const int64_t moves = Moves(state, rig);
    if (xRender::cameraPerspective->YawAngle() == yaw && moves > 1)
        state.SkipWithError("the camera did not turn");
    state.SetItemsProcessed(moves);
}

void BM_MotionPolledBare(benchmark::State& state)
{
    eSceneRig rig;
    if (!Ready(state, rig))
        return;
    xUi::InstallDesktop(nullptr);
    state.SetItemsProcessed(Moves(state, rig));
}
// The angles the control's averages give for the moves.
std::vector<float> Yaws()
{
    std::vector<float> yaws;
    xSceneControl::eMouseIntegrator<float> average(3, 0.0f);
    for (int64_t i = 0; i < 1024; ++i) {
        average.Feed(float(MoveAt(i)) * kPerPixel);
        yaws.push_back(average.Value());
    }
    return yaws;
}

void BM_RotateAlone(benchmark::State& state)
{
    Orbit();
    const std::vector<float> yaws = Yaws();
    xSceneControl::eCameraControl& control = *xSceneControl::eCameraControl::Current();
    size_t i = 0;
    for (auto _ : state) {
        control.Rotate(0.0f, yaws[i]);
        i = (i + 1) % yaws.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// What the motion's way cannot go below: the same motions pushed into the
// queue of a window and drained through SDL alone (one pump, one batch),
// each followed by Rotate with the same angles; no input system, desktop or
// control.
void BM_MotionFloor(benchmark::State& state)
{
    // No device draws on it: the events need only its id.
    const std::unique_ptr<xPlatform::eWindow> window =
        xPlatform::eWindow::Create("bench", kWidth, kHeight, xPlatform::eWindow::kHidden | xPlatform::eWindow::kPixels);
    if (window == nullptr) {
        state.SkipWithError("no window here");
        return;
    }
    Orbit();
    const std::vector<float> yaws = Yaws();
    xSceneControl::eCameraControl& control = *xSceneControl::eCameraControl::Current();
    // What the window's making queued goes first: each drain then takes the
    // one motion.
    xPlatform::xBenchPeer::PollCounting();
    int x = kWidth / 2;
    size_t i = 0;
    for (auto _ : state) {
        const int dx = MoveAt(int64_t(i));
        x += dx;
        xPlatform::xBenchPeer::PushMotionDrained(window.get(), x, kHeight / 2, dx, 0);
        control.Rotate(0.0f, yaws[i]);
        i = (i + 1) % yaws.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// The rates the steps start from: all moving, none at its clamp.
constexpr xSceneControl::eCameraControlFreeFly::eRates kMoving{1.5f, -0.5f, 0.3f, 0.2f, -0.1f, 0.6f};

void BM_FreeFlyStep(benchmark::State& state)
{
    Orbit();
    xSceneControl::eCameraControlFreeFly fly;
    for (auto _ : state) {
        fly.rates = kMoving;
        fly.Update(false, 1.0f);
        benchmark::DoNotOptimize(xRender::cameraPerspective->Position());
    }
    Orbit();
    state.SetItemsProcessed(state.iterations());
}

// A camera with nothing but what the step changes and what any camera
// derives from it: the eye, the view basis, the view and projection
// matrices, their product and its inverse, and the six clip planes.
struct ePlainCamera {
    Vec3 lookAt{100, 100, 0};
    Vec3 eye{0, 0, 0};
    Vec3 direction{0, 1, 0}, right{1, 0, 0}, up{0, 0, 1};
    float distance = 30, pitch = 0.8f, yaw = 0.3f, fov = 1.0f, aspect = 4.0f / 3.0f;
    Matrix44 view, projection, combined, inverse;
    float planes[6][4];

    void Rebuild()
    {
        const float c = std::cos(pitch);
        const Vec3 back(std::sin(yaw) * c, std::cos(yaw) * c, std::sin(pitch));
        eye = Vec3(lookAt.x + back.x * distance, lookAt.y + back.y * distance, lookAt.z + back.z * distance);
        direction = Vec3(-back.x, -back.y, -back.z);
        right = Vec3(direction.y, -direction.x, 0);
        right.Unify();
        up = Vec3(right.y * direction.z - right.z * direction.y, right.z * direction.x - right.x * direction.z,
                  right.x * direction.y - right.y * direction.x);
        const Vec3 axes[3] = {right, up, direction};
        view.SetIdentity();
        for (int i = 0; i < 3; ++i) {
            view.e[i * 4 + 0] = axes[0].x * (i == 0) + axes[0].y * (i == 1) + axes[0].z * (i == 2);
            view.e[i * 4 + 1] = axes[1].x * (i == 0) + axes[1].y * (i == 1) + axes[1].z * (i == 2);
            view.e[i * 4 + 2] = axes[2].x * (i == 0) + axes[2].y * (i == 1) + axes[2].z * (i == 2);
        }
        for (int j = 0; j < 3; ++j)
            view.e[12 + j] = -(axes[j].x * eye.x + axes[j].y * eye.y + axes[j].z * eye.z);
        const float eyeHeight = eye.z;
        const float nearZ = std::max(std::cos(fov / 2) * eyeHeight / std::cos(1.5707964f - pitch - fov / 2), 0.4f);
        const float farZ = distance + 5000;
        const float s = 1 / std::tan(fov / 2);
        projection.SetIdentity();
        projection.e[0] = s;
        projection.e[5] = s * aspect;
        projection.e[10] = farZ / (farZ - nearZ);
        projection.e[11] = 1;
        projection.e[14] = -nearZ * farZ / (farZ - nearZ);
        projection.e[15] = 0;
        combined.SetMultiply(view, projection);
        inverse.SetInvert(combined);
        const float* m = combined.e;
        for (int p = 0; p < 6; ++p) {
            const int j = p / 2;
            const float sign = p % 2 == 0 ? 1.0f : -1.0f;
            float* plane = planes[p];
            for (int r = 0; r < 4; ++r)
                plane[r] = m[r * 4 + 3] + sign * m[r * 4 + j];
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            for (float& v : planes[p])
                v /= length;
        }
    }
};

float Clamp(float v, float limit) { return std::min(std::max(v, -limit), limit); }
float Decay(float v, float step) { return v > step ? v - step : v < -step ? v + step : 0.0f; }

void BM_FreeFlyFloor(benchmark::State& state)
{
    ePlainCamera camera;
    camera.Rebuild();
    for (auto _ : state) {
        xSceneControl::eCameraControlFreeFly::eRates r = kMoving;
        const float dt = 1.0f;
        Vec3 f(camera.lookAt.x - camera.eye.x, camera.lookAt.y - camera.eye.y, camera.lookAt.z - camera.eye.z);
        f.Unify();
        r.forward = Clamp(r.forward, 1);
        r.strafe = Clamp(r.strafe, 1);
        r.glide = Clamp(r.glide, 1);
        r.lift = Clamp(r.lift, 1);
        r.yaw = Clamp(r.yaw, 10);
        r.pitch = Clamp(r.pitch, 10);
        Vec2 s(-f.y, f.x), h(f.x, f.y);
        s *= 1.0f / std::sqrt(s.x * s.x + s.y * s.y);
        h *= 1.0f / std::sqrt(h.x * h.x + h.y * h.y);
        const Vec3 u(-f.z * f.x, -f.z * f.y, f.x * f.x + f.y * f.y);
        const float k = 5.0f * dt;
        camera.lookAt = Vec3(camera.lookAt.x + k * (r.forward * f.x + r.strafe * s.x + r.glide * h.x + r.lift * u.x),
                             camera.lookAt.y + k * (r.forward * f.y + r.strafe * s.y + r.glide * h.y + r.lift * u.y),
                             camera.lookAt.z + k * (r.forward * f.z + r.lift * u.z));
        camera.pitch = Clamp(camera.pitch + r.pitch * dt * 0.01f, 1.5707864f);
        camera.yaw -= r.yaw * dt * 0.01f;
        camera.Rebuild();
        r.forward = Decay(r.forward, 0.05f);
        r.strafe = Decay(r.strafe, 0.05f);
        r.glide = Decay(r.glide, 0.05f);
        r.lift = Decay(r.lift, 0.05f);
        r.yaw = Decay(r.yaw, 0.2f);
        r.pitch = Decay(r.pitch, 0.2f);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(camera);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_MotionToRotation);
BENCHMARK(BM_MotionPolledBare);
BENCHMARK(BM_RotateAlone);
BENCHMARK(BM_MotionFloor);
BENCHMARK(BM_FreeFlyStep);
BENCHMARK(BM_FreeFlyFloor);
