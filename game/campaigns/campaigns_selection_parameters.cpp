// The campaign's selection-screen staging: reading, writing, rebasing.
#include "game/campaigns/campaigns_selection_parameters.h"


#include "game/campaigns/campaigns_record_parts.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/xml/xml_node.h"

namespace Campaigns {

namespace {

using Params = CampaignSelectionParameters;

// The attributes in the order the file reads and writes them.
struct AttributeField {
    const char* attribute;
    StdLib::RefString Params::*member;
};

// Load, Store and Rebase all walk this table, so one row is enough to have a text read, written
// and moved. A reference field without a row would keep its old address after a rebase.
constexpr AttributeField kAttributes[] = {
    {"camera", &Params::cameraFileName},  {"mesh", &Params::meshFileName},
    {"sketch", &Params::sketchFileName},  {"lpalm", &Params::mesh_lpalm},
    {"rpalm", &Params::mesh_rpalm},       {"lshield", &Params::mesh_lshield},
    {"rshield", &Params::mesh_rshield},   {"head", &Params::mesh_head},
    {"custom0", &Params::mesh_custom0},   {"custom1", &Params::mesh_custom1},
    {"custom2", &Params::mesh_custom2},   {"custom3", &Params::mesh_custom3},
    {"sceneEffect", &Params::sceneEffect},
};

// Each child counts as an animation whatever its node name, and one without a "name" gets an empty
// reference. Entries go behind those already in the list, and a ninth makes Append throw.
void LoadAnimations(const DXML::Node& list, CharPool& pool, Params::AnimationList& animations)
{
    animations.CheckReserve(size_t(list.GetNodeCount()));
    for (int i = 0; i < list.GetNodeCount(); ++i) {
        const DXML::Node& child = list.GetNode(i);
        Params::AnimationInfo animation;
        animation.name = RecordIo::Intern(pool, child.GetAttrString("name", string()));
        animation.probability = child.GetAttrInt("probability", 0);
        RecordIo::Append(animations, animation);
    }
}

// The list is cleared first because Store may pass a node that already existed, whose old
// animations would otherwise stay in front of the new ones.
void StoreAnimations(DXML::Node& list, const Params::AnimationList& animations)
{
    list.Clear();
    for (const Params::AnimationInfo& animation : animations) {
        DXML::Node& child = list.AddNode("Animation");
        child.AddAttrString("name", RecordIo::Text(animation.name));
        child.AddAttrInt("probability", animation.probability);
    }
}

} // namespace

// Attributes are overwritten but animations are appended, so a record that already holds three
// idle animations has room for five more.
void CampaignSelectionParameters::Load(const DXML::Node& node, CharPool& pool)
{
    // Read into a copy: a refused node leaves the record as it was.
    CampaignSelectionParameters read = *this;
    for (const AttributeField& field : kAttributes)
        read.*field.member = RecordIo::Intern(pool, node.GetAttrString(field.attribute, string()));
    // An absent child is the shared empty node: nothing appended.
    LoadAnimations(node.GetNode("Idle"), pool, read.idleAnimations);
    LoadAnimations(node.GetNode("Selected"), pool, read.selectedAnimations);
    *this = read;
}

void CampaignSelectionParameters::Store(DXML::Node& node) const
{
    // An empty reference is written as an empty string, which Load turns back into an empty
    // reference.
    for (const AttributeField& field : kAttributes)
        node.SetOrAddAttr(field.attribute, RecordIo::Text(this->*field.member));
    StoreAnimations(node.GetOrAddNode("Idle"), idleAnimations);
    StoreAnimations(node.GetOrAddNode("Selected"), selectedAnimations);
}

// The distance is new address minus old: for a copy 4096 bytes higher, d is 4096. Call it once per
// copy, since a second call would shift the same pointers again.
void CampaignSelectionParameters::Rebase(ptrdiff_t d)
{
    for (const AttributeField& field : kAttributes)
        Campaigns::Rebase(this->*field.member, d);
    for (AnimationInfo& animation : idleAnimations)
        Campaigns::Rebase(animation.name, d);
    for (AnimationInfo& animation : selectedAnimations)
        Campaigns::Rebase(animation.name, d);
}

} // namespace Campaigns
