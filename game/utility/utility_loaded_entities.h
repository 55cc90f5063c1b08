#pragma once
// The entities a stored list names by their ids, kept as links until the
// list's owner takes them. Read while a map or a mission is read, the links
// wait for the end of the load (the entities may be stored after the list);
// the owner takes them at its first use after it.
//
//     Utility::LoadedEntities loaded;
//     loaded.Link(ids);                                   // {0x41 0x43}
//     loaded.Take([&](xEntity::eEntity* e) { if (e) list.push_back(e); });
//     for (const Utility::EntityLink& link : loaded.Links()) ...   // stored as read while they wait
#include <vector>

#include "game/game_api.h"
#include "game/utility/utility_entity_link.h"

namespace Utility {

class GAME_API LoadedEntities {
public:
    // Appends a link for each id, in order: waiting while a map or a
    // mission is read, else looked up now (null for none).
    void Link(const std::vector<int>& ids);
    // Once no link waits: each link's entity (null when gone) to take, in
    // the order read, then the links are forgotten; true when it took them.
    // While one waits nothing happens and false is returned.
    template <class Taker>
    bool Take(Taker take)
    {
        if (links_.empty() || AnyWaiting())
            return false;
        for (const EntityLink& link : links_)
            take(link.Get());
        links_.clear();
        return true;
    }
    // The links not taken yet, in the order read.
    const std::vector<EntityLink>& Links() const { return links_; }

private:
    bool AnyWaiting() const;

    std::vector<EntityLink> links_;
};

}  // namespace Utility
