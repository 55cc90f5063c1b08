// The modifier holder: its notifications, its modifiers' quant, the
// answer for the behaviour, its stored form and its instance copy.
#include "game/ai/ai_motivation_modifier_extender.h"

#include "base/text.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

namespace Game::AI {

// Keeps a list of owned modifiers beside a dead flag, and drives them from the entity's
// notifications. Modifiers get in either from a definition block, through LoadModifiers, or as
// clones of a prototype's list, through MakeInstance; both hand them the current owner, and the
// owner-set notification hands it out again once it changes. Quants update the list while the flag
// is clear. The stored form carries the flag alone, so the list has to come from the prototype.
MotivationModifierExtender::MotivationModifierExtender() { modifiers_.reserve(kReserved); }

MotivationModifierExtender::~MotivationModifierExtender() = default;

int MotivationModifierExtender::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void MotivationModifierExtender::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        // Modifiers loaded or cloned before the attachment got whatever owner there was then,
        // possibly null; this brings them up to date.
        for (const auto& modifier : modifiers_)
            modifier->SetOwner(Owner());
    } else if (Notify<xEntity::NC_Quant>()) {
        const xScene::eScene* scene = xScene::eScene::the;
        // The scene may be null, and outside game mode or after death the modifiers stand still,
        // though they stay in the list.
        if (scene && scene->GameMode() && !dead_)
            for (const auto& modifier : modifiers_)
                modifier->Update();
    } else if (Notify<NC_HealthZero>() || Notify<NC_Die>()) {
        dead_ = true;
    } else if (Notify<NC_AliveAgain>()) {
        dead_ = false;
    }
}

bool MotivationModifierExtender::AllSatisfied() const
{
    for (const auto& modifier : modifiers_)
        if (!modifier->IsSatisfied())
            return false;
    return true;
}

void MotivationModifierExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["isentitydie"] << dead_;
}

void MotivationModifierExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("isentitydie")) {
        item >> dead_;
    } else if (item.IsKey("motivationmodifiers")) {
        LoadModifiers(item);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void MotivationModifierExtender::LoadModifiers(xIo::xSdl::eReaderIterator& block)
{
    for (auto it = block.Reader().begin(); it != block.Reader().end(); ++it) {
        const string name(it.Token().text);
        // The search does not stop at a match, so with duplicates the last one is kept. Letter
        // case does not count.
        MotivationModifier* known = nullptr;
        for (const auto& modifier : modifiers_)
            if (EqualNoCase(name, modifier->GetName()))
                known = modifier.get();
        if (known) {
            it.MarkHandled();
            known->Load(it.Reader());
            continue;
        }
        // Owned from the start, so the modifier is freed if its loading throws; it joins the list
        // only after Load has returned.
        std::unique_ptr<MotivationModifier> made(CreateMotivationModifier(name));
        if (!made) {
            // Passed over, so that the unit keeps the modifiers it can make.
            ReportError(kUnknownWhere, MotivationModifierFactory::EClassNotFound(name).what());
            SkipItem(it);
            continue;
        }
        it.MarkHandled();
        // Set ahead of Load, so that a modifier's loader can already ask for its owner.
        made->SetOwner(Owner());
        made->Load(it.Reader());
        modifiers_.push_back(std::move(made));
    }
}

void MotivationModifierExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const MotivationModifierExtender*>(prototype);
    if (!source)
        return;
    dead_ = source->dead_;
    // Emptied first, so a repeated call replaces the clones instead of doubling them.
    modifiers_.clear();
    for (const auto& modifier : source->modifiers_) {
        std::unique_ptr<MotivationModifier> copy(modifier->Clone());
        // A copied modifier still points to the prototype's owner, so it must be given this one's.
        copy->SetOwner(Owner());
        modifiers_.push_back(std::move(copy));
    }
}

}  // namespace Game::AI
