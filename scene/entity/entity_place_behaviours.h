#pragma once
// The place specials of the library, each registered by its name and named
// in a place's block of an entity file:
//
//     {placer {place "rider" {linkbone "saddle"} {pose "ride"}}}
//     {placer {place "inside" {turn_off_visible}}}
//     {placer {place "crushed" {open_for_crush}}}
//
// "pose" starts its animation on an arriving occupant, "turn_off_visible"
// hides the occupant while it sits there, "open_for_crush" lets an occupant
// at a bone place take part in collisions.
#include <memory>

#include "loombase/tag.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene_api.h"

namespace xEntity {

// The registration record, the name and the copy of a special kind.
template <class T>
class ePlaceSpecialOf : public xLinkage::ePlace::eSpecial {
public:
    const eInfo* IR_Info() const override { return &T::ir_info; }
    const char* IR_Id() const override { return T::ir_info.key; }
    std::unique_ptr<eSpecial> Copy() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// "pose": the occupant arriving plays the animation of its tag, from the
// start while the scene is ready, wound to its end otherwise.
class SCENE_API ePS_Pose : public ePlaceSpecialOf<ePS_Pose> {
public:
    static const eInfo ir_info;
    void OnLink(const xLinkage::eSpecialContext& context, bool arrived) override;
    // One string, the animation's name (empty: none).
    void Load(xIo::xSdl::eReader& reader) override;
    const eTag& Animation() const { return animation_; }

private:
    eTag animation_;
};

// "turn_off_visible": the occupant is invisible while it sits in the place.
class SCENE_API ePS_TurnOffVisible : public ePlaceSpecialOf<ePS_TurnOffVisible> {
public:
    static const eInfo ir_info;
    void OnLink(const xLinkage::eSpecialContext& context, bool arrived) override;
};

// "open_for_crush": the occupant has the flag "open_for_crush" while there.
class SCENE_API ePS_OpenForCrush : public ePlaceSpecialOf<ePS_OpenForCrush> {
public:
    static const eInfo ir_info;
    void OnLink(const xLinkage::eSpecialContext& context, bool arrived) override;
};

}  // namespace xEntity
