/*
 * Builds, searches, links and frees the tree of named nodes. Look-ups by name go through an index
 * search where -1 means not found; FindNode turns that into null, GetNode by name turns null into
 * the shared empty node, and the look-ups for an existing node turn it into an exception. Children
 * are held by unique_ptr and point back to their parent with a plain pointer, so whatever links or
 * unlinks a child has to keep both sides in step.
 */
#include <cstring>

#include "base/text.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "game/stdlib/stdlib_string_table.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {
namespace {

constexpr char emptyNameText[] = "DXML::Node - non-empty name expected while create node";
constexpr char nodeNameText[] = "node name must be non-empty string";
constexpr size_t firstChildren = 32;

// Hands its argument back so that the check can run inside a constructor's initialiser, before the
// base stores the name.
const string& CheckedName(const string& name)
{
    if (name.empty())
        throw ESyntaxError(emptyNameText);
    return name;
}

string TableName(const StdLib::StringTable& table, int index)
{
    string name;
    table.GetString(index, name);
    return name;
}

bool SameText(const string& text, const char* other, size_t length)
{
    // Comparing the sizes first keeps memcmp inside the text, and comparing by length lets a name
    // with a NUL byte match whole.
    return text.size() == length && std::memcmp(text.data(), other, length) == 0;
}

// Made on first use, destroyed at exit; handed out cleared by Node::Empty.
Node& SharedEmpty()
{
    static Node empty("Empty");
    return empty;
}

} // namespace

DXMLItem::~DXMLItem() = default;

Node::Node(const string& name) : DXMLItem(CheckedName(name)) {}

Node::Node(const char* name) : DXMLItem(CheckedName(string(name))) {}

Node::Node(const StdLib::StringTable& table, int index) : DXMLItem(CheckedName(TableName(table, index))) {}

Node::Node(const StdLib::RefString& name) : DXMLItem(CheckedName(name.ToStringSlow())) {}

Node::Node(const Node& other) : DXMLItem(other), attributes_(other.attributes_), values_(other.values_)
{
    children_.reserve(other.children_.size());
    for (const std::unique_ptr<Node>& child : other.children_) {
        children_.push_back(std::make_unique<Node>(*child));
        // The child's copy starts with a null parent, so the link is set here; grandchildren were
        // linked the same way inside the recursive copy.
        children_.back()->parent_ = this;
    }
}

Node::~Node()
{
    Clear();
}

bool Node::IsName(const char* name) const
{
    return name && name_ == name;
}

bool Node::CheckName(const char* name) const
{
    // A null name fails IsName too, so it is as fatal as a wrong one and is printed as empty text.
    if (!IsName(name))
        Debug::FatalError("DXML::Node(%s): node name is '%s' but '%s' required", name_.c_str(), name_.c_str(),
                          name ? name : "");
    return true;
}

void Node::Clear()
{
    values_.clear();
    // Destroys the whole subtree by recursion; pointers and references to nodes below this one end
    // here.
    children_.clear();
    attributes_.clear();
}

Node& Node::Empty()
{
    Node& empty = SharedEmpty();
    // Callers get a writable reference and may have filled the shared node, so what an earlier
    // miss left in it is dropped. References into its lists last only until the next miss.
    empty.Clear();
    return empty;
}

Node& Node::GetNode(int index) const
{
    if (index < 0 || index >= GetNodeCount())
        throw EInvalidArgument(*this, index, GetNodeCount(), "GetNode");
    return *children_[static_cast<size_t>(index)];
}

Node* Node::FindNode(int index) const
{
    // Answering null instead of throwing lets the look-ups by name pass on the -1 of a failed
    // search untested.
    if (index < 0 || index >= GetNodeCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Node::FindNodeIndex(const char* name, size_t length) const
{
    // An empty name matches nothing, not even a node whose name SetNameUnchecked made empty.
    if (!name || !length)
        return -1;
    for (size_t i = 0; i < children_.size(); ++i)
        if (SameText(children_[i]->name_, name, length))
            return static_cast<int>(i);
    return -1;
}

int Node::FindNodeIndex(const char* name) const
{
    return FindNodeIndex(name, name ? std::strlen(name) : 0);
}

int Node::FindNodeIndex(const string& name) const
{
    return FindNodeIndex(name.data(), name.size());
}

Node* Node::FindNode(const char* name) const
{
    return FindNode(FindNodeIndex(name));
}

Node* Node::FindNode(const string& name) const
{
    return FindNode(FindNodeIndex(name));
}

Node& Node::GetNode(const char* name) const
{
    Node* child = FindNode(name);
    return child ? *child : Empty();
}

Node& Node::GetNode(const string& name) const
{
    Node* child = FindNode(name);
    return child ? *child : Empty();
}

Node& Node::GetExistingNode(const char* name) const
{
    // Tested apart from the search, so that an empty name is reported as a bad argument and not as
    // a missing node.
    if (!name || !*name)
        throw EInvalidArgument(*this, nodeNameText, "GetExistingNode");
    Node* child = FindNode(name);
    if (!child)
        throw ENodeNotFound(*this, name, "GetExistingNode");
    return *child;
}

int Node::FindNodeIndexWithAttr(const char* attrName, const char* attrValue, bool caseSensitive) const
{
    if (!attrName || !*attrName)
        return -1;
    // A null value looks for an attribute whose value is empty.
    if (!attrValue)
        attrValue = "";
    // Every attribute of the name is tried, not just the first: a child with id=1 and id=2 is
    // found by 2. The answer is the child's index, not the attribute's.
    for (size_t i = 0; i < children_.size(); ++i)
        for (const Attribute& attr : children_[i]->attributes_)
            if (attr.name == attrName
                && (caseSensitive ? attr.value == attrValue : EqualNoCase(attr.value, attrValue)))
                return static_cast<int>(i);
    return -1;
}

Node& Node::FindExistingNode(const char* attrName, const char* attrValue, bool caseSensitive) const
{
    Node* child = FindNode(FindNodeIndexWithAttr(attrName, attrValue, caseSensitive));
    if (!child) {
        const string text = "with [" + string(attrName) + "]=[" + string(attrValue) + "]";
        throw ENodeNotFound(*this, text.c_str(), "FindExistingNode");
    }
    return *child;
}

// Checks nothing: the callers make sure that the node is not null and has no other owner.
void Node::AppendChild(Node* node)
{
    // Skips the first few regrowths, and respects a ReserveNodes made earlier, since the capacity
    // is then no longer zero.
    if (children_.capacity() == 0)
        children_.reserve(firstChildren);
    children_.emplace_back(node);
    node->parent_ = this;
}

Node& Node::AddNode(const char* name)
{
    if (!name || !*name)
        throw EInvalidArgument(*this, nodeNameText, "AddNode");
    // The node has its own allocation, so the returned reference stays valid while siblings are
    // added and the list regrows.
    Node* child = new Node(name);
    AppendChild(child);
    return *child;
}

Node& Node::AddNode(const string& name)
{
    return AddNode(name.c_str());
}

Node& Node::GetOrAddNode(const char* name)
{
    if (!name || !*name)
        throw EInvalidArgument(*this, nodeNameText, "GetOrAddNode");
    if (Node* child = FindNode(name))
        return *child;
    return AddNode(name);
}

bool Node::AddNode(Node* node)
{
    if (!node || node->parent_ || node == &SharedEmpty())
        return false;
    // A root has no parent and passes the test above, so ancestors are looked for here; owning one
    // would close a ring that nothing frees. With root > a > b, b.AddNode(root) walks b, a, root
    // and answers false.
    for (const Node* up = this; up; up = up->parent_)
        if (up == node)
            return false;
    AppendChild(node);
    return true;
}

bool Node::RemoveNode(Node* node)
{
    // Compares addresses among the direct children only; a node deeper down answers false. After
    // true the caller's pointer is dangling.
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == node) {
            children_.erase(it);
            return true;
        }
    return false;
}

bool Node::DetachNode(const char* name)
{
    const int index = FindNodeIndex(name);
    if (index < 0)
        return false;
    // Released before the erase, which would otherwise destroy the child. The cleared parent lets
    // AddNode take the node again. Only a bool comes back, so the caller needs a pointer taken
    // beforehand, for example from FindNode.
    Node* child = children_[static_cast<size_t>(index)].release();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + index);
    return true;
}

void Node::ShrinkToFit()
{
    children_.shrink_to_fit();
    attributes_.shrink_to_fit();
    values_.shrink_to_fit();
}

void Node::TakeValues(std::vector<Value>& staged)
{
    // One allocation for both parts: 2 own values and 5 staged reserve 7.
    values_.reserve(values_.size() + staged.size());
    for (Value& value : staged)
        values_.push_back(std::move(value));
    staged.clear();
}

void Node::TakeAttributes(std::vector<Attribute>& staged)
{
    attributes_.reserve(attributes_.size() + staged.size());
    for (Attribute& attribute : staged)
        attributes_.push_back(std::move(attribute));
    staged.clear();
}

void Node::ReserveNodes(int count)
{
    // The count is of children still to come: 10 present and a count of 5 make room for 15. A
    // negative count must not reach the cast, where it would become huge.
    if (count > 0)
        children_.reserve(children_.size() + static_cast<size_t>(count));
}

} // namespace DXML
