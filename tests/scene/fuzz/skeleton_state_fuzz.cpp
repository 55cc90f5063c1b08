// Fuzz target for the skeletons' reflected parameters and their saved
// state: the input's part before a line "---" is read as items of the first
// entity's skeleton block (parameter paths flat or, behind "/", structured),
// the part after it as the blocks of "skeleton_base" in a saved game, over a
// scene of two entities made from one prototype (bones "arm" and "leg",
// a view with two materials, a running "walk"). The state is then stored and
// read back. Any input must end read, in warnings or in an error on the
// error channel; never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/sdl_text.h"

namespace {

// A view "body" whose two materials show every group they have.
class eMaterialView : public eView {
public:
    eMaterialView()
    {
        Name(eTag("body"));
        ExternalParam(EP_SHADOW_CASTER, true);
        ExternalParam(EP_STATE, true);
        for (eMaterialPtr& material : materials_) {
            material = xRender::xMaterial::Create("simple");
            for (const int id : {int(xRender::xMaterial::EP_LOCAL_LIGHT), int(xRender::xMaterial::EP_DEPEND_ON_WIND),
                                 int(xRender::xMaterial::EP_LUMINOSITY)})
                material->ExternalParams().Flag(id, true);
        }
    }
    ~eMaterialView() override
    {
        for (eMaterialPtr& material : materials_)
            ReleaseReference(material);
    }
    eResource* NewObject(unsigned long) const override { return new eMaterialView; }
    int MaterialCount() const override { return 2; }
    xRender::xMaterial::eMaterial* Material(int index) const override { return materials_[index & 1]; }

private:
    using eMaterialPtr = xRender::xMaterial::eMaterial*;
    eMaterialPtr materials_[2] = {};
};

// The prototype's tree: "arm" with its colour and a view, "leg" below it.
void Build(xEntity::eEntity& prototype)
{
    prototype.CreateSkeleton();
    eSkeleton* skeleton = prototype.Skeleton();
    auto* arm = new xBone::eBone;
    arm->Name(eTag("arm"));
    arm->ExternalParams().Flag(xBone::eBone::EP_COLOR, true);
    arm->LinkTo(skeleton);
    arm->AddView(new eMaterialView);
    auto* leg = new xBone::eBone;
    leg->Name(eTag("leg"));
    leg->ExternalParams().Flag(xBone::eBone::EP_STATE, true);
    leg->LinkTo(arm);
    skeleton->CreateAnimationSystem();
    xTest::AddStateAnimation(*skeleton->Animations(), "walk");
}

struct eWorld {
    eWorld()
    {
        GlobalCreate("app.start");
        scene.Create();
    }
    xScene::eScene scene;
};

void Read(const std::string& text, eSkeleton* skeleton)
{
    xTest::eTextReader in(text);
    try {
        if (skeleton)
            skeleton->Load(in.reader);
        else
            xEntity::eSkeletonBase::Get()->Load(in.reader);
    } catch (const xFuzz::eFuzzError&) {
    }
}

std::string StoredState()
{
    xScene::eStoreFlags flags;
    flags.Flag(xScene::ESF_STATE, true);
    const uint32_t saved = xScene::state.storeFlags;
    xScene::state.storeFlags = flags.Bits();
    std::string text;
    try {
        text = xTest::Written([](auto& w) { xEntity::eSkeletonBase::Get()->Store(w, nullptr); }, 4096);
    } catch (const xFuzz::eFuzzError&) {
    }
    xScene::state.storeFlags = saved;
    return text;
}

void Run(const uint8_t* data, size_t size)
{
    static eWorld& world = *new eWorld;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find("\n---\n");
    const std::string items = input.substr(0, cut);
    const std::string state = cut == std::string::npos ? std::string() : input.substr(cut + 5);

    // The prototype and its walk in the cache of binary animations last
    // one run.
    auto prototype = std::make_unique<xEntity::eEntity>();
    Build(*prototype);
    std::vector<xEntity::eEntity*> entities;
    for (unsigned short id = 1; id <= 2; ++id) {
        auto* entity = static_cast<xEntity::eEntity*>(prototype->GetInstance_(1));
        if (!entity)
            continue;
        entity->Id(xEntity::eEntityId(id));
        world.scene.RegisterEntity(entity, true);
        entity->Flag(xEntity::xFlags::stored, true);
        entities.push_back(entity);
    }
    if (!entities.empty()) {
        entities[0]->Skeleton()->Animations()->Start(eTag("walk"), xBone::ANM_START | xBone::ANM_LOOP, 1.0f);
        Read(items, entities[0]->Skeleton());
    }
    Read(state, nullptr);
    Read(StoredState(), nullptr);
    for (xEntity::eEntity* entity : entities)
        xEntity::Delete(entity, xEntity::DM_QUIET);
    world.scene.PurgeDeletes();
    prototype.reset();
    GlobalDestroy("mod");
    eTagCache::The().Optimize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    return 0;
}

#endif
