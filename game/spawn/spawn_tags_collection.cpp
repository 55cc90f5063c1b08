// The tags collection.
#include "game/spawn/spawn_tags_collection.h"

#include <algorithm>

#include "rix/call.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_tags.h"

namespace Game {

// Keeps the declared tags without duplicates and merges them on request with the tags the scene's
// entities bear. Collect rebuilds and sorts the merged list at each call, and the browse functions
// copy its texts for the editor. The Add_tag function of RIX_Handle comes in through AddTag.
void TagsCollection::AddTag(const eTag& tag)
{
    if (std::find(declared_.begin(), declared_.end(), tag) == declared_.end())
        declared_.push_back(tag);
}

const std::vector<eTag>& TagsCollection::Collect()
{
    // The returned reference is to this member, which the next call clears and refills, so copy
    // the list to keep it.
    collected_.clear();
    xEntity::GetAllTags(collected_);
    // Only declared tags not yet present are added: with b and a borne, and a and c declared, the
    // list becomes b, a, c and is then sorted to a, b, c.
    for (const eTag& tag : declared_)
        if (std::find(collected_.begin(), collected_.end(), tag) == collected_.end())
            collected_.push_back(tag);
    std::stable_sort(collected_.begin(), collected_.end(),
                     [](const eTag& a, const eTag& b) -> bool { return a.str() < b.str(); });
    return collected_;
}

void TagsCollection::RIX_Handle()
{
    string shown;
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&BrowseTagsWithEmpty, nullptr);
    xRix::Param("Tags", shown, &info);
    const xRix::eContext* context = xRix::eContext::current;
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    // Without a context the kind is 0, so the function is served only to a request that has the
    // function bit and is not done.
    if (!(kind & xRix::xRequest::eFunctionBit) || (kind & xRix::xRequest::eDone))
        return;
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("Add_tag", &typeid(void), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        string tag;
        xRix::Param("Tag", tag);
        if (call.PopForCall())
            AddTag(eTag(tag.c_str()));
        break;
    }
    default:
        break;
    }
}

void BrowseTags(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (TagsCollection* tags = TagsCollection::Get())
        for (const eTag& tag : tags->Collect())
            list.items.push_back(tag.str());
}

void BrowseTagsWithEmpty(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    list.items.emplace_back();
    BrowseTags(list, selector, reason);
}

}  // namespace Game
