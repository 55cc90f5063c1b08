// Console sets: every setting set becomes a console command of its own name
// that shows its value, or sets it from its one operand.
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "base/global_module.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"

namespace xConsole {

namespace {

constexpr const char* kSource = "cs_sets";
constexpr int kTooManyLine = 50;

// The set of exactly that name, or null once it has gone.
xSet::eAbstract* SetNamed(const char* name)
{
    for (xSet::eAbstract& set : xSet::eAbstract::Instances())
        if (name && std::strcmp(set.Name(), name) == 0)
            return &set;
    return nullptr;
}

template <class T>
void Serve(const xScript::eAtom& atom, xSet::eAbstract& abstract, xRix::eValue* result, const xRix::eValue* begin,
           const xRix::eValue* end)
{
    auto& set = static_cast<xSet::eSet<T>&>(abstract);
    if (begin == end) {
        if (result)
            xRix::Pack(set.Value(), result);
        return;
    }
    T value{};
    if (!xScript::ArgGet(&value, *begin, atom, "value") || value == set.Value())
        return;
    set = value;
    set.OnChanged();
}

class eAtomSetWrapper : public xScript::eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (end - begin > 1) {
            xDebug::Warning(0, kSource, kTooManyLine, format("%1%: too many args (req 0 or 1)") % Name());
            return nullptr;
        }
        xSet::eAbstract* set = SetNamed(RegisteredName());
        if (!set || !set->Type())
            return nullptr;
        // Sets of other types are never shown: a pass phrase, for one.
        const std::type_info& type = *set->Type();
        if (type == typeid(bool))
            Serve<bool>(*this, *set, result, begin, end);
        else if (type == typeid(int))
            Serve<int>(*this, *set, result, begin, end);
        else if (type == typeid(float))
            Serve<float>(*this, *set, result, begin, end);
        else if (type == typeid(string))
            Serve<string>(*this, *set, result, begin, end);
        return nullptr;
    }
};

// At "app.start": every set of that moment, unless the console already has
// a command of its name.
void EnterSets()
{
    xScript::eBase& console = StaticBase();
    for (const xSet::eAbstract& set : xSet::eAbstract::Instances())
        if (!console.Get<xScript::eAtomFactory>().count(set.Name()))
            console.AtomRegister(set.Name(), []() -> xScript::eAtom* { return new eAtomSetWrapper; });
}

const eGlobalModule::eRegistrator enterSets("app.start", &EnterSets, nullptr, 0);

}  // namespace

}  // namespace xConsole
