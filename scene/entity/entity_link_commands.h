#pragma once
// The console commands that link the selected entities by hand: "g_link"
// puts the first into a free place of the second, "g_linkToStructure" makes
// it a piece of the second's structure. Both ask the application for the
// selection with the event below; with other than two entities selected
// they say so on the console and link nothing.
//
//     struct eSelection : eEventable {            // the application's side
//         void HandleEvent(eEvent& event) override
//         {
//             auto* request = const_cast<xApp::eSelectionRequest*>(
//                 static_cast<const xApp::eSelectionRequest*>(event.Data()));
//             request->entities = selected;
//         }
//     };
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xApp {

// Asks for the entities selected now; the selection fills the vector.
constexpr uint32_t EVENT_SELECTION_REQUEST = 13095;

struct SCENE_API eSelectionRequest : eEventData {
    ~eSelectionRequest() override;
    std::vector<xEntity::eEntity*> entities;
};

}  // namespace xApp
