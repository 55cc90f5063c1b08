#include "scene/helper/helper_compiler.h"

#include "base/text.h"

namespace xHelper {

eCompiler& eCompiler::Quoted(const string& text)
{
    // Names and texts come with maps and missions: unescaped, a quote in
    // one would end the string and the rest would run as statements.
    string escaped = text;
    ConvertEscSequence(&escaped, true);
    Out() += " \"";
    Out() += escaped;
    Out() += '"';
    return *this;
}

}  // namespace xHelper
