#pragma once
// The application's selection for the life of the object: every selection
// request (event 13095) is answered with the entities given.
//
//     xTest::eSelectionResponder selected({rider, horse});
//     xConsole::ExecString("g_link", nullptr);     // rider into a place of horse
#include <initializer_list>
#include <vector>

#include "base/event.h"
#include "scene/entity/entity_link_commands.h"

namespace xTest {

class eSelectionResponder : public eEventable {
public:
    explicit eSelectionResponder(std::initializer_list<xEntity::eEntity*> selected) : selected(selected)
    {
        SetHandler(xApp::EVENT_SELECTION_REQUEST);
    }
    void HandleEvent(eEvent& event) override
    {
        auto* request = const_cast<xApp::eSelectionRequest*>(static_cast<const xApp::eSelectionRequest*>(event.Data()));
        request->entities = selected;
    }

    std::vector<xEntity::eEntity*> selected;
};

}  // namespace xTest
