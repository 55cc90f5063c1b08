#pragma once
// A node of an XML tree: a name, ordered text attributes, ordered typed
// values and ordered child nodes, which it owns. Look-ups by name answer the
// first entry whose name matches byte for byte; names may repeat.
//
//     DXML::Node& unit = root.GetNode("Unit");          // "Empty" when absent
//     int hp = unit.GetInt("hp", 10);                    // optional, with a default
//     const string& kind = unit.GetString("kind");       // required: throws when absent
//     for (int i = 0; i < root.GetNodeCount(); ++i) Read(root.GetNode(i));
//
// Every check comes before any change: an operation that throws leaves the
// node as it was. Not thread-safe; every failed look-up of every tree shares
// the one "Empty" node, so all XML work runs on one thread at a time.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/xml/xml_value.h"

namespace StdLib {
struct RefString;
class StringTable;
} // namespace StdLib

namespace DXML {

// The base of named items.
class GAME_API DXMLItem {
public:
    DXMLItem() = default;
    explicit DXMLItem(const string& name) : name_(name) {}
    DXMLItem(const DXMLItem&) = default;
    DXMLItem& operator=(const DXMLItem&) = default;
    virtual ~DXMLItem();

    virtual int GetType() const = 0;
    const string& GetName() const { return name_; }

protected:
    string name_;
};

struct Attribute {
    string name;
    string value;
};

class GAME_API Node : public DXMLItem {
public:
    // An empty or null name throws ESyntaxError.
    explicit Node(const string& name);
    explicit Node(const char* name);
    // The name of a string table's entry (the binary reader).
    Node(const StdLib::StringTable& table, int index);
    // The name from a slice of a text (the text reader).
    explicit Node(const StdLib::RefString& name);
    // A deep copy of the lists, children included; the copy has no parent.
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    ~Node() override;

    int GetType() const override { return TYPE_NODE; }
    bool IsName(const char* name) const;
    // Stops the program when the name differs.
    bool CheckName(const char* name) const;
    // Values, children and attributes; the name stays.
    void Clear();
    // Renames without the empty-name check (the document's root).
    void SetNameUnchecked(const string& name) { name_ = name; }
    // The node that holds this one, null for a root or a detached node.
    const Node* GetParent() const { return parent_; }

    // The shared node that stands for a missing one, cleared at every call.
    static Node& Empty();

    // A node as the bytes of a document in a save format; false (and no
    // bytes) for a null node or a failed write, which is logged.
    static bool SaveToXML(const Node* node, std::vector<uint8_t>& out, int format, const char* name = nullptr);
    // The new root read from the bytes in a load format, owned by the
    // caller; null for no bytes or a failed read (logged unless quiet).
    static Node* LoadFromXML(const std::vector<uint8_t>& bytes, int format, const char* name = nullptr,
                             bool quiet = false);

    // Children.
    int GetNodeCount() const { return static_cast<int>(children_.size()); }
    Node& GetNode(int index) const;
    Node* FindNode(int index) const;
    int FindNodeIndex(const char* name) const;
    int FindNodeIndex(const string& name) const;
    bool HasNode(const char* name) const { return FindNodeIndex(name) >= 0; }
    bool HasNode(const string& name) const { return FindNodeIndex(name) >= 0; }
    Node* FindNode(const char* name) const;
    Node* FindNode(const string& name) const;
    // The first child of the name, or Empty(); never throws.
    Node& GetNode(const char* name) const;
    Node& GetNode(const string& name) const;
    Node& GetExistingNode(const char* name) const;
    Node& GetExistingNode(const string& name) const { return GetExistingNode(name.c_str()); }
    int FindNodeIndexWithAttr(const char* attrName, const char* attrValue, bool caseSensitive) const;
    Node& FindExistingNode(const char* attrName, const char* attrValue, bool caseSensitive) const;
    Node& AddNode(const char* name);
    Node& AddNode(const string& name);
    Node& GetOrAddNode(const char* name);
    Node& GetOrAddNode(const string& name) { return GetOrAddNode(name.c_str()); }
    // Takes ownership and appends; false, and the caller keeps the node,
    // for a node that has a parent already, this node or one of its
    // ancestors, or the shared "Empty" node.
    bool AddNode(Node* node);
    // Unlinks and destroys a child.
    bool RemoveNode(Node* node);
    // Unlinks the first child of the name; its holder owns it from then on.
    bool DetachNode(const char* name);
    void ReserveNodes(int count);
    // Gives the three lists their exact sizes (a reader, once a node is
    // whole).
    void ShrinkToFit();
    // Moves the staged values, or attributes, in after the node's own, in
    // their order, each list then of its exact size; the staged list is
    // left empty (a reader that gathers a node's lists before it is whole).
    void TakeValues(std::vector<Value>& staged);
    void TakeAttributes(std::vector<Attribute>& staged);

    // Values.
    int ValueCount() const { return static_cast<int>(values_.size()); }
    int FindValueIndex(const char* name) const;
    int FindValueIndex(const string& name) const;
    bool HasValue(const char* name) const { return FindValueIndex(name) >= 0; }
    bool HasValue(const string& name) const { return FindValueIndex(name) >= 0; }
    int GetValueType(const char* name) const;
    int GetValueType(int index) const;
    const string& GetValueName(int index) const;
    const Value& GetValue(int index) const;
    void ReserveValues(int count);

    // Typed getters: by index, by name (throws when absent), by name with a
    // default (answers it when absent). A value of another type throws.
    int32_t GetInt(int index) const;
    int32_t GetInt(const char* name) const;
    int32_t GetInt(const char* name, int32_t defaultValue) const;
    int32_t GetInt(const string& name) const { return GetInt(name.c_str()); }
    int32_t GetInt(const string& name, int32_t defaultValue) const { return GetInt(name.c_str(), defaultValue); }
    float GetFloat(int index) const;
    float GetFloat(const char* name) const;
    float GetFloat(const char* name, float defaultValue) const;
    float GetFloat(const string& name) const { return GetFloat(name.c_str()); }
    float GetFloat(const string& name, float defaultValue) const { return GetFloat(name.c_str(), defaultValue); }
    const string& GetString(int index) const;
    const string& GetString(const char* name) const;
    const string& GetString(const char* name, const string& defaultValue) const;
    const string& GetString(const string& name) const { return GetString(name.c_str()); }
    const string& GetString(const string& name, const string& defaultValue) const
    {
        return GetString(name.c_str(), defaultValue);
    }
    bool GetBool(int index) const;
    bool GetBool(const char* name) const;
    bool GetBool(const char* name, bool defaultValue) const;
    bool GetBool(const string& name) const { return GetBool(name.c_str()); }
    bool GetBool(const string& name, bool defaultValue) const { return GetBool(name.c_str(), defaultValue); }
    const IPoint2& GetIPoint2(int index) const;
    const IPoint2& GetIPoint2(const char* name) const;
    const Point2& GetPoint2(int index) const;
    const Point3& GetPoint3(int index) const;
    const Color& GetColor(int index) const;
    const ByteArray& GetByteArray(int index) const;
    const Size& GetSize(int index) const;
    const Rect& GetRect(int index) const;

    // Adders: a new value appended last, even when one of the name exists.
    void AddInt(const char* name, int32_t value);
    void AddInt(const string& name, int32_t value) { AddInt(name.c_str(), value); }
    void AddFloat(const char* name, float value);
    void AddFloat(const string& name, float value) { AddFloat(name.c_str(), value); }
    void AddString(const char* name, const char* value);
    void AddString(const string& name, const string& value);
    // No check of the name (the text reader checks its names itself).
    void AddString(const char* name, const char* value, int length);
    void AddBool(const char* name, bool value);
    void AddBool(const string& name, bool value) { AddBool(name.c_str(), value); }
    void AddIPoint2(const char* name, const IPoint2& value);
    void AddPoint2(const char* name, const Point2& value);
    void AddPoint3(const char* name, const Point3& value);
    void AddColor(const char* name, Color value);
    void AddByteArray(const char* name, const ByteArray& value);
    void AddByteArray(const char* name, const uint8_t* bytes, size_t length);
    void AddSize(const char* name, const Size& value);
    void AddRect(const char* name, const Rect& value);

    // Replaces the first value of the record's name (same type only), or
    // appends a copy.
    void SetValue(const Value& value);
    // The same at a known place: replaces the value at the index (same type
    // only), or appends a copy for a negative index.
    void SetValue(int index, const Value& value);
    void SetByteArray(const char* name, const uint8_t* bytes, int length);

    // All values of one name, in order; another type throws.
    void LoadList(const char* name, std::vector<int32_t>& out) const;
    void LoadList(const char* name, std::vector<float>& out) const;
    void LoadList(const char* name, std::vector<string>& out) const;
    void LoadList(const char* name, std::vector<bool>& out) const;
    // Appends the items under one name, after clearing the whole node when
    // asked.
    void SaveList(const char* name, const string* items, int count, bool clear);
    void SaveList(const char* name, const int32_t* items, int count, bool clear);
    void SaveList(const char* name, const float* items, int count, bool clear);
    void SaveList(const char* name, const bool* items, int count, bool clear);
    void SaveList(const char* name, const std::vector<bool>& items, bool clear);

    // Attributes.
    int GetAttrCount() const { return static_cast<int>(attributes_.size()); }
    int FindAttrIndex(const char* name) const;
    int FindAttrIndex(const string& name) const;
    bool HasAttr(const char* name) const { return FindAttrIndex(name) >= 0; }
    bool HasAttr(const string& name) const { return FindAttrIndex(name) >= 0; }
    const string& GetAttrName(int index) const;
    const string& GetAttrString(int index) const;
    int32_t GetAttrInt(int index) const;
    float GetAttrFloat(int index) const;
    bool GetAttrBool(int index) const;
    void SetAttrString(int index, const string& value);
    void SetAttrInt(int index, int32_t value);
    void SetAttrFloat(int index, float value);
    void SetAttrBool(int index, bool value);
    const string& GetAttrString(const char* name, const string& defaultValue) const;
    int32_t GetAttrInt(const char* name, int32_t defaultValue) const;
    float GetAttrFloat(const char* name, float defaultValue) const;
    bool GetAttrBool(const char* name, bool defaultValue) const;
    void SetOrAddAttr(const char* name, const string& value);
    void SetOrAddAttr(const char* name, const char* value) { SetOrAddAttr(name, string(value)); }
    void SetOrAddAttr(const char* name, int32_t value);
    void SetOrAddAttr(const char* name, float value);
    void SetOrAddAttr(const char* name, bool value);
    void AddAttrString(const string& name, const string& value);
    void AddAttrString(const string& name, const char* value, int length);
    void AddAttrString(const StdLib::RefString& name, const char* value, int length);
    void AddAttrInt(const string& name, int32_t value);
    void AddAttrFloat(const string& name, float value);
    void AddAttrBool(const string& name, bool value);
    void ReserveAttrs(int count);

    // Whole lists, for readers and writers that walk a node.
    const std::vector<Attribute>& Attributes() const { return attributes_; }
    const std::vector<Value>& Values() const { return values_; }

private:
    int FindNodeIndex(const char* name, size_t length) const;
    int FindValueIndex(const char* name, size_t length) const;
    int FindAttrIndex(const char* name, size_t length) const;
    // The value at the index with the type, or the exceptions of the getters.
    const Value& TypedValue(int index, int type, const char* method) const;
    const Value* NamedValue(const char* name, int type, const char* method, bool required) const;
    Value& NewValue(const char* name, const char* method);
    Attribute& NewAttr(const char* name, size_t length, const char* method);
    void AppendChild(Node* node);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Attribute> attributes_;
    std::vector<Value> values_;
};

// Appends the texts of all the node's values that are not empty.
GAME_API void GetStringValues(const Node& node, std::vector<string>& out);

} // namespace DXML
