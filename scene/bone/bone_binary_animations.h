#pragma once
// The process-wide cache of binary animations: a global module of the group
// "mod" (made on first use) that maps each normalised resource name to its
// loaded animation, so that every animation naming a file shares one copy.
//
//     xBone::eBinaryStateAnimation* pose = nullptr;
//     xBone::eBinaryAnimations::Get("/units/Knight/rest", pose);  // reads "/units/knight/rest.anm" once
//     ...
//     ReleaseReference(pose);
//
// An animation is entered only once it loaded whole: a file that ends in an
// error leaves nothing behind for the next request.
#include <map>

#include "base/global_module.h"
#include "io/name.h"
#include "scene/bone/bone_binary_animation.h"
#include "scene/scene_api.h"

namespace xBone {

// The extension of binary animation files.
inline constexpr char kBinaryAnimationExtension[] = ".anm";

class SCENE_API eBinaryAnimations : public eGlobalModule, public std::map<xIo::eResourceName, eBinaryAnimation*> {
public:
    eBinaryAnimations() = default;
    // Releases the cache's reference of every entry.
    ~eBinaryAnimations() override;
    int GM_Id() const override { return static_id; }

    // The module, made on first use.
    static eBinaryAnimations& Instance();

    // The animation cached under the normalised name, with one more
    // reference; null when none is.
    eBinaryAnimation* Lookup(const xIo::eResourceName& name);
    // Reads the resource name + ".anm" into the fresh animation, then enters
    // it under the normalised name with one reference for the cache and one
    // for the caller. A missing file or a bad one is an error; the animation
    // is not entered then and stays the caller's.
    void Load(eBinaryAnimation* animation, const xIo::eResourceName& name);

    // The cached state animation of the name, loaded on first use, with one
    // reference for the caller. A cached object of another kind gives null
    // and the error "Invalid binary animation cast".
    static void Get(const xIo::eResourceName& name, eBinaryStateAnimation*& out);

    static int static_id;
};

}  // namespace xBone
