#pragma once
// The list a selection fills: the caller's list of entities and, beside it,
// the set of what the list holds, so that "already there" is one look-up
// however long the list grows. Entries stand in the order they were added;
// removals never reorder the rest.
//
//     std::vector<xEntity::eEntity*> found;
//     Game::TriggerSystem::SelectionList list(found);
//     list.Add(unit);
//     list.Add(unit);                                   // still one entry
//     list.Keep([](const xEntity::eEntity* e) { return e != nullptr; });
//     list.Cut(3);                                      // the first three
#include <cstddef>
#include <unordered_set>

#include "game/game_api.h"
#include "scene/helper/helper_selection_engine.h"

namespace Game::TriggerSystem {

class GAME_API SelectionList {
public:
    // Over the caller's list, which keeps what it holds already.
    explicit SelectionList(xHelper::xSelection::eEntities& entries);
    SelectionList(const SelectionList&) = delete;
    SelectionList& operator=(const SelectionList&) = delete;

    // Appends the entity unless it is null or the list holds it already;
    // whether it was appended.
    bool Add(xEntity::eEntity* entity);
    bool Holds(const xEntity::eEntity* entity) const { return present_.count(entity) != 0; }
    // Removes every entry that keep(entry) refuses; the others keep their
    // order.
    template <class Keeper>
    void Keep(Keeper keep)
    {
        size_t kept = 0;
        for (xEntity::eEntity* entity : entries_) {
            if (keep(static_cast<const xEntity::eEntity*>(entity)))
                entries_[kept++] = entity;
            else
                present_.erase(entity);
        }
        entries_.resize(kept);
    }
    // Cuts the list to its first count entries; nothing when it holds no
    // more.
    void Cut(size_t count);

    const xHelper::xSelection::eEntities& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }

private:
    xHelper::xSelection::eEntities& entries_;
    std::unordered_set<const xEntity::eEntity*> present_;
};

}  // namespace Game::TriggerSystem
