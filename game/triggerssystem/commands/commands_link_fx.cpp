// "Link fx": its tables, summaries and what its keywords do.
#include "game/triggerssystem/commands/commands_link_fx.h"

#include <vector>

#include "game/triggerssystem/commands/commands_entity_walks.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_fx_attachment.h"
#include "game/utility/utility_text.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_script_values.h"

namespace Game::TriggerSystem {
namespace {

void ApplyAll(const std::vector<xEntity::eEntity*>& entities, int32_t mode, const string& fx, const string& bone)
{
    for (xEntity::eEntity* entity : entities)
        SC_LinkFx::Apply(entity, mode, fx, bone);
}

}  // namespace

const xEnumWithNames::eItem kLinkFxModes[] = {{"add", kFxAdd}, {"remove", kFxRemove}, {"set", kFxSet}, {nullptr, 0}};
// The numbers are places in the list the constructor hands to Variants, so the two must keep the
// same order: "name" is 1 and picks raw, the second one there.
const xEnumWithNames::eItem SC_LinkFx::kTypes[] = {{"tag", 0}, {"name", 1}, {"script", 2}, {nullptr, 0}};

void GetBones(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const char* bone : {"", "head_fx_point", "root"})
        items.items.push_back(bone);
}

void SC_LinkFxTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<LinkFxTag>() + "; Z: " + Value<LinkFxZone>();
}

void SC_LinkFxTypeRaw::Export(string& text, const xRix::eValueInfo&) const
{
    text = "R: " + Value<LinkFxEntities>() + "; Z: " + Value<LinkFxZone>();
}

void SC_LinkFxTypeScript::Export(string& text, const xRix::eValueInfo&) const { text = "FX: " + Value<LinkFxEffect>(); }

SC_LinkFx::SC_LinkFx() : VariantCommand(kTypes, "Link fx")
{
    Variants({&tag, &raw, &script}, 0);
    SetHandler(kCheck, true);
}

const char* SC_LinkFx::IR_Id() const { return info.key; }

void SC_LinkFx::Apply(xEntity::eEntity* entity, int32_t mode, const string& fx, const string& bone)
{
    // A null entity is treated like one without a skeleton and leaves with the same console line,
    // so the code below may use the entity unchecked.
    xBone::eBone* root = entity ? entity->Skeleton() : nullptr;
    if (!root) {
        ConsoleLine(kNoBone);
        return;
    }
    // The name is put in lower case before the search: "Root" finds the bone "root". A name the
    // skeleton lacks, say "tail", falls to "head_fx_point" and, failing that, to the root bone, so
    // a bone is certain from here on.
    xBone::eBone* at = root->Find(eTag(Utility::ToLower(bone)));
    if (!at)
        at = root->Find(eTag("head_fx_point"));
    if (!at)
        at = root;
    // The bone found, not the one asked for, is the key for taking off and putting on. An add to
    // an unknown "tail" that landed on "head_fx_point" is thus undone by a remove that also names
    // "tail".
    const eTag point = at->Name();
    // Taking off comes first, as "set" runs both blocks and would otherwise remove the effect it
    // had just put on. An empty id is what clears the bone.
    if (mode == kFxRemove || mode == kFxSet)
        if (FXAttachment* attachment = FXAttachment::Get(entity))
            attachment->AttachFX(xEntity::xRaw::eId(), point, false);
    const xEntity::xRaw::eId effect = RawOf(fx);
    // With an effect that gives no valid id, "add" does nothing and makes no attachment, while
    // "set" ends as a plain remove.
    if ((mode == kFxAdd || mode == kFxSet) && effect.Valid())
        if (auto* attachment = dynamic_cast<FXAttachment*>(entity->ExtenderCreate("fxattachment")))
            attachment->AttachFX(effect, point, false);
}

void SC_LinkFx::ByTag(const string& tag, const string& zone, const int& mode, const string& fx, const string& bone)
{
    ApplyAll(TaggedEntities(tag, FindZone(zone)), mode, fx, bone);
}

void SC_LinkFx::ByRaw(const string& rawIds, const string& zone, const int& mode, const string& fx,
                      const string& bone)
{
    const xHelper::eZone* area = FindZone(zone);
    std::vector<xEntity::eEntity*> matches;
    CollectUnits(rawIds, "", area, matches);
    ApplyAll(matches, mode, fx, bone);
    // The vector serves both passes; it is emptied so that the second ApplyAll gets the buildings
    // alone and the units are not given the effect twice.
    matches.clear();
    CollectBuildings(rawIds, "", area, matches);
    ApplyAll(matches, mode, fx, bone);
}

void SC_LinkFx::ByScript(const int& mode, const string& fx, const string& bone)
{
    // When no script entity is at hand the keyword ends silently; passing null on to Apply would
    // print the missing bone line.
    if (xEntity::eEntity* entity = xEntity::ScriptContextEntity())
        Apply(entity, mode, fx, bone);
}

}  // namespace Game::TriggerSystem
