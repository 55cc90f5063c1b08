#pragma once
// A table of objects of a class-extender family (scene/class_extender.h),
// indexed by the id of each object's class record: at most one object per
// class, null where the table holds none. The table owns its objects.
//
//     xEntity::eProperties props;
//     props.E_Add(xEntity::eProperty::E_Create("pushing"));
//     props.E_Get("pushing");        // by exact class name
//     props.E_Delete(id);            // hooks, then the object is destroyed
#include <cstring>
#include <vector>

// Why the change hook runs.
enum eE_ChangeReason : int {
    eE_Added = 0,
    eE_Deleted = 1,
};

template <class T>
class eClassWithExtenders {
public:
    eClassWithExtenders() = default;
    // The table owns its objects: copies are made object by object (E_Copy).
    eClassWithExtenders(const eClassWithExtenders&) = delete;
    eClassWithExtenders& operator=(const eClassWithExtenders&) = delete;

    // Runs after an object was added or deleted; nothing in the base.
    virtual void E_OnChange(eE_ChangeReason reason) {}
    virtual ~eClassWithExtenders() { E_Clear(); }
    // Creators call it before E_Add; nothing in the base.
    virtual void E_OnAdd(T* object) {}
    // Runs before E_Delete destroys an object; nothing in the base.
    virtual void E_OnDelete(T* object) {}

    // The object at the id, or null.
    T* E_Get(int id) const { return id >= 0 && static_cast<size_t>(id) < objects_.size() ? objects_[id] : nullptr; }
    T* E_Get(const char* name) const { return E_Get(E_Find(name)); }
    // The index of the first object whose class name is exactly name, or -1.
    int E_Find(const char* name) const
    {
        if (!name)
            return -1;
        for (size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i] && std::strcmp(objects_[i]->E_Name(), name) == 0)
                return static_cast<int>(i);
        return -1;
    }

    // Stores the object at its class id, growing the table with nulls, then
    // runs the change hook. An object of the same class already held is
    // destroyed first, so that none is lost. Null is ignored.
    void E_Add(T* object)
    {
        if (!object)
            return;
        const int id = object->E_Id();
        if (id < 0)
            return;
        if (static_cast<size_t>(id) >= objects_.size())
            objects_.resize(static_cast<size_t>(id) + 1, nullptr);
        T* old = objects_[id];
        objects_[id] = object;
        if (old && old != object)
            old->E_Destroy();
        E_OnChange(eE_Added);
    }
    // For an id that holds an object: the delete hook, the object destroyed,
    // the slot cleared, the change hook. Anything else does nothing.
    void E_Delete(int id)
    {
        T* object = E_Get(id);
        if (!object)
            return;
        E_OnDelete(object);
        objects_[id] = nullptr;
        object->E_Destroy();
        E_OnChange(eE_Deleted);
    }
    // Destroys every object in index order and empties the table; no hooks.
    void E_Clear()
    {
        std::vector<T*> objects;
        objects.swap(objects_);
        for (T* object : objects)
            if (object)
                object->E_Destroy();
    }
    // Clears, then holds a copy (E_Copy) of each of the source's objects in
    // the same slot; null where the source has none or gives no copy.
    void E_Copy(const eClassWithExtenders& source)
    {
        if (&source == this)
            return;
        E_Clear();
        objects_.reserve(source.objects_.size());
        for (T* object : source.objects_)
            objects_.push_back(object ? object->E_Copy() : nullptr);
    }

    // The slots, by class id.
    const std::vector<T*>& E_Objects() const { return objects_; }

private:
    std::vector<T*> objects_;
};
