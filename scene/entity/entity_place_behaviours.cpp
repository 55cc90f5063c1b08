// The library's place specials and their registration, in this order:
// "pose", "turn_off_visible", "open_for_crush".
#include "scene/entity/entity_place_behaviours.h"

#include "io/sdl_reader.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_flags.h"
#include "scene/scene/scene_state.h"

namespace xEntity {

// Each static record pairs a special's name with a factory for it. A special then hears OnLink
// with arrived true or false and acts on whoever the place holds at that moment, so an occupant
// must still be in the place on departure for its visibility and flag to be switched back. Only
// the pose carries data, the tag that Load fills before OnLink uses it.
const ePS_Pose::eInfo ePS_Pose::ir_info("pose", []() -> xLinkage::ePlace::eSpecial* { return new ePS_Pose; });
const ePS_TurnOffVisible::eInfo ePS_TurnOffVisible::ir_info(
    "turn_off_visible", []() -> xLinkage::ePlace::eSpecial* { return new ePS_TurnOffVisible; });
const ePS_OpenForCrush::eInfo ePS_OpenForCrush::ir_info(
    "open_for_crush", []() -> xLinkage::ePlace::eSpecial* { return new ePS_OpenForCrush; });

void ePS_Pose::OnLink(const xLinkage::eSpecialContext& context, bool arrived)
{
    eEntity* occupant = context.place->Occupant();
    // Departure starts nothing here, so the pose is not stopped by this special.
    if (!arrived || !occupant || animation_.empty())
        return;
    eSkeleton* skeleton = occupant->Skeleton();
    xBone::eAnimationSystem* animations = skeleton ? skeleton->Animations() : nullptr;
    if (!animations)
        return;
    // A scene that loads or unloads shows the pose reached at once.
    if (xScene::state.Ready())
        animations->Start(animation_, xBone::ANM_START, 1.0f);
    else
        animations->Start(animation_, xBone::ANM_WIND | xBone::ANM_END, 1.0f);
}

void ePS_Pose::Load(xIo::xSdl::eReader& reader)
{
    string name;
    if (reader.Test(xIo::xSdl::lexString))
        reader >> name;
    // A block without a string clears any tag from an earlier load, and OnLink then does nothing.
    animation_ = name.empty() ? eTag() : eTag(name);
}

void ePS_TurnOffVisible::OnLink(const xLinkage::eSpecialContext& context, bool arrived)
{
    if (eEntity* occupant = context.place->Occupant())
        occupant->Visible(!arrived);
}

void ePS_OpenForCrush::OnLink(const xLinkage::eSpecialContext& context, bool arrived)
{
    // The arrival value is the flag's new value: set on true, cleared on false.
    if (eEntity* occupant = context.place->Occupant())
        occupant->Flag(xFlags::open_for_crush, arrived);
}

}  // namespace xEntity
