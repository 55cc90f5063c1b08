#pragma once
// Gatherers: the pieces of a selection group that propose entities, each
// registered by name. The base kind is "all". While an engine runs a group
// the gatherer context says where entities go and which filter they pass.
//
//     xHelper::xSelection::eGatherer::eScope scope(&found, false);
//     xHelper::xSelection::eGatherer::filter = &group;
//     gatherer->Select();                   // Add: filtered, each once
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "rix/vector_templates.h"
#include "scene/entity/entity_ids.h"
#include "scene/helper/helper_actor_ids.h"
#include "scene/helper/helper_selection_engine.h"
#include "scene/scene_api.h"

namespace xHelper::xSelection {
class eGatherer;
class eFilter;
}  // namespace xHelper::xSelection

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::xSelection::eGatherer, const char*>,
                           xHelper::xSelection::eGatherer);

namespace xHelper::xSelection {

class SCENE_API eGatherer : public xRix::eServer, public eIR_Item<eGatherer, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eGatherer, const char*>;

    // The context of one engine run: set up on construction, the previous
    // one (of an outer selection) back on destruction. An entity already
    // in out counts as added.
    class SCENE_API eScope {
    public:
        eScope(eEntities* out, bool onlyActors);
        eScope(const eScope&) = delete;
        eScope& operator=(const eScope&) = delete;
        ~eScope();

    private:
        bool onlyActors_;
        const eFilter* filter_;
        eEntities* output_;
        uint32_t stamp_;
    };

    ~eGatherer() override;
    const char* RIX_Name() const override;
    // Every entity of the current scene in list order, but the inactive
    // ones linked to another entity.
    virtual void Select() const;
    virtual void Search(eSearch& search);
    virtual string Dump() const;
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override;

    // Appends the entity to the output unless it is null, not an actor
    // while only actors are asked for, already there, or refused by the
    // filter.
    void Add(xEntity::eEntity* entity) const;

    // The context.
    static bool only_actors;
    static const eFilter* filter;
    static eEntities* output;
    // The record of "all".
    static const eInfo ir_info;
};

// Gatherers made by their registered names (compared exactly), offered in
// registration order.
class SCENE_API eGatherers : public xRix::eTemplatedVector<eGatherer> {
public:
    eGatherers();
    ~eGatherers() override;
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    xRix::eServer* Item_New(const string& name) override;
    void Item_GetList(strings& names) const override;
};

// "tag": the entities bearing the tag.
class SCENE_API eSG_Tag : public eGatherer {
public:
    void RIX_Handle() override;
    void Select() const override;
    void Search(eSearch& search) override;
    // The name in double quotes.
    string Dump() const override;
    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    eTag tag;
    static const eInfo ir_info;
};

// "id": one entity by its id; 65535 is none.
class SCENE_API eSG_Id : public eGatherer {
public:
    void RIX_Handle() override;
    void Select() const override;
    // "0x%04x"; empty for none.
    string Dump() const override;
    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    xEntity::eEntityId id;
    static const eInfo ir_info;
};

// "aids": the entities of the actor ids, in list order.
class SCENE_API eSG_Mids : public eGatherer {
public:
    void RIX_Handle() override;
    void Select() const override;
    void Search(eSearch& search) override;
    string Dump() const override;
    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    eActorIds aids;
    static const eInfo ir_info;
};

// An entity id's text: decimal, or hexadecimal after "0x"; the empty text
// and a text that is no number are none. Taken as 16 bits.
SCENE_API xEntity::eEntityId EntityIdFromText(const string& text);

}  // namespace xHelper::xSelection
