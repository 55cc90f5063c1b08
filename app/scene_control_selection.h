#pragma once
// The editor's stand-in for the scene control's selection: the entities the
// user has picked. A new selection is announced with event 13067, an emptied
// one with 13068. The selection classes a control holds are in
// app/selection_entity.h and announce every change with 13068.
//
//     xSceneControl::SetSelection({unit});              // 13067
//     std::vector<xEntity::eEntity*> picked;
//     xSceneControl::GetSelection(picked);              // {unit}
#include <cstdint>
#include <vector>

#include "app/app_api.h"

namespace xEntity {
class eEntity;
}

namespace xSceneControl {

enum : uint32_t {
    EVENT_SELECTION_CHANGED = 13067,
    EVENT_SELECTION_CLEARED = 13068,
};

// The selected entities still alive, in the order they were picked; the
// list is replaced.
APP_API void GetSelection(std::vector<xEntity::eEntity*>& list);
// The entities (null ones left out) become the selection; 13067.
APP_API void SetSelection(const std::vector<xEntity::eEntity*>& entities);
// Nothing is selected; 13068.
APP_API void ClearSelection();

}  // namespace xSceneControl
