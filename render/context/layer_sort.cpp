// Layers: the two orders a layer sorts its queue in.
#include <algorithm>
#include <cstdint>

#include "render/context/internal/stable_merge.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/material/material.h"

namespace xRender {

void eLayer::SortFrontBack(bool depth)
{
    if (queue_.size() < 2)
        return;
    // The keys once each, not once a comparison.
    keyed_.clear();
    for (ePrimitive* p : queue_) {
        const xMaterial::eMaterial* material = p->GetMaterial();
        const uint64_t flags = material != nullptr ? material->Flags() : 0;
        const uintptr_t texture = material != nullptr ? reinterpret_cast<uintptr_t>(material->Surface(0)) : 0;
        keyed_.push_back({flags << 32 | p->params, texture, depth ? p->depth : 0.0f, p});
    }
    std::sort(keyed_.begin(), keyed_.end(), [](const eSortEntry& a, const eSortEntry& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.texture != b.texture)
            return a.texture < b.texture;
        return a.depth < b.depth;
    });
    for (size_t i = 0; i < keyed_.size(); ++i)
        queue_[i] = keyed_[i].primitive;
}

void eLayer::SortBackFront()
{
    xInternal::StableSort(queue_, scratch_, [](const ePrimitive* a, const ePrimitive* b) { return a->depth > b->depth; });
}

}  // namespace xRender
