#pragma once
// Z-clip visibility: a structure that the camera's near plane cuts fades
// to a low opacity and back when the camera moves away, so that it is not
// seen sliced open. The fade of one structure lives in its root's property
// "zclip_visibility"; a paint hook multiplies the override alpha of every
// entity of the structure (its root, its pieces and their riders) by it.
//
//     float a = xEntity::ZClipOpacity(piece);   // 0..1, updated once a frame
#include <cstdint>

#include "scene/entity/entity_property.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eZClipVisibility : public eProperty {
public:
    ~eZClipVisibility() override;

    // Both fields of the source.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override { return new eZClipVisibility; }
    const eIR_Info& E_StaticInfo() const override { return ir_info; }
    // The fade is the painter's: nothing is stored.
    bool Stores(const eResource* base) const override { return false; }
    static const eIR_Info ir_info;

    // The scheduler's frame time (ticks) of the last update; 0 at first.
    uint64_t lastUpdate = 0;
    // 0 transparent to 255 opaque.
    uint8_t opacity = 0;
};

// The entity's z-clip opacity, 0 to 1: 1 unless its structure (or the top
// of its links) has the flag "zclip_visibility"; the fade of that entity
// moves at most once per frame.
SCENE_API float ZClipOpacity(const eEntity* entity);
// The fade's step for the seconds since the last update: a full fade takes
// r_zNearClipHide seconds; at least 1, at most 255 (a duration of 0 or
// less than a step's time fades at once).
SCENE_API int ZClipStep(float elapsed);

}  // namespace xEntity
