#pragma once
// Reads the binary form in the machine's byte order. The file is outside
// data: every count, length and id is checked against the bytes left and
// the string table before it is used, and a file that does not hold
// together is refused with EFileIOException "DXML file '<name>' is
// corrupted: <what>".
//
//     StdLib::FileStreamIn file("units.dxml");
//     DXML::Node* root = nullptr;
//     DXML::BinaryReader(file, "units.dxml").Load(root);
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/stdlib/stdlib_string_table.h"
#include "game/xml/xml_io.h"

namespace DXML {

class GAME_API BinaryReader : public IReader {
public:
    // Takes a copy of the rest of the stream.
    BinaryReader(StdLib::IStreamIn& in, const char* name);
    void Load(Node*& root) override;

    // One node record, after its name id, with everything below it.
    void LoadNode(Node& node, int depth);

private:
    [[noreturn]] void Corrupted(const char* what) const;
    uint32_t Word();
    const string& Text(uint32_t id, string& into);
    // A new node named by the table's entry; a name that holds a NUL byte
    // could not be written as text whole, and is refused.
    Node* NewNode(uint32_t nameId);
    void Need(int64_t bytes);

    StdLib::MemoryStreamIn input_;
    StdLib::StringTable strings_;
    const uint8_t* cursor_ = nullptr;
    const uint8_t* end_ = nullptr;
    string name_;
    string data_;
};

} // namespace DXML
