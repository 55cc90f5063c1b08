#pragma once
// A loaded set of script modules: the modules, its base, its flag names
// and, when asked for, the table that numbers every atom made while it is current, by which
// stored running scripts refer to their atoms.
//
//     xScript::eCollection scripts(&xScript::StaticBase(), true);
//     {
//         xScript::eChangeCollection scope(&scripts, nullptr);
//         root = xScript::LoadAtom(text, &error);   // atoms numbered in scripts
//     }
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/name.h"
#include "script/script_api.h"

namespace xScript {

class eAtom;
class eBase;
class eModule;

class SCRIPT_API eCollection {
public:
    // With keepAtoms the collection numbers its atoms.
    eCollection(eBase* base, bool keepAtoms);
    virtual ~eCollection();
    eCollection(const eCollection&) = delete;
    eCollection& operator=(const eCollection&) = delete;

    // The index of that flag name, added when absent.
    int FlagNameAdd(const char* name);
    // The name, or null when the index is out of range.
    const char* FlagName(int index) const;
    int FlagNameCount() const { return int(flagNames_.size()); }

    bool KeepsAtoms() const { return keepAtoms_; }
    // Appends the atom to the table and gives it its id.
    void AtomAdd(eAtom* atom);
    // The atom of that id, or null for an id outside the table.
    const eAtom* AtomFind(uint32_t id) const;
    int AtomCount() const { return int(atoms_.size()); }
    // Forgets the atoms numbered after the first count, when a compilation
    // that numbered them failed and destroyed them.
    SCRIPT_LOCAL void AtomsTruncate(int count);

    // Loads every module of the resource folder whose name matches the mask,
    // each named by its resource name without the folder and extension.
    void LoadCollection(const xIo::eName<xIo::eResourceNameTag>& folder, const char* mask);
    // Appends a module read elsewhere; the collection owns it.
    void ModuleAdd(std::unique_ptr<eModule> module);
    // The module of exactly that name, or null.
    const eModule* ModuleFind(const string& name) const;
    const std::vector<std::unique_ptr<eModule>>& Modules() const { return modules_; }

    // Destroys the modules, empties the flag names and the atom table.
    void Clear();
    eBase* Base() const { return base_; }

private:
    eBase* base_;
    bool keepAtoms_;
    strings flagNames_;
    std::vector<eAtom*> atoms_;
    std::vector<std::unique_ptr<eModule>> modules_;
};

// The collection in force, or null.
SCRIPT_API eCollection* GetScriptCollection();

// Makes a collection and a base current for its lifetime: the given base,
// else the collection's, else the base in force.
class SCRIPT_API eChangeCollection {
public:
    eChangeCollection(eCollection* collection, eBase* base);
    ~eChangeCollection();
    eChangeCollection(const eChangeCollection&) = delete;
    eChangeCollection& operator=(const eChangeCollection&) = delete;

private:
    eCollection* savedCollection_;
    eBase* savedBase_;
};

}  // namespace xScript
