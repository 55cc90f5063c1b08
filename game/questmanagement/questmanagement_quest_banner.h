#pragma once
// A quest banner marks the entities a quest is about: above each floats a
// marker entity, at the height of the entity's head, following it every
// quant. The banner is shown and hidden as a whole and its marker model can
// change.
//
//     Game::EntityQuestBanner banner;
//     banner.SetFx(xEntity::xRaw::eId("quest_marker"));
//     banner.AddEntity(hero);
//     banner.SetVisible(true);
//     banner.Update();                       // every quant, through its owner
#include <vector>

#include "base/string.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API QuestBanner {
public:
    QuestBanner() = default;
    QuestBanner(const QuestBanner&) = delete;
    QuestBanner& operator=(const QuestBanner&) = delete;
    virtual ~QuestBanner();

    virtual string GetName() const = 0;
    virtual void Update() = 0;
    // Nothing in any banner.
    virtual void Reserved() {}
    // The marker model; nothing here.
    virtual void SetFx(const xEntity::xRaw::eId& fx);
    // Shows or hides the markers; nothing here.
    virtual void SetVisible(bool show);

    const xEntity::xRaw::eId& Fx() const { return fx; }
    bool Visible() const { return visible; }

    xEntity::xRaw::eId fx;
    bool visible = false;
};

// The banner over a list of entities; the three lists are parallel.
class GAME_API EntityQuestBanner : public QuestBanner {
public:
    EntityQuestBanner();

    // The marked entities' decimal ids, each followed by a space.
    string GetName() const override { return name_; }
    // Markers follow their entities; a place whose entity is gone loses its
    // marker; a banner left without entities or markers hides.
    void Update() override;
    void SetFx(const xEntity::xRaw::eId& fx) override;
    void SetVisible(bool show) override;
    // Declares the banner's own properties to the current request, for the
    // terms that are banners too; none yet.
    virtual void HandleBannerProperties() {}

    // Warns that the call is deprecated, every time; an entity marked
    // already changes nothing more.
    void AddEntity(xEntity::eEntity* entity);
    void RemoveEntity(xEntity::eEntity* entity);
    // Every marker deleted, the lists empty.
    void Clear();

    const std::vector<xEntity::eEntity*>& Entities() const { return entities_.entities; }
    const std::vector<xEntity::eEntity*>& Markers() const { return markers_.entities; }

    // The height of the entity's "head_fx_point" bone; 0 for null or an
    // entity without the bone.
    static float HeadHeight(const xEntity::eEntity* entity);

private:
    // A marker from fx over the place, or null (the text and fx's name on
    // the console).
    xEntity::eEntity* SpawnMarker(size_t place, const char* failure) const;
    void DeleteMarkers();
    void MakeName();

    Utility::EntitySmartVector entities_;
    Utility::EntitySmartVector markers_;
    string name_;
    std::vector<float> heights_;
};

}  // namespace Game
