// The enumerator extender: its number from the scene's groups and the
// digit textures on its model.
#include "features/enumerator.h"

#include <string>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "features/enumerator_groups.h"
#include "features/internal/bones_by_prefix.h"
#include "render/material/material.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh.h"
#include "render/surface/texture.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/view/view_poly.h"

namespace xEntity {

namespace {

// Gives an entity a number from a group and puts its digits on the model as textures. Spawning and
// reflection writes follow the same path: ResolveGroup finds the group, AcquireNumber reserves or
// draws the number there, and ShowNumber updates the bones. The order matters, as each step uses
// what the one before it left in group or number. A number that is given up must go back to the
// group it came from before either field is overwritten.
constexpr xDebug::eWhere kEnumerator{"entity_enumerator", __LINE__};
constexpr const char* kPrefix = "enumerator";
const xIo::eResourceName kDigitBase("/texture/common/model/enumerator/");

// The digit bones of the tree, a bone before its children.
std::vector<xBone::eBone*> DigitBones(const eEntity* entity)
{
    return xInternal::BonesByPrefix(entity, kPrefix);
}

// The scene's group names, an empty entry first: the choices of "group".
void GroupNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.push_back("");
    // SE_Find and not Get, so that listing the choices does not create the groups.
    if (const eEnumeratorGroups* groups = eEnumeratorGroups::SE_Find())
        for (int i = 0; i < groups->Size(); ++i)
            items.items.push_back(groups->NameOf(groups->Item(i)));
}

// The mesh's parts show the digits, units first, zeros beyond the digits.
void ShowDigits(xRender::xPolyMesh::ePolyMesh* mesh, const string& digits, const xIo::eResourceName& folder)
{
    if (mesh->GroupMesh())
        xRender::GroupMeshUpdate(mesh, xRender::GMU_REMOVE, xRender::xGroupMesh::eParameters());
    // Counts down from the last digit: "42" on a mesh with three parts gives '2', '4' and then
    // '0'.
    size_t k = digits.size();
    for (xRender::xPolyMesh::eSubMesh& part : mesh->SubMeshes()) {
        // The digit is used up before the material is checked, so a part without a material does
        // not shift the digits of the parts after it.
        const char digit = k > 0 ? digits[--k] : '0';
        if (!part.material)
            continue;
        xRender::eSurfaceFormat format;
        format.type = 1;
        format.flags = 1;
        part.material->Texture(xRender::eTexture(EnumeratorDigitTexture(folder, digit), format), 0);
        part.material->LoadTextures();
    }
    xRender::GroupMeshUpdate(mesh, xRender::GMU_HIDE, xRender::xGroupMesh::eParameters());
}

}  // namespace

xIo::eResourceName EnumeratorDigitTexture(const xIo::eResourceName& folder, char digit)
{
    // The digit is appended directly to the folder, so a folder needs its own trailing slash:
    // "red/" with '7' ends in "red/7", but "red" would end in "red7".
    xIo::eResourceName name = kDigitBase / folder;
    name.push_back(digit);
    return name;
}

void eEnumeratorExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (xRix::Param("", shown) & xRix::eServeChanged)
        ShowNumber();
    const xRix::eValueInfo choice = xRix::MakeSelectInfo(&GroupNames, nullptr);
    if (xRix::Param("group", groupName, &choice) & xRix::eServeChanged) {
        // Must come before ResolveGroup, which replaces the pointer to the group that owns the
        // number.
        if (group && number >= 0)
            group->ReturnNumber(number);
        ResolveGroup();
        // The number is not reset, so the new group is asked for the same one first: 42 stays 42
        // if it is free there, otherwise another is drawn.
        AcquireNumber();
        ShowNumber();
    }
    // Param overwrites number, and it is the old value that has to go back to the group.
    const int32_t held = number;
    if (xRix::Param("number", number) & xRix::eServeChanged) {
        if (group && held >= 0)
            group->ReturnNumber(held);
        // The group is still null when the number is written before anything has resolved it.
        if (!group)
            ResolveGroup();
        // Writing a negative number asks for a random one. A number that is already taken is
        // replaced by a drawn one as well, so the value after a write can differ from the value
        // written.
        AcquireNumber();
        ShowNumber();
    }
    if (xRix::Param("digit_folder", digitFolder) & xRix::eServeChanged)
        ShowNumber();
}

void eEnumeratorExtender::OnNotify(eNotify&)
{
    if (Notify<NC_Spawn>()) {
        ResolveGroup();
        AcquireNumber();
        ShowNumber();
    } else if (Notify<NC_Destroy>()) {
        if (group && number >= 0 && Owner() && Owner()->Flag(xFlags::temporary_uid))
            group->ReturnNumber(number);
    } else if (Notify<NC_Rix>()) {
    }
}

void eEnumeratorExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A prototype of another type leaves these three fields as they were.
    if (const auto* base = dynamic_cast<const eEnumeratorExtender*>(prototype)) {
        shown = base->shown;
        groupName = base->groupName;
        digitFolder = base->digitFolder;
    }
    // A number has one holder at a time, so an instance does not inherit the prototype's and takes
    // its own later.
    number = -1;
    group = nullptr;
}

void eEnumeratorExtender::ResolveGroup()
{
    // Get answers null outside a scene; group then stays null and AcquireNumber leaves the number
    // alone.
    eEnumeratorGroups* groups = eEnumeratorGroups::Get();
    group = groups ? groups->Find(groupName) : nullptr;
    if (group)
        return;
    // Built before the name is cleared, because the text quotes it.
    xDebug::Warning(0, kEnumerator,
                    format("Enumerator : group \"%1%\" not found for %2%") % groupName % Dump(Owner()));
    groupName.clear();
    group = groups ? groups->Find("") : nullptr;
}

void eEnumeratorExtender::AcquireNumber()
{
    if (!group)
        return;
    if (number < 0) {
        // An exhausted group gives -1, which ShowNumber treats as nothing to show.
        number = group->DrawNumber();
    } else if (!group->ReserveNumber(number)) {
        xDebug::Warning(0, kEnumerator,
                        format("Enumerator : invalid number %1%, reallocating for %2%") % number % Dump(Owner()));
        number = group->DrawNumber();
    }
}

void eEnumeratorExtender::ShowNumber()
{
    const std::vector<xBone::eBone*> bones = DigitBones(Owner());
    if (bones.empty()) {
        xDebug::Warning(0, kEnumerator, format("Enumerator : can't find \"enumerator\" bones for %1%") % Dump(Owner()));
        return;
    }
    const string digits = std::to_string(number);
    // A negative number disables the bones, so the minus sign in digits never reaches ShowDigits.
    const bool enabled = number >= 0 && shown;
    for (xBone::eBone* bone : bones) {
        // Guards the front() call below; such a bone also keeps its enabled state.
        if (bone->Views().empty()) {
            xDebug::Warning(0, kEnumerator,
                            format("Enumerator : no views in \"%1%\" bone for %2%") % bone->Name() % Dump(Owner()));
            continue;
        }
        bone->Enabled(enabled);
        if (!enabled)
            continue;
        // A digit bone whose first view holds no poly mesh has nothing to show.
        const auto* view = dynamic_cast<const ePolyView*>(bone->Views().front());
        if (view && view->Mesh())
            ShowDigits(view->Mesh(), digits, digitFolder);
    }
}

}  // namespace xEntity
