#pragma once
// What the editor shows of a mission command or term: one property
// "properties", a level served by the item's editor helper, which declares
// the item's own values and is named and summarised as the item.
//
//     class SC_ChangePlayerGold : public Command {       // a PropertiesOwner
//         void HandleProperties() override { ... }          // its own values
//     };
//     ServeProperties(helper);                              // from RIX_Handle
#include "game/game_api.h"
#include "rix/server.h"

namespace Game::TriggerSystem {

// An item whose values its editor helper declares.
class GAME_API PropertiesOwner {
public:
    virtual ~PropertiesOwner();
    // Declares the editable values to the current request.
    virtual void HandleProperties() = 0;
};

class GAME_API ItemEditorHelper : public xRix::eServer {
public:
    ItemEditorHelper(xRix::eServer& item, PropertiesOwner& owner) : item_(item), owner_(owner) {}
    ~ItemEditorHelper() override;
    // The item's display name.
    const char* RIX_Name() const override { return item_.RIX_Name(); }
    // The item's editable values.
    void RIX_Handle() override { owner_.HandleProperties(); }
    // The item's summary line.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override { item_.RIX_Export(text, info); }
    // The server that "properties" hands requests to: the helper itself.
    virtual xRix::eServer* Server() { return this; }

private:
    xRix::eServer& item_;
    PropertiesOwner& owner_;
};

// The one property "properties" of an item, served by its helper: every
// request, loads and stores included, reaches the helper's values inside
// the one level, so the mission keeps the nesting the editor shows.
GAME_API void ServeProperties(ItemEditorHelper& helper);

}  // namespace Game::TriggerSystem
