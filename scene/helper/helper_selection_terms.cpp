/*
 * Decides for each kind of filter term whether an entity qualifies, and serves and prints the
 * setting it is compared with. Reflection fills the fields, and Test then reads them without
 * changing the term. Numbers pass through one helper that shows decimal text but stores an
 * integer; tags and actor ids use the same routines as the gatherers, so both keep one format.
 */
#include "scene/helper/helper_selection_terms.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_search_ids.h"
#include "scene/helper/internal/helper_selection_filtering.h"
#include "scene/helper/internal/helper_selection_support.h"
#include "scene/scene/scene_players.h"

namespace xHelper::xSelection {
namespace {

// Indexed by the relation field itself, so the order must follow its values.
const char* const relationNames[] = {"", "Neutral", "Enemy", "Ally"};

// A number served as its decimal text, stored as an integer.
template <class Get, class Set>
void ParamNumber(const char* name, const xRix::eValueInfo& info, Get get, Set set)
{
    // Text without a leading number sets 0, as strtol returns 0 when it converts nothing.
    xInternal::ParamThroughText(
        name, info, [&] { return std::to_string(get()); },
        [&](const string& text) { set(std::strtol(text.c_str(), nullptr, 10)); },
        [&](xIo::xSdl::eWriter& writer) { writer << int(get()); },
        [&](xIo::xSdl::eReader& reader) { set(reader.GetInt()); });
}

}  // namespace

void eSF_Tag::RIX_Handle()
{
    xInternal::ParamTag(tag);
}

bool eSF_Tag::Test(const xEntity::eEntity* entity) const { return xEntity::Tagged(entity, tag); }

void eSF_Tag::Search(eSearch& search) { SearchTag(search, tag); }

string eSF_Tag::Dump() const { return "\"" + tag.str() + "\""; }

void ParamPlayer(xEntity::ePlayerId& player)
{
    // The cast keeps the low 8 bits, so 258 becomes player 2.
    ParamNumber(
        "player", xInternal::Browsed("gih_player", player.IsValid()), [&] { return int(player.Get()); },
        [&](long value) { player = xEntity::ePlayerId(static_cast<unsigned char>(value)); });
}

void eSF_Player::RIX_Handle() { ParamPlayer(player); }

bool eSF_Player::Test(const xEntity::eEntity* entity) const
{
    const xScene::ePlayers* players = xInternal::Players();
    // Without an entity or players the term doesn't hold: as an include term it refuses the
    // entity, as an exclude term it lets it pass.
    return entity && players && players->IsSame(player, entity->Player());
}

string eSF_Player::Dump() const
{
    const eRGBAColor colour = xScene::PlayerColor(player.Get());
    char text[48];
    // Player 2 with a pure red colour gives <c(ff0000)>P2</c>; each colour part is padded to two
    // hex digits.
    std::snprintf(text, sizeof text, "<c(%02x%02x%02x)>P%u</c>", unsigned(colour.r), unsigned(colour.g),
                  unsigned(colour.b), unsigned(player.Get()));
    return text;
}

void eSF_Relation::RIX_Handle()
{
    ParamNumber(
        "relation", xInternal::Browsed("gih_relation", relation != 0), [this] { return relation; },
        [this](long value) { relation = int32_t(value); });
    ParamPlayer(player);
}

bool eSF_Relation::Test(const xEntity::eEntity* entity) const
{
    // The field is one above the scene's own relation value, which leaves 0 free for none: 2
    // (enemy) matches a result of 1.
    return xScene::Relation(player, entity, false) == relation - 1;
}

string eSF_Relation::Dump() const
{
    // The setter accepts any number, so the range is checked before indexing; 7 or -1 gives the
    // empty text.
    return relation >= 0 && relation < int32_t(std::size(relationNames)) ? relationNames[relation] : "";
}

void eSF_Mids::RIX_Handle() { ParamActorIds("aids", aids); }

bool eSF_Mids::Test(const xEntity::eEntity* entity) const
{
    // An empty list matches no entity, so as an include term it refuses them all.
    return entity && std::find(aids.begin(), aids.end(), entity->ActorId()) != aids.end();
}

void eSF_Mids::Search(eSearch& search) { search.Test(SID_AIDS, &aids); }

string eSF_Mids::Dump() const { return ActorIdsText(aids); }

}  // namespace xHelper::xSelection
