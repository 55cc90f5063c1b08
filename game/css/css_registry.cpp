// The cut scenes' registrations in one ordered table.
#include "game/css/css_registry.h"

#include "game/css/css_screen_fader.h"
#include "game/css/internal/css_atoms.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace Game {
namespace {

struct Row {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr Row kAtoms[] = {
    {"vhFadeIn", &Internal::MakeFadeInAtom},
    {"vhFadeOut", &Internal::MakeFadeOutAtom},
};

}  // namespace

const xScene::eExtender::eStaticInfo ScreenFader::static_info("screen_fader", &MakeSceneExtender<ScreenFader>,
                                                              &xScene::eExtender::SE_Dummy, kAtStart);

void RegisterCSS()
{
    static const bool registered = [] {
        for (const Row& row : kAtoms)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
}

}  // namespace Game
