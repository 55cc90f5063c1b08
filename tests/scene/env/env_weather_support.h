#pragma once
// The stage of the weather tests: a repository with effect files written
// at run time, the scene camera looking obliquely at (100, 100, 0), a land
// with a lake west of x = 100 (ground 0, water surface 2) and the headless
// device recording what is drawn.
#include <string>

#include "geometry/vec3.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "tests/support/shore_land.h"
#include "tests/support/repository_fixture.h"

namespace xWeatherTest {

// Water of kind 4 west of x = 100, dry land (kind 1) east of it; the ground
// at 0, the water surface at 2.
class eLake : public xTest::eShoreLand {
public:
    eLake() : eShoreLand(100, 0, 2) {}
};

class WeatherTest : public RepositoryTest {
protected:
    WeatherTest();
    ~WeatherTest() override;

    // Writes the effect file under a mixed-case name; the files written
    // before the first Mount are the ones the repository sees.
    void Effect(const std::string& fileName, const std::string& text) const;
    void Mount() const;
    // The camera looking at the point from 60 away at the default pitch,
    // with the given view angle.
    static void Look(const Vec3& at, float fov = 1.0f);

    xRender::eHeadlessDevice headless;
    eLake lake;

private:
    xRender::eCamera savedCamera_;
    uint32_t savedClock_;
};

// Rain with an endless air stage and splashes that last 0.2 seconds.
extern const char* const kRain;

}  // namespace xWeatherTest
