#include "demo_road_fixture.h"

#include "base/global_module.h"
#include "base/hr_time.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "io/repository.h"
#include "support/manual_clock.h"
#include "tests/support/temp_folder.h"

DemoRoad::DemoRoad(const char* deviceKind) : device("v_device", deviceKind), savedTickRate(eHRTimeImpl::tickPerMSec)
{
    Build(temp / "bin");
    MountPackage(temp / "bin");
    tree.Init();
    // As the application starts: the console knows every setting by name.
    GlobalCreate("app.start");
    g_firstProfileCheck = true;
    pilot = std::make_unique<GameStates::DemoPilot>(tree.manager);
    tree.Startup();
}

DemoRoad::~DemoRoad()
{
    pilot.reset();
    g_firstProfileCheck = false;
    // The set's build read its land, which makes the scene's modules.
    GlobalDestroy("scene");
    GlobalDestroy("app.start");
    // The clock's calibration began with "app.start" and ended with the
    // start-up's "app": both back as no start had run, for the tests after.
    eHRTimeImpl::tickPerMSec = savedTickRate;
    xTest::eManualClock zero(0);
    eHRTimeImpl::BeginInit();
}

bool DemoRoad::ReachLevel(float seconds)
{
    for (int i = 0; i < 20 && tree.Active() != kLevelState; ++i)
        StateTreeRun::Frame(seconds);
    return tree.Active() == kLevelState;
}

void DemoRoad::Frames(int count, float seconds)
{
    for (int i = 0; i < count; ++i)
        StateTreeRun::Frame(seconds);
}
