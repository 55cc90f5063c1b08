// The loads of the magic data bases: the RPG parameters and the perks.
#include "game/magic/magic_perks_db.h"
#include "game/magic/magic_rpg_params_db.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kRpgParams{"Magic/RPGParamsDB", 0};
constexpr xDebug::eWhere kPerks{"Magic/PerksDB", 0};

}  // namespace

void RPGParamsDB::Load() { entries_.Load(kFile, kRpgParams); }
void PerksDB::Load() { entries_.Load(kFile, kPerks); }

}  // namespace Game
