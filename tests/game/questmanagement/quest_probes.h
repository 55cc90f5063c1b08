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

namespace QuestProbes {

inline int marks = 0;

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

inline void Register()
{
    static const bool registered = [] {
        xScript::StaticBase().AtomRegister("test_quest_mark", &MakeMark);
        return true;
    }();
    (void)registered;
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
