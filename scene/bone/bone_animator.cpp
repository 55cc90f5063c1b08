// What every animation and animator has in the base.
#include "scene/bone/bone_animator.h"

namespace xBone {

eAnimation::~eAnimation() = default;

float eAnimation::Duration(float) const { return 0.0f; }

float eAnimation::RemainingTime(float, float) const { return 0.0f; }

bool eAnimation::EndPlacement(Matrix34&, eSkeleton*) const { return false; }

float eAnimation::LastFrame() const { return 1.0f; }

bool eAnimation::ChangesMeshes() const { return false; }

eAnimator::~eAnimator() = default;

bool eAnimator::Renew(eSkeleton*) { return false; }

// Replaces what the text held before; nothing is appended to it.
void eAnimator::Dump(string& text) const { text = IsRunning() ? "*" : ""; }

bool eAnimator::Operation(const eAnimationFlags&, float) { return true; }

// The reference leads into the animation, which the animator points to but does not delete, so it
// is good only while that animation lives. A null animation gives eTag::ZERO.
const eTag& eAnimator::Tag() const { return animation ? animation->Tag() : eTag::ZERO; }

}  // namespace xBone
