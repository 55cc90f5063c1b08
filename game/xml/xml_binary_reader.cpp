#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_binary_reader.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {
namespace {

// The least bytes an attribute (two ids), a value (name id, type, a bool
// byte) and a child (name id and three counts) take.
constexpr int64_t attrBytes = 8;
constexpr int64_t valueBytes = 9;
constexpr int64_t childBytes = 16;

template <class T>
T As(uint32_t word)
{
    T value;
    std::memcpy(&value, &word, 4);
    return value;
}

} // namespace

BinaryReader::BinaryReader(StdLib::IStreamIn& in, const char* name) : IReader(name), input_(in) {}

void BinaryReader::Corrupted(const char* what) const
{
    throw EFileIOException(StrUtils::Format("DXML file '%s' is corrupted: %s", GetName(), what));
}

void BinaryReader::Need(int64_t bytes)
{
    if (bytes > end_ - cursor_)
        Corrupted("the file ends early");
}

uint32_t BinaryReader::Word()
{
    Need(4);
    uint32_t word;
    std::memcpy(&word, cursor_, 4);
    cursor_ += 4;
    return word;
}

const string& BinaryReader::Text(uint32_t id, string& into)
{
    if (!strings_.GetString(static_cast<int>(id), into) || id > 0x7fffffffu)
        Corrupted("a string id lies outside the string table");
    return into;
}

Node* BinaryReader::NewNode(uint32_t nameId)
{
    if (nameId >= static_cast<uint32_t>(strings_.Count()))
        Corrupted("a node name id lies outside the string table");
    strings_.GetString(static_cast<int>(nameId), name_);
    if (name_.find('\0') != string::npos)
        Corrupted("a node name holds a NUL byte");
    return new Node(name_);
}

void BinaryReader::Load(Node*& root)
{
    uint8_t header[32];
    if (input_.Read(header, 32) != 32 || std::memcmp(header, "dxml", 4) != 0
        || (std::memcmp(header + 4, " bin", 4) != 0 && std::memcmp(header + 4, " pak", 4) != 0))
        throw EFileIOException(StrUtils::Format("DXML file '%s' is not a binary or unknown format!", GetName()));
    if (std::memcmp(header + 8, "v2.0", 4) != 0)
        throw EFileIOException(
            StrUtils::Format("DXML file '%s' - loaded version '%c%c%c%c', but reader's version is '%c%c%c%c'!",
                             GetName(), header[8], header[9], header[10], header[11], 'v', '2', '.', '0'));
    if (header[12] == 0)
        return;
    if (std::memcmp(header + 4, " pak", 4) == 0) {
        uint32_t packedSize;
        std::memcpy(&packedSize, header + 13, 4);
        throw EFileIOException(StrUtils::Format(packedSize ? "DXML file '%s' - packed binary binary format is unsupported now!"
                                                           : "DXML file '%s' - packed binary format is corrupted!",
                                                GetName()));
    }
    string problem;
    if (!strings_.Read(input_, &problem))
        Corrupted(problem.c_str());
    cursor_ = input_.GetDataPtr();
    end_ = cursor_ + (input_.GetSize() - input_.GetPos());
    root = NewNode(Word());
    LoadNode(*root, 1);
}

void BinaryReader::LoadNode(Node& node, int depth)
{
    if (depth > maxReadDepth)
        Corrupted("nodes nest too deep");
    const int32_t attrCount = As<int32_t>(Word());
    if (attrCount > 0) {
        Need(attrCount * attrBytes);
        node.ReserveAttrs(attrCount);
        for (int32_t i = 0; i < attrCount; ++i) {
            Text(Word(), name_);
            node.AddAttrString(name_, Text(Word(), data_));
        }
    }
    const int32_t valueCount = As<int32_t>(Word());
    if (valueCount > 0) {
        Need(valueCount * valueBytes);
        node.ReserveValues(valueCount);
        for (int32_t i = 0; i < valueCount; ++i) {
            const char* name = Text(Word(), name_).c_str();
            const int32_t type = As<int32_t>(Word());
            switch (type) {
            case TYPE_INT: node.AddInt(name, As<int32_t>(Word())); break;
            case TYPE_FLOAT: node.AddFloat(name, As<float>(Word())); break;
            case TYPE_STRING: node.AddString(name_, Text(Word(), data_)); break;
            case TYPE_BOOL:
                Need(1);
                node.AddBool(name, *cursor_++ != 0);
                break;
            case TYPE_IPOINT2: {
                const int32_t x = As<int32_t>(Word());
                node.AddIPoint2(name, {x, As<int32_t>(Word())});
                break;
            }
            case TYPE_POINT2: {
                const float x = As<float>(Word());
                node.AddPoint2(name, {x, As<float>(Word())});
                break;
            }
            case TYPE_POINT3: {
                const float x = As<float>(Word());
                const float y = As<float>(Word());
                node.AddPoint3(name, {x, y, As<float>(Word())});
                break;
            }
            case TYPE_COLOR: node.AddColor(name, Word()); break;
            case TYPE_BYTEARRAY: {
                const int32_t length = As<int32_t>(Word());
                if (length < 0)
                    Corrupted("a byte array has a negative length");
                Need(length);
                node.AddByteArray(name, cursor_, static_cast<size_t>(length));
                cursor_ += length;
                break;
            }
            case TYPE_SIZE: {
                const int32_t w = As<int32_t>(Word());
                node.AddSize(name, {w, As<int32_t>(Word())});
                break;
            }
            case TYPE_RECT: {
                const int32_t x = As<int32_t>(Word());
                const int32_t y = As<int32_t>(Word());
                const int32_t w = As<int32_t>(Word());
                node.AddRect(name, {x, y, w, As<int32_t>(Word())});
                break;
            }
            default:
                throw ESyntaxError(StrUtils::Format("Invalid type %d while read binary DXML %s", type, GetName()));
            }
        }
    }
    const int32_t childCount = As<int32_t>(Word());
    if (childCount > 0) {
        Need(childCount * childBytes);
        node.ReserveNodes(childCount);
        for (int32_t i = 0; i < childCount; ++i) {
            Node* child = NewNode(Word());
            node.AddNode(child);
            LoadNode(*child, depth + 1);
        }
    }
}

} // namespace DXML
