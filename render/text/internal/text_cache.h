#pragma once
// The text cache's state: entries by owner and tag, the text and view
// pools of 1024 x 512 buffers, the current entry and the frame counter; a
// global module of the group "app".
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "loombase/rect_allocator.h"
#include "render/render_api.h"
#include "render/text/text_parser.h"

namespace xRender::xText {

struct RENDER_API eTextBuffer {
    eTextBuffer();
    ~eTextBuffer();
    eTextBuffer(const eTextBuffer&) = delete;
    eTextBuffer& operator=(const eTextBuffer&) = delete;

    bool dirty = false;
    xSprite::eSprite* sprite;
    eRectAllocator allocator;
};

struct eTextEntry {
    string text;
    eParser parser;
    eRect area;
    eTextBuffer* buffer = nullptr;
    int32_t lastFrame = -1;
};

// Tag first, then owner.
using eTextKey = std::pair<uint32_t, uintptr_t>;
using eTextEntries = std::map<eTextKey, std::unique_ptr<eTextEntry>>;
using eTextPool = std::vector<std::unique_ptr<eTextBuffer>>;

// Exported for the tests, which read its state.
class RENDER_API eTextRender : public eGlobalModule {
public:
    static eTextRender* Get() { return static_cast<eTextRender*>(GM_Get(id)); }
    static eTextRender* Find() { return static_cast<eTextRender*>(GM_Find(id)); }
    int GM_Id() const override { return id; }

    // The first buffer of the pool with room for the rectangle's size,
    // which is placed there; a new buffer when none has.
    static eTextBuffer* Locate(eTextPool& pool, eRect& area);
    // Gives the entry's area back to its buffer.
    static void Free(eTextEntry& entry, bool optimize);

    eTextEntries texts;
    // The text after the one prepared last: a frame that prepares its texts
    // in the order of their keys finds each here without a search.
    eTextEntries::iterator next = texts.end();
    eTextEntries views;
    eTextPool textPool;  // "text_buffer"
    eTextPool viewPool;  // "dialog_buffer"
    eTextEntry* current = nullptr;
    int32_t frame = 0;
    // The texts this frame drew, each counted once.
    size_t drawn = 0;
    // What TextSet parses into, kept from text to text.
    eElements parsed;
    static int id;
};

}  // namespace xRender::xText
