#include "rix/value_info.h"

#include "base/intrusive_registrator_head.h"
#include "base/text.h"
#include "rix/entry.h"

INTRUSIVE_REGISTRY(RIX_API, xRix::eTypeNameEntry, xRix::eTypeNameEntry);
INTRUSIVE_REGISTRY(RIX_API, xRix::eBrowseEntry, xRix::eBrowseEntry);

namespace xRix {

const eValueInfo eValueInfo::ZERO(0);

void eValueInfo::Merge(const eValueInfo& other)
{
    const uint16_t given = other.mask;
    if (given & eMaskEditor)
        editKind = other.editKind;
    if (given & eMaskSource) {
        source = other.source;
        sourceData = other.sourceData;
        itemsKind = other.itemsKind;
    }
    if (given & eMaskForm)
        storeMode = other.storeMode;
    if (given & eMaskData)
        sourceData = other.sourceData;
    const uint8_t flagMask = uint8_t(given & 0xFF);
    flags = uint8_t((flags & ~flagMask) | (other.flags & flagMask));
}

eBrowseItems eValueInfo::Extract(eGetItemsReason reason) const
{
    eBrowseItems list;
    list.items.reserve(256);
    switch (itemsKind) {
    case eItemsCallback:
        if (source)
            reinterpret_cast<eChoiceCallback>(const_cast<void*>(source))(list, sourceData, reason);
        break;
    case eItemsList:
        for (const char* const* text = static_cast<const char* const*>(source); text && *text; ++text)
            list.items.push_back(*text);
        break;
    case eItemsNamed:
        // A name that no browse function bears gives no choices.
        if (eChoiceCallback function = FindBrowseFunction(static_cast<const char*>(source)))
            function(list, sourceData, reason);
        break;
    default:
        break;
    }
    return list;
}

eChoiceCallback FindBrowseFunction(const char* name)
{
    for (const eBrowseEntry& entry : eBrowseEntry::Instances())
        if (entry.name && name && EqualNoCase(entry.name, name))
            return entry.value;
    return nullptr;
}

}  // namespace xRix
