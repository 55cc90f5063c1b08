// The cache of binary animations.
#include "scene/bone/bone_binary_animations.h"

#include <memory>

#include "base/debug.h"
#include "io/repository.h"
#include "io/stream.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kCast{"bone_ani_state_binary", 44};

}  // namespace

// Of the group "mod", made when first asked for; registered in library.cpp.
int eBinaryAnimations::static_id = -1;

// The map holds bare pointers, so clearing it would not let go of the animations; this loop gives
// back the one reference per entry that Load took for the cache.
eBinaryAnimations::~eBinaryAnimations()
{
    for (auto& [name, animation] : *this)
        ReleaseReference(animation);
}

eBinaryAnimations& eBinaryAnimations::Instance() { return *static_cast<eBinaryAnimations*>(GM_Get(static_id)); }

eBinaryAnimation* eBinaryAnimations::Lookup(const xIo::eResourceName& name)
{
    // The key must be built exactly as Load builds it, or an animation already cached would be
    // missed and read again.
    const auto found = find(xIo::xRepository::Name(name));
    if (found == end())
        return nullptr;
    found->second->AddReference();
    return found->second;
}

// Expects a name that is not cached yet, which Get ensures by calling Lookup first: emplace leaves
// an existing entry as it is and would not store the new pointer.
void eBinaryAnimations::Load(eBinaryAnimation* animation, const xIo::eResourceName& name)
{
    const xIo::eResourceName key = xIo::xRepository::Name(name);
    const xIo::eResourceName file(key + kBinaryAnimationExtension);
    animation->FileName(file);
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(file, xIo::eModeRead, xIo::defaultBufferSize));
    animation->Load(stream.get());
    stream.reset();
    emplace(key, animation);
    animation->AddReference();
}

void eBinaryAnimations::Get(const xIo::eResourceName& name, eBinaryStateAnimation*& out)
{
    // Cleared first so that the caller holds null if loading fails; a reference the pointer held
    // before is not released here.
    out = nullptr;
    eBinaryAnimations& cache = Instance();
    eBinaryAnimation* found = cache.Lookup(name);
    if (!found) {
        // The unique_ptr owns the animation until Load returns, so an exception on the way
        // destroys it. After release() its first reference is the caller's, beside the one Load
        // added for the cache.
        auto fresh = std::make_unique<eBinaryStateAnimation>();
        cache.Load(fresh.get(), name);
        found = fresh.release();
    }
    out = dynamic_cast<eBinaryStateAnimation*>(found);
    if (!out) {
        // The caller gets null and could not release the object, so the reference Lookup added
        // goes back here.
        ReleaseReference(found);
        xDebug::Error(kCast, "Invalid binary animation cast");
    }
}

}  // namespace xBone
