#pragma once
// Trees and texts the XML tests share.
#include <string>
#include <vector>

#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace xmlTest {

// A root holding every value type twice, in a mixed order, with
// attributes and nested children.
inline DXML::Node* EveryType()
{
    auto* root = new DXML::Node("Root");
    root->AddAttrString("id", "Main & <co>");
    root->AddAttrString("id", "second");
    for (int pass = 0; pass < 2; ++pass) {
        root->AddRect("area", {1, -2, 3 + pass, 4});
        root->AddInt("count", -7 - pass);
        root->AddFloat("scale", 0.25f + static_cast<float>(pass));
        root->AddString("name", pass ? "" : "Knight \"Sir\" 'A'\r\nline two");
        root->AddBool("on", pass == 0);
        root->AddIPoint2("cell", {5, -6 - pass});
        root->AddPoint2("at", {1.5f, -2.5f});
        root->AddPoint3("pos", {0.125f, 2.0f, -3.75f});
        root->AddColor("tint", 0xFF102030u + static_cast<uint32_t>(pass));
        root->AddByteArray("blob", pass ? DXML::ByteArray{} : DXML::ByteArray{0, 1, 2, 250, 255});
        root->AddSize("box", {640, 480 + pass});
    }
    DXML::Node& units = root->AddNode("Units");
    units.AddNode("Unit").SetOrAddAttr("kind", "archer");
    units.AddNode("Unit").AddInt("hp", 30);
    units.AddNode("Empty.Node-1");
    return root;
}

// Whether two trees hold the same names, lists and payloads in order.
inline bool SameTree(const DXML::Node& a, const DXML::Node& b)
{
    if (a.GetName() != b.GetName() || a.GetNodeCount() != b.GetNodeCount() || a.Values() != b.Values()
        || a.GetAttrCount() != b.GetAttrCount())
        return false;
    for (int i = 0; i < a.GetAttrCount(); ++i)
        if (a.GetAttrName(i) != b.GetAttrName(i) || a.GetAttrString(i) != b.GetAttrString(i))
            return false;
    for (int i = 0; i < a.GetNodeCount(); ++i)
        if (!SameTree(a.GetNode(i), b.GetNode(i)))
            return false;
    return true;
}

inline std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The message of what the call throws, checked for its class.
template <class Exception, class Call>
inline std::string Thrown(Call call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("wrong exception: ") + e.what();
    }
    return "nothing thrown";
}

// What reading the text throws, or "" when it reads.
inline std::string ReadError(const std::string& text, const char* name = "t.xml")
{
    DXML::Document doc;
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    try {
        doc.Load(in, DXML::LOAD_TEXT, name);
    } catch (const DXML::DXMLException& e) {
        return e.what();
    }
    return "";
}

} // namespace xmlTest
