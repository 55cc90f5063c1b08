#pragma once
// The entities of an edifice, handed one by one to a visitor without a list
// being made: a structure's pieces (its placed entities carrying
// "structure_bone") in place order, any other item's entity itself.
#include <cstring>

#include "features/edifice.h"
#include "loombase/tag.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"

namespace xHelper::xInternal {

// Whether the name begins with the prefix of eight letters ("interior",
// "exterior"), letter case counting.
inline bool Begins(const eTag& name, const char* prefix) { return std::strncmp(name.c_str(), prefix, 8) == 0; }

// Visits until the visitor answers true; whether one did.
template <class F>
bool AnyEntity(const eEdifice& edifice, F&& visit)
{
    for (const eEdifice::eItem& item : edifice.Items()) {
        xEntity::eEntity* entity = item.Get();
        if (!entity)
            continue;
        if (!xEntity::IsStructure(entity)) {
            if (visit(entity))
                return true;
            continue;
        }
        for (const xEntity::xLinkage::ePlace& place : xEntity::Placer(entity)->Places()) {
            xEntity::eEntity* piece = place.Occupant();
            if (piece && xEntity::GetStructureBone(piece) && visit(piece))
                return true;
        }
    }
    return false;
}

}  // namespace xHelper::xInternal
