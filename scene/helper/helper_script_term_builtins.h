#pragma once
// The library's own terms: the constants "true" and "false", the negation
// "not", the sequences "and" and "or", and a raw script expression
// "script.expr". A condition holding one "and" of "true" and "false"
// compiles to
//
//     {expr {&   1  0 }}
//
// (the container writes a space before its first term and after each).
#include <cstdint>

#include "base/string.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/scene_api.h"

namespace xHelper {

// " 1".
class SCENE_API eST_True : public eScriptTerm {
public:
    const char* IR_Id() const override;
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;
};

// " 0".
class SCENE_API eST_False : public eST_True {
public:
    const char* IR_Id() const override;
    void OnStore(eCompiler& compiler) const override;
};

// "{! " and its terms, or " 0" without one, and "}": an empty negation is
// true. It takes one term.
class SCENE_API eST_Not : public eScriptCondition {
public:
    const char* IR_Id() const override;
    bool AddInside() const override;
    // Its own text, not a condition's.
    void Store(eCompiler& compiler) const override;
    void OnStore(eCompiler& compiler) const override;
};

// "{", the operator ("&" for "and", "|" for "or", nothing for a type out of
// the table), a space, the terms, "}". Shown and stored by its type's name.
class SCENE_API eST_Sequence : public eScriptTerms {
public:
    enum eType : int32_t { ST_Or = 0, ST_And = 1 };

    explicit eST_Sequence(int32_t type);

    // The type's name; empty for a type out of the table.
    const char* IR_Id() const override;
    // "type", then the terms.
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;

    int32_t Type() const { return type_; }
    // The type of that name; -1 for any other name.
    void Type(const string& name);

private:
    int32_t type_;
};

// The expression text, unchanged.
class SCENE_API eST_ScriptExpr : public eScriptTerm {
public:
    const char* IR_Id() const override;
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;

    string text;
};

}  // namespace xHelper
