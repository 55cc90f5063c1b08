// The fog's settings and its console command "g_fogEnable".
#include "loombase/console_script.h"
#include "scene/scene/internal/scene_fog_settings.h"
#include "scene/scene/scene_fog.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/error_marker.h"

namespace xScene::xFog::xInternal {

xSet::eSet<float> fieldCellSize("g_fogFieldCellSize", 3.0f);
xSet::eSet<bool> showAreas("v_fogAreas", false);
xSet::eSet<bool> debugFog("dbg_fog", false);

}  // namespace xScene::xFog::xInternal

namespace xConsole {

// "g_fogEnable <bool>": the current scene's fog switched; another type is
// reported and changes nothing.
class eAtom_g_fogEnable : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        xScript::SetErr(result);
        bool on = false;
        if (begin != end && ConvertArg(&on, *begin, ""))
            xScene::FogEnable(on);
        return nullptr;
    }
};

}  // namespace xConsole

xScript::eAtom* xScene::xFog::xInternal::MakeFogEnable() { return new xConsole::eAtom_g_fogEnable; }
