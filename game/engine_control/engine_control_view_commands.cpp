// The console's camera, health-bar, record-size, matrix and online
// statistics commands.
#include <memory>

#include "base/console.h"
#include "base/event_value.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/engine_control/internal/engine_control_commands.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/gui/gui_scene_bars.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/multiplayer/multiplayer_stat_keys.h"
#include "geometry/matrix34.h"
#include "render/context/camera.h"

namespace Game::EngineControl {
namespace {

constexpr int kMatrices = 10000;
constexpr int kStatKeys = 16;
// The statistics the request asks for, in its order.
constexpr int kStatIds[kStatKeys] = {5, 6, 7, 8, 11, 19, 20, 9, 10, 13, 12, 14, 15, 16, 17, 18};

// A key name as the table keeps it, whichever text form the look-up gives.
const char* KeyText(const char* name) { return name; }
[[maybe_unused]] const char* KeyText(const string& name) { return name.c_str(); }

// Filled on the first request, kept for the process.
const char* statKeys[kStatKeys] = {};

}  // namespace

void SetHpBarsMode(const string& mode) { Ui::SceneBars::SetViewMode(mode); }

void TestMatrix34()
{
    // The matrices' values are left to the command: they start zero.
    std::unique_ptr<float[][12]> matrices(new float[kMatrices][12]());
    static_assert(sizeof(float[12]) == sizeof(Matrix34), "a 3 x 4 matrix of floats");
    for (int m = 0; m < kMatrices; ++m) {
        xConsole::eWriter line(0);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                line << matrices[m][row * 3 + column];
            line << xConsole::endl;
        }
    }
}

void DumpCommoditySize()
{
    xConsole::eWriter(0) << "Commodity size == " << unsigned(sizeof(Trading::Commodity)) << xConsole::endl;
    xConsole::eWriter(0) << "Commodity building size == " << unsigned(sizeof(Trading::CommodityBuilding))
                         << xConsole::endl;
    xConsole::eWriter(0) << "Commodity unit size == " << unsigned(sizeof(Trading::CommodityUnit)) << xConsole::endl;
    // The upgrade of a unit is the trading record of an action; inventions
    // are not sold through a record of their own yet.
    xConsole::eWriter(0) << "Commodity action size == " << unsigned(sizeof(Trading::CommodityUnitUpgrade))
                         << xConsole::endl;
    xConsole::eWriter(0) << "Commodity invention size == " << unsigned(sizeof(Trading::Commodity))
                         << xConsole::endl;
}

void DumpGameObjectsSizes()
{
    xConsole::eWriter(0) << "sizeof(Bottle) == " << unsigned(sizeof(Bottle)) << xConsole::endl;
    xConsole::eWriter(0) << "sizeof(HealthPotion) == " << unsigned(sizeof(HealthPotion)) << xConsole::endl;
    xConsole::eWriter(0) << "sizeof(ManaPotion) == " << unsigned(sizeof(ManaPotion)) << xConsole::endl;
}

void MoveCamera(float x, float y, float z)
{
    Vec3 point(x, y, z);
    const eEventValue<Vec3> data(&point);
    eEvent(VhCameraControl::EVENT_SHUFFLE_TO, &data).Send();
}

void DumpCameraAngles()
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    xConsole::eWriter(0) << " Yaw angle == " << camera.YawAngle() << "; " << " View angle == " << camera.ViewAngle()
                         << xConsole::endl;
}

void GetMyStats()
{
    if (statKeys[0] == nullptr)
        for (int i = 0; i < kStatKeys; ++i)
            statKeys[i] = KeyText(Multiplayer::GetPlayerStatKeyName(kStatIds[i]));
    Multiplayer::OnlineGetMyStats("PlayerStats_v1", statKeys, kStatKeys);
}

}  // namespace Game::EngineControl
