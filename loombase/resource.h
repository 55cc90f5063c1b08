#pragma once
// The bases of data objects described in structured-data text, and of those
// shared by reference between their users.
//
//     class eUnitInfo : public eResourceShared {
//         void LoadIt(xIo::xSdl::eReaderIterator& it) override
//         {
//             if (it.IsKey("speed")) it >> speed;        // one call per item
//         }
//         eResource* NewObject(unsigned long) const override { return new eUnitInfo; }
//     };
//     eResource* mine = info->GetInstance(1);   // bit 0: a private copy
//     eResource* same = info->GetInstance(0);   // the template itself, counted
//
// The key of an instance request is a set of bits chosen by the caller.
#include <cstdint>

#include "loombase/loombase_api.h"
#include "io/sdl_fwd.h"

namespace xIo::xSdl {
class eReaderIterator;
}

class LOOMBASE_API eResource {
public:
    eResource() = default;
    // Copying copies nothing.
    eResource(const eResource&) {}
    eResource& operator=(const eResource&) { return *this; }
    virtual ~eResource();

    // Reads the block the reader stands in: LoadIt with the opening mark,
    // with each item in order, then with the closing mark.
    virtual void Load(xIo::xSdl::eReader& reader);
    // Writes nothing; other is null or a resource of the same class.
    virtual void Store(xIo::xSdl::eWriter& writer, const eResource* other) const;
    // Nothing; an override copies what an instance needs from the template.
    virtual void MakeInstance(const eResource* source, unsigned long key);
    // Nothing; kept for the order of the operations.
    virtual void ProcessLoad(int, xIo::xSdl::eReader& reader);
    // Nothing; an override reads one item of the block.
    virtual void LoadIt(xIo::xSdl::eReaderIterator& item);
    // A new object filled from this template; null when NewObject gives none.
    virtual eResource* GetInstance_(unsigned long key) const;
    // Null; an override creates an empty object of its own class.
    virtual eResource* NewObject(unsigned long key) const;

    eResource* GetInstance(unsigned long key) const { return GetInstance_(key); }
};

// A reference count in which 0 stands for one holder that is not counted.
class LOOMBASE_API eReferenced {
public:
    eReferenced() = default;
    // A copy starts with its own single holder; assignment keeps the count.
    eReferenced(const eReferenced&) {}
    eReferenced& operator=(const eReferenced&) { return *this; }
    virtual ~eReferenced();

    // One more holder: the uncounted one is counted first (0 becomes 2).
    void AddReference() const { refCount_ = refCount_ == 0 ? 2 : refCount_ + 1; }
    int32_t ReferenceCount() const { return refCount_; }

private:
    template <class T>
    friend void ReleaseReference(T*& holder);

    mutable int32_t refCount_ = 0;
};

// Lets go of the holder's reference and forgets the pointer: the object is
// deleted when it had a single holder (count 0) or the count falls to 0.
template <class T>
void ReleaseReference(T*& holder)
{
    const eReferenced* object = holder;
    holder = nullptr;
    if (!object)
        return;
    if (object->refCount_ == 0 || --object->refCount_ == 0)
        delete object;
}

class LOOMBASE_API eResourceShared : public eResource, public eReferenced {
public:
    // A new instance when NeedNewObject; otherwise this object, with one
    // more reference.
    eResource* GetInstance_(unsigned long key) const override;
    // Bit 0 of the key asks for a private copy.
    virtual bool NeedNewObject(unsigned long key) const;
};
