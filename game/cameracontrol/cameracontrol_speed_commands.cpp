// The console commands that set and show the WASD control's speed.
#include "base/console.h"
#include "game/cameracontrol/cameracontrol_current.h"
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/cameracontrol/internal/cameracontrol_where.h"
#include "script/atom.h"

namespace Game {
namespace {

// Two console commands work on the control in use, and only when it is a WASDCameraControl; with
// any other they warn and change nothing. The control is looked up at each evaluation, so the
// atoms keep no state and follow a change of control.
WASDCameraControl* Current() { return dynamic_cast<WASDCameraControl*>(GetCurrentCameraControl()); }

class SetSpeedAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        float speed = 0;
        // The argument is checked before the control: with none, or one that does not convert to a
        // float, the command ends without a warning, whatever control is in use.
        if (begin == end || !ConvertArg<float>(&speed, begin[0], "1"))
            return nullptr;
        if (WASDCameraControl* control = Current())
            control->SetSpeed(speed);
        else
            xDebug::Warning(0, CameraWhere::kWASD, "Can't set Vh camera speed. Current camera is not Vh camera");
        return nullptr;
    }
};

class GetSpeedAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // Only reads the speed, hence the const pointer.
        if (const WASDCameraControl* control = Current())
            xConsole::eWriter(1) << "Vh camera speed : " << control->Speed() << xConsole::endl;
        else
            xDebug::Warning(0, CameraWhere::kWASD, "Can't get Vh camera speed. Current camera is not Vh camera");
        return nullptr;
    }
};

}  // namespace

// Each call makes a new atom, and no pointer to it is kept here.
xScript::eAtom* WASDCameraControl::MakeSetSpeedCommand() { return new SetSpeedAtom; }
xScript::eAtom* WASDCameraControl::MakeGetSpeedCommand() { return new GetSpeedAtom; }

}  // namespace Game
