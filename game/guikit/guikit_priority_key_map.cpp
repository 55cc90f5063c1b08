// The priority key map and its "keymap" file.
#include "game/guikit/guikit_priority_key_map.h"

#include <memory>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"

namespace GUI {
namespace {

// Gathers key and text pairs from "keymap" files into one process-wide list, which Find walks from
// the front. Load appends and clears nothing, so the file loaded first wins: with "1e a" loaded
// before "1e b", Find(0x1E) gives "a".
PriorityKeyMap g_PriorityKeyMap;

constexpr xDebug::eWhere kKeyMapFile{"StdControls/PriorityKeyMap", 0};

}  // namespace

PriorityKeyMap& GetPriorityKeyMap() { return g_PriorityKeyMap; }

void PriorityKeyMap::Load(IFileStreamProvider* provider, const string& folder)
{
    const string path = folder + "keymap";
    if (!provider || !provider->Exists(path.c_str()))
        return;
    std::unique_ptr<StdLib::IStreamIn> in(provider->Open(path.c_str()));
    if (!in || !in->IsOpen()) {
        // A file that is there but cannot be opened is data: the map stays.
        Game::ReportError(kKeyMapFile, StrUtils::Format("Cannot open stream '%s'", path.c_str()));
        return;
    }
    std::string text;
    const Internal::ReadResult read = Internal::ReadWholeStream(*in, text);
    if (read == Internal::ReadResult::TooLarge) {
        Game::ReportError(kKeyMapFile, StrUtils::Format("File is too large: '%s'", path.c_str()));
        return;
    }
    // A short read is asserted but has no return of its own: if the assertion comes back, the
    // pairs that did arrive are still parsed.
    if (read == Internal::ReadResult::Short)
        Debug::AssertFailed("readedCount == static_cast<int>(input.size())", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    Internal::TextWords words(text);
    PriorityKeyMapEntry entry;
    // Both halves must be read before the pair is appended, so a key code without a text at the
    // end of the file adds nothing.
    while (words.NextHex(entry.key) && words.NextWord(entry.text))
        entries_.push_back(entry);
}

// The reference points into the entry list, which a later Load may reallocate; copy the text to
// keep it beyond that.
const string& PriorityKeyMap::Find(uint32_t key) const
{
    for (const PriorityKeyMapEntry& entry : entries_)
        if (entry.key == key)
            return entry.text;
    return StrUtils::EmptyString();
}

}  // namespace GUI
