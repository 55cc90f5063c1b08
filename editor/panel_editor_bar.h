#pragma once
// The editor's panel bars: ePanelEditorBar_GC drives the game's own scene
// control when the game has one, and the entity manager otherwise;
// ePanelEditorBar<T> drives the control of panel class T and keeps it cast.
//
//     class eTriggerBar : public xSceneControl::ePanelEditorBar_GC { ... };
//     bar->SC_Name();   // "game_control", or "entity_manager" without it
//     class eZoneBar : public xSceneControl::ePanelEditorBar<eZoneManager> { ... };
//     bar->Create();    // bar->panel: the "zone_manager" control
#include "app/scene_view_bar.h"
#include "editor/editor_api.h"

namespace xSceneControl {

class EDITOR_API ePanelEditorBar_GC : public eSceneControlBar {
public:
    // "game_control" when a control of that name is listed, else
    // "entity_manager".
    const char* SC_Name() const override;
};

template <class T>
class ePanelEditorBar : public eSceneControlBar {
public:
    // The panel first (null when the bar's control is not a T), then the
    // base's Create.
    void Create() override
    {
        panel = dynamic_cast<T*>(SC());
        eSceneControlBar::Create();
    }
    // The name T is registered under as a scene control.
    const char* SC_Name() const override { return T::ir_info.key; }

    T* panel = nullptr;
};

}  // namespace xSceneControl
