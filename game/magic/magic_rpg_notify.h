#pragma once
// What the RPG module tells its owner's extenders when equipment changes a
// total: the new value, and for damage and defence the combat kind. The
// new maximum mana goes out as NC_SetMaxMana (64), the class draw as
// NC_LevelChanged (53).
//
//     Game::NC_MovementChanged(1.2f).Send(unit);   // 65: the new GetMovement
#include <cstdint>

#include "scene/entity/entity_notify.h"

namespace Game {

// A notification of one new total.
template <class N, int Code>
struct RpgTotalChanged : xEntity::eNotifyCode<N, Code> {
    explicit RpgTotalChanged(float value) : value(value) {}
    float value;
};
// A notification of one new total of a combat kind.
template <class N, int Code>
struct RpgKindChanged : xEntity::eNotifyCode<N, Code> {
    RpgKindChanged(float value, int32_t index) : value(value), index(index) {}
    float value;
    int32_t index;
};

struct NC_StrengthChanged : RpgTotalChanged<NC_StrengthChanged, 60> {
    using RpgTotalChanged::RpgTotalChanged;
};
struct NC_AgilityChanged : RpgTotalChanged<NC_AgilityChanged, 61> {
    using RpgTotalChanged::RpgTotalChanged;
};
struct NC_IntellectChanged : RpgTotalChanged<NC_IntellectChanged, 62> {
    using RpgTotalChanged::RpgTotalChanged;
};
struct NC_StaminaChanged : RpgTotalChanged<NC_StaminaChanged, 63> {
    using RpgTotalChanged::RpgTotalChanged;
};
struct NC_MovementChanged : RpgTotalChanged<NC_MovementChanged, 65> {
    using RpgTotalChanged::RpgTotalChanged;
};
struct NC_DpsChanged : RpgKindChanged<NC_DpsChanged, 66> {
    using RpgKindChanged::RpgKindChanged;
};
struct NC_DefenceChanged : RpgKindChanged<NC_DefenceChanged, 67> {
    using RpgKindChanged::RpgKindChanged;
};
struct NC_FrequencyChanged : RpgTotalChanged<NC_FrequencyChanged, 68> {
    using RpgTotalChanged::RpgTotalChanged;
};

}  // namespace Game
