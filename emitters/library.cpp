// The plug-in's start-up: every name it enters into a registry, in order,
// in one object whose members are constructed top to bottom and destroyed
// bottom to top at unload, each record leaving its list.
#include "base/debug.h"
#include "base/set.h"
#include "emitters/manager.h"
#include "render/draw/batch.h"
#include "scene/scene/scene_extender.h"

namespace xParticleSystem {

namespace {

// Takes the sprite batch kind every sprite of the visualizers uses.
struct eBatchKindStep {
    eBatchKindStep() : kind(eEnum<xRender::eBatch, 0>::eDef::Get()++) {}
    int32_t kind;
};

struct eLibrary {
    xDebug::eRegisterLib registerLib{"loom", "emitters"};
    xSet::eSet<int> minCount{"r_particleMinCount", 5};
    // Created with every scene.
    xScene::eExtender::eStaticInfo manager{"emitters.manager", [] () -> xScene::eExtender* { return new eManager; },
                                           &xScene::eExtender::SE_Dummy, true};
    eBatchKindStep batchKind;
};

eLibrary instance;

}  // namespace

const xScene::eExtender::eStaticInfo& eManager::static_info = instance.manager;

}  // namespace xParticleSystem
