#pragma once
// The two class tables of the land types: the path-planning classes (at
// most 16, the group "pp_types") and the interaction classes (at most 128,
// the group "ii_types"). The built-in classes come first; the settings
// files "/set/land_pp_types.set" and "/set/land_ii_types.set", both
// optional, add classes and give them parameters:
//
//     {"ground" {color eRGBAColor 0xFF806020}}
//     {"lava"   {threshold 0.5} {effect "burn"}}
//
// A module of the group "scene", filled when it is made.
//
//     const xScene::xLand::eIIEnum lava = xScene::xLand::EnumII(eTag("lava"));
//     const xRix::eValue* effect = xScene::xLand::TypeParam(lava, eParamId("effect"));
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "rix/value.h"
#include "scene/land/land_type.h"
#include "scene/scene_api.h"

namespace xScene::xLand {

// One class: its value (its index in the table), its name and its
// parameters by parameter id (an entry never read is empty).
struct SCENE_API eTypeRecord {
    uint8_t value = 0;
    eTag name;
    std::vector<xRix::eValue> parameters;
};

class SCENE_API eTypes : public eGlobalModule {
public:
    using eTable = std::vector<eTypeRecord>;

    static constexpr int kPPLimit = 16;
    static constexpr int kIILimit = 128;
    // The interaction classes whose "threshold" parameters are kept.
    static constexpr int kThresholds = 7;

    ~eTypes() override;
    // The built-in classes and the two settings files, then the thresholds.
    void GM_Create() override;

    // The tables, made on first use.
    static eTypes& Get();
    // The tables, or null while they were not made.
    static eTypes* GM_Find();
    int GM_Id() const override { return static_id; }

    const eTable& PP() const { return pp_; }
    const eTable& II() const { return ii_; }
    // The "threshold" of the interaction class 0 to 6; 0 without one.
    float Threshold(eIIEnum ii) const { return ii < kThresholds ? thresholds_[ii] : 0.0f; }

    // Reads a settings file's classes into the table: a new name is added
    // unless the table holds limit classes already (an error), a known one
    // only takes the parameters. group names the table in the error.
    static void Load(xIo::xSdl::eReader& reader, eTable& table, const char* group, int limit);

    static int static_id;

private:
    eTable pp_;
    eTable ii_;
    float thresholds_[kThresholds] = {};
};

// The parameter of the class with that value; null when there is no such
// class, no such id in it, or its entry was never read.
SCENE_API const xRix::eValue* TypeParam(ePPEnum value, const eParamId& id);
SCENE_API const xRix::eValue* TypeParam(eIIEnum value, const eParamId& id);
// The value of the first class of that name; 0 and a warning when none has
// it.
SCENE_API ePPEnum EnumPP(const eTag& name);
SCENE_API eIIEnum EnumII(const eTag& name);
// The water type of ground at that altitude under the scene's water
// surface, by depth: deep, water, shallow, or the empty type above it.
SCENE_API eType WaterType(float altitude);

}  // namespace xScene::xLand
