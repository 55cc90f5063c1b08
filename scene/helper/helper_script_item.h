#pragma once
// The base of script items: commands and the terms of their conditions.
// An item is a reflected object registered by name in the registry of its
// kind T, that writes itself as script text into a compiler; an item can be
// switched off.
//
//     string text;
//     item.RIX_Export(&text, xRix::eValueInfo::ZERO);   // its code, as copied
#include "base/intrusive_registrator.h"
#include "rix/server.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_search.h"

namespace xHelper {

template <class T>
class eScriptItem : public xRix::eServer, public eIR_Item<T, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<T, const char*>;

    // The class's registration record; none in the base.
    const eInfo* IR_Info() const override { return nullptr; }
    // The registered name.
    const char* RIX_Name() const override { return this->IR_Id(); }
    // The exported (copied) form: the code the item compiles to on its own.
    void RIX_Export(string* text, const xRix::eValueInfo&) override
    {
        eCompiler compiler;
        Store(compiler);
        *text = compiler.code;
    }

    // Whether the editor shows the item's parameters as a level of its own.
    virtual bool Subleveled() const { return true; }
    // Whether items may be added inside this one.
    virtual bool AddInside() const { return false; }
    // Writes the item's script text.
    virtual void Store(eCompiler& compiler) const = 0;
    // Reports what the item refers to; nothing in the base.
    virtual void Search(eSearch&) {}
    // Writes the item's own part of its text; nothing in the base.
    virtual void OnStore(eCompiler&) const {}

    bool Disabled() const { return disabled_; }
    void Disabled(bool disabled) { disabled_ = disabled; }

private:
    bool disabled_ = false;
};

}  // namespace xHelper
