// The load of the perks data base.
#include "game/magic/magic_perks_db.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kPerks{"Magic/PerksDB", 0};

}  // namespace

void PerksDB::Load() { entries_.Load(kFile, kPerks); }

}  // namespace Game
