// The console's dump of how the entity selected in the main game window is
// drawn: its visibility, its uplink and that one's opacity, its level of
// detail.
#include <cmath>

#include "base/color.h"
#include "base/console.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/gui/gui_main_game_window.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_opacity.h"
#include "scene/scene/scene_fog.h"
#include "scene/view/view_lod.h"

namespace Game::EngineControl {
namespace {

constexpr float kZeroOpacity = 0.00001f;

const char* Bit(bool on) { return on ? "1" : "0"; }

xConsole::eWriter Yellow()
{
    xConsole::eWriter writer(0);
    writer << xColors::YELLOW;
    return writer;
}

}  // namespace

void DumpSelRenderInfo()
{
    const Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    const xEntity::eEntity* e = window ? window->SelectedEntity() : nullptr;
    if (e == nullptr) {
        xConsole::eWriter(3) << "Selected entity is NULL!" << xConsole::endl;
        return;
    }
    Yellow() << "***** Dump entity name=" << xEntity::Name(e) << " id=" << int(e->Id().Get()) << xConsole::endl;
    Yellow() << "e->Visible()=" << Bit(e->Visible()) << xConsole::endl;
    Yellow() << "VisibleByUser(e)=" << Bit(xScene::VisibleByUser(e)) << xConsole::endl;
    const xEntity::eEntity* u = xEntity::GetSuitableLinked(e);
    if (u) {
        Yellow() << "uplink name=" << xEntity::Name(u) << " id=" << int(u->Id().Get()) << xConsole::endl;
        // The opacity is the uplink's: without one there is none to show.
        const float opacity = xEntity::xOpacity::Get(u);
        Yellow() << "IsZero(opacity)=" << Bit(std::fabs(opacity) < kZeroOpacity) << " opacity=" << opacity
                 << xConsole::endl;
    } else {
        Yellow() << "uplink=NULL" << xConsole::endl;
    }
    const xView::xLod::eInfo* lod = xView::xLod::GetInfo(e);
    // The first piece is a writer of its own, ended without a line end.
    Yellow() << "currentLOD=" << (lod ? "not NULL" : "NULL");
    {
        xConsole::eWriter second = Yellow();
        if (lod)
            second << " currentLOD->off=" << Bit((lod->flags & xView::xLod::LF_OFF) != 0);
        second << xConsole::endl;
    }
    Yellow() << "***** Dump end" << xConsole::endl;
}

}  // namespace Game::EngineControl
