/*
 * Writes a term as its bare OnStore text, without looking at its disabled switch.
 */
#include "scene/helper/helper_script_term.h"

namespace xHelper {

eScriptTerm::~eScriptTerm() = default;

void eScriptTerm::Store(eCompiler& compiler) const { OnStore(compiler); }

const char* eScriptTerm::CopyPasteSignature() const { return "helper.script.term"; }

}  // namespace xHelper
