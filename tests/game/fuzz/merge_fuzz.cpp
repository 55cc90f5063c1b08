// Fuzz target for the merger of XML data files mounted twice: the input
// is cut into two documents (at its first byte 0xFF, or in the middle), the
// versions a mount would hand to the merger. Any pair merges or leaves the
// present version in place, never a crash; a merged result reads back.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "game/filesystem/filesystem_merge.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/xml/xml_node.h"
#include "io/buffer_stream.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

using gameFuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    const uint8_t* cut = static_cast<const uint8_t*>(std::memchr(data, 0xFF, size));
    const size_t first = cut ? size_t(cut - data) : size / 2;
    const size_t second = cut ? first + 1 : first;
    xIo::eBufferStream mounted(data, first);
    xIo::eBufferStream added(data + second, size - second);

    FileSystem::XMLFileMerger merger;
    void* context = nullptr;
    // Sections (the spells) and roots (the perks) both.
    for (const char* name : {"/data/spells.xml", "/data/perks.xml"}) {
        Check(merger.NeedFileMerge(name, 1, &context));
        mounted.Reset();
        added.Reset();
        xIo::eStream* merged = merger.MergeFiles(&mounted, &added, context);
        Check(merged != nullptr);
        // Merged bytes or the present version's, unchanged.
        std::vector<uint8_t> bytes(size_t(merged->Size()));
        merged->Read(bytes.data(), merged->Size());
        if (bytes != std::vector<uint8_t>(data, data + first)) {
            std::unique_ptr<DXML::Node> back(DXML::Node::LoadFromXML(bytes, 1, "merged", true));
            Check(back != nullptr);
        }
    }
    return 0;
}

#endif
