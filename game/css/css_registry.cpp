// The cut scenes' registrations in one ordered table.
#include "game/css/css_registry.h"

#include "base/set.h"
#include "editor/panel_editor_info.h"
#include "game/css/css_camera_manager.h"
#include "game/css/css_camera_manager_bar.h"
#include "game/css/css_linked_camera_player.h"
#include "game/css/css_manager.h"
#include "game/css/css_screen_fader.h"
#include "game/css/internal/css_atoms.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/utility/utility_arg_atom.h"
#include "game/utility/utility_console_commands.h"

namespace Game {
namespace {

using Utility::MakeArgAtom;
using Utility::MakePlainAtom;

// Each row pairs a console name with a wrapper the template builds around an Internal function.
// The type in the row must match that function's parameter: float for the fades and the speed,
// bool for vhClipCam, and MakePlainAtom where there is none.
constexpr Utility::ConsoleCommand kAtoms[] = {
    {"vhFadeIn", &MakeArgAtom<float, &Internal::FadeIn>},
    {"vhFadeOut", &MakeArgAtom<float, &Internal::FadeOut>},
    {"vhRewind", &MakePlainAtom<&Internal::Rewind>},
    {"vhRewindImpl", &MakePlainAtom<&Internal::RewindImpl>},
    {"vhSetGameSpeed", &MakeArgAtom<float, &Internal::SetGameSpeed>},
    {"vhRestoreGameSpeed", &MakePlainAtom<&Internal::RestoreGameSpeed>},
    {"vhClipCam", &MakeArgAtom<bool, &Internal::ClipCam>},
    {"vhSendCSSFinishEvent", &MakePlainAtom<&Internal::SendCSSFinishEvent>},
    {"vhEnumAllCSS", &MakePlainAtom<&Internal::EnumAllCSS>},
};

}  // namespace

const xScene::eExtender::eStaticInfo ScreenFader::static_info("screen_fader", &MakeSceneExtender<ScreenFader>,
                                                              &xScene::eExtender::SE_Dummy, kAtStart);
// Made on first use: it subscribes while its scene is current.
const xScene::eExtender::eStaticInfo LinkedCameraPlayer::static_info("helper/linked_camera_player",
                                                                     &MakeSceneExtender<LinkedCameraPlayer>);
// kAtStart matters here: the runner learns of a cut scene from the spawn event it follows since
// Init, and one made on first use would miss an entity spawned before that.
const xScene::eExtender::eStaticInfo CSSManager::static_info("css_manager", &MakeSceneExtender<CSSManager>,
                                                             &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game

// The lambda captures nothing, so it serves as a plain factory: each call makes a new control and
// hands it to the caller.
xSceneControl::eSceneControlKind xSceneControl::VhCameraManager::ir_info(
    "vh_camera_manager", []() -> xSceneControl::eSceneControl* { return new xSceneControl::VhCameraManager; });

namespace Game {

// Everything here hangs on function-local statics, whose initialisers run on the first call only;
// that is what makes later calls harmless.
void RegisterCSS()
{
    // The comma expression runs the registration and then yields true, which turns a call into the
    // initialiser of a static.
    static const bool registered = (Utility::RegisterConsoleCommands(kAtoms), true);
    (void)registered;
    // The skip speed is the AI's "vhEndCSSSpeedFactor".
    static const xSet::eSet<float> fadeTime("vhCSSFadeTime", xSet::eOver(), CSSManager::fadeTime);
    (void)fadeTime;
    // The mission editor's camera panel.
    using Bar = xSceneControl::eCameraManagerBar;
    // Static because the panel entries have to outlive this call; they last until the program
    // ends.
    static const xSceneControl::ePanelEditorInfo panels[] = {
        {Bar::kGroup, Bar::kTitle, Bar::kPath, &Bar::Make, Bar::kOrder},
    };
    (void)panels;
}

}  // namespace Game
