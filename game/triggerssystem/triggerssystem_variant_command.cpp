#include "game/triggerssystem/triggerssystem_variant_command.h"

#include "game/triggerssystem/triggerssystem_named_choice.h"

namespace Game::TriggerSystem {

VariantCommand::~VariantCommand()
{
    for (std::unique_ptr<SC_TypeBase>& variant : owned_)
        variant.reset();
}

void VariantCommand::Variants(std::initializer_list<SC_TypeBase*> variants, int32_t type)
{
    variants_.assign(variants);
    type_ = type;
}

SC_TypeBase* VariantCommand::Current() const
{
    return type_ >= 0 && size_t(type_) < variants_.size() ? variants_[size_t(type_)] : nullptr;
}

void VariantCommand::HandleProperties()
{
    // "type" first: a load selects the variant, then fills its parameters.
    ServeNamedChoice("type", type_, types_, name_);
    if (SC_TypeBase* current = Current())
        current->Handle();
}

void VariantCommand::StoreCall(xHelper::eCompiler& compiler) const
{
    if (const SC_TypeBase* current = Current())
        current->Store(compiler);
}

void VariantCommand::Summary(string& text, const xRix::eValueInfo& info) const
{
    text.clear();
    if (const SC_TypeBase* current = Current())
        current->Export(text, info);
}

void VariantCommand::Check()
{
    if (SC_TypeBase* current = Current())
        current->Check();
}

}  // namespace Game::TriggerSystem
