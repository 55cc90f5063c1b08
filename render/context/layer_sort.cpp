// Layers: the two orders a layer sorts its queue in.
#include <memory>

#include "render/context/internal/layer_sorter.h"
#include "render/context/layer.h"

namespace xRender {

xInternal::eLayerSorter& eLayer::Sorter()
{
    if (sorter_ == nullptr)
        sorter_ = std::make_unique<xInternal::eLayerSorter>();
    return *sorter_;
}

void eLayer::SortFrontBack(bool depth)
{
    if (queue_.size() >= 2)
        Sorter().FrontBack(queue_, depth);
}

void eLayer::SortBackFront()
{
    if (queue_.size() >= 2)
        Sorter().BackFront(queue_);
}

}  // namespace xRender
