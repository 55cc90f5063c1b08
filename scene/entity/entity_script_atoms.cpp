// The entity script base's atoms: "tags", "tagged" and "rand".
#include "scene/entity/internal/entity_script_atoms.h"

#include <string_view>

#include "loombase/randomizer.h"
#include "loombase/tag.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"
#include "script/error_marker.h"

namespace xEntity {

namespace {

// The only operand as a text; false (after the check's warning) when it is
// missing or not a text.
bool TextOperand(const xScript::eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end, string* text)
{
    // The range is tested first, so an empty one is never dereferenced. Operands after the first
    // are not looked at.
    return begin != end && atom.ConvertArg(text, *begin, "");
}

}  // namespace

const xScript::eAtom* eAtom_tags::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                      void*, void**) const
{
    // Set before anything can fail, and left standing on every path, because this atom packs no
    // value even when it has changed tags.
    xScript::SetErr(result);
    string text;
    if (!TextOperand(*this, begin, end, &text))
        return nullptr;
    eEntity* entity = ScriptContextEntity();
    if (!entity)
        return nullptr;
    // The views point into text, which must stay unchanged while the loop runs. "+a  -b c" sets a,
    // skips the empty piece between the two spaces, clears b and sets c.
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        std::string_view token = rest.substr(0, space);
        // Without a further space the token is all that is left, and an empty rest ends the loop.
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        if (token.empty())
            continue;
        bool on = true;
        // Only one leading sign is taken off; a token without a sign counts as "+".
        if (token.front() == '+' || token.front() == '-') {
            on = token.front() == '+';
            token.remove_prefix(1);
        }
        Tagged(entity, eTag(string(token)), on);
    }
    return nullptr;
}

const xScript::eAtom* eAtom_tagged::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                        const xRix::eValue* end, void*, void**) const
{
    xScript::SetErr(result);
    string text;
    if (!TextOperand(*this, begin, end, &text) || !result)
        return nullptr;
    const bool tagged = Tagged(ScriptContextEntity(), eTag(text));
    // Replaces the error marker, which therefore remains only when the operand was unusable.
    xRix::Pack(tagged, result);
    return nullptr;
}

const xScript::eAtom* eAtom_rand::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                                      void**) const
{
    // 24 random bits scaled into [0, 1).
    const float value = float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f);
    // The number is drawn before this test, so the shared randomizer advances even when no result
    // is wanted.
    if (result)
        xRix::Pack(value, result);
    return nullptr;
}

}  // namespace xEntity
