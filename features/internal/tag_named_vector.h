#pragma once
// A named vector whose items carry their name as a tag, `name`: shown as
// the tag's (lower-case) text, named from any text.
#include "loombase/tag.h"
#include "rix/vector_templates.h"

namespace xFeatures {

template <class T>
class eTagNamedVector : public xRix::eNamedVector<T> {
public:
    void Item_GetName(string& name, const xRix::eServer* item) const override
    {
        name = static_cast<const T*>(item)->name.str();
    }
    bool Item_Name(xRix::eServer* item, const string& name) const override
    {
        static_cast<T*>(item)->name = name.empty() ? eTag() : eTag(name);
        return true;
    }
    // The item of the name, letter case aside; null when none has it.
    T* FindTag(const string& name) const { return this->Find(name.empty() ? string() : eTag(name).str()); }
};

}  // namespace xFeatures
