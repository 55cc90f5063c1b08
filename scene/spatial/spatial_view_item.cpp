// The view pyramid's items: what they answer through their skeleton.
#include "scene/bone/bone_skeleton.h"
#include "scene/spatial/spatial_view_pyramid.h"

namespace xSpatial::xView {

const xGeometry::eBox3& eItem::ViewVolume() const { return skeleton_->ViewVolume(); }
const xGeometry::eBox3& eItem::ShadowVolume() const { return skeleton_->ShadowVolume(); }
bool eItem::ShadowCaster() const { return skeleton_->ShadowCaster(); }
bool eItem::ShadowVolumeValid() const { return skeleton_->ShadowVolumeValid(); }
bool eItem::ViewVolumeUpdate(bool force) const { return skeleton_->ViewVolumeUpdate(force); }
// Bit 1 of the skeleton's flags, cleared without its hook.
void eItem::Dequeue() const { skeleton_->ViewVolumeUnmark(); }
void eItem::Release() const
{
    skeleton_->ViewVolumeUnmark();
    skeleton_->ViewVolumeUnfile();
}
xEntity::eEntity* eItem::Entity() const { return skeleton_->Owner(); }

}  // namespace xSpatial::xView
