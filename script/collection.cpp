/*
 * Keeps the flag names, atoms and modules of a script set, and switches which set and base are in
 * force. Flag and atom ids are plain positions in their tables. The current collection is one
 * shared pointer; each scope object saves it and puts it back, so nested ones must end in reverse
 * order.
 */
#include "script/collection.h"

#include "script/atom.h"
#include "script/base.h"
#include "script/internal/numbering.h"
#include "script/module.h"

namespace xScript {

namespace {
eCollection* currentCollection = nullptr;
}

eCollection::eCollection(eBase* base, bool keepAtoms) : base_(base), keepAtoms_(keepAtoms) {}

eCollection::~eCollection() = default;  // the modules own the atoms the table names

int eCollection::FlagNameAdd(const char* name)
{
    const string key(name);
    // Adding a, b, a gives 0, 1, 0.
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
    // The id is unsigned, so -1 converted to it lies past the table and gives null.
    return id < atoms_.size() ? atoms_[id] : nullptr;
}

void eCollection::AtomsTruncate(int count)
{
    // Cutting five atoms to 3 forgets ids 3 and 4, and the next atom added gets 3 again.
    if (count >= 0 && size_t(count) < atoms_.size())
        atoms_.resize(size_t(count));
}

void eCollection::ModuleAdd(std::unique_ptr<eModule> module)
{
    modules_.push_back(std::move(module));
}

const eModule* eCollection::ModuleFind(const string& name) const
{
    // ModuleAdd accepts repeated names; the first added is found.
    for (const std::unique_ptr<eModule>& module : modules_)
        if (module->name == name)
            return module.get();
    return nullptr;
}

void eCollection::Clear()
{
    // The modules go first: their atoms leave the table with them.
    modules_.clear();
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
    // Only the collection is put aside; the base in force stays.
    currentCollection = nullptr;
}

eNoNumbering::~eNoNumbering()
{
    currentCollection = saved_;
}

}  // namespace xScript
