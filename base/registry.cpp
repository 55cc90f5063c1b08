// Registry accessors.
#include "base/registry.h"

#include "base/convert.h"
#include "base/debug.h"

namespace {

constexpr char kFile[] = "registry";
constexpr xDebug::eWhere kEmptyKey{kFile, 53};
constexpr xDebug::eWhere kIndexedWrite{kFile, 106};
constexpr xDebug::eWhere kNodeNotFound{kFile, 96};

// The registry tree: created when the library loads, freed when it unloads.
eRegistry::eNode& Root()
{
    // Built on the first call, so an accessor constructed during the start-up of another source
    // file still finds a tree.
    static eRegistry::eNode root;
    return root;
}

// The path of a child below a parent path; the root's children need no '/'.
string Join(const string& parent, const string& name)
{
    return parent.empty() ? name : string(parent + "/" + name);
}

string JoinDefault(const string& parentDefault, const string& name)
{
    // An empty default path means no default and has to stay empty: joined to a name it would
    // become a path.
    return parentDefault.empty() ? string() : string(parentDefault + "/" + name);
}

}  // namespace

eRegistry::eRegistry(const string& key) : key_(key)
{
    if (key_.empty()) {
        xDebug::Error(kEmptyKey, "registry key is empty");
        return;
    }
    node_ = Root().Find(key_);
}

eRegistry::eRegistry(const char* key) : eRegistry(string(key)) {}

eRegistry::eRegistry(bool root) : node_(root ? &Root() : nullptr) {}

eRegistry::eRegistry(const eRegistry& parent, const string& name)
    : key_(Join(parent.key_, name)), defaultKey_(JoinDefault(parent.defaultKey_, name))
{
    if (eNode* node = parent.Reader())
        node_ = node->Find(name);
}

// Exist has to run before node_ is read, as it may fill node_ from the default.
eRegistry::eRegistry(const eRegistry& parent, int index)
    : eRegistry(At(parent.key_, parent.defaultKey_, parent.Exist() ? parent.node_ : nullptr, index))
{
}

eRegistry::eRegistry(const string& key, const string& defaultKey, eNode* node)
    : key_(key), defaultKey_(defaultKey), node_(node)
{
}

eRegistry eRegistry::At(const string& key, const string& defaultKey, eNode* parent, int index)
{
    // Out of range gives an accessor with an empty key_, so a write through it is reported by Make
    // and creates nothing.
    if (!parent || index < 0 || size_t(index) >= parent->children.size())
        return eRegistry(false);
    const string& name = parent->children[size_t(index)]->name;
    // The child's pointer is handed over, not looked up by path: of two children with the same
    // name a look-up would give the first for both.
    return eRegistry(Join(key, name), JoinDefault(defaultKey, name), parent->children[size_t(index)].get());
}

void eRegistry::ApplyDefault() const
{
    if (node_ || defaultKey_.empty())
        return;
    const eNode* defaults = Root().Find(defaultKey_);
    // Checked before Make, so a default path that names nothing leaves no empty node at key_.
    if (!defaults)
        return;
    // Make may lengthen the list that owns defaults; the pointer stays good because the list holds
    // its nodes by unique_ptr.
    if (eNode* node = Make())
        defaults->CopyTo(node, false);
}

eRegistry::eNode* eRegistry::Make() const
{
    if (node_)
        return node_;
    if (key_.empty()) {
        xDebug::Error(kIndexedWrite, "Can't write to indexed node");
        return nullptr;
    }
    // With reuse, a node made at this path since the accessor was built is taken, not doubled.
    node_ = Root().Create(key_, true);
    return node_;
}

bool eRegistry::Exist() const
{
    ApplyDefault();
    return node_ != nullptr;
}

bool eRegistry::empty() const { return !Exist() || node_->children.empty(); }

eRegistry::eNode* eRegistry::Reader() const
{
    ApplyDefault();
    if (!node_)
        xDebug::Error(kNodeNotFound, "Registry node '" + key_ + "' not found");
    return node_;
}

// Skips ApplyDefault: a first write creates the node without the default's subtree, and as node_
// is then set, no later access copies it.
eRegistry::eNode* eRegistry::Writer() { return Make(); }

eRegistry& eRegistry::Create()
{
    Writer();
    return *this;
}

const string& eRegistry::Value() const
{
    static const string none;
    const eNode* node = Reader();
    return node ? node->value : none;
}

const string& eRegistry::Name() const
{
    static const string none;
    const eNode* node = Reader();
    return node ? node->name : none;
}

eRegistry::operator bool() const
{
    bool value = false;
    _FromString(&value, Value().c_str());
    return value;
}

eRegistry::operator int() const
{
    int value = 0;
    _FromString(&value, Value().c_str());
    return value;
}

eRegistry::operator float() const
{
    float value = 0;
    _FromString(&value, Value().c_str());
    return value;
}

eRegistry& eRegistry::operator=(bool value) { return *this = value ? "1" : "0"; }

eRegistry& eRegistry::operator=(int value) { return *this = ToString(value, false); }

eRegistry& eRegistry::operator=(float value) { return *this = ToString(value); }

// The explicit string picks the overload below; the bare pointer would call this one again without
// end.
eRegistry& eRegistry::operator=(const char* value) { return *this = string(value); }

eRegistry& eRegistry::operator=(const string& value)
{
    if (eNode* node = Writer())
        node->value = value;
    return *this;
}

int eRegistry::size() const
{
    const eNode* node = Reader();
    return node ? int(node->children.size()) : 0;
}

eRegistry::iterator eRegistry::begin() const { return iterator(*this, 0); }

eRegistry::iterator eRegistry::end() const { return iterator(*this, size()); }

void eRegistry::Remove(const string& name)
{
    // Exist may first copy the default subtree into place, so a child known only from the default
    // is removed from the copy.
    if (Exist())
        node_->RemoveChild(name);
}

eRegistry& eRegistry::Clear()
{
    if (Exist())
        node_->Clear();
    return *this;
}

void eRegistry::CopyTo(eRegistry& target, bool clear)
{
    // The source is tested first, so a missing one does not create the target.
    if (!Exist())
        return;
    if (eNode* node = target.Writer())
        node_->CopyTo(node, clear);
}

// current_ is declared last because At reads the members set before it.
eRegistry::iterator::iterator(const eRegistry& parent, int index)
    : key_(parent.key_), defaultKey_(parent.defaultKey_), parent_(parent.Reader()), index_(index),
      current_(At(key_, defaultKey_, parent_, index_))
{
}

eRegistry::iterator& eRegistry::iterator::operator++()
{
    current_ = At(key_, defaultKey_, parent_, ++index_);
    return *this;
}
