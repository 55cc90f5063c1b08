// The upgrades' level and records.
#include "game/buildings/buildings_upgrades.h"

#include "game/extenders/extenders_extender.h"

namespace Game {

int Upgrades::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Upgrades::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const Upgrades*>(prototype); source && source != this) {
        current = source->current;
        levels = source->levels;
    }
}

const Upgrades::LevelRecord* Upgrades::Level(int level) const
{
    return level >= 0 && size_t(level) < levels.size() ? &levels[size_t(level)] : nullptr;
}

int UpgradeLevelOf(const xEntity::eEntity* entity)
{
    const Upgrades* upgrades = Extender<Upgrades>(entity);
    return upgrades ? upgrades->CurrentLevel() : 0;
}

}  // namespace Game
