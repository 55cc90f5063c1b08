#pragma once
// The movement profiles: the global module of the "scene" group that owns
// them, in the order they were added; the first is the default profile.
// Created empty.
//
//     xPather::eProfiles::Get().Add(std::make_unique<xPather::eProfile>("foot"));
//     const xPather::eProfile* fallback = xPather::eProfiles::Get().Default();
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "scene/pp/pp_profile.h"
#include "scene/scene_api.h"

namespace xPather {

class SCENE_API eProfiles : public eGlobalModule {
public:
    using eList = std::vector<std::unique_ptr<eProfile>>;

    ~eProfiles() override;

    // The table, made on first use.
    static eProfiles& Get();
    // The table, or null when it was not made yet.
    static eProfiles* GM_Find();
    int GM_Id() const override { return static_id; }

    // Appends the profile; the table owns it from then on.
    const eProfile* Add(std::unique_ptr<eProfile> profile);
    // The first profile, or null while the table is empty.
    const eProfile* Default() const;
    const eList& Profiles() const { return profiles_; }

    static int static_id;

private:
    eList profiles_;
};

}  // namespace xPather
