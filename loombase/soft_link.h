#pragma once
// Weak references: a soft link registers with its target while it points at
// it, and the target makes every link to it null when it is destroyed.
//
//     class eUnit : public eSoftLinkable { ... };
//     eSoftLink<eUnit> target = unit;      // registered with unit
//     delete unit;
//     target.Get();                        // null
//
// A soft-linkable object copied or assigned keeps its own links (a copy has
// none). Links are changed by plain writes on the main thread.
#include "loombase/loombase_api.h"

class eSoftLinkable;
template <class T>
class eSoftLink;

// The untyped link: the target, then the next link of the target's list.
template <>
class LOOMBASE_API eSoftLink<eSoftLinkable> {
public:
    eSoftLink() = default;
    explicit eSoftLink(eSoftLinkable* target) { Link(target); }
    eSoftLink(const eSoftLink& other) { Link(other.target_); }
    eSoftLink& operator=(const eSoftLink& other)
    {
        Link(other.target_);
        return *this;
    }
    ~eSoftLink() { Link(nullptr); }

    eSoftLinkable* Target() const { return target_; }

protected:
    // Leaves the old target's list and joins the new one's.
    void Link(eSoftLinkable* target);

private:
    friend class eSoftLinkable;

    eSoftLinkable* target_ = nullptr;
    eSoftLink* next_ = nullptr;
};

class LOOMBASE_API eSoftLinkable {
public:
    eSoftLinkable() = default;
    eSoftLinkable(const eSoftLinkable&) {}
    eSoftLinkable& operator=(const eSoftLinkable&) { return *this; }
    // Every link to this object gets a null target.
    virtual ~eSoftLinkable();

    // Puts the link at the head of the list; the link sets its own target.
    void AddLink(eSoftLink<eSoftLinkable>* link);
    // Unhooks the link when it is in the list; its target and next become
    // null in every case.
    void RemoveLink(eSoftLink<eSoftLinkable>* link);

private:
    void ClearLinks();

    eSoftLink<eSoftLinkable>* links_ = nullptr;
};

// A link typed by its target's class, which derives from eSoftLinkable.
template <class T>
class eSoftLink : public eSoftLink<eSoftLinkable> {
public:
    eSoftLink() = default;
    eSoftLink(T* target) : eSoftLink<eSoftLinkable>(target) {}
    eSoftLink& operator=(T* target)
    {
        Link(target);
        return *this;
    }

    // Null once the target is gone.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }
};
