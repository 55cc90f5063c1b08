#pragma once
// What the quest tests build quests of: a term of any expression, a
// command that counts its runs through the keyword "test_quest_mark", and
// a term that is a quest banner.
#include <string>

#include "game/questmanagement/questmanagement_quest_banner.h"
#include "rix/value_pack.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_term_builtins.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_searchable.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"

namespace QuestProbes {

inline int marks = 0;
// What "test_quest_check" counts and "test_quest_flag" answers.
inline int checks = 0;
inline int flags[4] = {};

inline xHelper::eScriptTerm* Expr(const char* text)
{
    auto* term = new xHelper::eST_ScriptExpr;
    term->text = text;
    return term;
}

class MarkAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        ++marks;
        if (result)
            xRix::Pack(int32_t(marks), result);
        return nullptr;
    }
};

inline xScript::eAtom* MakeMark() { return new MarkAtom; }

// {test_quest_check}: counted, and false.
class CheckAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        ++checks;
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

inline xScript::eAtom* MakeCheck() { return new CheckAtom; }

// {test_quest_flag n}: flags[n].
class FlagAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        int32_t index = 0;
        if (begin != end)
            xScript::xConversion::Get(&index, *begin);
        if (result)
            xRix::Pack(int32_t(index >= 0 && index < 4 ? flags[index] : 0), result);
        return nullptr;
    }
};

inline xScript::eAtom* MakeFlag() { return new FlagAtom; }

inline void Register()
{
    static const bool registered = [] {
        xScript::StaticBase().AtomRegister("test_quest_mark", &MakeMark);
        xScript::StaticBase().AtomRegister("test_quest_check", &MakeCheck);
        xScript::StaticBase().AtomRegister("test_quest_flag", &MakeFlag);
        return true;
    }();
    (void)registered;
}

// Registered once; counts and flags cleared.
inline void Reset()
{
    Register();
    marks = 0;
    checks = 0;
    for (int& flag : flags)
        flag = 0;
}

class MarkCommand : public xHelper::eScriptCommand {
public:
    const char* IR_Id() const override { return "test_mark"; }
    void Store(xHelper::eCompiler& compiler) const override { compiler << "{test_quest_mark}"; }
};

// A banner by name that records what it is told.
class ProbeBanner : public xHelper::eSearchable, public Game::QuestBanner {
public:
    explicit ProbeBanner(std::string name) : name_(std::move(name)) {}
    string GetName() const override { return name_; }
    void Update() override { ++updates; }
    void SetFx(const xEntity::xRaw::eId& id) override { fx = id; }
    void SetVisible(bool show) override { visible = show; ++shows; }
    const char* RIX_Name() const override { return "probe_banner"; }

    int updates = 0;
    int shows = 0;

private:
    std::string name_;
};

// A term that holds as its expression says and names its banner.
class BannerTerm : public xHelper::eST_ScriptExpr {
public:
    explicit BannerTerm(const char* name, const char* expr = " 1") : banner(name) { text = expr; }
    void Search(xHelper::eSearch& search) override { search.Search(banner); }

    ProbeBanner banner;
};

}  // namespace QuestProbes
