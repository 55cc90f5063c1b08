#pragma once
// Generic vectors over one item class, instantiated by the library that owns
// the class:
//
//     struct eGate : xRix::eServer {
//         void RIX_Handle() override { xRix::Param("open", open); }
//         string name;   // eNamedVector reads and writes it
//         bool open = false;
//     };
//     xRix::eNamedVector<eGate> gates;
//     eGate* west = static_cast<eGate*>(gates.Item_Get("west"));
//     eGate* same = gates.Find("west");
#include "rix/generic_vector.h"

namespace xRix {

// The item list inside the object. The vector owns its items: they go with
// it (a derived class whose Item_Delete does more calls Clear itself).
template <class T>
class eTemplatedVector : public eGenericVector {
public:
    eTemplatedVector() { SetItems(&array_); }
    // Two vectors never own the same items.
    eTemplatedVector(const eTemplatedVector&) = delete;
    eTemplatedVector& operator=(const eTemplatedVector&) = delete;
    ~eTemplatedVector() override { Clear(); }

    // The item whose Item_Find index matches the name, or null.
    T* Find(const string& name) const
    {
        const int index = Item_Find(name);
        return index < 0 ? nullptr : static_cast<T*>(Item(index));
    }

private:
    eItems array_;
};

// New items are T, named through Item_Name.
template <class T>
class eVector : public eTemplatedVector<T> {
public:
    eServer* Item_New(const string& name) override
    {
        T* item = new T();
        this->Item_Name(item, name);
        return item;
    }
};

// Items named by their own `name` field; names are unique, and items may be
// added, renamed and deleted.
template <class T>
class eNamedVector : public eVector<T> {
public:
    eNamedVector()
    {
        this->VectorInfo().Set(eVectorInfo::eLevels | eVectorInfo::eNamed | eVectorInfo::eAdd |
                               eVectorInfo::eRename | eVectorInfo::eDelete | eVectorInfo::eCapability);
    }
    void Item_GetName(string& name, const eServer* item) const override
    {
        name = static_cast<const T*>(item)->name;
    }
    bool Item_Name(eServer* item, const string& name) const override
    {
        static_cast<T*>(item)->name = name;
        return true;
    }
};

}  // namespace xRix
