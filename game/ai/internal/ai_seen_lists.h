#pragma once
// Internal to the game library: a sensor's four lists of what its visors
// saw, kept until the next look; a deleted entity's entries (event 13031)
// are nulled in every list, so that no entry outlives its entity. After a
// look the lists are summarised in a bit set of the entities they hold, so
// that in a war a deletion costs each sensor that never saw the entity one
// word test, not a walk of its lists; any write through Edit drops the
// summary until the next Summarise. Lists made with a hub (the scene's,
// held by its units observer) keep their summary in it and hear deletions
// through it, starting with the room its lists needed so far; lists
// without one, or whose hub is gone, hear them on their own.
//
//     Game::AI::Vision::SeenLists seen(hub);
//     seen.Edit(1).push_back(enemy);       // nulled if the enemy is deleted
//     seen.Summarise();                    // after the visors looked
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI::Vision {

class SeenHub;

class GAME_API SeenLists : public eEventable {
public:
    static constexpr size_t kLists = 4;
    static constexpr size_t kWords = 16;

    explicit SeenLists(SeenHub* hub = nullptr);
    // A copy holds the same entries, unsummarised, in the same hub.
    SeenLists(const SeenLists& other);
    // The entries are taken, unsummarised; the hub stays this one's.
    SeenLists& operator=(const SeenLists& other);
    ~SeenLists() override;

    // 13031, heard only without a hub: every entry of the deleted entity,
    // in every list, becomes null.
    void HandleEvent(eEvent& event) override;

    // The list, to be written: the summary is dropped.
    std::vector<xEntity::eEntity*>& Edit(size_t list)
    {
        if (summarised_)
            Unsummarise();
        return lists_[list];
    }
    const std::vector<xEntity::eEntity*>& Get(size_t list) const { return lists_[list]; }
    // Notes every entity the lists hold, until the next Edit.
    void Summarise();
    const SeenHub* Hub() const { return hub_; }
    // The owner is going: the lists empty and hear no deletion (their hub's
    // slot freed) until the next Edit, from which on they hear them on
    // their own.
    void Retire();

    // The entity a deletion (13031) is of; null for any other event.
    static const xEntity::eEntity* Deleted(const eEvent& event);
    // The bits of an entity in a summary: one word and two bits in it (one
    // when both fall alike). A summary holds the entity only when it has
    // both, so that a deletion seldom finds a match for an entity the
    // lists lack.
    static std::pair<size_t, uint64_t> BitsOf(const xEntity::eEntity* entity)
    {
        // Fibonacci hashing of the address: the top bits pick the word,
        // the next two sixes its bits.
        const uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(entity)) * 0x9E3779B97F4A7C15ull;
        const uint64_t word = hash >> (64 - kWordBits);
        const uint64_t first = (hash >> (64 - kWordBits - 6)) & 63;
        const uint64_t second = (hash >> (64 - kWordBits - 12)) & 63;
        return {size_t(word), (uint64_t(1) << first) | (uint64_t(1) << second)};
    }
    // Whether a summary word has every bit of the mask.
    static bool Has(uint64_t word, uint64_t mask) { return (word & mask) == mask; }

private:
    friend class SeenHub;
    static constexpr unsigned kWordBits = 4;
    static_assert(kWords == size_t(1) << kWordBits);

    void Unsummarise();
    // Every entry of the entity becomes null.
    void Forget(const xEntity::eEntity* gone);
    // The hub is going: deletions are heard here again.
    void Detach();

    // What every look and deletion reads lies together, before the summary.
    std::array<std::vector<xEntity::eEntity*>, kLists> lists_;
    SeenHub* hub_ = nullptr;
    size_t slot_ = 0;
    bool summarised_ = false;
    bool retired_ = false;
    // The summary; with a hub, only the hub's copy is read.
    std::array<uint64_t, kWords> summary_{};
};

}  // namespace Game::AI::Vision
