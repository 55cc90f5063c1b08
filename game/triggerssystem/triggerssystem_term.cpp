/*
 * Connects a term's parameters to the editor, its summary line and its check event. An export
 * request goes through the virtual Summary, whose base version compiles the term with the derived
 * class's Store and shows the result.
 */
#include "game/triggerssystem/triggerssystem_term.h"

#include "game/triggerssystem/triggerssystem_steps.h"
#include "rix/param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

Term::Term(const eInfo* info, bool parameters)
    : info_(info), helper_(parameters ? std::make_unique<ItemEditorHelper>(*this, *this) : nullptr)
{
}

Term::~Term() = default;

const char* Term::IR_Id() const { return info_ ? info_->key : nullptr; }

void Term::RIX_Handle()
{
    // The helper exists only if the constructor was told of parameters, so this choice is fixed
    // for the term's life.
    if (helper_)
        ServeProperties(*helper_);
    else
        xRix::ParamDummy(true);
}

void Term::RIX_Export(string* text, const xRix::eValueInfo& info) { Summary(*text, info); }

void Term::Summary(string& text, const xRix::eValueInfo&) const
{
    // Into a compiler of its own, whose text starts empty.
    xHelper::eCompiler compiler;
    Store(compiler);
    text = compiler.code;
}

NameCheckedTerm::NameCheckedTerm(const eInfo* info, const char* noName) : Term(info), noName_(noName)
{
    // Registers for the event that HandleEvent tests; the message is kept as a bare pointer and
    // must outlive the term.
    SetHandler(kCheck, true);
}

void NameCheckedTerm::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == kCheck && CheckedName().empty())
        ConsoleLine(noName_);
}

VariantTerm::~VariantTerm() = default;

VariantCondition::VariantCondition(const xHelper::eScriptTerm::eInfo* info, const xEnumWithNames::eItem* types)
    : VariantSet(types, info ? info->key : ""),
      info_(info),
      helper_(std::make_unique<ItemEditorHelper>(static_cast<xHelper::eScriptTerm&>(*this), *this))
{
}

VariantCondition::~VariantCondition() = default;

const char* VariantCondition::IR_Id() const { return info_ ? info_->key : nullptr; }

void VariantCondition::RIX_Handle()
{
    // The term's own properties precede the list that the base class handles.
    ServeProperties(*helper_);
    xHelper::eScriptCondition::RIX_Handle();
}

}  // namespace Game::TriggerSystem
