#pragma once
// Every animation request made while the log lives, in order, whatever the
// skeleton can play.
//
//     xTest::eAnimationRequests requests;
//     entity.Skeleton()->Animations()->Start(eTag("walk"), xBone::ANM_START, 1.0f);
//     requests.log.back().tag;           // "walk"
#include <vector>

#include "scene/bone/bone_animation.h"
#include "scene/bone/internal/bone_animation_observer.h"
#include "tests/support/sdl_text.h"

namespace xTest {

// Reads the text as the block of a skeleton's "animation" key.
inline void LoadAnimations(xBone::eAnimationSystem& system, const string& text)
{
    eTextReader in(text);
    system.Load(in.reader);
}

// The state animation of the name, as a "binary" item of a file that begins
// with "EANM" makes it (item keys are read lower-cased, so no item names the
// type itself).
inline void AddStateAnimation(xBone::eAnimationSystem& system, const string& name)
{
    eTextReader in("\"" + name + "\"");
    system.Load(in.reader, "EANM");
}

class eAnimationRequests : public xBone::xInternal::eRequestObserver {
public:
    struct eRequest {
        eTag tag;
        xBone::eAnimationFlags flags;
        float value = 0;
        xBone::eAnimationEventId event;
    };

    void OnRequest(const xBone::eAnimationSystem&, const eTag& tag, const xBone::eAnimationFlags& flags, float value,
                   const xBone::eAnimationEventId& event) override
    {
        log.push_back(eRequest{tag, flags, value, event});
    }

    std::vector<eRequest> log;
};

}  // namespace xTest
