#pragma once
// The kingdoms editor's list: one editable record (name and human-player
// flag) per kingdom, in a reflected vector whose items are named by their
// tags. Renaming an item gives its record the new name as a tag.
//
//     Game::Trading::Kingdoms_RIXVector list;
//     list.Item_Get("north");                       // a record named "north"
//     list.Record(0)->RIX_Export(&text, info);      // "N:north; P:0"
#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "rix/server.h"
#include "rix/vector_templates.h"

namespace Game::Trading {

// One record: a descriptor with its reflected properties; a new one has the
// empty tag and is no human player's.
class GAME_API KingdomDescriptorRIX : public xRix::eServer, public KingdomDescriptor {
public:
    KingdomDescriptorRIX() = default;
    explicit KingdomDescriptorRIX(const KingdomDescriptor& descriptor) : KingdomDescriptor(descriptor) {}

    // The tag's text.
    const char* RIX_Name() const override { return tag.c_str(); }
    // "name" (an edit interns it as the tag) and "human player".
    void RIX_Handle() override;
    // "N:" name "; P:" and "1" for a human player's kingdom, else "0".
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
};

class GAME_API Kingdoms_RIXVector : public xRix::eVector<KingdomDescriptorRIX> {
public:
    // Named items that may be added, renamed and deleted.
    Kingdoms_RIXVector();
    ~Kingdoms_RIXVector() override;

    // The record's tag text.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // The name interned as the record's tag (an empty name: the empty tag).
    bool Item_Name(xRix::eServer* item, const string& name) const override;

    KingdomDescriptorRIX* Record(int index) const { return static_cast<KingdomDescriptorRIX*>(Item(index)); }
};

}  // namespace Game::Trading
