#pragma once
// The entity function "Tear": cuts a bone off the entity into a new entity
// of the prototype "raw" (see the slicer). With "from_volume" the bone is
// the one carrying the volume the dispatched notification names; the new
// entity, or null, is the call's answer.
//
//     eEDF_Tear tear;  tear.bone = eTag("wing_l");  tear.raw = xEntity::xRaw::eId("pieces/wing");
//     tear.RIX_Call(plane);
#include "features/features_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {

class FEATURES_API eEDF_Tear : public eFunctionEntity {
public:
    // An extender stands for the entity that owns it.
    void RIX_Params(xRix::eServer* server) override;
    void RIX_Call(xRix::eServer* server) override;
    // "raw" (offered through the entity browser), "bone", "from_volume", "id".
    void RIX_Params(eEntity* entity) override;
    // Tears the bone off; the piece is the answer.
    void RIX_Call(eEntity* entity) override;

    // The piece the last call made, or null.
    eEntity* Tear(eEntity* entity);

    eTag bone;
    eTag id;
    xRaw::eId raw;
    bool from_volume = false;
};

}  // namespace xEntity
