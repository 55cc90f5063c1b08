// Instances: taking functions and modules in.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/internal/function_table.h"
#include "script/module.h"

namespace xScript {

namespace {

// Fills an instance from single functions and from modules. Adding by name looks each module up in
// the collection and hands it to the module overload, which checks the modules it uses for a cycle
// before AddModule merges globals and flags, adds functions and recurses into those modules.
// Functions from either source end in the function overload, which picks their place and key and
// marks the table as changed. The table keeps plain pointers to functions the modules own, so a
// module must outlive its entries.
constexpr int kModuleNotFoundLine = 55;
constexpr int kShouldBeExternLine = 80;
constexpr int kDifferentDefaultLine = 84;
constexpr int kFlagMergedLine = 99;
constexpr int kUnknownModuleLine = 117;
constexpr int kUsingCycleLine = 121;

// The modules a module takes in whole, as the collection has them.
std::vector<const eModule*> WholeUses(const eCollection* collection, const eModule* module)
{
    std::vector<const eModule*> used;
    if (!collection)
        return used;
    // A use that lists functions is left out because AddModule takes just those functions and does
    // not recurse into the module. An unknown module is left out too; AddModule warns of it later.
    for (const eModule::eUse& use : module->uses)
        if (const eModule* found = collection->ModuleFind(use.module); found && use.functions.empty())
            used.push_back(found);
    return used;
}

// Raised before anything is taken in, so that an instance is never left
// half-filled by a cycle.
void CheckNoCycle(const eCollection* collection, const eModule* module, std::vector<const eModule*>& path)
{
    // The path holds the current chain, not all modules visited: when A uses B and C and both use
    // D, the chains are A, B, D and A, C, D, which is no cycle.
    if (std::find(path.begin(), path.end(), module) != path.end())
        xDebug::Error("instance", kUsingCycleLine, format("%1%: modules use each other in a cycle") % module->name);
    path.push_back(module);
    for (const eModule* used : WholeUses(collection, module))
        CheckNoCycle(collection, used, path);
    path.pop_back();
}

// A value without a type matches nothing, not even another one without a type.
bool SameType(const xRix::eValue& a, const xRix::eValue& b)
{
    return a.Type() && b.Type() && *a.Type() == *b.Type();
}

}  // namespace

void eInstance::Add(const eFunction* function)
{
    std::vector<eFunction::eArg> asArguments;
    for (const eFunction::eArg& parameter : function->parameters)
        asArguments.push_back(parameter);
    const xInternal::eFound found = xInternal::FunctionFind(functions_, function->name, asArguments);
    if (found.fit == eFunction::eExact) {
        // With keys 0, 1, 2 and an exact fit at index 1, the table becomes 0, 1, 1, 2: the new
        // entry stands at index 1 and later ones move up, so an index kept from before may name
        // another function.
        const int key = functions_[size_t(found.index)].key;
        functions_.insert(functions_.begin() + found.index, {function, key});
    } else {
        functions_.push_back({function, int(functions_.size())});
    }
    FunctionsChanged();
}

void eInstance::Add(const eModule* module)
{
    std::vector<const eModule*> path;
    CheckNoCycle(collection_, module, path);
    AddModule(module);
}

void eInstance::AddModule(const eModule* module)
{
    for (const eGlobalVar& variable : module->globals) {
        auto same = [&](const eGlobalVar& g) { return g.name == variable.name; };
        auto found = std::find_if(globals_.begin(), globals_.end(), same);
        if (found == globals_.end()) {
            globals_.push_back(variable);
            continue;
        }
        // Neither warning stops the merge: the later declaration replaces the earlier one whole,
        // value and isExtern included.
        if (!found->isExtern && !variable.isExtern)
            xDebug::Warning(0, "instance", kShouldBeExternLine,
                            format("%1%: var should be declared as extern in '%2%'") % variable.name % module->name);
        if (!SameType(found->value, variable.value))
            xDebug::Warning(1, "instance", kDifferentDefaultLine,
                            format("%1%: different default value in '%2%'") % variable.name % module->name);
        *found = variable;
    }
    for (const uint16_t index : module->flags) {
        // Compares index bits alone, so a flag already held is found whatever its other bits are,
        // and it keeps them.
        auto same = [&](eGlobalFlag f) { return (f & flagIndexMask) == index; };
        if (std::find_if(flags_.begin(), flags_.end(), same) == flags_.end()) {
            flags_.push_back(eGlobalFlag(index & flagIndexMask));
            continue;
        }
        const char* flagName = collection_ ? collection_->FlagName(index) : nullptr;
        xDebug::Warning(0, "instance", kFlagMergedLine,
                        format("%1%: flag was merged while adding module '%2%'") % string(flagName) % module->name);
    }
    for (const std::unique_ptr<eFunction>& function : module->functions)
        Add(function.get());
    for (const eModule::eUse& use : module->uses) {
        const eModule* used = collection_ ? collection_->ModuleFind(use.module) : nullptr;
        if (!used) {
            xDebug::Warning(0, "instance", kUnknownModuleLine, format("%1%: unknown module") % use.module);
            continue;
        }
        if (use.functions.empty()) {
            // Not Add, since the check made from the outermost module already covered this one.
            AddModule(used);
            continue;
        }
        for (const string& wanted : use.functions)
            for (const std::unique_ptr<eFunction>& function : used->functions)
                if (function->name == wanted)
                    Add(function.get());
    }
}

void eInstance::Add(const strings& modules)
{
    for (const string& name : modules) {
        const eModule* module = collection_ ? collection_->ModuleFind(name) : nullptr;
        if (module)
            Add(module);
        else
            xDebug::Warning(0, "instance", kModuleNotFoundLine, format("%1%: script module not found") % name);
    }
}

}  // namespace xScript
