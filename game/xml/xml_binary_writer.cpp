#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_binary_writer.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {
namespace {

void Reverse4(uint8_t* bytes)
{
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
}

template <class T>
uint32_t Word(T value)
{
    static_assert(sizeof(T) == 4);
    uint32_t word;
    std::memcpy(&word, &value, 4);
    return word;
}

} // namespace

BinaryWriter::BinaryWriter(StdLib::IStreamOut& out, const char* name, uint32_t flags)
    : IWriter(name), flags_(flags), out_(out)
{
}

void BinaryWriter::Put(StdLib::IStreamOut& data, uint32_t word)
{
    if (flags_ & BINARY_SWAPPED)
        word = __builtin_bswap32(word);
    data.Write(&word, 4);
}

void BinaryWriter::Write(const Node* root)
{
    uint8_t header[32] = {};
    std::memcpy(header, "dxml", 4);
    std::memcpy(header + 4, flags_ & BINARY_PACKED ? " pak" : " bin", 4);
    std::memcpy(header + 8, "v2.0", 4);
    header[12] = root ? 1 : 0;

    StdLib::MemoryStreamOut data;
    if (root) {
        strings_.Clear();
        strings_.AddString(string());
        SaveNode(data, *root);
    }
    const uint32_t packedSize = flags_ & BINARY_PACKED ? static_cast<uint32_t>(data.GetSize()) : 0;
    std::memcpy(header + 13, &packedSize, 4);
    if (flags_ & BINARY_SWAPPED)
        for (int field : {0, 4, 8, 13})
            Reverse4(header + field);
    out_.Write(header, 32);
    if (flags_ & BINARY_PACKED)
        throw EFileIOException(
            StrUtils::Format("DXML file '%s' - packed binary binary format is unsupported now!", GetName()));
    strings_.Write(out_, (flags_ & BINARY_SWAPPED) != 0);
    if (data.GetSize() > 0)
        out_.Write(data.GetBuffer().data(), data.GetSize());
}

void BinaryWriter::SaveNode(StdLib::IStreamOut& data, const Node& node)
{
    // The reader refuses such a node name.
    CheckName(node.GetName());
    Put(data, static_cast<uint32_t>(strings_.AddString(node.GetName())));
    Put(data, static_cast<uint32_t>(node.GetAttrCount()));
    for (const Attribute& attr : node.Attributes()) {
        Put(data, static_cast<uint32_t>(strings_.AddString(attr.name)));
        Put(data, static_cast<uint32_t>(strings_.AddString(attr.value)));
    }
    Put(data, static_cast<uint32_t>(node.ValueCount()));
    for (const Value& value : node.Values()) {
        Put(data, static_cast<uint32_t>(strings_.AddString(value.GetName())));
        Put(data, static_cast<uint32_t>(value.GetType()));
        switch (value.GetType()) {
        case TYPE_INT: Put(data, Word(value.Int())); break;
        case TYPE_FLOAT: Put(data, Word(value.Float())); break;
        case TYPE_STRING: Put(data, static_cast<uint32_t>(strings_.AddString(value.String()))); break;
        case TYPE_BOOL: {
            const uint8_t byte = value.Bool() ? 1 : 0;
            data.Write(&byte, 1);
            break;
        }
        case TYPE_IPOINT2:
            Put(data, Word(value.GetIPoint2().x));
            Put(data, Word(value.GetIPoint2().y));
            break;
        case TYPE_POINT2:
            Put(data, Word(value.GetPoint2().x));
            Put(data, Word(value.GetPoint2().y));
            break;
        case TYPE_POINT3:
            Put(data, Word(value.GetPoint3().x));
            Put(data, Word(value.GetPoint3().y));
            Put(data, Word(value.GetPoint3().z));
            break;
        case TYPE_COLOR: Put(data, value.GetColor()); break;
        case TYPE_BYTEARRAY: {
            const ByteArray& bytes = value.GetByteArray();
            Put(data, static_cast<uint32_t>(bytes.size()));
            if (!bytes.empty())
                data.Write(bytes.data(), static_cast<int>(bytes.size()));
            break;
        }
        case TYPE_SIZE:
            Put(data, Word(value.GetSize().w));
            Put(data, Word(value.GetSize().h));
            break;
        case TYPE_RECT:
            for (int32_t part : {value.GetRect().x, value.GetRect().y, value.GetRect().w, value.GetRect().h})
                Put(data, Word(part));
            break;
        default:
            throw ESyntaxError(
                StrUtils::Format("Invalid type %d while save binary DXML %s", value.GetType(), GetName()));
        }
    }
    Put(data, static_cast<uint32_t>(node.GetNodeCount()));
    for (int i = 0; i < node.GetNodeCount(); ++i)
        SaveNode(data, node.GetNode(i));
}

} // namespace DXML
