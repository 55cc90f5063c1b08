// Where a linked entity stands: placed from its uplink bone, and the
// placement carried down the tree of links when a bone moves.
#include <vector>

#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/internal/entity_linker_chain.h"

namespace xEntity {

void eLinker::UpdatePosition()
{
    const xBone::eBone* bone = uplinkBone_;
    if (!Owner() || !bone)
        return;
    const Matrix34& carrier = bone->MatrixWorld();
    Matrix34 placement;
    if (!handleBone_) {
        // The placer negates the second axis when it sets a bone from an
        // entity's placement; this undoes it.
        placement = carrier;
        placement.AxisY() = -placement.AxisY();
    } else {
        // The root's frame carried so that the handle bone lies exactly on
        // the uplink bone. A handle that cannot be inverted leaves the
        // entity where it was, to be tried again when asked next.
        Matrix34 back;
        if (!back.SetInverse(handleBone_->MatrixWorld()))
            return;
        placement.SetMultiply(handleBone_->Root()->MatrixWorld(), back);
        placement.PostMultiply(carrier);
    }
    uplinkBoneFrame_ = bone->SyncFrame();
    Owner()->SetPlacementMatrix(placement, nullptr);
}

void eLinker::Update()
{
    // Where nothing below is placed from a bone, the walk would change
    // nothing: a chain of links that keep their own placement is not walked
    // at every move of every entity on it.
    if (!xInternal::eLinkChain::Reaches(this))
        return;
    // Depth first without recursion, as a chain of links may be as long as
    // the scene has entities. By index: placing a downlink may reach code
    // that links or unlinks.
    struct eVisit {
        eLinker* linker;
        size_t next;
    };
    std::vector<eVisit> open{{this, 0}};
    while (!open.empty()) {
        eVisit& at = open.back();
        if (at.next >= at.linker->downlinks_.size()) {
            open.pop_back();
            continue;
        }
        eLinker* linker = Linker(at.linker->downlinks_[at.next++]);
        if (!linker->uplinkBone_ || linker->uplinkBone_->SyncFrame() == linker->uplinkBoneFrame_)
            continue;
        if (linker->updateEnabled_)
            linker->UpdatePosition();
        if (xInternal::eLinkChain::Reaches(linker))
            open.push_back({linker, 0});
    }
}

}  // namespace xEntity
