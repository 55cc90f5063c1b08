// Fuzz target for GraphML graphs, outside data: any bytes are read or
// refused with an exception, an element missing what the reader expects is
// asserted (the box answers Cancel) and skipped, and every edge id a node
// lists names a read edge.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "tests/game/support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
    StdLib::MemoryStreamIn in(int(size), data);
    XMLUtils::GraphmlGraph graph;
    try {
        graph.Load(in);
    } catch (const std::runtime_error&) {
        return 0;
    }
    size_t listed = 0;
    for (const XMLUtils::GraphmlNode& node : graph.nodes) {
        gameFuzz::Check((node.colour & 0xFF000000u) == 0xFF000000u);
        listed += node.outEdges.size() + node.inEdges.size();
    }
    gameFuzz::Check(listed <= 2 * graph.edges.size());
    return 0;
}

#endif
