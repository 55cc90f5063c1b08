#pragma once
// The movement profiles: the global module of the "scene" group that owns
// them, in the order they were added; the first is the default profile.
// Made with the profiles of "/set/pp_profiles.set", a sequence of blocks,
// one definition each (scene/pp/pp_profile.h); the game adds its own.
//
//     const xPather::eProfile* horse = xPather::Profile("horse");   // null: none
//     xPather::eProfiles::Get().Add(std::make_unique<xPather::eProfile>("foot"));
//     const xPather::eProfile* fallback = xPather::eProfiles::Get().Default();
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/pp/pp_profile.h"
#include "scene/scene_api.h"

namespace xPather {

class SCENE_API eProfiles : public eGlobalModule {
public:
    using eList = std::vector<std::unique_ptr<eProfile>>;

    ~eProfiles() override;

    // Reads "/set/pp_profiles.set" when it exists.
    void GM_Create() override;
    // Appends a profile for each block the reader holds next; each is
    // appended before it is read, so that a block that fails leaves no
    // half-linked profile but a listed one.
    void Load(xIo::xSdl::eReader& reader);

    // The table, made on first use.
    static eProfiles& Get();
    // The table, or null when it was not made yet.
    static eProfiles* GM_Find();
    int GM_Id() const override { return static_id; }

    // Appends the profile; the table owns it from then on.
    const eProfile* Add(std::unique_ptr<eProfile> profile);
    // The first profile, or null while the table is empty.
    const eProfile* Default() const;
    // The first profile of that name, or null.
    const eProfile* Get(const string& name) const;
    const eList& Profiles() const { return profiles_; }

    static int static_id;

private:
    eList profiles_;
};

// The first profile of the global table with that name, or null.
SCENE_API const eProfile* Profile(const string& name);

}  // namespace xPather
