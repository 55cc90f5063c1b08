#pragma once
// What the contact solver keeps of a large island for one solve: the
// contacts that share a body with each contact, so that an impulse updates
// those only.
#include <cstddef>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity::xPhysics {
struct eContact;
}

namespace Physics::xInternal {

// The contacts that share a body with each contact, itself included, in
// island order.
class SCENE_LOCAL eNeighbours {
public:
    eNeighbours(const xEntity::xPhysics::eContact* contacts, int count);

    const int* Begin(int i) const { return list_.data() + start_[std::size_t(i)]; }
    const int* End(int i) const { return list_.data() + start_[std::size_t(i) + 1]; }

private:
    std::vector<int> start_, list_;
};

}  // namespace Physics::xInternal
