#pragma once
// A raw id from a console or record text: lower-cased, '\' made '/'.
//
//     const xEntity::xRaw::eId raw = Game::EngineControl::RawIdOf("Units\\Peasant");   // "units/peasant"
#include "base/string.h"
#include "io/name.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::EngineControl {

inline xEntity::xRaw::eId RawIdOf(const string& name) { return xEntity::xRaw::eId(xIo::eResourceName(name)); }

}  // namespace Game::EngineControl
