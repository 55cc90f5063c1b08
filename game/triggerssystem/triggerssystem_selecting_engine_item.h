#pragma once
// Engine items: a list of selection gatherers under a name of its own,
// registered by name ("include", "exclude"). A stored file or the editor
// makes them by name and edits them; no selection consults them.
//
//     std::unique_ptr<Game::TriggerSystem::SelectingEngineItem> item(
//         Game::TriggerSystem::SelectingEngineItem::IR_Create("include"));
//     item->gatherers.Item_Create("tag");
#include "base/intrusive_registrator.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_selection_gatherer.h"
#include "rix/server.h"

namespace Game::TriggerSystem {
class SelectingEngineItem;
}

INTRUSIVE_REGISTRY_DECLARE(GAME_API, eIntrusiveRegInfo<Game::TriggerSystem::SelectingEngineItem, const char*>,
                           Game::TriggerSystem::SelectingEngineItem);

namespace Game::TriggerSystem {

class GAME_API SelectingEngineItem : public xRix::eServer, public eIR_Item<SelectingEngineItem, const char*> {
public:
    using Info = eIntrusiveRegInfo<SelectingEngineItem, const char*>;

    ~SelectingEngineItem() override;
    // A level of the registered name: a placeholder, then the gatherers.
    void RIX_Handle() override;
    // The registered name.
    virtual const char* Name() const;

    SelectionGatherers gatherers;
};

// Writes "Creating include selection item" when made.
class GAME_API IncludeItem : public SelectingEngineItem {
public:
    IncludeItem();
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    static const Info info;
};

// Writes "Creating exclude selection item" when made.
class GAME_API ExcludeItem : public SelectingEngineItem {
public:
    ExcludeItem();
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    static const Info info;
};

}  // namespace Game::TriggerSystem
