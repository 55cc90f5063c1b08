// The panel registry.
#include "editor/panel_editor_info.h"

#include <algorithm>

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(EDITOR_API, xSceneControl::ePanelEditorInfo, xSceneControl::ePanelEditorInfo);

namespace xSceneControl {

std::vector<const ePanelEditorInfo*> ePanelEditorInfo::Group(const string& group)
{
    std::vector<const ePanelEditorInfo*> records;
    for (const ePanelEditorInfo& record : Instances())
        if (record.group == group)
            records.push_back(&record);
    // Records are gathered in registration order, and the stable sort keeps that order among
    // equals: orders 5, 1, 5 come out as 1, then the two 5s as registered.
    std::stable_sort(records.begin(), records.end(),
                     [](const ePanelEditorInfo* a, const ePanelEditorInfo* b) -> bool { return a->order < b->order; });
    return records;
}

const ePanelEditorInfo* ePanelEditorInfo::Find(const string& path)
{
    // The result points at the registered record itself, so it is good only while that record
    // lives.
    for (const ePanelEditorInfo& record : Instances())
        if (record.path == path)
            return &record;
    return nullptr;
}

}  // namespace xSceneControl
