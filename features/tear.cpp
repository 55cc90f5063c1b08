// The entity function "Tear".
#include "features/tear.h"

#include "features/internal/entity_of.h"
#include "features/internal/text_param.h"
#include "features/slicer.h"
#include "io/name.h"
#include "loombase/tag_value.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server_ref.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"

namespace xEntity {

// A remote call is turned into a cut by the slicer. The forms that take a server look up the
// entity behind it and pass it to the forms that take an entity, where RIX_Call runs Tear and
// hands the piece back through the current request.
void eEDF_Tear::RIX_Params(xRix::eServer* server) { RIX_Params(xFeatures::EntityOf(server)); }

void eEDF_Tear::RIX_Call(xRix::eServer* server) { RIX_Call(xFeatures::EntityOf(server)); }

void eEDF_Tear::RIX_Params(eEntity*)
{
    xFeatures::TextParam(
        "raw", [&] { return raw.Text(); },
        [&](string text) {
            xIo::NormalizeName(&text);
            raw = xRaw::eId(text);
        },
        "entity_browser");
    xRix::Param("bone", bone);
    xRix::Param("from_volume", from_volume);
    xRix::Param("id", id);
}

void eEDF_Tear::RIX_Call(eEntity* entity)
{
    eEntity* piece = Tear(entity);
    xRix::xRequest::eRequest* request = xRix::eContext::current ? xRix::eContext::current->request : nullptr;
    // The kind is checked before the cast, since the result belongs to a call request. A null
    // piece is packed as well and answers that nothing was torn.
    if (request && request->Kind() == xRix::xRequest::eKindCall)
        xRix::Pack(static_cast<xRix::eServer*>(piece), static_cast<xRix::xRequest::eCall*>(request)->result);
}

eEntity* eEDF_Tear::Tear(eEntity* entity)
{
    if (!entity)
        return nullptr;
    eTag name = bone;
    if (from_volume) {
        // With from_volume set there is no falling back to bone: without a current notification
        // that carries a volume with generic data, nothing is torn.
        NSV_volume_data hit;
        if (!eNotifyScript::Current().GetMember("volume", hit) || !hit.volume || !hit.volume->Generic())
            return nullptr;
        name = hit.volume->Generic()->bone;
    }
    return TearBone(entity, name, raw, id);
}

}  // namespace xEntity
