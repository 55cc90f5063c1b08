#pragma once
// The kingdoms of the scene (scene extender "kingdoms", created with the
// scene, stored with the mission), in the order of addition or loading.
// Adding a kingdom sends 7000178 and removing one 7000179, each with a
// KingdomEvent of the kingdom's descriptor; the diplomacy follows both.
//
//     Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
//     kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("north")));
//     if (Game::Kingdom* north = kingdoms->FindByName("north")) ...
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "rix/server.h"
#include "rix/value_info.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// 7000178, 7000179, 7000181, 7000182: the kingdom added, removed, loaded,
// its colour changed. A colour change also carries the new colour.
struct KingdomEvent : eEventData {
    explicit KingdomEvent(const KingdomDescriptor& descriptor) : descriptor(descriptor) {}
    KingdomEvent(const KingdomDescriptor& descriptor, uint32_t color) : descriptor(descriptor), color(color), hasColor(true) {}
    KingdomDescriptor descriptor;
    uint32_t color = 0;
    bool hasColor = false;
};

class Kingdom;

// 7000184: a treasure of the kingdom changed.
struct KingdomTreasureEvent : eEventData {
    KingdomTreasureEvent(Kingdom* kingdom, int32_t kind, float amount, float change)
        : kingdom(kingdom), kind(kind), amount(amount), change(change)
    {
    }
    Kingdom* kingdom;
    int32_t kind;
    float amount;
    float change;
};

class VhFogmap;
namespace Flags {
class Flag;
}

// A kingdom is the keeper of its own treasury (money and wood, both used),
// registered from construction so that castle machines and saves can name it.
class GAME_API Kingdom : public TreasureKeeper {
public:
    static constexpr uint32_t kNoColor = 0xFFFFFFFF;
    static constexpr uint32_t kTreasureChanged = 7000184;
    static constexpr uint32_t kColorChanged = 7000182;

    // An unnamed kingdom, as loading starts it.
    Kingdom();
    // Named by the descriptor; both kinds used at 0, registered; its explored
    // map made for it, nothing explored.
    explicit Kingdom(const KingdomDescriptor& descriptor);
    ~Kingdom() override;
    Kingdom(const Kingdom&) = delete;
    Kingdom& operator=(const Kingdom&) = delete;

    const KingdomDescriptor& Descriptor() const { return descriptor_; }
    // The descriptor alone: the explored map keeps the copy it was made or
    // loaded with.
    void CopyDescriptor(const KingdomDescriptor& descriptor) { descriptor_ = descriptor; }

    using TreasureKeeper::Add;
    // The treasure of the kind becomes the amount; the spendable gold moves
    // by the change, whatever the kind; then 7000184.
    void Set(int kind, float amount) override;
    // The amount added to the treasure and to the spendable gold, whatever
    // the kind; then 7000184.
    void Add(int kind, float amount) override;
    // The spendable gold for kind 0, 0 for any other kind.
    float GetGold(int kind) const { return kind == 0 ? gold_ : 0.0f; }
    // A signed amount set aside (negative) or given back; the kind is not
    // looked at and the treasury is not touched.
    void AddGold(int kind, float amount);
    // The treasury's money (not the spendable gold).
    float Gold() const { return Get(0); }
    void SetGold(float gold) { Set(0, gold); }

    // The factor for the next seconds of quant time (truncated to whole ms).
    void SetGoldMultiplier(float factor, float seconds);
    // The factor while its time has not run out; the first call that finds
    // it run out clears it; 0 without one.
    float GetGoldMultiplier();
    // Outside a multiplayer game always; in one while the flags shown are
    // below the limit.
    bool CanAddFlag() const;

    uint32_t Color() const { return color_; }
    // Keeps the colour and sends 7000182 with the descriptor.
    void SetColor(uint32_t color);

    // Each builds its user action for this kingdom and hands it over; the
    // value changes when the action is executed.
    void ChangeFlagDefCost(int32_t kind, float cost);
    void ChangeMinDutyMoney(float value);
    void ChangeMinCollectMoney(float value);

    // "kingdomdescriptor", "kingdomtreasure" (the keeper's form, with its
    // id), "color", "defflagcosts", "exist_statue", "min_duty_money",
    // "min_collect_money" and, while more than a moment of it remains,
    // "moneypercenttime" and "moneypercent".
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Those items in any order, and the older "name"; others passed over.
    void Load(xIo::xSdl::eReader& reader) override;

    // The kingdom has its statue ("exist_statue").
    bool existStatue = false;
    // The default cost of a flag of each kind (attack, protect, fear, explore).
    std::array<float, 4> flagPrices{};
    // The flags that flag views show now, and how many the kingdom may show
    // in a multiplayer game; neither is stored.
    int32_t flagCount = 0;
    int32_t flagLimit = 4;
    // What a hero must carry before paying duty, and the collect threshold.
    float minDutyMoney = 100.0f;
    float minCollectMoney = 100.0f;
    // What the kingdom has explored.
    VhFogmap& Fogmap() const { return *fogmap_; }

    // Whether the kingdom may plant a flag of the kind (2 fear, 3 explore;
    // never 0 or 1, which go on entities) at the point: a human's fear flag
    // with the scene's fog on only on an explored cell; then when the
    // kind's price is not above the kingdom's gold.
    bool CanPlaceFlag(const Vec3& point, int32_t kind) const;
    // Whether the kingdom may set a flag of the kind (0 attack, 1 protect;
    // never 2 or 3, which are planted at points) on the entity: the kind's
    // price not above the gold, an attack flag only on an enemy's entity and
    // a protect flag on no enemy's, and no flag the kingdom has on it yet.
    bool CanSetOrder(const xEntity::eEntity* entity, int32_t kind) const;
    // Whether the entity carries a flag on which the kingdom has something
    // (its reward for the kingdom not below 0).
    bool HasFlagOn(const xEntity::eEntity* entity) const;

private:
    KingdomDescriptor descriptor_;
    std::unique_ptr<VhFogmap> fogmap_;
    void SetDescriptor(const KingdomDescriptor& descriptor);
    // Sends 7000184 with the kind's new amount and the change; its data is
    // built only when someone may hear it.
    void AnnounceTreasure(int kind, float change);

    uint32_t color_ = kNoColor;
    float gold_ = 0.0f;
    float goldFactor_ = 0.0f;
    // Quant time in ms; 0: no multiplier.
    uint32_t goldUntil_ = 0;
};

class GAME_API Kingdoms : public xScene::eExtender, public xRix::eServer {
public:
    // The events of a kingdom added, removed and loaded.
    static constexpr uint32_t kCreated = 7000178;
    static constexpr uint32_t kRemoved = 7000179;
    static constexpr uint32_t kLoaded = 7000181;
    static constexpr xDebug::eWhere kWhere{"Game/Kingdoms/Kingdoms", 0};
    static constexpr const char* kNoCurrentPlayer = "Can't set current player for game mode. Check kingdoms properties";

    class GAME_API EDublicateKingdom : public std::runtime_error {
    public:
        explicit EDublicateKingdom(const string& name)
            : std::runtime_error("Can't create kingdom " + name + " kingdom already exist!")
        {
        }
    };
    class GAME_API EKingdomNotFound : public std::runtime_error {
    public:
        explicit EKingdomNotFound(const string& name) : std::runtime_error("Kingdom " + name + " not found") {}
    };
    class GAME_API EIndexOutOfRange : public std::runtime_error {
    public:
        explicit EIndexOutOfRange(int index)
            : std::runtime_error("Index " + std::to_string(index) + " is out of range")
        {
        }
    };

    // The description of a reflected value that names a kingdom: a choice
    // among the kingdoms' names (GetKingdoms).
    static const xRix::eValueInfo KingdomValueInfo;

    Kingdoms();
    ~Kingdoms() override;

    // Appends a kingdom of the descriptor (colour unset, the rest default),
    // sends 7000178 and enters it into the diplomacy; the kingdom. Throws
    // EDublicateKingdom for a tag held; a kingdom past the diplomacy's 16
    // is reported ("Too much kingdoms") and refused: null, nothing added.
    Kingdom* AddKingdom(const KingdomDescriptor& descriptor);
    // Takes the kingdom out of the diplomacy, destroys it (the later ones
    // move down) and sends 7000179; false when no kingdom has the tag.
    bool RemoveKingdom(const KingdomDescriptor& descriptor);
    // 7000179 for every kingdom in order, then all destroyed.
    void RemoveAll();
    // The kingdom at the 0-based index; EIndexOutOfRange outside the list.
    Kingdom* GetKingdom(int index) const;
    // Unchecked, for loops within Count().
    Kingdom* KingdomAt(size_t index) const { return kingdoms_[index].get(); }
    size_t Count() const { return kingdoms_.size(); }
    // The first kingdom of the name, interned (so any case), or null.
    Kingdom* FindByName(const string& name) const;
    // The first kingdom of the tag, or null.
    Kingdom* FindKingdom(const eTag& tag) const;
    Kingdom* FindKingdom(const KingdomDescriptor& descriptor) const { return FindKingdom(descriptor.tag); }
    // The first kingdom standing in the relation (a Diplomacy::WarRelation)
    // to the kingdom; an empty descriptor when none does.
    const KingdomDescriptor& FindByRelation(const KingdomDescriptor& kingdom, int32_t relation) const;
    const std::vector<std::unique_ptr<Kingdom>>& List() const { return kingdoms_; }
    // Moves on with every kingdom added or removed.
    uint32_t Revision() const { return revision_; }

    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // One "kingdom" block per kingdom, in order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // A "kingdom" block appends a loaded kingdom (7000181); at the block's
    // end the explored maps are read and, in a multiplayer game, the
    // client's kingdom is made current.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return static_info.name; }
    // A level per kingdom, named by its tag: "color" (hexadecimal, the
    // colour browser; an edit calls SetColor), "treasures" (the keeper's
    // own properties) and "taxer properties" with "1) duty money" and
    // "2) collect money", whose edits travel as user actions.
    void RIX_Handle() override;

    SCENE_EXTENDER_KIND(Kingdoms);

private:
    std::vector<std::unique_ptr<Kingdom>> kingdoms_;
    uint32_t revision_ = 0;
};

// Each kingdom's tag on a line of its own, in order.
GAME_API std::ostream& operator<<(std::ostream& stream, const Kingdoms& kingdoms);

// The current player's kingdom; null without a current player or scene.
GAME_API Kingdom* GetCurrentKingdom();
// The current player's fatherland; without a current player "Cannot find
// current player" is reported and the empty descriptor given.
GAME_API const KingdomDescriptor& GetCurrentPlayerKingdom();
// The names of the scene's kingdoms, in creation order: the choices of a
// text parameter.
GAME_API void GetKingdoms(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);
// The same with a blank entry " " first.
GAME_API void GetKingdomsWithSpace(xRix::eBrowseItems& items, const void* selector,
                                          xRix::eGetItemsReason reason);

}  // namespace Game
