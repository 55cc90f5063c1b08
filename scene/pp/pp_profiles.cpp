#include "scene/pp/pp_profiles.h"

namespace xPather {

// Registered with the "scene" group in scene/library.cpp.
int eProfiles::static_id = -1;

eProfiles::~eProfiles() = default;

eProfiles& eProfiles::Get() { return *static_cast<eProfiles*>(GM_Get(static_id)); }

eProfiles* eProfiles::GM_Find() { return static_cast<eProfiles*>(eGlobalModule::GM_Find(static_id)); }

const eProfile* eProfiles::Add(std::unique_ptr<eProfile> profile)
{
    if (!profile)
        return nullptr;
    profiles_.push_back(std::move(profile));
    return profiles_.back().get();
}

const eProfile* eProfiles::Default() const { return profiles_.empty() ? nullptr : profiles_.front().get(); }

}  // namespace xPather
