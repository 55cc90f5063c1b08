// The animation functions of the collection "entity": starting one with
// its flags and stopping one, with the choices the editor offers.
#include <algorithm>

#include "rix/serve_param.h"
#include "scene/bone/bone_animation.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/internal/entity_api_rix.h"

namespace xEntity {
namespace {

constexpr const char* kCallback = "callback";
// The animation event through which a script hears of the end.
constexpr const char* kScriptEvent = "script";

// The target's animations, sorted; none without a target.
void AnimationNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    const auto* entity = static_cast<const eEntity*>(data);
    if (!entity)
        return;
    if (const xBone::eAnimations* animations = Animations(entity).Animations())
        for (const auto& animation : animations->items)
            if (animation)
                items.items.push_back(animation->Tag().str());
    std::sort(items.items.begin(), items.items.end());
}

// An empty entry, then every registered animation flag in its order.
void FlagNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.push_back(string());
    for (const xBone::eAnimationFlag& flag : xBone::eAnimationFlag::Instances())
        items.items.push_back(flag.Name());
}

// The choice of an animation name, free text allowed.
xRix::eValueInfo NameInfo(const eEntity* target)
{
    xRix::eValueInfo info = xRix::MakeSelectInfo(&AnimationNames, target);
    info.SetFlag(xRix::eValueInfo::eEditable, true);
    return info;
}

// The tag of the name (interned lower-cased), the empty tag for none.
eTag AnimationTag(const string& name) { return name.empty() ? eTag() : eTag(name); }

}  // namespace

void eEDF_AniPlay::RIX_Params(eEntity* target)
{
    xInternal::ParamText("name", name, NameInfo(target));
    xRix::Param("speed", speed);
    xRix::eValueInfo flagsInfo = xRix::MakeSelectInfo(&FlagNames, nullptr);
    flagsInfo.editKind = xRix::eValueInfo::eEditSet;
    xInternal::ParamText("flags", flags, flagsInfo);
}

void eEDF_AniPlay::RIX_Call(eEntity* entity)
{
    if (!entity)
        return;
    xBone::eAnimationFlags set;
    xBone::eAnimationEventId callback;
    size_t begin = 0;
    while (begin <= flags.size()) {
        size_t end = flags.find(' ', begin);
        if (end == string::npos)
            end = flags.size();
        const string word = flags.substr(begin, end - begin);
        begin = end + 1;
        if (word.empty())
            continue;
        if (word == kCallback)
            callback = xBone::eAnimationEventId(kScriptEvent);
        else if (const xBone::eAnimationFlag* flag = xBone::eAnimationFlag::Find(word.c_str(), true))
            set = set | *flag;
    }
    Animations(entity).Start(AnimationTag(name), set, speed, callback);
}

void eEDF_AniStop::RIX_Params(eEntity* target) { xInternal::ParamText("name", name, NameInfo(target)); }

void eEDF_AniStop::RIX_Call(eEntity* entity)
{
    if (entity)
        Animations(entity).Stop(AnimationTag(name));
}

}  // namespace xEntity
