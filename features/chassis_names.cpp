// The name tables of the movement modes and types.
#include "features/chassis_types.h"

namespace {

// "spot" comes before "sneak": the order the names are offered in.
const xEnumWithNames::eItem modeNames[] = {
    {"slow", xEntity::MM_Slow},       {"normal", xEntity::MM_Normal}, {"fast", xEntity::MM_Fast},
    {"walk", xEntity::MM_Walk},       {"bow", xEntity::MM_Bow},       {"assault", xEntity::MM_Assault},
    {"spot", xEntity::MM_Spot},       {"sneak", xEntity::MM_Sneak},   {"none", xEntity::MM_None},
    {nullptr, 0},
};

const xEnumWithNames::eItem typeNames[] = {
    {"normal", xEntity::MT_Normal}, {"crawl", xEntity::MT_Crawl}, {"squat", xEntity::MT_Squat},
    {"swim", xEntity::MT_Swim},     {"none", xEntity::MT_None},   {nullptr, 0},
};

}  // namespace

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::eMovementMode>::Get()
{
    return modeNames;
}

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::eMovementType>::Get()
{
    return typeNames;
}
