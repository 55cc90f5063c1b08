// The fog's entity flags, in this order.
#include "game/diplomacy/diplomacy_fog_flags.h"

#include "scene/entity/entity_flags.h"

namespace Game::FogFlags {
namespace {

// Registers the fog's five entity flags during static initialisation, from top to bottom, and
// hands out the resulting ids through plain functions.
constexpr int kMode = xEntity::xFlags::eM_Inherited;

const int kAlwaysFogVisible = xEntity::xFlags::Register("always_fog_visible", kMode, nullptr);
const int kNotFogable = xEntity::xFlags::Register("not_fogable", kMode, nullptr);
const int kInFog = xEntity::xFlags::Register("infog", kMode, nullptr);
const int kFogProcessed = xEntity::xFlags::Register("fogProcessed", kMode, nullptr);
const int kFogNeedRender = xEntity::xFlags::Register("fogNeedRender", kMode, nullptr);

}  // namespace

// The ids are set at run time: a static initialiser in another source file that calls these
// functions may still read 0.
int AlwaysFogVisible() { return kAlwaysFogVisible; }
int NotFogable() { return kNotFogable; }
int InFog() { return kInFog; }
int FogProcessed() { return kFogProcessed; }
int FogNeedRender() { return kFogNeedRender; }

}  // namespace Game::FogFlags
