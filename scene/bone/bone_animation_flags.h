#pragma once
// Animation flags: one 32-bit word whose bits 0 to 30 are flag ids (bit 31
// is no flag: every test masks it off), the registered named flags that say
// what an animation request does, and the event ids a request carries.
//
//     using namespace xBone;
//     eAnimationFlags f = ANM_START | ANM_LOOP;
//     f.Has(ANM_LOOP);                              // true
//     eAnimationFlag::Find("wind");                 // the flag ANM_WIND
//     eAnimationEventId hit("hit");                 // registers or finds "hit"
#include <cstdint>

#include "advanced/named_id.h"
#include "base/intrusive_registrator.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xBone {

struct eAnimationFlags {
    // Bit 31 is not a flag.
    static constexpr uint32_t kFlagBits = 0x7FFFFFFFu;

    constexpr eAnimationFlags() = default;
    constexpr explicit eAnimationFlags(uint32_t word) : word(word) {}

    // Whether every id bit of other is set here.
    constexpr bool Has(const eAnimationFlags& other) const
    {
        return (word & other.word & kFlagBits) == (other.word & kFlagBits);
    }
    // Whether any id bit of other is set here.
    constexpr bool Any(const eAnimationFlags& other) const { return (word & other.word & kFlagBits) != 0; }
    friend constexpr eAnimationFlags operator|(eAnimationFlags a, eAnimationFlags b)
    {
        return eAnimationFlags(a.word | (b.word & kFlagBits));
    }
    friend constexpr bool operator==(eAnimationFlags a, eAnimationFlags b) = default;

    uint32_t word = 0;
};

// A flags word made from a number: any value but 0xFFFFFFFF gives its low 31
// bits (bit 31 as it was, 0 here); 0xFFFFFFFF takes the next of the 31 ids.
struct SCENE_API eAnimationFlagId : eAnimationFlags {
    eAnimationFlagId() = default;
    explicit eAnimationFlagId(uint32_t value);

    // The next id to hand out, from 0; defined with the registrations.
    static uint32_t counter;
};

// A registered flag: its id bit, an operation marker in bit 31, its name.
class eAnimationFlag;

}  // namespace xBone

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xBone::eAnimationFlag, xBone::eAnimationFlag);

namespace xBone {

class SCENE_API eAnimationFlag : public eAnimationFlags, public eIntrusiveRegistrator<eAnimationFlag> {
public:
    // Takes a new id and links the flag at the end of the list; a name that
    // another flag has is an error.
    eAnimationFlag(const char* name, bool operation);

    const char* Name() const { return name_; }
    bool Operation() const { return (word & ~kFlagBits) != 0; }

    // The flag of exactly this name, or null; create is not used.
    static const eAnimationFlag* Find(const char* name, bool create = false);

private:
    const char* name_;
};

// The flags every system knows, in the order of their ids (bits 0 to 15).
SCENE_API extern const eAnimationFlag ANM_START;
SCENE_API extern const eAnimationFlag ANM_RESUME;
SCENE_API extern const eAnimationFlag ANM_WIND;
SCENE_API extern const eAnimationFlag ANM_STOP;
SCENE_API extern const eAnimationFlag ANM_SET_SPEED;
SCENE_API extern const eAnimationFlag ANM_SET_FRAME;
SCENE_API extern const eAnimationFlag ANM_LOOP;
SCENE_API extern const eAnimationFlag ANM_BEGIN;
SCENE_API extern const eAnimationFlag ANM_END;
SCENE_API extern const eAnimationFlag ANM_NO_MESH;
SCENE_API extern const eAnimationFlag ANM_SIMULATE;
SCENE_API extern const eAnimationFlag ANM_NO_SMOOTH;
SCENE_API extern const eAnimationFlag ANM_NO_PLACEMENT;
SCENE_API extern const eAnimationFlag ANM_NO_INSTANCE;
SCENE_API extern const eAnimationFlag ANM_TIME;
SCENE_API extern const eAnimationFlag ANM_APPLY;

// The id of an event a request carries, by registered name; -1 for none.
using eAnimationEventId = eNamedId<eAnimationFlags, uint32_t, -1>;

// The names of the registered flags whose id bits are set, as strings, from
// bit 0 up; a bit no flag has is left out.
SCENE_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eAnimationFlags& flags);
// Or-s in the flag of each string that follows, up to the first that names
// no flag, which is left unread.
SCENE_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eAnimationFlags& flags);

}  // namespace xBone

NAMED_ID_LIST_DECLARE(SCENE_API, xBone::eAnimationFlags, uint32_t, -1);
