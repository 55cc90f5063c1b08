#include "scene/pp/pp_profiles.h"

#include "io/repository.h"
#include "io/sdl_reader.h"

namespace xPather {
namespace {

const char* const kProfileFile = "/set/pp_profiles.set";

}  // namespace

// Registered with the "scene" group in scene/library.cpp.
int eProfiles::static_id = -1;

eProfiles::~eProfiles() = default;

eProfiles& eProfiles::Get() { return *static_cast<eProfiles*>(GM_Get(static_id)); }

eProfiles* eProfiles::GM_Find() { return static_cast<eProfiles*>(eGlobalModule::GM_Find(static_id)); }

// Read once the collector holds the module: the profiles look the table up
// while they are read ("from", names defined twice).
void eProfiles::GM_Create()
{
    const xIo::eResourceName name(kProfileFile);
    if (!xIo::xRepository::Exist(name))
        return;
    xIo::xSdl::eReader reader(name, xIo::xSdl::eReader::optional);
    Load(reader);
}

void eProfiles::Load(xIo::xSdl::eReader& reader)
{
    while (reader.Start()) {
        reader >> xIo::xSdl::begb;
        profiles_.push_back(std::make_unique<eProfile>());
        profiles_.back()->Load(reader);
        reader >> xIo::xSdl::endb;
    }
}

const eProfile* eProfiles::Add(std::unique_ptr<eProfile> profile)
{
    if (!profile)
        return nullptr;
    profiles_.push_back(std::move(profile));
    return profiles_.back().get();
}

const eProfile* eProfiles::Default() const { return profiles_.empty() ? nullptr : profiles_.front().get(); }

const eProfile* eProfiles::Get(const string& name) const
{
    for (const auto& profile : profiles_)
        if (profile->Name() == name)
            return profile.get();
    return nullptr;
}

const eProfile* Profile(const string& name) { return eProfiles::Get().Get(name); }

}  // namespace xPather
