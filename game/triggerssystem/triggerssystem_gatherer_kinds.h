#pragma once
// The six kinds of selection gatherer, each with its one parameter:
//
//     "raw"      units of the listed kingdoms, then buildings, by prototype
//     "tag"      the entities bearing a tag
//     "kingdom"  the entities whose nationality names a kingdom
//     "level"    units of the listed kingdoms at a level
//     "zone"     units, then buildings, inside a mission zone
//     "amount"   the first entities of the scene; as a filter, a cut
//
//     SelectionGathererTag tag;
//     tag.tag = "guards";
//     tag.Gather(list);                  // every entity bearing "guards"
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_selection_gatherer.h"
#include "loombase/tag.h"

namespace Game::TriggerSystem {

// Units first: for each prototype in order, each kingdom's units of the
// units observer; then each prototype's buildings, whatever their kingdom.
// The gather takes the names as prototypes (lower-cased, "/" for "\");
// the filter keeps an entry whose prototype's text is one of the names as
// written, and null entries.
class GAME_API SelectionGathererRaw : public SelectionGatherer {
public:
    // "raw": names between blanks, offered from the units' and buildings'
    // prototypes.
    void RIX_Handle() override;
    void Gather(SelectionList& list) const override;
    void Filter(SelectionList& list) const override;
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    string raw;
    static const Info info;
};

// The tag of the text; the empty text is the empty tag.
class GAME_API SelectionGathererTag : public SelectionGatherer {
public:
    // "tag", one of the scene's tags.
    void RIX_Handle() override;
    void Gather(SelectionList& list) const override;
    // Keeps the entries bearing the tag.
    void Filter(SelectionList& list) const override;
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    string tag;
    static const Info info;
};

// The scene's entities in order whose nationality names the kingdom. The
// filter removes the others, and writes for every entry with a nationality
// "K == <its kingdom>; stored kingdom == <this kingdom> result == <1 when
// removed, else 0>".
class GAME_API SelectionGathererKingdom : public SelectionGatherer {
public:
    // "kingdom", one of the kingdoms; blanks are none.
    void RIX_Handle() override;
    void Gather(SelectionList& list) const override;
    void Filter(SelectionList& list) const override;
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    eTag kingdom;
    static const Info info;
};

// Units of each kingdom whose level is exactly the number; the filter keeps
// the entries of that level.
class GAME_API SelectionGathererLevel : public SelectionGatherer {
public:
    // "level".
    void RIX_Handle() override;
    void Gather(SelectionList& list) const override;
    void Filter(SelectionList& list) const override;
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    int32_t level = 0;
    static const Info info;
};

// Units of each kingdom inside the mission zone, then buildings; the filter
// keeps the entries inside. A zone that is not there gathers nothing and
// filters nothing.
class GAME_API SelectionGathererZone : public SelectionGatherer {
public:
    // "zone", one of the mission zones.
    void RIX_Handle() override;
    void Gather(SelectionList& list) const override;
    void Filter(SelectionList& list) const override;
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    string zone;
    static const Info info;
};

// The amount taken unsigned: a negative one is more than any list holds.
class GAME_API SelectionGathererAmount : public SelectionGatherer {
public:
    // "amount".
    void RIX_Handle() override;
    // The first amount entities of the scene's list.
    void Gather(SelectionList& list) const override;
    // The list cut to its first amount entries.
    void Filter(SelectionList& list) const override;
    const Info* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    int32_t amount = 1;
    static const Info info;
};

}  // namespace Game::TriggerSystem
