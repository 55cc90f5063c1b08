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
// The editor names items by their registered names ("entity.spawn") and
// offers them with '/' in place of '.' ("entity/spawn"), sorted without
// regard to case.
#include <algorithm>

#include "base/string.h"
#include "rix/vector_templates.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_term.h"
#include "scene/scene_api.h"

namespace xHelper {

// Sorts the names ascending, comparing bytes after ASCII lower-casing.
SCENE_API void SortNoCase(strings& names);

template <class T, char separator>
class eScriptItems : public xRix::eTemplatedVector<T>, public T {
public:
    using eVector = xRix::eTemplatedVector<T>;
    using T::Subleveled;
    using eVector::Subleveled;

    // The editor may delete, turn off, move and add the items, and offers
    // the registered names.
    eScriptItems() { this->VectorInfo().Set(0x3F0); }

    const char* RIX_Name() const override { return T::RIX_Name(); }
    // The list's own parameters, then its items.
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

    // Levels for a subleveled item, adding inside as the item allows, and
    // the item's clipboard signature.
    void Item_Info(const xRix::eServer* server, xRix::eVectorItemInfo& info) const override
    {
        const T* item = static_cast<const T*>(server);
        if (item->Subleveled())
            info.flags = (info.flags | 1u) & ~2u;
        info.flags = (info.flags & ~0x300u) | (item->AddInside() ? 0x100u : 0u);
        if constexpr (requires { item->CopyPasteSignature(); })
            info.signature = item->CopyPasteSignature();
    }
    // Turning an item on enables it.
    void Item_Turn(xRix::eServer* item, bool on) override { static_cast<T*>(item)->Disabled(!on); }
    bool Item_Turn(const xRix::eServer* item) const override { return !static_cast<const T*>(item)->Disabled(); }

    // The item's registered name; empty for none.
    void Item_GetName(string& name, const xRix::eServer* item) const override
    {
        const char* text = static_cast<const T*>(item)->RIX_Name();
        name = text ? text : "";
    }
    // The item registered under the name, given with '/' or '.'; null when
    // none is (names compare exactly).
    xRix::eServer* Item_New(const string& name) override
    {
        string key = name;
        Replace(key.data(), '/', '.');
        return T::IR_Create(key.c_str());
    }
    // Appends every registered name, in registry order, with '/' for '.',
    // then sorts the whole list without regard to case.
    void Item_GetList(strings& names) const override
    {
        for (const auto& info : T::IR_Infos()) {
            names.push_back(info.key ? info.key : "");
            Replace(names.back().data(), '.', '/');
        }
        SortNoCase(names);
    }

    // Every `from` of the text becomes `to`, in place.
    void Replace(char* text, char from, char to) const
    {
        for (; text && *text; ++text)
            if (*text == from)
                *text = to;
    }
};

using eScriptTerms = eScriptItems<eScriptTerm, ' '>;

}  // namespace xHelper
