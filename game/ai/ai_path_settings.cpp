// The foot path handles' settings and the path mode command.
#include "game/ai/ai_path_settings.h"

#include "game/ai/ai_foot_anim.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game::AI {

// Holds the path settings as static values shared by the whole program, and defines the script
// command that changes the mode at run time. MakeModeCommand creates the command, whose Eval
// checks its argument before writing to the mode.
uint32_t PathSettings::mode = PathSettings::kArcs;
bool PathSettings::useObstaclesCheck = true;
int32_t PathSettings::struckCount = 5;
float PathSettings::maxAngle = 90.0f;

IFootAnim::~IFootAnim() = default;

}  // namespace Game::AI

namespace xConsole {

// "vhPathMode": 0 to 2 are kept, other values ignored.
class eAtom_vhPathMode : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Packed before the argument is looked at, so a call without arguments or with a rejected
        // value also yields 0.
        if (result)
            xRix::Pack(int32_t(0), result);
        if (begin == end)
            return nullptr;
        // Starts outside the accepted range, so a conversion that leaves it untouched changes no
        // setting.
        int32_t value = -1;
        xScript::xConversion::Get(&value, *begin);
        using Game::AI::PathSettings;
        if (value >= 0 && uint32_t(value) <= PathSettings::kStraight)
            PathSettings::mode = uint32_t(value);
        return nullptr;
    }
};

}  // namespace xConsole

namespace Game::AI {

xScript::eAtom* PathSettings::MakeModeCommand() { return new xConsole::eAtom_vhPathMode; }

}  // namespace Game::AI
