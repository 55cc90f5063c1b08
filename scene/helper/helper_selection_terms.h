#pragma once
// The filter terms of the scene library: tagged, owned by a player, in a
// relation to a player, listed by actor id.
#include <cstdint>

#include "loombase/tag.h"
#include "scene/entity/entity_ids.h"
#include "scene/helper/helper_actor_ids.h"
#include "scene/helper/helper_selection_filter.h"

namespace xHelper::xSelection {

#define HELPER_SELECTION_TERM_KIND                                              \
    const eInfo* IR_Info() const override { return &ir_info; }                  \
    const char* IR_Id() const override { return ir_info.key; }                  \
    static const eInfo ir_info

// "tag": the entity bears the tag.
class SCENE_API eSF_Tag : public eFilterTerm {
public:
    void RIX_Handle() override;
    bool Test(const xEntity::eEntity* entity) const override;
    void Search(eSearch& search) override;
    // The name in double quotes.
    string Dump() const override;
    HELPER_SELECTION_TERM_KIND;

    eTag tag;
};

// "player": the entity's player is the same as the term's.
class SCENE_API eSF_Player : public eFilterTerm {
public:
    void RIX_Handle() override;
    bool Test(const xEntity::eEntity* entity) const override;
    // "P" and the number in the player's colour.
    string Dump() const override;
    HELPER_SELECTION_TERM_KIND;

    xEntity::ePlayerId player;
};

// "relation": the player stands in the relation to the entity; 0 none,
// 1 neutral, 2 enemy, 3 ally.
class SCENE_API eSF_Relation : public eFilterTerm {
public:
    void RIX_Handle() override;
    bool Test(const xEntity::eEntity* entity) const override;
    // "Neutral", "Enemy", "Ally"; empty for none.
    string Dump() const override;
    HELPER_SELECTION_TERM_KIND;

    xEntity::ePlayerId player;
    int32_t relation = 0;
};

// "aids": the entity's actor id is listed.
class SCENE_API eSF_Mids : public eFilterTerm {
public:
    void RIX_Handle() override;
    bool Test(const xEntity::eEntity* entity) const override;
    void Search(eSearch& search) override;
    string Dump() const override;
    HELPER_SELECTION_TERM_KIND;

    eActorIds aids;
};

#undef HELPER_SELECTION_TERM_KIND

// The "player" parameter of the player and relation terms.
SCENE_API void ParamPlayer(xEntity::ePlayerId& player);

}  // namespace xHelper::xSelection
