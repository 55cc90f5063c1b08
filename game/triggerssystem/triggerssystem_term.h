#pragma once
// The base of the game's trigger terms: one yes-or-no question about the
// world, created by its display name, edited inside one property
// "properties" and compiled to a call of its keyword, whose value is the
// answer. A term holds its parameters in one of three shapes:
//
//     class ST_CheckCityValue : public ParamsTerm<ST_CheckCityValueParams> { ... };   // one parameter object
//     class SC_CheckUnitLevel : public VariantTerm { ... };                           // variants with "type"
//     class ST_Building_Exist : public Term { void HandleProperties() override; ... }; // its own fields
//     class ST_TestTerm : public Term { ST_TestTerm() : Term(&info, false) {} };       // none: a placeholder
//
// A term without a summary of its own shows its own text. A term that is a
// list of terms too (VariantCondition) writes only its current variant:
// the terms under it are never compiled.
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_editor_helper.h"
#include "game/triggerssystem/triggerssystem_variant_set.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_script_term.h"

namespace Game::TriggerSystem {

class GAME_API Term : public xHelper::eScriptTerm, public PropertiesOwner {
public:
    // The term's record; with parameters an editor helper serves
    // "properties", without them a placeholder stands in its place.
    explicit Term(const eInfo* info, bool parameters = true);
    ~Term() override;
    Term(const Term&) = delete;
    Term& operator=(const Term&) = delete;

    const eInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override;
    // "properties", or the placeholder.
    void RIX_Handle() override;
    // The summary line.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // Nothing of its own in the base.
    void HandleProperties() override {}
    // Sets the summary line; the base gives the term's own text.
    virtual void Summary(string& text, const xRix::eValueInfo& info) const;

    // Null for a term without parameters.
    ItemEditorHelper* Helper() const { return helper_.get(); }

private:
    const eInfo* info_;
    std::unique_ptr<ItemEditorHelper> helper_;
};

// One parameter object of the Params class (a variant without "type").
template <class Params>
class ParamsTerm : public Term {
public:
    explicit ParamsTerm(const eInfo* info) : Term(info) {}

    void HandleProperties() override { params.Handle(); }
    void Store(xHelper::eCompiler& compiler) const override { params.Store(compiler); }
    void Summary(string& text, const xRix::eValueInfo& info) const override { params.Export(text, info); }

    Params params;
};

// Variants chosen by "type", as the commands with kinds of target have.
class GAME_API VariantTerm : public Term, public VariantSet {
public:
    VariantTerm(const eInfo* info, const xEnumWithNames::eItem* types)
        : Term(info), VariantSet(types, info ? info->key : "")
    {
    }
    ~VariantTerm() override;

    void HandleProperties() override { HandleVariant(); }
    void Store(xHelper::eCompiler& compiler) const override { StoreVariant(compiler); }
    void Summary(string& text, const xRix::eValueInfo& info) const override { VariantSummary(text, info); }
};

// A term that names another mission object in a field of its own and, on
// the check event of trigger references, writes its console line when that
// name is empty; with a name it looks nothing up then.
class GAME_API NameCheckedTerm : public Term, public eEventable {
public:
    static constexpr uint32_t kCheck = 7000410;

    // Hears the check event.
    NameCheckedTerm(const eInfo* info, const char* noName);
    void HandleEvent(eEvent& event) override;
    // The name the term holds.
    virtual const string& CheckedName() const = 0;

private:
    const char* noName_;
};

// A term with variants that is a list of terms as well: the editor lets
// terms be put under it, named, offered and made as the scene's lists do,
// but its text is its current variant's alone.
class GAME_API VariantCondition : public xHelper::eScriptCondition, public PropertiesOwner, public VariantSet {
public:
    VariantCondition(const xHelper::eScriptTerm::eInfo* info, const xEnumWithNames::eItem* types);
    ~VariantCondition() override;

    const xHelper::eScriptTerm::eInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override;
    // "properties", then the terms under it.
    void RIX_Handle() override;
    // The current variant's summary.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override { VariantSummary(*text, info); }
    // The current variant's call only.
    void Store(xHelper::eCompiler& compiler) const override { StoreVariant(compiler); }
    void HandleProperties() override { HandleVariant(); }

private:
    const xHelper::eScriptTerm::eInfo* info_;
    std::unique_ptr<ItemEditorHelper> helper_;
};

}  // namespace Game::TriggerSystem
