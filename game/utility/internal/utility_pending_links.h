#pragma once
// The links that wait for the end of a load (scene extender
// "pending_entity_links", made with every scene): each block read while a
// map or a mission is read keeps the stored id of the entity it names, and
// every link is given its entity once the whole load is read (13077 with 1,
// or the start of the scene's Init when no such event is sent). A link whose
// entity is gone then is left empty with its block's warning.
//
//     if (PendingLinks::Deferring())
//         PendingLinks::Get()->Add(link, id, miss);   // resolved at the end of the load
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/utility/utility_entity_link.h"
#include "game/utility/utility_stored_entity.h"
#include "scene/scene/scene_extender.h"

namespace Utility::Internal {

// What a block says when its entity is not found: a warning (level 1) of
// the text at the place (or the game's error report of it), or, without a place, the console line
// "<className>::Load() <<what> not found, id <id>>."; with neither, nothing.
struct LinkMiss {
    const xDebug::eWhere* where = nullptr;
    const char* text = nullptr;
    const char* className = nullptr;
    const char* what = nullptr;
    // At a place: the game's error report in place of the warning.
    bool error = false;

    void Report(int id) const;
};

class PendingLinks : public xScene::eExtender {
public:
    PendingLinks() = default;
    // The links still waiting wait no more (and stay empty).
    ~PendingLinks() override;
    PendingLinks(const PendingLinks&) = delete;
    PendingLinks& operator=(const PendingLinks&) = delete;

    // Hears the end of the load and the start of the scene's Init.
    void Init() override;
    // The scene goes: the links still waiting stay empty, unreported.
    void Destroy() override;
    void HandleEvent(eEvent& event) override;

    // Whether a link read now waits: a map or a mission place is read.
    static bool Deferring();

    // The link waits for the id (the one it waited for is forgotten).
    void Add(EntityLink& link, uint16_t id, const LinkMiss& miss);
    // The extender takes the entity of the id at the end of the load.
    void AddTaker(xEntity::eExtender& extender, uint16_t id, TakeEntity take);
    // The link no longer waits.
    void Forget(EntityLink& link);
    // The id the waiting link waits for.
    uint16_t IdOf(const EntityLink& link) const { return entries_[link.slot_].id; }
    // The waiting link's report.
    const LinkMiss& MissOf(const EntityLink& link) const { return entries_[link.slot_].miss; }
    // Every waiting link, in the order read, gets its entity or the report.
    void Resolve();
    size_t Count() const { return entries_.size() + takers_.size(); }

    SCENE_EXTENDER_KIND(PendingLinks);

private:
    struct Entry {
        // Null once the link went or was given another entity.
        EntityLink* link;
        uint16_t id;
        LinkMiss miss;
    };

    // An extender's list that waits for an entity: the extender is found
    // again on its entity, which a soft link follows.
    struct Taker {
        eSoftLink<xEntity::eEntity> owner;
        const xEntity::eExtender* extender;
        TakeEntity take;
        uint16_t id;
    };

    // Every listed link waits no more.
    void Release();
    // Each taker still on its entity takes its entity (or null).
    static void Hand(std::vector<Taker>& takers);

    std::vector<Entry> entries_;
    std::vector<Taker> takers_;
};

}  // namespace Utility::Internal
