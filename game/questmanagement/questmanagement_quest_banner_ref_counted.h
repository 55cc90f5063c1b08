#pragma once
// One registration of the quest banner manager: it stands for the first
// banner registered under a name and counts the registrations of that name.
// Showing it and giving it a marker model go to that banner.
//
//     Game::QuestBannerRefCounted entry(&banner);
//     entry.SetFx(prototype);             // the banner's marker model too
//     entry.SetVisible(true);             // the banner shows
#include <cstdint>

#include "game/game_api.h"
#include "game/questmanagement/questmanagement_quest_banner.h"

namespace Game {

class GAME_API QuestBannerRefCounted : public QuestBanner {
public:
    // Not owned: the banner belongs to the quest condition that holds it.
    explicit QuestBannerRefCounted(QuestBanner* banner) : banner_(banner) {}

    // The banner's name; empty without one.
    string GetName() const override;
    void Update() override;
    void SetFx(const xEntity::xRaw::eId& fx) override;
    void SetVisible(bool show) override;

    QuestBanner* Banner() const { return banner_; }

    uint16_t count = 0;

private:
    QuestBanner* banner_;
};

}  // namespace Game
