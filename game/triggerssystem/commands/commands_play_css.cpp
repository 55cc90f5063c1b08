/*
 * Lets the editor choose a cut-scene by name, compiles that name into a script call and, when the
 * call runs, spawns the entity of that name. Play first gives way to a pause, then accepts only
 * names found in the global cut-scene data base.
 */
#include "game/triggerssystem/commands/commands_play_css.h"

#include <algorithm>

#include "game/css/css_data_base.h"
#include "game/gamestates/gamestates_application.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_spawn.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

const char* SC_PlayCSS::IR_Id() const { return info.key; }

void SC_PlayCSS::HandleProperties()
{
    const xRix::eValueInfo choices = xRix::MakeSelectInfo(&Utility::GetRawCssList, nullptr);
    xRix::Param("css", css, &choices);
}

void SC_PlayCSS::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{sc_play_css ";
    compiler.Quoted(css);
    compiler << "}";
}

void SC_PlayCSS::Summary(string& text, const xRix::eValueInfo&) const { text = "CSS: " + css; }

void SC_PlayCSS::Play(const string& name)
{
    // Tested first, so a run that has to wait neither spawns nor reports anything.
    if (SuspendedWhilePaused())
        return;
    const CSSDataBase* base = Application::Instance().GetGlobalCSSDataBase();
    // The base keeps its names sorted in byte order.
    if (!base || !std::binary_search(base->Names().begin(), base->Names().end(), name)) {
        // A data base that is not there ends in this same line, so the text alone does not tell it
        // from an unlisted name.
        ConsoleLine("Can not execute PLAY CSS script command. CSS {name = " + name + "} not found");
        return;
    }
    // The listed name itself serves as the entity's raw id.
    xEntity::eSpawn(xEntity::xRaw::eId(name)).Manager(xScene::MT_GAME);
}

}  // namespace Game::TriggerSystem
