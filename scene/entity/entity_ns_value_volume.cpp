// The script-notification value "volume": a volume of the notification's
// entity, found again by name after loading, and what scripts see of it.
#include "loombase/tag_list.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

NSV_volume_data::NSV_volume_data(eVolume* volume) : volume(volume)
{
    if (volume)
        name = volume->Name();
}

void NSV_volume::Update(eNotifyScript& owner)
{
    data.volume = data.name.empty() ? nullptr : VolumeFind(owner.Entity(), data.name);
}

void NSV_volume::RIX_Handle()
{
    if (!data.volume || !xRix::SublevelBegin("volume"))
        return;
    const eMaterial* material = data.volume->Material();
    const string name = data.volume->Name().str();
    const string materialName = material ? material->Name().str() : string();
    const string tags = ToString(data.volume->Tags(), ' ');
    xRix::Param("name", name);
    xRix::Param("material", materialName);
    xRix::Param("tags", tags);
    xRix::SublevelEnd();
}

}  // namespace xEntity
