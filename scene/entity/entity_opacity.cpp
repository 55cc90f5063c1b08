// Opacity requests, their product and the stored request.
#include "scene/entity/entity_opacity.h"

#include <algorithm>
#include <cmath>

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace xEntity::xOpacity {
namespace {

// Keeps one opacity factor per owner pointer and multiplies them into the entity's opacity. The
// null owner's request is the one that goes to and from structured text and is reached through
// Stored. A request's number lies in the request itself or, once Keep has linked one, in the
// owner's eKeptSlot; Keep and Unkeep move it between the two. The free functions add the property
// on the first request and delete it when Release leaves none.
constexpr float kSame = 0.00001f;

bool Same(float a, float b) { return std::fabs(a - b) <= kSame; }

eOpacity* PropertyOf(const eEntity* entity)
{
    return entity ? static_cast<eOpacity*>(entity->Properties()->E_Get(eOpacity::ir_info.id)) : nullptr;
}

// What Store writes against base.
enum class eStoreForm { nothing, value, one };

eStoreForm StoreForm(const eOpacity& self, const eResource* base)
{
    const float* own = self.Find(nullptr);
    const float* inherited = base ? static_cast<const eOpacity*>(base)->Find(nullptr) : nullptr;
    if (own)
        return inherited && Same(*own, *inherited) ? eStoreForm::nothing : eStoreForm::value;
    // Loading the 1 drops the request the instance took over from its base.
    return inherited ? eStoreForm::one : eStoreForm::nothing;
}

}  // namespace

eOpacity::~eOpacity() { Unbind(); }

void eOpacity::Keep(eRequest& request, eKeptSlot* kept)
{
    if (request.kept == kept)
        return;
    // Brings the current number back from an earlier slot first, so that it carries over into the
    // new one.
    Unkeep(request);
    kept->held = request.value;
    // The slot points into itself, so it must stay at its address while it is linked.
    kept->value = &kept->held;
    request.kept = kept;
}

void eOpacity::Unkeep(eRequest& request)
{
    if (!request.kept)
        return;
    // The number is saved before the link is cut; the null value then tells the slot's owner that
    // it is no longer connected.
    request.value = request.kept->held;
    request.kept->value = nullptr;
    request.kept = nullptr;
}

void eOpacity::Unbind()
{
    for (eRequest& request : requests_)
        Unkeep(request);
}

void eOpacity::Load(xIo::xSdl::eReader& reader)
{
    // A block written for requests of other owners only holds no number.
    if (!reader.Test(xIo::xSdl::lexFloat))
        return;
    const float value = reader.GetFloat();
    // A factor of 1 leaves the product unchanged, so it is expressed by having no request.
    if (Same(value, 1))
        Remove(nullptr);
    else
        *Request(nullptr) = value;
}

void eOpacity::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    switch (StoreForm(*this, base)) {
    case eStoreForm::value:
        writer << *Find(nullptr);
        break;
    case eStoreForm::one:
        writer << 1;
        break;
    case eStoreForm::nothing:
        break;
    }
}

bool eOpacity::Stores(const eResource* base) const { return StoreForm(*this, base) != eStoreForm::nothing; }

void eOpacity::MakeInstance(const eResource* source, unsigned long)
{
    // Releases the slots linked to the old requests before these are overwritten, or they would
    // still look connected.
    Unbind();
    requests_ = static_cast<const eOpacity*>(source)->requests_;
    // The source's owners keep their slots there, not here: the values are
    // copied.
    for (eRequest& request : requests_) {
        // Must come before kept is cleared, since a linked request's current number lies in the
        // slot.
        request.value = request.Value();
        request.kept = nullptr;
    }
}

eResource* eOpacity::NewObject(unsigned long) const { return new eOpacity; }

const float* eOpacity::Find(const void* owner) const
{
    for (const eRequest& request : requests_)
        if (request.owner == owner)
            return request.kept ? &request.kept->held : &request.value;
    return nullptr;
}

float* eOpacity::Request(const void* owner, eKeptSlot* kept)
{
    for (eRequest& request : requests_)
        if (request.owner == owner) {
            if (kept)
                Keep(request, kept);
            return &request.Value();
        }
    // Starts at 1, so a new request has no effect until its owner writes to it. Without a slot,
    // the returned pointer leads into requests_ and holds only until that vector next grows or
    // loses an entry.
    requests_.push_back({owner, 1.0f, nullptr});
    if (kept)
        Keep(requests_.back(), kept);
    return &requests_.back().Value();
}

bool eOpacity::Remove(const void* owner)
{
    const auto found = std::find_if(requests_.begin(), requests_.end(),
                                    [owner](const eRequest& request) { return request.owner == owner; });
    if (found == requests_.end())
        return false;
    Unkeep(*found);
    requests_.erase(found);
    return true;
}

float eOpacity::Product() const
{
    float product = 1;
    for (const eRequest& request : requests_)
        product *= request.Value();
    // Only the final product is clamped, so a factor above 1 can offset another: 2 and 0.25 give
    // 0.5, while 2 and 0.8 give 1. No requests give 1.
    return std::clamp(product, 0.0f, 1.0f);
}

float Get(const eEntity* entity)
{
    const eOpacity* opacity = PropertyOf(entity);
    return opacity ? opacity->Product() : 1.0f;
}

float* Get(const void* owner, eEntity* entity, eKeptSlot* kept)
{
    if (!entity)
        return nullptr;
    eOpacity* opacity = PropertyOf(entity);
    if (!opacity) {
        opacity = new eOpacity;
        entity->CreateProperties()->E_Add(opacity);
    }
    return opacity->Request(owner, kept);
}

void Release(const void* owner, eEntity* entity)
{
    eOpacity* opacity = PropertyOf(entity);
    if (!opacity)
        return;
    opacity->Remove(owner);
    // Also a property that loading emptied goes now.
    if (opacity->Requests().empty())
        opacity->Delete(entity);
}

// Reads the null owner's factor alone, not the product that Get returns; 1 stands for no request.
float Stored(const eEntity* entity)
{
    const eOpacity* opacity = PropertyOf(entity);
    const float* stored = opacity ? opacity->Find(nullptr) : nullptr;
    return stored ? *stored : 1.0f;
}

void Stored(eEntity* entity, float value)
{
    if (!Same(value, 1)) {
        // The slot is null when there is no entity, and the value is then dropped.
        if (float* slot = Get(nullptr, entity))
            *slot = value;
        return;
    }
    if (PropertyOf(entity))
        Release(nullptr, entity);
}

}  // namespace xEntity::xOpacity
