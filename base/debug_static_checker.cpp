/*
 * Keeps a process-wide list of registered types and reports an error when an equal type is
 * registered again. StaticUnchecker takes a type off the list, after which it can be registered
 * anew.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "static_checker";
constexpr xDebug::eWhere kRegisteredTwice{kFile, 17};

}  // namespace

string xDebug::TypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free deleter. If demangling
    // fails, the raw type name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? string(demangled.get()) : string(type.name());
}

namespace {

std::vector<const std::type_info*>& RegisteredTypes()
{
    // Created on first use, so registration works during static initialization of other files.
    static std::vector<const std::type_info*> types;
    return types;
}

} // namespace

// Types compare by name, so the same type made in two libraries is found.
void StaticChecker(const std::type_info* type)
{
    std::vector<const std::type_info*>& types = RegisteredTypes();
    for (const std::type_info* known : types)
        if (*known == *type)
            xDebug::Error(kRegisteredTwice,
                          format("Multiply static registration of %1%") % xDebug::TypeName(*type));
    types.push_back(type);
}

void StaticChecker(const std::type_info& type)
{
    StaticChecker(&type);
}

void StaticUnchecker(const std::type_info& type)
{
    std::vector<const std::type_info*>& types = RegisteredTypes();
    for (auto it = types.begin(); it != types.end(); ++it)
        if (**it == type) {
            // Erasing invalidates the iterator, so the loop must end here; one call removes at
            // most one entry.
            types.erase(it);
            return;
        }
}
