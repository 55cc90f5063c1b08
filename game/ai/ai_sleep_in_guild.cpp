// The sleep-in-guild property's record and shared default.
#include "game/ai/ai_sleep_in_guild.h"

#include "scene/entity/entity.h"

namespace Game {

// Makes the property's type record on first use and finds the property on an entity by that
// record's id.
const SleepInGuild::eIR_Info& SleepInGuild::Info()
{
    static const eIR_Info info("sleep_in_guild", []() -> xEntity::eProperty* { return new SleepInGuild; });
    return info;
}

const SleepInGuild::eIR_Info& SleepInGuild::E_StaticInfo() const { return Info(); }

const SleepInGuild& SleepInGuild::Default()
{
    static const SleepInGuild fallback;
    return fallback;
}

const SleepInGuild* FindSleepInGuild(const xEntity::eEntity* entity)
{
    // A null entity, an entity without properties and a property of another type all end in null,
    // so callers need one test.
    const xEntity::eProperties* properties = entity ? entity->Properties() : nullptr;
    return properties ? dynamic_cast<const SleepInGuild*>(properties->E_Get(SleepInGuild::Info().id)) : nullptr;
}

}  // namespace Game
