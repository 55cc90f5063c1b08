#include "scene/pp/pp_handle.h"

#include "scene/pp/pp_profiles.h"

namespace xPather {

eHandle::eHandle(const eProfile* profile) : profile_(profile) { Init(); }

void eHandle::Init()
{
    blockersImpassable_ = false;
    networkObstacles_ = false;
    if (!profile_)
        profile_ = eProfiles::Get().Default();
    networkSlot_ = profile_ ? profile_->NetworkSlot() : int8_t(-1);
}

}  // namespace xPather
