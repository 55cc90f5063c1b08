// The scene's id registries.
#include "scene/scene/scene_ids.h"

#include "base/debug.h"
#include "base/format.h"
#include "loombase/uid_manager.h"

namespace xScene {
namespace {

constexpr xDebug::eWhere kOutOfIds{"scene_ids", 41};
constexpr xDebug::eWhere kNoAllocator{"scene_ids", 47};

}  // namespace

eIdRegistry::eIdRegistry(const char* kind, int32_t delay) : kind_(kind), delay_(delay) {}

eIdRegistry::~eIdRegistry() = default;

void eIdRegistry::Create(int capacity, bool reserveZero)
{
    ids_ = std::make_unique<eUIDManager>(capacity);
    usable_ = capacity;
    // Taking 0 here keeps Take from handing it out. The count only serves the message of Take:
    // 32768 with 0 reserved reports 32767.
    if (reserveZero && ids_->Use(0))
        --usable_;
}

void eIdRegistry::Destroy()
{
    ids_.reset();
    remap_.clear();
}

uint16_t eIdRegistry::Take()
{
    if (!ids_)
        xDebug::Error(kNoAllocator, format("No %1% ids outside a created scene") % kind_);
    unsigned long id = 0;
    // Never a wrapped or repeated id: a scene that has used them all up
    // cannot give another entity an identity.
    if (!ids_->Alloc(id))
        xDebug::Error(kOutOfIds, format("Out of %1% ids: all %2% are taken") % kind_ % usable_);
    // The cast loses nothing while the capacity given to Create is at most 65536.
    return static_cast<uint16_t>(id);
}

uint16_t eIdRegistry::Claim(uint16_t id, uint16_t none, bool& remapped)
{
    remapped = false;
    // An object without an id leaves no entry in the remap table, as there is no old id to
    // translate.
    if (id == none)
        return Take();
    if (Use(id))
        return id;
    // Reached for an id in use and for one beyond the capacity. If 7 is taken and Take gives 12,
    // Validate(7) returns 12 from then on; a later clash on 7 replaces that entry.
    const uint16_t fresh = Take();
    Remap(id, fresh);
    remapped = true;
    return fresh;
}

bool eIdRegistry::Use(uint16_t id) { return ids_ && id < ids_->Capacity() && ids_->Use(id); }

void eIdRegistry::Free(uint16_t id)
{
    if (ids_)
        ids_->Free(id, delay_);
}

bool eIdRegistry::InUse(uint16_t id) const { return ids_ && ids_->InUse(id); }

void eIdRegistry::Quant()
{
    if (ids_)
        ids_->Quant();
}

int eIdRegistry::UsedCount() const { return ids_ ? ids_->UsedCount() : 0; }

uint16_t eIdRegistry::Validate(uint16_t id) const
{
    // One step only, chains are not followed: with 7 to 12 and 12 to 20 in the table, 7 gives 12.
    const auto found = remap_.find(id);
    return found != remap_.end() ? found->second : id;
}

}  // namespace xScene
