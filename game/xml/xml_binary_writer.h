#pragma once
// The binary form: a 32-byte header ("dxml", " bin", "v2.0", whether a root
// follows, the packed size at byte 13), one string table holding every name
// and string once, then the nodes depth first with their attributes, typed
// values and children as fixed-size records. Little-endian; bit 1 of the
// flags reverses every 32-bit field for a reader of the other byte order.
//
//     StdLib::MemoryStreamOut out;
//     DXML::BinaryWriter(out, "units.dxml", 0).Write(&root);
#include <cstdint>

#include "game/game_api.h"
#include "game/stdlib/stdlib_string_table.h"
#include "game/xml/xml_io.h"

namespace StdLib {
class IStreamOut;
}

namespace DXML {

enum eBinaryFlags : uint32_t {
    BINARY_PACKED = 1,  // asked for, refused after the header
    BINARY_SWAPPED = 2, // every 32-bit field byte-reversed
};

class GAME_API BinaryWriter : public IWriter {
public:
    BinaryWriter(StdLib::IStreamOut& out, const char* name, uint32_t flags);
    void Write(const Node* root) override;

    // The record of the node and everything below it.
    void SaveNode(StdLib::IStreamOut& data, const Node& node);

private:
    void Put(StdLib::IStreamOut& data, uint32_t word);

    uint32_t flags_;
    StdLib::IStreamOut& out_;
    StdLib::StringTable strings_;
};

} // namespace DXML
