// The quest banner manager: registrations by name, the marker model from
// the settings file, the dump.
#include "game/questmanagement/questmanagement_quest_banner_manager.h"

#include <string>

#include "base/console.h"
#include "base/debug.h"
#include "game/questmanagement/questmanagement_quest_banner_ref_counted.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game {
namespace {

// Keeps one registration for each banner name and counts the callers that hold it: the first
// Register shows the banner, and the Unregister that brings the count to zero hides it and erases
// the entry. Init reads the marker model and Register hands it to new registrations only, so the
// settings have to be read before the first banner comes. Quant passes the update on in the order
// of registration. An entry points to the first banner registered under its name without owning
// it, so that banner must outlive the entry.
constexpr xDebug::eWhere kSettingsWhere{"QuestManagement/QuestBannerManager", 0};
constexpr xDebug::eWhere kNotRegistered{"QuestManagement/QuestBannerManager", 1};

}  // namespace

QuestBannerManager::QuestBannerManager() = default;

QuestBannerManager::~QuestBannerManager() = default;

xScene::eExtender::eQuantInfo QuestBannerManager::QuantInfo() const { return {xScene::ESQO_BeforeEntities, 0}; }

xScene::eExtenderStorePlace QuestBannerManager::StorePlace() const { return xScene::ESP_State; }

void QuestBannerManager::Init()
{
    // Both fields are reset first, so that another Init keeps neither the model nor the pending
    // report of the one before. Registrations already made are not touched and keep their model.
    prototype_ = xEntity::xRaw::eId();
    unreported_ = false;
    if (!xIo::xRepository::Exist(xIo::eResourceName(kSettingsFile))) {
        // The console line keeps its old spelling; the report is the one
        // that is seen. Banners still show, with no marker model.
        xConsole::eWriter(3) << "Can't access file " << kSettingsFile << " while loading quest banner mananger!"
                             << xConsole::endl;
        unreported_ = true;
        return;
    }
    Utility::ReadSettingsFile(kSettingsWhere, kSettingsFile,
                              [this](xIo::xSdl::eReader& reader) { LoadSettings(reader); });
}

void QuestBannerManager::LoadSettings(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("primaryquestentity")) {
            reader >> prototype_;
        } else {
            // The block of an unknown key is skipped as a whole, so that the loop goes on at the
            // next item.
            item.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

void QuestBannerManager::Quant()
{
    // The loop runs over the vector itself, so a banner's Update must not lead to Register or
    // Unregister: push_back and erase would invalidate the loop's iterators.
    for (const auto& registration : registrations_)
        registration->Update();
}

std::vector<std::unique_ptr<QuestBannerRefCounted>>::iterator QuestBannerManager::Find(const QuestBanner* banner)
{
    // A linear search by name, not by pointer. Each entry asks its banner for the name anew, so a
    // banner must keep its name for as long as it is registered.
    const string name = banner->GetName();
    auto it = registrations_.begin();
    while (it != registrations_.end() && (*it)->GetName() != name)
        ++it;
    return it;
}

void QuestBannerManager::Register(QuestBanner* banner)
{
    if (!banner)
        return;
    const auto found = Find(banner);
    // With banners A and B both named "12", Register(A) makes the entry with count 1 and
    // Register(B) only raises it to 2. B's pointer is not kept, and B itself gets neither model
    // nor visibility here.
    if (found != registrations_.end()) {
        ++(*found)->count;
        return;
    }
    // A scene without quest banners needs no marker model: the missing file
    // is reported once a banner is shown without one.
    if (unreported_) {
        // Cleared before the report, so that it comes once for each Init that missed the file,
        // however many banners follow.
        unreported_ = false;
        ReportError(kSettingsWhere,
                    string("Can't access file ") + kSettingsFile + " while loading quest banner manager!");
    }
    auto registration = std::make_unique<QuestBannerRefCounted>(banner);
    ++registration->count;
    // The model is given before the banner is shown. SetFx and SetVisible reach the banner behind
    // the entry; the entry's own fx and visible fields are not set by them, hence the separate
    // assignments.
    registration->SetFx(prototype_);
    registration->fx = prototype_;
    registration->SetVisible(true);
    registration->visible = true;
    registrations_.push_back(std::move(registration));
}

void QuestBannerManager::Unregister(QuestBanner* banner)
{
    if (!banner)
        return;
    const auto found = Find(banner);
    if (found == registrations_.end()) {
        xDebug::Warning(1, kNotRegistered, "Trying to remove not registered quest banner");
        return;
    }
    QuestBannerRefCounted& registration = **found;
    // Stored entries have a count of at least 1, as Register raises it before push_back, so the
    // decrement cannot wrap below zero.
    if (--registration.count != 0)
        return;
    // Hiding must come before erase, which destroys the entry and leaves the reference dangling.
    registration.SetVisible(false);
    registration.visible = false;
    registrations_.erase(found);
}

string QuestBannerManager::Dump() const
{
    string text;
    for (const auto& registration : registrations_)
        text += registration->GetName() + "; ref count " + std::to_string(registration->count) + "\n";
    return text;
}

}  // namespace Game

namespace xConsole {

// "vhDumpQuestBannerManager": the current scene's registrations.
class eAtom_vhDumpQuestBannerManager : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // Without a manager in the current scene an empty line is written.
        const Game::QuestBannerManager* manager = Game::QuestBannerManager::SE_Find();
        xConsole::eWriter(3) << (manager ? manager->Dump() : string()) << xConsole::endl;
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace xConsole

namespace Game {

xScript::eAtom* QuestBannerManager::MakeDumpCommand() { return new xConsole::eAtom_vhDumpQuestBannerManager; }

}  // namespace Game
