// The spawner type's defaults.
#include "game/spawn/spawn_type.h"

#include "game/spawn/internal/spawn_rix_pass.h"
#include "io/name.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {

// Holds what a spawner type does unless it overrides it: no post-spawn products and no limit on
// spawning. HandleRaw lets derived types show and edit their prototype id as text.
SpawnTypeImp::~SpawnTypeImp() = default;

void SpawnTypeImp::PostSpawnAll(xEntity::eEntity*, int) {}

bool SpawnTypeImp::HasPostSpawn() const { return false; }

bool SpawnTypeImp::CanSpawn(const xEntity::eEntity*) const { return true; }

void SpawnTypeImp::HandleRaw(xRix::eChoiceCallback browse)
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(browse, nullptr);
    string text = raw.Text();
    // The id is rebuilt only after a change or in a load pass; otherwise raw keeps its value.
    if ((xRix::Param("raw", text, &info) & xRix::eServeChanged) || Internal::LoadPass()) {
        // As prototype names read from files are.
        xIo::NormalizeName(&text);
        raw = xEntity::xRaw::eId(text);
    }
}

}  // namespace Game
