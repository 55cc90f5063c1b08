// Animation flag ids and the registered named flags.
#include "scene/bone/bone_animation_flags.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"

namespace xBone {
namespace {

constexpr const char* kFile = "bone_ani_types";
constexpr xDebug::eWhere kAllIdsUsed{kFile, 24};
constexpr xDebug::eWhere kNameUsed{kFile, 41};

// The next id bit, counted; the 32nd request is an error.
uint32_t TakeId()
{
    if (eAnimationFlagId::counter >= 31)
        xDebug::Error(kAllIdsUsed, "Can't allocate bone animation flag, all Ids used");
    // The counter is the number of the next bit, so at 5 the id is 0x20; the modulo keeps the
    // shift below the width of the word.
    const uint32_t bit = 1u << (eAnimationFlagId::counter % 32);
    ++eAnimationFlagId::counter;
    return bit & eAnimationFlags::kFlagBits;
}

}  // namespace

eAnimationFlagId::eAnimationFlagId(uint32_t value)
{
    // 0xFFFFFFFF asks for a fresh id and advances the counter; 0x80000003 just becomes 3.
    word = value == 0xFFFFFFFFu ? TakeId() : (value & kFlagBits);
}

eAnimationFlag::eAnimationFlag(const char* name, bool operation) : name_(name ? name : "")
{
    word = TakeId();
    // The flag is already in the list at this point, so the search has to skip it.
    for (const eAnimationFlag& other : Instances())
        if (&other != this && std::strcmp(other.name_, name_) == 0)
            xDebug::Error(kNameUsed, format("%1%: Name already used for bone animation flag") % name_);
    // Marked only after the id is taken, since TakeId masks bit 31 off; Has and Any ignore the
    // mark, operator== does not.
    if (operation)
        word |= ~kFlagBits;
}

const eAnimationFlag* eAnimationFlag::Find(const char* name, bool)
{
    if (!name)
        return nullptr;
    for (const eAnimationFlag& flag : Instances())
        if (std::strcmp(flag.name_, name) == 0)
            return &flag;
    return nullptr;
}

}  // namespace xBone
