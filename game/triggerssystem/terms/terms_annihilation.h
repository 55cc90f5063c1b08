#pragma once
// "Annihilation": a trigger condition that holds once chosen entities are
// dead, decided anew at every check. The entity type picks who is watched:
// "Any", "Any Building" and "Any Unit" (one dead unit or building of the
// listed prototypes, of a kingdom or of all), "Tagged" (one dead entity of
// a tag), "All tagged" (no entity of a tag alive) or "Named" (the entity of
// a unique name dead or gone). "inverse" negates it. It is a quest banner
// too, found by the quests' banner search.
//
//     {SC_Annihilation "ogre troll" "south"}
//     {! {SC_AllTagAnnihilation  "south_heroes"}}
#include <array>
#include <cstdint>
#include <memory>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/questmanagement/questmanagement_quest_banner.h"
#include "game/triggerssystem/triggerssystem_editor_helper.h"
#include "loombase/tag.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_script_term.h"
#include "scene/helper/helper_searchable.h"

namespace xHelper {
struct eCompiler;
class eSearch;
}  // namespace xHelper

namespace Game::TriggerSystem {

// Whose death an annihilation waits for: its properties, summary and
// keyword call. The base is "Any": a kingdom and no prototypes.
class GAME_API EntityAnnihilationObserver {
public:
    EntityAnnihilationObserver() = default;
    EntityAnnihilationObserver(const EntityAnnihilationObserver&) = delete;
    EntityAnnihilationObserver& operator=(const EntityAnnihilationObserver&) = delete;
    virtual ~EntityAnnihilationObserver();

    // "Kingdom".
    virtual void Handle();
    // "E: <entities>; K: <kingdom>".
    virtual string Summary() const;
    // The keyword, the parameters and "}".
    void StoreCall(xHelper::eCompiler& compiler) const;
    virtual const char* Keyword() const { return "{SC_Annihilation"; }
    // The entities and the kingdom.
    virtual void StoreParams(xHelper::eCompiler& compiler) const;

    eTag kingdom;
    string entities;
};

// "Kingdom"; "entities" among the buildings' prototypes.
class GAME_API BuildingAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void Handle() override;
};

// "Kingdom"; "entities" among the units' prototypes.
class GAME_API UnitAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void Handle() override;
};

// "Tag": one of its entities dead.
class GAME_API TagAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void Handle() override;
    string Summary() const override { return "Tag: " + string(tag.c_str()); }
    const char* Keyword() const override { return "{SC_TagAnnihilation "; }
    void StoreParams(xHelper::eCompiler& compiler) const override;

    eTag tag;
};

// "Tag": none of its entities alive.
class GAME_API AllTagAnnihilationObserver : public TagAnnihilationObserver {
public:
    const char* Keyword() const override { return "{SC_AllTagAnnihilation "; }
};

// "Name": the entity of the unique name dead or gone.
class GAME_API NameAnnihilationObserver : public EntityAnnihilationObserver {
public:
    void Handle() override;
    string Summary() const override { return "Name: " + name; }
    const char* Keyword() const override { return "{SC_NameAnnihilation "; }
    void StoreParams(xHelper::eCompiler& compiler) const override;

    string name;
};

class GAME_API SC_AnnihilationCondition : public xHelper::eScriptCondition,
                                          public EntityQuestBanner,
                                          public xHelper::eSearchable,
                                          public PropertiesOwner {
public:
    using EditorHelper = ItemEditorHelper;
    static const xHelper::eScriptTerm::eInfo info;
    // "Any" 0, "Any Unit" 2, "Any Building" 1, "Tagged" 3, "All tagged" 4,
    // "Named" 5, in the editor's order.
    static const xEnumWithNames::eItem kEntityTypes[];
    static constexpr int32_t kObservers = 6;

    SC_AnnihilationCondition();
    ~SC_AnnihilationCondition() override;

    const xHelper::eScriptTerm::eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    const char* RIX_Name() const override { return info.key; }
    // "properties", then the terms under it.
    void RIX_Handle() override;
    // The observer's summary; nothing without one.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // "inverse", the banner's own, "Entity type", then the observer's.
    void HandleProperties() override;
    // The call, inside "{! " and "}" when inverse.
    void Store(xHelper::eCompiler& compiler) const override;
    // The observer's call; the terms under it are never compiled.
    void OnStore(xHelper::eCompiler& compiler) const override;
    // Offers itself as a banner, then the terms under it.
    void Search(xHelper::eSearch& search) override;

    // The observer of the entity type; null for a type out of the table.
    EntityAnnihilationObserver* Observer() const;
    template <class T>
    T& Observer(int32_t type) const
    {
        return static_cast<T&>(*observers_[size_t(type)]);
    }

    // The keywords' values.
    static bool AnyDead(const string& entities, const string& kingdom);
    static bool TaggedDead(const string& tag);
    static bool AllTaggedDead(const string& tag);
    static bool NamedDead(const string& name);

    int32_t entityType = 0;
    bool inverse = false;

private:
    EntityAnnihilationObserver any_;
    BuildingAnnihilationObserver buildings_;
    UnitAnnihilationObserver units_;
    TagAnnihilationObserver tagged_;
    AllTagAnnihilationObserver allTagged_;
    NameAnnihilationObserver named_;
    std::array<EntityAnnihilationObserver*, kObservers> observers_;
    std::unique_ptr<ItemEditorHelper> helper_;
};

}  // namespace Game::TriggerSystem
