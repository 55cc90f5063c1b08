// The test animation type "work_clip".
#include "work_clip.h"

const xBone::eAnimation::eInfo WorkClip::info("work_clip", []() -> xBone::eAnimation* { return new WorkClip; });

xBone::eAnimator* WorkClip::CreateAnimator(eSkeleton*) const { return new WorkClipAnimator(this); }
