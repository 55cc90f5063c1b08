#include "script/collection.h"

#include "script/atom.h"
#include "script/base.h"
#include "script/internal/numbering.h"

namespace xScript {

namespace {
eCollection* currentCollection = nullptr;
}

eCollection::eCollection(eBase* base, bool keepAtoms) : base_(base), keepAtoms_(keepAtoms) {}

eCollection::~eCollection() = default;

int eCollection::FlagNameAdd(const char* name)
{
    const string key(name);
    for (size_t i = 0; i < flagNames_.size(); ++i)
        if (flagNames_[i] == key)
            return int(i);
    flagNames_.push_back(key);
    return int(flagNames_.size() - 1);
}

const char* eCollection::FlagName(int index) const
{
    if (index < 0 || size_t(index) >= flagNames_.size())
        return nullptr;
    return flagNames_[size_t(index)].c_str();
}

void eCollection::AtomAdd(eAtom* atom)
{
    atoms_.push_back(atom);
    atom->SetId(int32_t(atoms_.size() - 1));
}

const eAtom* eCollection::AtomFind(uint32_t id) const
{
    return id < atoms_.size() ? atoms_[id] : nullptr;
}

void eCollection::AtomsTruncate(int count)
{
    if (count >= 0 && size_t(count) < atoms_.size())
        atoms_.resize(size_t(count));
}

void eCollection::Clear()
{
    flagNames_.clear();
    atoms_.clear();
}

eCollection* GetScriptCollection()
{
    return currentCollection;
}

eChangeCollection::eChangeCollection(eCollection* collection, eBase* newBase)
    : savedCollection_(currentCollection), savedBase_(base)
{
    currentCollection = collection;
    if (newBase)
        base = newBase;
    else if (collection && collection->Base())
        base = collection->Base();
}

eChangeCollection::~eChangeCollection()
{
    currentCollection = savedCollection_;
    base = savedBase_;
}

eNoNumbering::eNoNumbering() : saved_(currentCollection)
{
    currentCollection = nullptr;
}

eNoNumbering::~eNoNumbering()
{
    currentCollection = saved_;
}

}  // namespace xScript
