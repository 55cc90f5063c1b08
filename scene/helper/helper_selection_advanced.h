#pragma once
// The "advanced" selection engine: groups of gatherers each with a filter,
// unioned in order, then at most one sort and at most one amount.
//
//     eASE_Generic engine;
//     auto* group = static_cast<eGroup*>(engine.items.Item_Create("group"));
//     group->gatherers.Item_Create("all");
//     static_cast<eASE_Amount*>(engine.items.Item_Create("amount"))->value = {3, 0};
//     engine.Select(&found, false);         // three entities of the scene
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "loombase/random_parameter.h"
#include "rix/server.h"
#include "rix/vector_templates.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_selection_engine.h"
#include "scene/helper/helper_selection_filter.h"
#include "scene/helper/helper_selection_gatherer.h"
#include "scene/helper/helper_selector.h"
#include "scene/scene_api.h"

namespace xHelper::xSelection {

class SCENE_API eASE_Item : public xRix::eServer {
public:
    ~eASE_Item() override;
    const char* RIX_Name() const override;
    // The item's kind name; empty in the base.
    virtual string Name() const;
    virtual bool IsGroup() const;
};

// Gatherers with a filter.
class SCENE_API eGroup : public eASE_Item, public eFilter {
public:
    ~eGroup() override;
    // The level "select" with the gatherers, then the filter's levels.
    void RIX_Handle() override;
    string Name() const override;
    bool IsGroup() const override;

    eGatherers gatherers;
};

class SCENE_API eSort : public eASE_Item {
public:
    // -1 none, 0 "shuffle", 1 "waypoint", 2 "entity".
    enum eSortType : int32_t { eST_None = -1, eST_Shuffle = 0, eST_Waypoint = 1, eST_Entity = 2 };
    // 0 "nearest", 1 "farthest".
    enum : int32_t { eSM_Nearest = 0, eSM_Farthest = 1 };

    // No sort, nearest first, an inner selector of style 1 on the default
    // engine.
    eSort();
    ~eSort() override;
    void RIX_Handle() override;
    string Name() const override;

    // Reorders the list; a waypoint or inner selection that is not found
    // leaves it as it is. Equal distances go by entity id.
    void Process(eEntities& list) const;
    void Search(eSearch& search);

    // The names of the types from 0 and of the modes, each ending with null.
    static const char* const typeNames[];
    static const char* const modeNames[];

    eSortType type = eST_None;
    int32_t mode = eSM_Nearest;
    eRemapableId wpid;
    eSelector entity;
};

// A number of entities, drawn from a range.
class SCENE_API eAmount {
public:
    // Cuts the list to the amount: the centre, or a draw within the range,
    // truncated toward zero; an amount below 1 keeps the whole list.
    void Process(eEntities& list) const;
    // "(" and the range's text and ")"; nothing for 0.
    void GetDump(eDumper& dumper) const;

    eRandomParameter value;
};

class SCENE_API eASE_Amount : public eASE_Item, public eAmount {
public:
    ~eASE_Amount() override;
    // The range under the empty name.
    void RIX_Handle() override;
    string Name() const override;
};

// The items, with the list's sort and amount remembered.
class SCENE_API eASE_Items : public xRix::eTemplatedVector<eASE_Item> {
public:
    eASE_Items();
    ~eASE_Items() override;

    // "group", "sort" or "amount"; a new sort or amount takes the place of
    // the list's one, which is deleted.
    xRix::eServer* Item_New(const string& name) override;
    // "group", and "sort" and "amount" while the list has none.
    void Item_GetList(strings& names) const override;
    void Item_Delete(xRix::eServer* item) override;
    void Item_GetName(string& name, const xRix::eServer* item) const override;

    eSort* sort = nullptr;
    eASE_Amount* amount = nullptr;

private:
    // Takes the item out of the list and deletes it.
    void Replace(eASE_Item* item);
};

class SCENE_API eASE_Generic : public eEngine {
public:
    ~eASE_Generic() override;
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override;

    // The groups' entities in order of first addition, then the sort, then
    // the amount (after a shuffle when there is no sort).
    void Select(eEntities* out, bool onlyActors) override;
    bool Empty() const override;
    // "," between items, "*" before each gatherer's summary, then the
    // filter's; at the end "$" and the sort's type, and the amount.
    void Dump(eDumper& dumper) const override;
    void RIX_Handle() override;
    void Search(eSearch& search) override;

    eASE_Items items;

    static const eInfo ir_info;
};

}  // namespace xHelper::xSelection
