#pragma once
// Every animation request made while the log lives, in order, whatever the
// skeleton can play.
//
//     xTest::eAnimationRequests requests;
//     entity.Skeleton()->Animations()->Start(eTag("walk"), xBone::ANM_START, 1.0f);
//     requests.log.back().tag;           // "walk"
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "rix/server.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_animation_observer.h"
#include "tests/scene/bone/bone_anm_bytes.h"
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
// type itself). Unless the cache of binary animations holds the name, a file
// of one empty frame record is entered there for it.
inline void AddStateAnimation(xBone::eAnimationSystem& system, const string& name)
{
    xBone::eBinaryAnimations& cache = xBone::eBinaryAnimations::Instance();
    const xIo::eResourceName key = xIo::xRepository::Name(xIo::eResourceName(name));
    if (cache.find(key) == cache.end()) {
        eAnm anm;
        anm.Header().Bones({}).Frames(1).Frame(0);
        xIo::eMemoryStream stream;
        stream.Write(anm.bytes.data(), int(anm.bytes.size()));
        stream.Reset();
        auto* file = new xBone::eBinaryStateAnimation;
        file->Load(&stream);
        cache.emplace(key, file);
    }
    eTextReader in("\"" + name + "\"");
    system.Load(in.reader, "EANM");
}

// Empties the cache of binary animations when it goes: declared before the
// skeletons whose animations AddStateAnimation entered there.
struct eAnimationCacheScope {
    eAnimationCacheScope() = default;
    eAnimationCacheScope(const eAnimationCacheScope&) = delete;
    eAnimationCacheScope& operator=(const eAnimationCacheScope&) = delete;
    ~eAnimationCacheScope() { GlobalDestroy("mod"); }
};

// Serves a skeleton's parameters, as its entity's state store does.
class eSkeletonServer : public xRix::eServer {
public:
    explicit eSkeletonServer(::eSkeleton* skeleton) : skeleton_(skeleton) {}
    void RIX_Handle() override { skeleton_->RIX_Handle(); }

private:
    ::eSkeleton* skeleton_;
};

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
