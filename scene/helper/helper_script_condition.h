#pragma once
// A logical condition of terms: the condition of a trigger, an "if" or a
// "while". It compiles its first enabled term, or "1" (always true) when
// none is enabled; the editor may add a term exactly while none is enabled.
//
//     xHelper::eScriptCondition condition;      // "condition"
//     condition.Items().push_back(xHelper::eScriptTerm::IR_Create("true"));
//     condition.UpdateAdding();                  // nothing more may be added
#include "scene/helper/helper_script_items.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eScriptCondition : public eScriptTerms {
public:
    eScriptCondition();
    ~eScriptCondition() override;

    // "condition".
    const char* IR_Id() const override;
    const char* CopyPasteSignature() const override;
    // The first enabled term's text, else " 1".
    void Store(eCompiler& compiler) const override;
    // Whatever the request, adding is then allowed as the terms say.
    void RIX_Handle() override;
    void Item_Turn(xRix::eServer* item, bool on) override;
    using eScriptTerms::Item_Turn;
    xRix::eServer* Item_Get(const string& name, bool* created = nullptr) override;
    void Item_Delete(xRix::eServer* item) override;

    // Allows adding exactly when no contained term is enabled.
    void UpdateAdding();
};

}  // namespace xHelper
