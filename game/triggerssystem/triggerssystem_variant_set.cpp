#include "game/triggerssystem/triggerssystem_variant_set.h"

#include "game/triggerssystem/triggerssystem_named_choice.h"

namespace Game::TriggerSystem {

VariantSet::~VariantSet()
{
    for (std::unique_ptr<SC_TypeBase>& variant : owned_)
        variant.reset();
}

void VariantSet::Variants(std::initializer_list<SC_TypeBase*> variants, int32_t type)
{
    variants_.assign(variants);
    type_ = type;
}

SC_TypeBase* VariantSet::Current() const
{
    return type_ >= 0 && size_t(type_) < variants_.size() ? variants_[size_t(type_)] : nullptr;
}

void VariantSet::HandleVariant()
{
    // "type" first: a load selects the variant, then fills its parameters.
    ServeNamedChoice("type", type_, types_, name_);
    if (SC_TypeBase* current = Current())
        current->Handle();
}

void VariantSet::StoreVariant(xHelper::eCompiler& compiler) const
{
    if (const SC_TypeBase* current = Current())
        current->Store(compiler);
}

void VariantSet::VariantSummary(string& text, const xRix::eValueInfo& info) const
{
    // A variant without a summary of its own leaves the line as it was.
    if (const SC_TypeBase* current = Current())
        current->Export(text, info);
    else
        text.clear();
}

void VariantSet::CheckVariant()
{
    if (SC_TypeBase* current = Current())
        current->Check();
}

}  // namespace Game::TriggerSystem
