#pragma once
// The environment: a tree of named items holding the user's working settings
// of a tool (window states, panels, options), stored as one structured-data
// file in the profile folder and read back at the next start.
//
// An item is a reflected named vector of child items; libraries hang their
// own items into the tree by a slash-separated path, parents first:
//
//     class ePanels : public eEnvironmentItem {
//         void RIX_Handle() override { xRix::Param("width", width); eEnvironmentItem::RIX_Handle(); }
//         int width = 200;
//     };
//     ePanels panels;
//     panels.Env_Register("editor/panels");   // "editor" is registered already
//
// The built-in item "set" shows every setting set as a property
// (environment_sets.h).
#include <cstdint>

#include "advanced/advanced_api.h"
#include "base/string.h"
#include "rix/vector_templates.h"

class ADVANCED_API eEnvironmentItem : public xRix::eNamedVector<eEnvironmentItem> {
public:
    // When Env_Prepare is called.
    enum eSerializePhase : int32_t {
        ePhaseBeforeLoad = 0,
        ePhaseAfterLoad = 1,
        ePhaseBeforeStore = 2,
    };

    // An unregistered item with an empty name.
    eEnvironmentItem();
    // Unregisters the item; owned children go with it.
    ~eEnvironmentItem() override;

    const string& Name() const { return name; }
    void Name(const string& text) { name = text; }
    // The item this one hangs under; null for the root and unregistered items.
    eEnvironmentItem* Parent() const { return parent_; }
    // Made by its parent vector (Item_New), which deletes it.
    bool Owned() const { return owned_; }

    // Registers the item under the root by path.
    void Env_Register(const string& path);

    // A new child item with that name, owned.
    xRix::eServer* Item_New(const string& name) override;
    // An owned child is cleared and deleted; any other is only let go.
    void Item_Delete(xRix::eServer* item) override;

    // By default, every child's Env_Prepare with the same phase.
    virtual void Env_Prepare(eSerializePhase phase);

    // The process-wide root, with an empty name, made on first use.
    static eEnvironmentItem* Root();

protected:
    // Registers under parent: a path "a/b" names b and hangs it under the
    // child a of parent, which is taken from parent's Item_Get (so a missing
    // a is made there as an owned item).
    void Env_Register(const string& path, eEnvironmentItem* parent);
    // Leaves the parent's children and clears the own children.
    void Env_Unregister();

private:
    friend class xRix::eNamedVector<eEnvironmentItem>;

    // Leaves the parent's children, keeping the own.
    ADVANCED_LOCAL void Detach();

    eEnvironmentItem* parent_ = nullptr;
    bool owned_ = false;
    string name;  // read and written by the named vector
};
