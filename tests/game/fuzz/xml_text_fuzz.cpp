// Fuzz target for the XML text reader, which reads mod files: any input is
// read or refused with the library's exception, never a crash, a hang, a
// leak or a deep recursion; a tree that was read is written in the text
// form and the binary form and reads back.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StdLib::MemoryStreamIn in(static_cast<int>(size), data);
    DXML::Document doc;
    try {
        doc.Load(in, DXML::LOAD_TEXT, "fuzz.xml");
    } catch (const DXML::DXMLException&) {
        Check(doc.GetRootPtr() == nullptr);
        return 0;
    }
    const DXML::Node& root = doc.GetRoot();
    // The binary form keeps the tree to the bit: written again, the bytes
    // are the same (bytes, not values, are compared: a float may be a NaN).
    std::vector<uint8_t> binary, again;
    Check(DXML::Node::SaveToXML(&root, binary, DXML::SAVE_BINARY, "again"));
    std::unique_ptr<DXML::Node> back(DXML::Node::LoadFromXML(binary, DXML::LOAD_DETECT, "again", true));
    Check(back != nullptr && DXML::Node::SaveToXML(back.get(), again, DXML::SAVE_BINARY, "again") && again == binary);
    // The text form reads back (floats keep eight decimals; a child named
    // like a value is refused by the writer).
    std::vector<uint8_t> text;
    if (DXML::Node::SaveToXML(&root, text, DXML::SAVE_TEXT_1251, "again")) {
        std::unique_ptr<DXML::Node> fromText(DXML::Node::LoadFromXML(text, DXML::LOAD_DETECT, "again", true));
        Check(fromText != nullptr && fromText->GetNodeCount() == root.GetNodeCount());
    }
    return 0;
}

#endif
