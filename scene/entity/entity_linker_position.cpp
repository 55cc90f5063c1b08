// Where a linked entity stands: placed from its uplink bone, and the
// placement carried down the tree of links when a bone moves.
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"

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
    // By index: placing a downlink may reach code that links or unlinks.
    for (size_t i = 0; i < downlinks_.size(); ++i) {
        eLinker* linker = Linker(downlinks_[i]);
        if (!linker->uplinkBone_ || linker->uplinkBone_->SyncFrame() == linker->uplinkBoneFrame_)
            continue;
        if (linker->updateEnabled_)
            linker->UpdatePosition();
        linker->Update();
    }
}

}  // namespace xEntity
