#pragma once
// The saved form of a quest component's code: one "atom" block with the
// code's own data.
#include "io/sdl_fwd.h"

namespace xScript {
class eAtom;
}

namespace Game::QuestInternal {

// Nothing without code.
void StoreCode(xIo::xSdl::eWriter& writer, xScript::eAtom* code);
// The "atom" block into the code; other keys and a missing code skip.
void LoadCode(xIo::xSdl::eReader& reader, xScript::eAtom* code);

}  // namespace Game::QuestInternal
