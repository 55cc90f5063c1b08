#pragma once
// The atom of a call of a script function: by position when the loaders
// make it for a block whose keyword is no registered atom, by name when
// "call" and "safe_call" build it. The reflected paths and calls are in
// atom_rix.h.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/string.h"
#include "script/atom.h"
#include "script/atom_rix.h"
#include "script/function.h"
#include "script/script_api.h"

namespace xScript {

class eInstance;
namespace xInternal {
struct eCode;
}

class SCRIPT_API eAtomCallScript : public eAtom {
public:
    // Without report a missing function is silent ("safe_call").
    explicit eAtomCallScript(const string& name, bool report = true);
    string Name() const override;
    // Makes the call named: the value goes to the parameter of that name.
    void ArgAppend(const string& name, std::unique_ptr<eAtom> value);
    // Runs the best fitting function of the instance's table, and the
    // functions sharing its key below it unless it is exclusive; its value
    // is the value of the call. Without a fitting function:
    // "%1%: atom not found" with the name and the values' types, and the
    // error marker.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    // The values into slots and a call that the compiled code makes
    // itself, by position or by name.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;
    // The index in the instance's table of the function a positional call
    // with these values runs; -1, after "%1%: atom not found" when the call
    // reports, when none fits.
    SCRIPT_LOCAL int Resolve(eInstance& instance, const xRix::eValue* begin, const xRix::eValue* end) const;
    // The function and compiled body a positional call with values of
    // these types ran last in a table of that stamp; null when none is
    // kept (then Resolve finds it).
    // Direct: the values fit the parameters as they are, one each (no
    // default taken, none converted).
    SCRIPT_LOCAL const xInternal::eCode* Cached(uint64_t stamp, const xRix::eValue* begin, size_t count,
                                                const eFunction** function, bool* direct) const
    {
        if (!cache_.code || !CacheHolds(stamp, begin, count))
            return nullptr;
        *function = cache_.function;
        *direct = cache_.how != eFoundCache::converts;
        return cache_.code;
    }
    // The compiled body kept for values of these types in a table of that
    // stamp where they fit its parameters as they are and the body writes
    // each slot before it reads it: its frame takes them as they are, in
    // slots left as they were. Null otherwise. One test of the kept state
    // tells both.
    SCRIPT_LOCAL const xInternal::eCode* CachedInPlace(uint64_t stamp, const xRix::eValue* begin,
                                                       size_t count) const
    {
        if (cache_.stamp != stamp || cache_.how != eFoundCache::inPlace || cache_.count != count)
            return nullptr;
        for (size_t i = 0; i < count; ++i)
            if (cache_.types[i] != begin[i].Type())
                return nullptr;
        return cache_.code;
    }
    // Keeps the function the search for these values found, with its
    // compiled body, where the search kept what it found; fresh: whether
    // the body may read a slot above its parameters before it writes it.
    SCRIPT_LOCAL void KeepCode(uint64_t stamp, const xRix::eValue* begin, const xRix::eValue* end,
                               const eFunction* function, const xInternal::eCode* code, bool fresh) const
    {
        if (!CacheHolds(stamp, begin, end))
            return;
        cache_.function = function;
        cache_.code = code;
        cache_.how = !Direct(*function, begin, end) ? eFoundCache::converts
                     : fresh                        ? eFoundCache::direct
                                                    : eFoundCache::inPlace;
    }
    // The same for the named form: the values beside their names into
    // *named, which the call's parameters then take by name.
    SCRIPT_LOCAL int ResolveNamed(eInstance& instance, const xRix::eValue* begin, const xRix::eValue* end,
                                  std::vector<eFunction::eArg>* named) const;
    // For the named form: the index Resolve would give, where the search
    // for values of these types is kept (no names are copied then); else
    // ResolveNamed's.
    SCRIPT_LOCAL int ResolveNamedKept(eInstance& instance, const xRix::eValue* begin, const xRix::eValue* end,
                                      std::vector<eFunction::eArg>* named) const;
    // For the named form: each parameter of the function (found in a
    // table of that stamp) takes the value named after it, the last one
    // of that name, else its default, into *values.
    SCRIPT_LOCAL void ValuesByName(uint64_t stamp, const eFunction& function, const xRix::eValue* begin,
                                   const xRix::eValue* end, std::vector<xRix::eValue>* values) const;
    // For the named form with count values: for each parameter of the
    // function (found in a table of that stamp), the index of the value
    // ValuesByName gives it, or -1 for its default. Valid until the next
    // call of either.
    SCRIPT_LOCAL const std::vector<int>& NamesFrom(uint64_t stamp, const eFunction& function, size_t count) const;

protected:
    string name_;
    bool report_;
    strings argNames_;  // empty for the positional form

private:
    // What the last search found, for the state of the table and the
    // argument types it searched with: the search depends on nothing else.
    struct eFoundCache {
        static constexpr size_t capacity = 4;  // calls with more values search every time
        uint64_t stamp = 0;                    // of the table; 0 when nothing is kept
        size_t count = 0;
        const std::type_info* types[capacity] = {};
        int index = -1;
        int fit = 2;
        // What KeepCode kept for this state.
        const eFunction* function = nullptr;
        const xInternal::eCode* code = nullptr;
        // How a call's frame takes the values: converted or defaulted
        // where they do not fit, else as they are, into slots cleared
        // (direct) or left as they were (inPlace).
        enum eHow : uint8_t { converts, direct, inPlace };
        eHow how = converts;
    };
    // Whether each parameter of the function takes one of the values as it
    // is: as many values as parameters, each of its parameter's type or
    // given to one without a type.
    SCRIPT_LOCAL static bool Direct(const eFunction& function, const xRix::eValue* begin, const xRix::eValue* end)
    {
        if (function.parameters.size() != size_t(end - begin))
            return false;
        for (size_t k = 0; k < function.parameters.size(); ++k)
            if (const std::type_info* type = function.parameters[k].value.Type(); type && begin[k].Type() != type)
                return false;
        return true;
    }
    // Resolve for either form; named holds the named form's arguments.
    SCRIPT_LOCAL int Find(const eInstance* instance, const xRix::eValue* begin, const xRix::eValue* end,
                          const std::vector<eFunction::eArg>& named) const;
    // The named form's values beside their names.
    SCRIPT_LOCAL void NamedArgs(const xRix::eValue* begin, const xRix::eValue* end,
                                std::vector<eFunction::eArg>* named) const;
    SCRIPT_LOCAL bool CacheHolds(uint64_t stamp, const xRix::eValue* begin, const xRix::eValue* end) const
    {
        return CacheHolds(stamp, begin, size_t(end - begin));
    }
    SCRIPT_LOCAL bool CacheHolds(uint64_t stamp, const xRix::eValue* begin, size_t count) const
    {
        if (cache_.stamp != stamp || cache_.count != count)
            return false;
        for (size_t i = 0; i < count; ++i)
            if (cache_.types[i] != begin[i].Type())
                return false;
        return true;
    }

    mutable eFoundCache cache_;
    // For each parameter of the function last called by name, the value
    // that names it (-1 for its default), valid for the table's stamp.
    struct eNamesCache {
        uint64_t stamp = 0;
        const eFunction* function = nullptr;
        std::vector<int> from;
        size_t count = 0;  // of the values the names were read for
    };
    mutable eNamesCache names_;
};

}  // namespace xScript
