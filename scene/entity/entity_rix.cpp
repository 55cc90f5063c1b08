// The entity as a reflected object: its name, its one-line text, and the
// order in which its walk declares properties, levels and functions.
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server_ref.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/internal/entity_rix.h"

namespace xEntity {

xRix::eValueInfo RixInfo(std::initializer_list<int> flags)
{
    xRix::eValueInfo info;
    for (int flag : flags)
        info.SetFlag(flag, true);
    return info;
}

// Shifts the id up by one so that 0 can stand for no player: id 0 is shown as 1, id 7 as 8.
uint8_t RixPlayer(ePlayerId player) { return player.IsValid() ? static_cast<uint8_t>(player.Get() + 1) : 0; }

// Undoes the shift: 0 gives a default-made id, and 8 gives player 7 again.
ePlayerId RixPlayer(uint8_t shown) { return shown == 0 ? ePlayerId() : ePlayerId(static_cast<uint8_t>(shown - 1)); }

void RixAnswer(xRix::eServer* result)
{
    // The kind is tested before the cast, since only a call request has a result to pack into.
    // Outside a request, or in one of another kind, the answer is dropped.
    xRix::xRequest::eRequest* request = xRix::eContext::current ? xRix::eContext::current->request : nullptr;
    if (request && request->Kind() == xRix::xRequest::eKindCall)
        xRix::Pack(result, static_cast<xRix::xRequest::eCall*>(request)->result);
}

namespace {

// The level "view": the stored opacity request, then the skeleton's own.
void ViewLevel(eEntity& entity)
{
    // A refused level returns before SublevelEnd(), which pairs only with a begin that succeeded.
    if (!xRix::SublevelBegin("view"))
        return;
    // Param() works on a local copy, and only a reported change is stored, so merely reading the
    // property never writes an opacity request.
    float opacity = xOpacity::Stored(&entity);
    if (xRix::Param("opacity", opacity) & xRix::eServeChanged)
        xOpacity::Stored(&entity, opacity);
    // Runs while "view" is still open, so what the skeleton serves lands in the same level as
    // "opacity".
    if (eSkeleton* skeleton = entity.Skeleton())
        skeleton->RIX_HandleEx(eSkeleton::eRM_Flat);
    xRix::SublevelEnd();
}

// Functions are declared only to a function request still unanswered.
bool FunctionsAsked()
{
    const xRix::eContext* context = xRix::eContext::current;
    if (!context || !context->request)
        return false;
    // Both bits count: a function request already marked done fails the test just as a property
    // request does.
    const uint32_t kind = context->request->kind;
    return (kind & xRix::xRequest::eFunctionBit) && !(kind & xRix::xRequest::eDone);
}

}  // namespace

const char* eEntity::RIX_Name() const { return "entity"; }

void eEntity::RIX_Export(string* text, const xRix::eValueInfo&)
{
    if (text)
        *text = "\"" + rawId_.Text() + "\"";
}

void eEntity::RIX_Handle()
{
    // Read-only properties serve a copy: what is written goes nowhere.
    const xRix::eValueInfo readOnly = RixInfo({xRix::eValueInfo::eReadOnly});
    string name = xEntity::Name(this);
    xRix::Param("name", name, &readOnly);
    const xRix::eValueInfo idInfo = RixInfo({xRix::eValueInfo::eReadOnly, xRix::eValueInfo::eAltText});
    int id = id_.Get();
    xRix::Param("id", id, &idInfo);
    if (IsActor())
        eEntityRix::Actor(*this);
    eEntityRix::Constrain(*this);
    eEntityRix::Position(*this);
    eEntityRix::Xform(*this);
    eEntityRix::Flags(*this);
    ViewLevel(*this);
    float mass = Mass(this);
    xRix::Param("mass", mass, &readOnly);
    if (extenders_)
        NC_Rix().Walk(this);

    // Properties and levels are served for every request; a request that wants no function, or has
    // its answer by now, ends here.
    if (!FunctionsAsked())
        return;
    // FunctionsAsked() has just shown that a current context exists, so it is used unchecked. It
    // is closed before the first function is declared, and the entity's own functions come ahead
    // of the shared collection's.
    xRix::eContext::current->Close();
    eEntityRix::Functions(*this);
    eFC_Entity::Collection().RIX_Handle(this);
}

}  // namespace xEntity
