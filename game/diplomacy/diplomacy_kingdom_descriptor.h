#pragma once
// A kingdom's identity: its interned tag (its name) and a flag byte (bit 0:
// a human player's kingdom). Descriptors compare by tag; ordered, they go
// by the tags' texts, so that maps keyed by a kingdom are the same on every
// machine.
//
//     Game::KingdomDescriptor north(eTag("north"));
//     std::map<Game::KingdomDescriptor, float> gold;   // by text
#include <cstdint>

#include "game/game_api.h"
#include "io/sdl_fwd.h"

namespace xIo::xSdl {
class eReaderIterator;
}
#include "loombase/tag.h"

namespace Game {

struct GAME_API KingdomDescriptor {
    static constexpr uint8_t kHumanPlayer = 1;

    KingdomDescriptor() = default;
    explicit KingdomDescriptor(const eTag& tag, uint8_t flags = 0) : tag(tag), flags(flags) {}

    const string& Name() const { return tag.str(); }
    bool IsHumanPlayer() const { return (flags & kHumanPlayer) != 0; }

    bool operator==(const KingdomDescriptor& other) const { return tag == other.tag; }
    bool operator!=(const KingdomDescriptor& other) const { return tag != other.tag; }
    bool operator<(const KingdomDescriptor& other) const { return tag < other.tag; }

    // The block `name` with "kingdomdescriptor" (the name) and, when set,
    // "humanplayer".
    void Store(xIo::xSdl::eWriter& writer, const char* name) const;
    // The two items alone, in the block the writer stands in.
    void StoreItems(xIo::xSdl::eWriter& writer) const;
    // The contents of such a block: the two keys, others skipped.
    void Load(xIo::xSdl::eReader& reader);
    // Takes the item when it is one of the two keys; false otherwise.
    bool LoadItem(xIo::xSdl::eReaderIterator& item);

    eTag tag;
    uint8_t flags = 0;
};

}  // namespace Game
