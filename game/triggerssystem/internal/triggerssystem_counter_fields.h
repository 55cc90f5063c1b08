#pragma once
// The script counters' own fields in stored blocks and in reflection: a
// tag kept by its name, a text as it is.
//
//     for (auto item = reader.begin(); item != reader.end(); ++item)
//         if (!LoadTagField(item, "tag", tag) && !LoadTextField(item, "kingdom", kingdom))
//             item.MarkHandled();
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace Game::TriggerSystem {

// The item of the key read into the tag (the empty text: the empty tag);
// false for an item of another key.
bool LoadTagField(xIo::xSdl::eReaderIterator& item, const char* key, eTag& tag);
bool LoadTextField(xIo::xSdl::eReaderIterator& item, const char* key, string& text);
// {<key> "<text>"}
void StoreTextField(xIo::xSdl::eWriter& writer, const char* key, const string& text);
// A property chosen from the browse list, the tag held by its name.
void ServeTagField(const char* name, eTag& tag, xRix::eChoiceCallback browse);
void ServeTextField(const char* name, string& text, xRix::eChoiceCallback browse);

}  // namespace Game::TriggerSystem
