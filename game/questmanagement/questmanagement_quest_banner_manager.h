#pragma once
// The quest banner manager ("quest_banners"): the banners of the launched
// quests, counted by name, so that quests naming the same banner share it;
// it shows them with the marker model of "/set/BannerManager.set" (key
// "primaryquestentity") and updates them every quant.
//
//     Game::QuestBannerManager* banners = Game::QuestBannerManager::Get();
//     banners->Register(banner);            // shown, count 1
//     banners->Register(same);              // count 2
//     banners->Unregister(banner);          // count 1, still shown
//     banners->Dump();                      // "12 ; ref count 1\n"
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/server.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class QuestBanner;
class QuestBannerRefCounted;

class GAME_API QuestBannerManager : public xScene::eExtender, public xRix::eServer {
public:
    static constexpr const char* kSettingsFile = "/set/BannerManager.set";

    QuestBannerManager();
    ~QuestBannerManager() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    xRix::eServer* RIX_Server() override { return this; }
    // No properties.
    void RIX_Handle() override {}
    // Reads the marker model; a missing file is written to the console, and
    // reported at the first banner shown; the model stays empty.
    void Init() override;
    // The settings' items: "primaryquestentity" (the last wins); other
    // keys are passed over.
    void LoadSettings(xIo::xSdl::eReader& reader);
    // Every registration's update, in order.
    void Quant() override;

    // One more registration of the banner's name; the first shows it.
    void Register(QuestBanner* banner);
    // One less; at none it hides and goes. A name not registered is warned.
    void Unregister(QuestBanner* banner);
    // "name; ref count n\n" for each registration, in order.
    string Dump() const;

    const std::vector<std::unique_ptr<QuestBannerRefCounted>>& Registrations() const { return registrations_; }
    const xEntity::xRaw::eId& Prototype() const { return prototype_; }

    // "vhDumpQuestBannerManager": the dump as one console line.
    static xScript::eAtom* MakeDumpCommand();

    SCENE_EXTENDER_KIND(QuestBannerManager);

private:
    // The registration of the banner's name, or the end.
    std::vector<std::unique_ptr<QuestBannerRefCounted>>::iterator Find(const QuestBanner* banner);

    std::vector<std::unique_ptr<QuestBannerRefCounted>> registrations_;
    xEntity::xRaw::eId prototype_;
    // The settings file was missing and no banner was shown since.
    bool unreported_ = false;
};

}  // namespace Game
