// The kingdom's colour on an entity's "nati_" bones.
#include <cstring>

#include "base/color.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_colour_word.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_placer.h"

namespace Game {
namespace {

constexpr const char* kNationMark = "nati_";

bool Marked(const string& name) { return name.find(kNationMark) != string::npos; }

// The bone's own Color call refreshes only on a real change.
void PaintMarked(xBone::eBone& bone, eRGBAColor color)
{
    if (Marked(bone.Name().str()))
        bone.Color(color);
    for (xBone::eBone* child : bone.Childs())
        PaintMarked(*child, color);
}

const Kingdom* FatherLandKingdom(const EntityNationality& nationality)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    return nationality.IsHaveFatherLand() && kingdoms ? kingdoms->FindKingdom(nationality.fatherland.tag) : nullptr;
}

}  // namespace

void PaintNationColour(xEntity::eEntity* entity, uint32_t color)
{
    xBone::eBone* root = entity ? entity->RootBone() : nullptr;
    if (!root)
        return;
    if (Marked(xEntity::Name(entity)))
        root->Color(Internal::ColourOfWord(color));
    else
        PaintMarked(*root, Internal::ColourOfWord(color));
}

void EntityNationality::ApplyKingdomColour()
{
    const Kingdom* kingdom = FatherLandKingdom(*this);
    xEntity::eEntity* owner = Owner();
    if (!kingdom || !owner)
        return;
    if (!xEntity::IsStructure(owner)) {
        PaintNationColour(owner, kingdom->Color());
        return;
    }
    for (const auto& place : xEntity::Placer(owner)->Places())
        PaintNationColour(place.Occupant(), kingdom->Color());
}

void EntityNationality::ApplyKingdomColourTo(xEntity::eEntity* entity)
{
    if (const Kingdom* kingdom = FatherLandKingdom(*this))
        PaintNationColour(entity, kingdom->Color());
}

}  // namespace Game
