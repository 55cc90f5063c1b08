#pragma once
// "Arrival": a trigger term that holds while chosen entities stand inside a
// mission zone, decided anew at every check. The observe type picks who is
// watched: "Entity model" (units of a prototype), "Named entity" (one
// entity of a unique name; the default), "Tagged entity" (at least a count
// of a tag's entities, -1 all of them) or "Player unit" (any unit of a
// kingdom, the current player's for none). "inverse" negates the term.
//
//     {SC_TaggedEntityObserver  "ford" "north_heroes" 1}
//     {! {SC_PlayerUnitEntityObserver  "gate" "south"}}
#include <array>
#include <cstdint>
#include <memory>

#include "base/named_enum.h"
#include "game/ai/ai_behaviour.h"
#include "game/extenders/extenders_name.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_spawner_commands.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/utility/utility_entities_selector.h"
#include "game/utility/utility_entity_extender_checker.h"
#include "game/world/world_trigger_utils.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/helper/helper_remapable_id.h"

namespace xHelper {
struct eCompiler;
class eZone;
}  // namespace xHelper

namespace Game::TriggerSystem {

// Who an arrival watches: its properties, summary and keyword call. The
// zone is the one the term found when it was compiled.
class GAME_API EntityArrivalObserver : public xRix::eServer {
public:
    explicit EntityArrivalObserver(const char* keyword) : keyword_(keyword) {}
    EntityArrivalObserver(const EntityArrivalObserver&) = delete;
    EntityArrivalObserver& operator=(const EntityArrivalObserver&) = delete;

    void RIX_Handle() override = 0;
    virtual string Summary() const = 0;
    // The keyword, the parameters and "}".
    void StoreCall(xHelper::eCompiler& compiler) const;
    // The zone's id, or "" without a zone.
    virtual void StoreParams(xHelper::eCompiler& compiler) const;

    const xHelper::eZone* zone = nullptr;

private:
    const char* keyword_;
};

// Units of a prototype, by its name.
class GAME_API EntityNameArrivalObserver : public EntityArrivalObserver {
public:
    EntityNameArrivalObserver();
    // Sub-level "Entity type" with "Entity".
    void RIX_Handle() override;
    string Summary() const override { return "E: " + entity; }
    void StoreParams(xHelper::eCompiler& compiler) const override;

    string entity;

private:
    Utility::EntitiesSelectorTraits selector_;
    Utility::EntityExtenderChecker<AI::Behaviour> behaviours_;
};

// One entity, by its unique name; its actor id follows the name.
class GAME_API EntityNameExtenderArrivalObserver : public EntityArrivalObserver {
public:
    EntityNameExtenderArrivalObserver();
    // Sub-level "Named entity" with "Entity"; the actor id looked up anew.
    void RIX_Handle() override;
    string Summary() const override { return "N: " + entity; }
    void StoreParams(xHelper::eCompiler& compiler) const override;

    string entity;
    uint16_t actorId = 0;

private:
    Utility::EntitiesSelectorTraits selector_;
    BuildingSpawnerCommand::NotEmptyName_EntityChecker named_;
    Utility::EntityExtenderChecker<NameExtender> names_;
    Utils::EntityNameModifier_NameExtender modifier_;
};

// At least a count of a tag's entities.
class GAME_API EntityTagArrivalObserver : public EntityArrivalObserver {
public:
    EntityTagArrivalObserver() : EntityArrivalObserver("{SC_TaggedEntityObserver ") {}
    // "Tag", "Count".
    void RIX_Handle() override;
    string Summary() const override { return "T: " + string(tag.c_str()) + "; C: " + std::to_string(count); }
    void StoreParams(xHelper::eCompiler& compiler) const override;

    int32_t count = 1;
    eTag tag;
};

// Any unit of a kingdom.
class GAME_API PlayerUnitArrivalObserver : public EntityArrivalObserver {
public:
    PlayerUnitArrivalObserver() : EntityArrivalObserver("{SC_PlayerUnitEntityObserver ") {}
    // "kingdom".
    void RIX_Handle() override;
    string Summary() const override { return "player unit"; }
    void StoreParams(xHelper::eCompiler& compiler) const override;

    string kingdom;
};

class GAME_API SC_Arrival : public Term {
public:
    using EditorHelper = ItemEditorHelper;
    static const eInfo info;
    // "Entity model" 0, "Named entity" 1, "Tagged entity" 2, "Player unit" 3.
    static const xEnumWithNames::eItem kObserveTypes[];
    static constexpr int32_t kObservers = 4;

    SC_Arrival();
    ~SC_Arrival() override;

    // "inverse", "zone", "Observe type", then the observer's.
    void HandleProperties() override;
    // The observer's summary; nothing without one.
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // The call, inside "{! " and "}" when inverse.
    void Store(xHelper::eCompiler& compiler) const override;
    // The zone found into the observer, then its call.
    void OnStore(xHelper::eCompiler& compiler) const override;

    // The observer of the observe type; null for a type out of the table.
    EntityArrivalObserver* Observer() const;
    template <class T>
    T& Observer(int32_t type) const
    {
        return static_cast<T&>(*observers_[size_t(type)]);
    }

    // The keywords' values.
    static bool ModelInside(const string& zone, const string& entity);
    static bool NamedInside(const string& zone, const string& entity, const int& actorId);
    static bool TaggedInside(const string& zone, const string& tag, const int& count);
    // The same with the zone's id and the tag made.
    static bool TaggedIdInside(const xHelper::eRemapableId& zone, const eTag& tag, const int& count);
    static bool PlayerUnitInside(const string& zone, const string& kingdom);

    xHelper::eRemapableId zone;
    int32_t observeType = 1;
    bool inverse = false;

private:
    std::array<std::unique_ptr<EntityArrivalObserver>, kObservers> observers_;
};

}  // namespace Game::TriggerSystem
