// Layers: the two orders a layer sorts its queue in.
#include <algorithm>
#include <cstdint>

#include "render/context/internal/stable_merge.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/material/material.h"

namespace xRender {

namespace {

// The grouping key: material flags, parameter bits, first texture.
struct eGroupKey {
    explicit eGroupKey(const ePrimitive* p)
    {
        const xMaterial::eMaterial* material = p->GetMaterial();
        flags = material != nullptr ? material->Flags() : 0;
        params = p->params;
        texture = material != nullptr ? reinterpret_cast<uintptr_t>(material->Surface(0)) : 0;
    }
    auto operator<=>(const eGroupKey&) const = default;

    uint16_t flags;
    uint32_t params;
    uintptr_t texture;
};

}  // namespace

void eLayer::SortFrontBack(bool depth)
{
    if (queue_.size() < 2)
        return;
    if (depth) {
        std::sort(queue_.begin(), queue_.end(), [](const ePrimitive* a, const ePrimitive* b) {
            const auto order = eGroupKey(a) <=> eGroupKey(b);
            return order != 0 ? order < 0 : a->depth < b->depth;
        });
    } else {
        std::sort(queue_.begin(), queue_.end(),
                  [](const ePrimitive* a, const ePrimitive* b) { return eGroupKey(a) < eGroupKey(b); });
    }
}

void eLayer::SortBackFront()
{
    xInternal::StableSort(queue_, scratch_, [](const ePrimitive* a, const ePrimitive* b) { return a->depth > b->depth; });
}

}  // namespace xRender
