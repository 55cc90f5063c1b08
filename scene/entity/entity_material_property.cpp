// Material properties and the physics property.
#include "scene/entity/entity_material_property.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xEntity {

// Reads property blocks and looks up the physics property. The base skips its whole block, so a
// derived class overrides Load to keep anything.
eMaterialProperty::~eMaterialProperty() = default;

void eMaterialProperty::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

const eMP_Physics& eMP_Physics::Get(const eMaterialProperties* material)
{
    // Looked up by this class's own id, which is what makes the downcast below valid.
    const eMaterialProperty* found = material ? material->E_Get(ir_info.id) : nullptr;
    return found ? static_cast<const eMP_Physics&>(*found) : dummy;
}

void eMP_Physics::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        // A key missing from the block leaves its field unchanged.
        if (it.IsKey("friction")) {
            it >> friction;
        } else if (it.IsKey("restitution")) {
            it >> restitution;
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace xEntity
