#pragma once
// A list of script items of one kind that is itself an item of that kind,
// so lists nest. The list owns its items and keeps their order; it writes
// the separator before its first item and after each item:
//
//     {block
//     {a}
//     {"b c"}
//     }
//
// Commands are separated by line feeds, the terms of a condition by spaces.
#include <algorithm>

#include "base/string.h"
#include "rix/vector_templates.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_term.h"

namespace xHelper {

template <class T, char separator>
class eScriptItems : public xRix::eTemplatedVector<T>, public T {
public:
    using eVector = xRix::eTemplatedVector<T>;
    using T::Subleveled;
    using eVector::Subleveled;

    const char* RIX_Name() const override { return T::RIX_Name(); }
    void RIX_Handle() override
    {
        T::RIX_Handle();
        eVector::RIX_Handle();
    }
    void RIX_Export(string* text, const xRix::eValueInfo& info) override { T::RIX_Export(text, info); }

    void OnStore(eCompiler& compiler) const override
    {
        if (this->Size() > 0)
            compiler << separator;
        for (const xRix::eServer* item : this->Items()) {
            static_cast<const T*>(item)->Store(compiler);
            compiler << separator;
        }
    }
    void Search(eSearch& search) override
    {
        for (xRix::eServer* item : this->Items())
            static_cast<T*>(item)->Search(search);
    }

    // The item's registered name; empty for none.
    void Item_GetName(string& name, const xRix::eServer* item) const override
    {
        const char* text = static_cast<const T*>(item)->RIX_Name();
        name = text ? text : "";
    }
    // The item registered under the name, given with '/' or '.'; null when
    // none is.
    xRix::eServer* Item_New(const string& name) override
    {
        string key = name;
        std::replace(key.begin(), key.end(), '/', '.');
        return T::IR_Create(key.c_str());
    }
};

using eScriptTerms = eScriptItems<eScriptTerm, ' '>;

}  // namespace xHelper
