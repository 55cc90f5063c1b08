// The plug-in's start-up: every name it enters into a registry, in order,
// in one object whose members are constructed top to bottom and destroyed
// bottom to top at unload, each record leaving its list.
#include "base/debug.h"
#include "base/set.h"
#include "emitters/fx_quality.h"
#include "emitters/internal/library_records.h"
#include "emitters/manager.h"
#include "emitters/view.h"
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
    eOpFxQuality fxQuality;
    // Created with every scene.
    xScene::eExtender::eStaticInfo manager{"emitters.manager", [] () -> xScene::eExtender* { return new eManager; },
                                           &xScene::eExtender::SE_Dummy, true};
    eBatchKindStep batchKind;
    // Appended at the end of the scene library's views; its type number
    // follows.
    eViewRegInfo view{"particle_system", [] () -> ::eView* { return new eView; }};
};

eLibrary instance;

}  // namespace

const xScene::eExtender::eStaticInfo& eManager::static_info = instance.manager;

const int eView::particle_type = eEnum<::eView, 0>::eDef::Get()++;

namespace xRecords {
const eViewRegInfo& ParticleSystemView() { return instance.view; }
eOpFxQuality& FxQualityOption() { return instance.fxQuality; }
int32_t BatchKind() { return instance.batchKind.kind; }
}  // namespace xRecords

}  // namespace xParticleSystem
