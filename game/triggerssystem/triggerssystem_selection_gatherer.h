#pragma once
// The steps of a "step_select" selection: gatherers, each registered by
// name, of which the first of a list gathers candidates from the world and
// every later one filters what stands in the list; and the editable list
// of them, which makes its items by their registered names.
//
//     Game::TriggerSystem::SelectionGatherers steps;
//     steps.Item_Create("tag");                          // by registered name
//     steps.Item_Create("kingdom");
//     Game::TriggerSystem::SelectionList list(found);
//     first->Gather(list);                               // then later->Filter(list)
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "game/game_api.h"
#include "rix/server.h"
#include "rix/vector_templates.h"

namespace Game::TriggerSystem {
class SelectionGatherer;
class SelectionList;
}  // namespace Game::TriggerSystem

INTRUSIVE_REGISTRY_DECLARE(GAME_API, eIntrusiveRegInfo<Game::TriggerSystem::SelectionGatherer, const char*>,
                           Game::TriggerSystem::SelectionGatherer);

namespace Game::TriggerSystem {

class GAME_API SelectionGatherer : public xRix::eServer, public eIR_Item<SelectionGatherer, const char*> {
public:
    using Info = eIntrusiveRegInfo<SelectionGatherer, const char*>;

    ~SelectionGatherer() override;
    // Adds candidates to the list; nothing in the base.
    virtual void Gather(SelectionList& list) const;
    // Removes entries from the list; nothing in the base.
    virtual void Filter(SelectionList& list) const;
};

// Gatherers made by the registered name (the first record of that text, in
// registry order), named by their kind's name, offered in registry order.
// Deleting the list deletes its gatherers.
class GAME_API SelectionGatherers : public xRix::eTemplatedVector<SelectionGatherer> {
public:
    SelectionGatherers();
    ~SelectionGatherers() override;
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // Null when no record carries the name.
    xRix::eServer* Item_New(const string& name) override;
    void Item_GetList(strings& names) const override;
};

}  // namespace Game::TriggerSystem
