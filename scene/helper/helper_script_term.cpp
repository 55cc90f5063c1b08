#include "scene/helper/helper_script_term.h"

namespace xHelper {

eScriptTerm::~eScriptTerm() = default;

void eScriptTerm::Store(eCompiler& compiler) const { OnStore(compiler); }

}  // namespace xHelper
