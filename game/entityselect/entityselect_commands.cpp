// The console commands that tune the magnet pick: each converts its one
// argument to the value's type and keeps the value when that fails.
#include "game/entityselect/entityselect_magnet_pick.h"
#include "script/atom.h"

namespace Game {
namespace {

template <class T, T* Value>
class SetValueAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        T value{};
        if (begin != end && ConvertArg<T>(&value, begin[0], "1"))
            *Value = value;
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* MagnetSelection::MakeCursorAreaCommand()
{
    return new SetValueAtom<float, &MagnetSelection::cursorArea>;
}
xScript::eAtom* MagnetSelection::MakeUnitAreaCommand() { return new SetValueAtom<float, &MagnetSelection::unitArea>; }
xScript::eAtom* MagnetSelection::MakeChestAreaCommand()
{
    return new SetValueAtom<float, &MagnetSelection::chestArea>;
}
xScript::eAtom* MagnetSelection::MakeBuildAreaCoeffCommand()
{
    return new SetValueAtom<float, &MagnetSelection::buildAreaCoeff>;
}
xScript::eAtom* MagnetSelection::MakeDebugInfoCommand() { return new SetValueAtom<bool, &MagnetSelection::debugInfo>; }

}  // namespace Game
