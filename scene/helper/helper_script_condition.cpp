/*
 * Compiles a list of terms down to its first enabled one and keeps the permission to add in step
 * with the list. Each override that may change the terms or their switches lets the list act first
 * and then calls UpdateAdding, which must see the new state. Code that changes Items() directly
 * has to call UpdateAdding itself.
 */
#include "scene/helper/helper_script_condition.h"

#include <algorithm>

namespace xHelper {
namespace {

const char* const conditionName = "condition";

}  // namespace

eScriptCondition::eScriptCondition() { UpdateAdding(); }

eScriptCondition::~eScriptCondition() = default;

const char* eScriptCondition::IR_Id() const { return conditionName; }

const char* eScriptCondition::CopyPasteSignature() const { return eScriptTerm::CopyPasteSignature(); }

void eScriptCondition::Store(eCompiler& compiler) const
{
    // List order decides: with terms off, on, on, the second is written and the third ignored.
    for (const xRix::eServer* item : Items()) {
        const auto* term = static_cast<const eScriptTerm*>(item);
        if (!term->Disabled()) {
            term->Store(compiler);
            return;
        }
    }
    // Always true. The text follows a blank of its own wherever a
    // condition is written ("{expr ", "{if "), so it brings none.
    compiler << "1";
}

void eScriptCondition::RIX_Handle()
{
    eScriptTerms::RIX_Handle();
    UpdateAdding();
}

void eScriptCondition::Item_Turn(xRix::eServer* item, bool on)
{
    eScriptTerms::Item_Turn(item, on);
    UpdateAdding();
}

xRix::eServer* eScriptCondition::Item_Get(const string& name, bool* created)
{
    // This call may create an item, so the permission is worked out again before returning.
    xRix::eServer* item = eScriptTerms::Item_Get(name, created);
    UpdateAdding();
    return item;
}

void eScriptCondition::Item_Delete(xRix::eServer* item)
{
    eScriptTerms::Item_Delete(item);
    UpdateAdding();
}

void eScriptCondition::UpdateAdding()
{
    // An empty list has no enabled term, so a new condition starts with adding offered.
    const bool enabled = std::any_of(Items().begin(), Items().end(), [](const xRix::eServer* item) {
        return !static_cast<const eScriptTerm*>(item)->Disabled();
    });
    if (enabled)
        VectorInfo().Clear(xRix::eVectorInfo::eAddOffered);
    else
        VectorInfo().Set(xRix::eVectorInfo::eAddOffered);
}

}  // namespace xHelper
