#pragma once
// The engine's registry: one process-wide tree of named text values.
//
// Nodes are addressed by paths such as "video/mode/width"; path components
// are compared without regard to case. An `eRegistry` is a small copyable
// accessor that names a node by its path, finds it lazily, creates it on the
// first write and converts its text to and from bool, int, float and text.
// An accessor may carry a default path: when its own node does not exist, the
// default node's subtree is copied into place on first access.
//
//     eRegistry speed("game/speed");
//     speed = 5;                       // creates "game" and "speed"
//     int value = eRegistry("Game/SPEED");
//
// An accessor holds a plain pointer to its node: once the node is removed the
// accessor must not be used.
#include <memory>
#include <string_view>
#include <vector>

#include "base/base_api.h"
#include "base/string.h"

class BASE_API eRegistry {
public:
    class eNode;

    // A node's children in order of creation, with the case-blind look-up
    // index of a node with many of them. The list is read freely; children
    // are added at the end and never replaced from outside, so the index
    // always covers exactly the children listed. A child's name may change
    // only in the case of its letters: the index is keyed without case.
    class BASE_API eChildren {
    public:
        using list = std::vector<std::unique_ptr<eNode>>;
        using const_iterator = list::const_iterator;

        eChildren();
        ~eChildren();
        eChildren(const eChildren&) = delete;
        eChildren& operator=(const eChildren&) = delete;

        const_iterator begin() const { return list_.begin(); }
        const_iterator end() const { return list_.end(); }
        size_t size() const { return list_.size(); }
        bool empty() const { return list_.empty(); }
        const std::unique_ptr<eNode>& operator[](size_t at) const { return list_[at]; }
        const std::unique_ptr<eNode>& front() const { return list_.front(); }
        const std::unique_ptr<eNode>& back() const { return list_.back(); }

        // Appends a child (never null) at the end and enters it in the index.
        void push_back(std::unique_ptr<eNode> child);

    private:
        friend class eNode;
        struct eIndex;

        // The first child of that name without regard to ASCII case, or null.
        eNode* Find(std::string_view name) const;
        // Destroys every child of that name; the others keep their order.
        void Remove(std::string_view name);
        void clear();
        void reserve(size_t count) { list_.reserve(count); }
        // Indexes the children when there are enough of them to pay for it.
        void Reindex();

        list list_;
        // Null for nodes with few children, which are searched one by one.
        std::unique_ptr<eIndex> index_;
    };

    class BASE_API eNode {
    public:
        explicit eNode(const string& name = string());
        ~eNode();
        eNode(const eNode&) = delete;
        eNode& operator=(const eNode&) = delete;

        // The node at a path below this one, or null.
        eNode* Find(std::string_view path);
        // The first child of that name, or null.
        eNode* GetChild(std::string_view name);
        // Creates every component of the path below this node; with reuse an
        // existing child of the same name is taken instead.
        eNode* Create(std::string_view path, bool reuse);
        eNode* CreateChild(std::string_view name, bool reuse);
        // Copies this subtree onto the target: children are matched by name
        // (the source's spelling wins), missing ones appended; with clear the
        // target loses its children and value first. The target may be this
        // node, or lie inside or above it: the copy is taken from a snapshot.
        void CopyTo(eNode* target, bool clear) const;
        // Removes and destroys every child of that name.
        void RemoveChild(std::string_view name);
        // Destroys every child and empties the value.
        void Clear();

        string name;
        string value;
        // In order of creation; several children may carry the same name.
        eChildren children;

    private:
        // An exact copy of this subtree, detached from the tree.
        std::unique_ptr<eNode> Clone() const;
        // The copy of CopyTo, for a target apart from this subtree.
        void Merge(eNode* target, bool clear) const;
    };

    class iterator;

    // An empty key is an error.
    explicit eRegistry(const string& key);
    explicit eRegistry(const char* key);
    // The root accessor when true; an accessor of nothing when false.
    explicit eRegistry(bool root);
    // The node at the path name below the parent's node, which must exist.
    eRegistry(const eRegistry& parent, const string& name);
    // The parent node's child at that index; none when out of range.
    eRegistry(const eRegistry& parent, int index);

    eRegistry operator[](int index) const { return eRegistry(*this, index); }
    eRegistry operator[](const char* name) const { return eRegistry(*this, string(name)); }
    eRegistry operator[](const string& name) const { return eRegistry(*this, name); }

    bool operator==(const eRegistry& other) const { return node_ == other.node_; }

    bool Exist() const;
    // True when the node does not exist or has no children.
    bool empty() const;
    // The node; a missing node is an error.
    eNode* Reader() const;
    // The node, creating the path when missing.
    eNode* Writer();
    eRegistry& Create();

    const string& Value() const;
    const string& Name() const;
    operator const string&() const { return Value(); }
    operator const char*() const { return Value().c_str(); }
    operator bool() const;
    operator int() const;
    operator float() const;

    eRegistry& operator=(bool value);
    eRegistry& operator=(int value);
    eRegistry& operator=(float value);
    eRegistry& operator=(const char* value);
    eRegistry& operator=(const string& value);

    int size() const;
    iterator begin() const;
    iterator end() const;

    void Remove(const string& name);
    eRegistry& Clear();
    void CopyTo(eRegistry& target, bool clear);

    const string& DefaultNode() const { return defaultKey_; }
    void DefaultNode(const string& key) { defaultKey_ = key; }

private:
    eRegistry(const string& key, const string& defaultKey, eNode* node);
    // The accessor of a node's child by index.
    static eRegistry At(const string& key, const string& defaultKey, eNode* parent, int index);
    // Copies the default node into place when this node is missing.
    void ApplyDefault() const;
    eNode* Make() const;

    string key_;
    string defaultKey_;
    mutable eNode* node_ = nullptr;
};

// Walks a node's children; *it is the accessor of the current child.
class BASE_API eRegistry::iterator {
public:
    eRegistry& operator*() { return current_; }
    eRegistry* operator->() { return &current_; }
    iterator& operator++();
    bool operator==(const iterator& other) const
    {
        return parent_ == other.parent_ && index_ == other.index_;
    }

private:
    friend class eRegistry;
    iterator(const eRegistry& parent, int index);

    string key_;
    string defaultKey_;
    eNode* parent_;
    int index_;
    eRegistry current_;
};
