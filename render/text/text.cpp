// The labels by owner and tag, and their drawing.
#include "render/text/text.h"

#include <map>
#include <utility>

#include "render/device/render_device.h"

namespace xRender::xText {

namespace {

struct eEntry {
    string text;
    bool set = false;
};

// Ordered by tag first, then by owner.
using eKey = std::pair<uint32_t, const void*>;

struct eLabels {
    std::map<eKey, eEntry> entries;
    eEntry* current = nullptr;
};

eLabels labels;

}  // namespace

bool TextPrepare(const void* owner, uint32_t tag)
{
    eEntry& entry = labels.entries[{tag, owner}];
    labels.current = &entry;
    return !entry.set;
}

void TextSet(const string& text)
{
    if (labels.current == nullptr)
        return;
    labels.current->text = text;
    labels.current->set = true;
}

void TextRender(const Vec3& position, const eLayerId& layer, int align)
{
    eEntry* entry = std::exchange(labels.current, nullptr);
    if (entry == nullptr || dev == nullptr)
        return;
    const int32_t index = layer.Description() ? layer.Description()->index : -1;
    dev->DrawText({entry->text, {position.x, position.y, position.z}, index, static_cast<uint32_t>(align)});
}

void Purge() {}

}  // namespace xRender::xText
