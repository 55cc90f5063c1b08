// The detail extender.
#include "features/detail.h"

#include <vector>

#include "features/internal/bones_by_prefix.h"
#include "loombase/randomizer.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {

namespace {

// The detail bones of the tree, a bone before its children.
std::vector<xBone::eBone*> DetailBones(const eEntity* entity) { return xInternal::BonesByPrefix(entity, "detail"); }

// A draw of the shared generator: true from one half up.
bool Roll() { return xRnd::randomizer->Next() >= (1u << 23); }

void Show(xBone::eBone* bone, bool shown)
{
    // Both flags change together, so RIX_Handle can read a bone's switch back from Enabled alone.
    bone->Enabled(shown);
    bone->Visible(shown);
}

}  // namespace

void eDetailExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    // Kept before Param may change it, so that turning random from off to on can be noticed below.
    const bool wasRandom = random;
    xRix::Param("random", random);
    for (xBone::eBone* bone : DetailBones(Owner())) {
        // Bones are rolled only on that change. While random stays on they keep their present
        // state and have no parameter of their own.
        bool shown = random && !wasRandom ? Roll() : bone->Enabled();
        if (!random)
            xRix::Param(bone->Name().c_str(), shown);
        Show(bone, shown);
    }
}

void eDetailExtender::OnNotify(eNotify&)
{
    if (Notify<NC_Spawn>()) {
        if (random)
            RollDetails();
    } else if (Notify<NC_Rix>()) {
    }
}

void eDetailExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A prototype of another class leaves random at its default, true.
    if (const auto* base = dynamic_cast<const eDetailExtender*>(prototype))
        random = base->random;
}

void eDetailExtender::RollDetails()
{
    // Bones are drawn independently, so of four details anything from none to all may show.
    for (xBone::eBone* bone : DetailBones(Owner()))
        Show(bone, Roll());
}

}  // namespace xEntity
