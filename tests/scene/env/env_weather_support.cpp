/*
 * Swaps process-wide state for a fixed weather scene and puts it back afterwards: the constructor
 * saves the camera and clock before changing them, and the destructor restores both. Tests write
 * their effects first, then mount.
 */
#include "env_weather_support.h"

#include "io/name.h"
#include "io/repository.h"
#include "render/context/render_queue.h"

namespace xWeatherTest {

const char* const kRain =
    "{Rain\n"
    "  {stage air \"Drop\"}\n"
    "  {stage ground \"$/Splash\" {timer {duration 0.2}} {scale 2}}\n"
    "  {stage water \"ring\" {timer {mode play pingpong} {duration 0.1 0.05}}}\n"
    "  {unknown_item 1 2}\n"
    "}\n";

WeatherTest::WeatherTest() : savedCamera_(*xRender::cameraPerspective), savedClock_(eQuantImpl::current)
{
    eQuantImpl::current = 1000;
    Look(Vec3(100, 100, 0));
}

WeatherTest::~WeatherTest()
{
    // Runs while the headless device and the lake still exist, since members are destroyed only
    // after this body.
    xRender::ClearLayers();
    *xRender::cameraPerspective = savedCamera_;
    eQuantImpl::current = savedClock_;
}

void WeatherTest::Effect(const std::string& fileName, const std::string& text) const
{
    Write("d/Interface/Scene/Weather/" + fileName, text);
}

// With "d" mounted at "/", a file written as "d/Interface/Scene/Weather/Rain.FX" lies under
// "/Interface/Scene/Weather/".
void WeatherTest::Mount() const { xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0); }

void WeatherTest::Look(const Vec3& at, float fov)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.WideScreenCorrect(false);
    camera.NearZOverride(0);
    camera.FarZOverride(0);
    camera.FOV(fov);
    camera.ViewPortSize(Vec2(100, 100));
    camera.Position(at);
    camera.Distance(60);
    camera.YawAngle(0);
    // In radians, 35 degrees.
    camera.ViewAngle(0.6108652f);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

}  // namespace xWeatherTest
