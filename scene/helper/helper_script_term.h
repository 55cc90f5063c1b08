#pragma once
// Script terms: the parts of the logical conditions of commands and
// triggers, created by registered name. A term writes a piece of an
// expression; whether it is switched off matters only to the condition that
// holds it.
#include "base/intrusive_registrator.h"
#include "scene/helper/helper_script_item.h"
#include "scene/scene_api.h"

namespace xHelper {
class eScriptTerm;
}

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::eScriptTerm, const char*>, xHelper::eScriptTerm);

namespace xHelper {

class SCENE_API eScriptTerm : public eScriptItem<eScriptTerm> {
public:
    ~eScriptTerm() override;

    // The term's own text.
    void Store(eCompiler& compiler) const override;
    // The signature of a term's clipboard text: "helper.script.term".
    virtual const char* CopyPasteSignature() const;
};

}  // namespace xHelper
