#include <cstring>

#include "game/stdlib/stdlib_debug_trace.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/internal/xml_dispatch.h"
#include "game/xml/xml_binary_reader.h"
#include "game/xml/xml_binary_writer.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_text_parser.h"
#include "game/xml/xml_text_writer.h"

namespace DXML {

int DetectFormat(StdLib::IStreamIn& in)
{
    const int position = in.GetPos();
    char head[8];
    const bool binary = in.Read(head, 8) == 8 && std::memcmp(head, "dxml", 4) == 0
                        && (std::memcmp(head + 4, " bin", 4) == 0 || std::memcmp(head + 4, " pak", 4) == 0);
    in.Seek(position, StdLib::SEEK_FROM_START);
    return binary ? LOAD_BINARY : LOAD_TEXT;
}

namespace xInternal {

std::unique_ptr<IReader> MakeReader(StdLib::IStreamIn& in, int format, const char* name)
{
    if (format == LOAD_DETECT)
        format = DetectFormat(in);
    if (format == LOAD_BINARY)
        return std::make_unique<BinaryReader>(in, name);
    if (format == LOAD_TEXT)
        return std::make_unique<DOMTextParser>(in, name);
    throw EFileIOException(StrUtils::Format("Unknown DXML load format: %d!", format));
}

std::unique_ptr<IWriter> MakeWriter(StdLib::IStreamOut& out, int format, const char* name)
{
    switch (format) {
    case SAVE_TEXT_1251: return std::make_unique<DOMTextWriter>(out, name, false);
    case SAVE_TEXT_UTF8: return std::make_unique<DOMTextWriter>(out, name, true);
    case SAVE_BINARY: return std::make_unique<BinaryWriter>(out, name, 0);
    case SAVE_BINARY_SWAPPED: return std::make_unique<BinaryWriter>(out, name, BINARY_SWAPPED);
    default: throw EFileIOException(StrUtils::Format("Unknown DXML save format: %d!", format));
    }
}

void LogCaught(const char* file, int line, const char* function, const char* text)
{
    StdLib::LogManager::StdErr() << file << "(" << line << "):   [DXML][" << Debug::UnqualifiedName(function)
                                 << "()] " << text << std::endl;
}

} // namespace xInternal

bool Node::SaveToXML(const Node* node, std::vector<uint8_t>& out, int format, const char* name)
{
    out.clear();
    if (!node)
        return false;
    try {
        StdLib::MemoryStreamOut stream(2048, 4096, -1);
        std::unique_ptr<IWriter> writer =
            xInternal::MakeWriter(stream, format, name && *name ? name : "Node::SaveToXML");
        writer->Write(node);
        out = stream.GetBuffer();
        return true;
    } catch (const DXMLException& e) {
        out.clear();
        xInternal::LogCaught(__FILE__, __LINE__, "SaveToXML", (string("Node::SaveToXML Error: ") + e.what()).c_str());
        return false;
    }
}

Node* Node::LoadFromXML(const std::vector<uint8_t>& bytes, int format, const char* name, bool quiet)
{
    if (bytes.empty())
        return nullptr;
    Node* root = nullptr;
    try {
        StdLib::MemoryStreamIn stream;
        stream.Attach(bytes);
        std::unique_ptr<IReader> reader =
            xInternal::MakeReader(stream, format, name && *name ? name : "Node::LoadFromXML");
        reader->Load(root);
        return root;
    } catch (const DXMLException& e) {
        delete root;
        if (!quiet)
            xInternal::LogCaught(__FILE__, __LINE__, "LoadFromXML",
                                 (string("Node::LoadFromXML Error: ") + e.what()).c_str());
        return nullptr;
    }
}

} // namespace DXML
