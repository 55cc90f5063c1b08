// Fuzz target for the binary XML reader, which reads mod files: any input
// is read or refused with the library's exception (a damaged file as
// "corrupted"), never a crash, a read past the data, an allocation beyond
// what the file could hold or a deep recursion; a tree that was read writes,
// reads back and writes the same bytes again.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_binary_reader.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

size_t CountValues(const DXML::Node& node)
{
    size_t count = static_cast<size_t>(node.ValueCount());
    for (int i = 0; i < node.GetNodeCount(); ++i)
        count += CountValues(node.GetNode(i));
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StdLib::MemoryStreamIn in(static_cast<int>(size), data);
    DXML::Node* read = nullptr;
    try {
        DXML::BinaryReader(in, "fuzz.dxml").Load(read);
    } catch (const DXML::DXMLException&) {
        delete read;
        return 0;
    }
    std::unique_ptr<DXML::Node> root(read);
    if (!root)
        return 0;
    Check(CountValues(*root) <= size);
    std::vector<uint8_t> bytes;
    Check(DXML::Node::SaveToXML(root.get(), bytes, 2, "again"));
    std::unique_ptr<DXML::Node> back(DXML::Node::LoadFromXML(bytes, 1, "again", true));
    // Bytes, not values, are compared: a float may be a NaN.
    std::vector<uint8_t> again;
    Check(back != nullptr && DXML::Node::SaveToXML(back.get(), again, 2, "again") && again == bytes);
    return 0;
}

#endif
