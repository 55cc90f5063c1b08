/*
 * Filters and names entities for selection lists. The traits object passes a check on to its
 * checkers and naming or lookup to an optional modifier, holding only raw pointers, so these must
 * outlive their use by it. The id modifier writes the entity id after the name and reads it back
 * from there, which makes its two directions inverse for an entity in the current scene.
 */
#include "game/utility/utility_entities_selector.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/helper/helper_zone.h"
#include "scene/scene/scene_manager.h"

namespace Utility {

EntityChecker::~EntityChecker() = default;
EntityNameModifier::~EntityNameModifier() = default;

bool EntitiesSelectorTraits::Check(const SelectedEntity& entity) const
{
    return std::all_of(checkers_.begin(), checkers_.end(),
                       [&](const EntityChecker* checker) { return checker->Check(entity); });
}

void EntitiesSelectorTraits::GetName(string& out, const SelectedEntity& entity) const
{
    if (modifier_)
        modifier_->GetName(out, entity);
    else
        out = xEntity::Name(entity.Get());
}

void EntitiesSelectorTraits::Find(SelectedEntity& out, const string& name) const
{
    if (modifier_)
        modifier_->Find(out, name);
    else
        out = nullptr;
}

void EntitiesSelectorTraits::AddChecker(EntityChecker* checker)
{
    // Kept free of duplicates, so that one RemoveChecker is enough to take a checker out.
    if (std::find(checkers_.begin(), checkers_.end(), checker) == checkers_.end())
        checkers_.push_back(checker);
}

void EntitiesSelectorTraits::RemoveChecker(EntityChecker* checker) { RemoveValue(checkers_, checker); }

void EntityNameWithIDModifier::GetName(string& out, const SelectedEntity& entity) const
{
    // An empty link keeps this text, which ParseId reads back as 0xFFFF.
    char id[8] = "ffff";
    if (const xEntity::eEntity* target = entity.Get())
        std::snprintf(id, sizeof id, "%x", unsigned(target->Id().Get()));
    out = xEntity::Name(entity.Get()) + "-" + id;
}

void EntityNameWithIDModifier::Find(SelectedEntity& out, const string& name) const
{
    // Only the id part decides; the name before the dash is not compared, so an entity renamed
    // since is still found.
    out = xEntity::Find(xEntity::eEntityId(ParseId(name)));
}

uint16_t EntityNameWithIDModifier::ParseId(const string& text)
{
    // The last dash counts because names may hold dashes themselves: "my-guard-ff" parses "ff",
    // which is 255.
    const size_t dash = text.rfind('-');
    const size_t start = dash == string::npos ? 0 : dash + 1;
    uint32_t value = 0;
    // Stops at the first character that is no hex digit and keeps the low 16 bits: "12345" gives
    // 0x2345, and "guard-" gives 0.
    for (size_t i = start; i < text.size() && HexDigitValue(text[i]) >= 0; ++i)
        value = ((value << 4) | uint32_t(HexDigitValue(text[i]))) & 0xFFFFu;
    return uint16_t(value);
}

bool InZone(const xHelper::eZone* zone, const xEntity::eEntity* entity)
{
    return !zone || zone->Inside(entity);
}

}  // namespace Utility
