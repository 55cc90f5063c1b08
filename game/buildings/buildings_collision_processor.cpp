// The game's collision processor and its installation.
#include "game/buildings/buildings_collision_processor.h"

#include <algorithm>

#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

bool Touched(const BuildingPiece& piece, const xEntity::eEntity& other)
{
    const uint16_t id = other.Id().Get();
    return std::find(piece.touching.begin(), piece.touching.end(), id) != piece.touching.end();
}

xScene::eExtender* Create() { return new VhCollisionProcessor; }

}  // namespace

bool VhCollisionProcessor::IgnoreContact(xEntity::eEntity* a, xEntity::eEntity* b)
{
    // The engine's rules read both entities' profiles: a contact with
    // nothing is not ignored.
    if (!a || !b)
        return false;
    return eCollisionProcessor::IgnoreContact(a, b) || TouchedPieces(a, b);
}

bool VhCollisionProcessor::TouchedPieces(const xEntity::eEntity* a, const xEntity::eEntity* b)
{
    const BuildingPiece* first = Extender<BuildingPiece>(a);
    const BuildingPiece* second = Extender<BuildingPiece>(b);
    return first && second && (Touched(*first, *b) || Touched(*second, *a));
}

void VhCollisionProcessor::Install() { eCollisionProcessor::static_info.create = &Create; }

}  // namespace Game
