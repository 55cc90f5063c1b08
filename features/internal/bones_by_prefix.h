// The bones of an entity's tree whose names begin with a word, whatever
// the case: a bone before its children, children in their order, found
// without recursion so that no depth of tree overflows the stack.
//   for (xBone::eBone* bone : xEntity::xInternal::BonesByPrefix(entity, "detail")) ...
#pragma once

#include <string_view>
#include <vector>

#include "base/text.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"

namespace xEntity::xInternal {

inline std::vector<xBone::eBone*> BonesByPrefix(const eEntity* entity, std::string_view prefix)
{
    std::vector<xBone::eBone*> found;
    std::vector<xBone::eBone*> pending;
    if (entity && entity->RootBone())
        pending.push_back(entity->RootBone());
    while (!pending.empty()) {
        xBone::eBone* bone = pending.back();
        pending.pop_back();
        if (EqualNoCase(std::string_view(bone->Name().str()).substr(0, prefix.size()), prefix))
            found.push_back(bone);
        const auto& childs = bone->Childs();
        for (auto child = childs.rbegin(); child != childs.rend(); ++child)
            pending.push_back(*child);
    }
    return found;
}

}  // namespace xEntity::xInternal
