#include "loombase/resource.h"

#include "io/sdl_reader.h"

eResource::~eResource() = default;

void eResource::Load(xIo::xSdl::eReader& reader)
{
    using xIo::xSdl::eReaderIterator;
    eReaderIterator opening = eReaderIterator::Opening(reader);
    LoadIt(opening);
    // Strict: an item that LoadIt neither matched nor marked handled, or one
    // with values left unread, is an error when the walk moves on.
    for (eReaderIterator it = reader.begin(); it != reader.end(); ++it)
        LoadIt(it);
    eReaderIterator closing = eReaderIterator::Closing();
    LoadIt(closing);
}

void eResource::Store(xIo::xSdl::eWriter&, const eResource*) const {}

void eResource::MakeInstance(const eResource*, unsigned long) {}

void eResource::ProcessLoad(int, xIo::xSdl::eReader&) {}

void eResource::LoadIt(xIo::xSdl::eReaderIterator&) {}

eResource* eResource::GetInstance_(unsigned long key) const
{
    eResource* instance = NewObject(key);
    if (instance)
        instance->MakeInstance(this, key);
    return instance;
}

eResource* eResource::NewObject(unsigned long) const
{
    return nullptr;
}

eReferenced::~eReferenced() = default;

eResource* eResourceShared::GetInstance_(unsigned long key) const
{
    if (NeedNewObject(key))
        return eResource::GetInstance_(key);
    AddReference();
    // Shared users get the template itself; the count, not constness,
    // guards its life.
    return const_cast<eResourceShared*>(this);
}

bool eResourceShared::NeedNewObject(unsigned long key) const
{
    return (key & 1) != 0;
}
