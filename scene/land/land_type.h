#pragma once
// The land type of a place: its path-planning class, then its
// interaction class, one byte each (16 bits together). Both classes are
// open lists (land_types.h) whose records carry named, typed parameters.
//
//     const xScene::xLand::eType type = xScene::xLand::TypeByPos(Vec2(x, y));
//     if (type.WaterForSwim()) ...
//     static const xScene::xLand::eParamId effect("effect");
//     const xRix::eValue* value = type.ParamII(effect);   // null without one
#include <cstdint>

#include "advanced/named_id.h"
#include "scene/scene_api.h"

class eTag;
namespace xRix {
class eValue;
}

namespace xScene::xLand {

// Path-planning class (the heightmap keeps 4 bits of it).
enum ePPEnum : uint8_t {};
// Interaction class (the heightmap keeps 7 bits of it).
enum eIIEnum : uint8_t {};

// The built-in classes, entered first in this order: their values.
constexpr ePPEnum PP_Undef{0};
constexpr ePPEnum PP_Ground{1};
constexpr ePPEnum PP_NoPass{2};
constexpr ePPEnum PP_ShallowWater{3};
constexpr ePPEnum PP_Water{4};
constexpr ePPEnum PP_DeepWater{5};
constexpr eIIEnum II_Undef{0};
constexpr eIIEnum II_Ground{1};
constexpr eIIEnum II_Air{2};
constexpr eIIEnum II_UnderWater{3};
constexpr eIIEnum II_ShallowWater{4};
constexpr eIIEnum II_Water{5};
constexpr eIIEnum II_DeepWater{6};

struct eType;

// The id of a land-type parameter name: the same for every class.
using eParamId = eNamedId<eType, uint32_t, -1>;

struct eType {
    constexpr eType() = default;
    constexpr eType(ePPEnum pp, eIIEnum ii) : pp(pp), ii(ii) {}

    friend constexpr bool operator==(const eType&, const eType&) = default;

    // Not the empty type {0, 0}.
    constexpr bool Valid() const { return pp != 0 || ii != 0; }
    // One of the three water classes of passing (3, 4, 5).
    constexpr bool Water() const { return pp >= PP_ShallowWater && pp <= PP_DeepWater; }
    constexpr bool WaterForWalk() const { return pp == PP_ShallowWater; }
    constexpr bool WaterForSwim() const { return pp == PP_Water || pp == PP_DeepWater; }
    constexpr bool UnderWater() const { return ii == II_UnderWater; }
    constexpr bool Air() const { return ii == II_Air; }

    // The names of the two classes; the empty tag for a value without a
    // record.
    SCENE_API const eTag& PP() const;
    SCENE_API const eTag& II() const;
    // The parameter of the path-planning class, or of the interaction class;
    // null when the class has none of that id.
    SCENE_API const xRix::eValue* ParamPP(const eParamId& id) const;
    SCENE_API const xRix::eValue* ParamII(const eParamId& id) const;

    ePPEnum pp{};
    eIIEnum ii{};
};

}  // namespace xScene::xLand

NAMED_ID_LIST_DECLARE(SCENE_API, xScene::xLand::eType, uint32_t, -1);
