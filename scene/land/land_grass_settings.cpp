// The settings, the option and the console command of the grass.
#include "scene/land/internal/land_grass_settings.h"

#include "rix/serve_param.h"
#include "scene/land/land_grass.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/error_marker.h"

namespace xScene::xLand::xGrass::xInternal {

xSet::eSet<float> distance("r_grassDistance", 100.0f);
xSet::eSet<int32_t> blend("r_grassBlend", 1);
xSet::eSet<int32_t> cull("r_grassCull", 0);
xSet::eSet<int32_t> showClusters("r_grassShowClusters", 0);
xSet::eSet<bool> highlight("r_grassHighlight", false);
xSet::eSet<int32_t> transparentMip("r_grassTransparentMIP", 4);

void eGrassOption::RIX_Handle() { xRix::Param("grass", on); }

eGrassOption option;

namespace {

// "ed_separateGrass": the current scene's grass turned into entities.
class eAtomSeparate : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (eManager* grass = eManager::SE_Find())
            grass->Separate();
        xScript::SetErr(result);
        return nullptr;
    }
};

}  // namespace

// Registered by library.cpp in the console's table.
xScript::eAtom* MakeSeparate() { return new eAtomSeparate; }
}  // namespace xScene::xLand::xGrass::xInternal
