#pragma once
// The diplomacy of the scene (scene extender "diplomacy", stored with the
// mission): the war relation between every two of at most 16 kingdoms. A
// kingdom stands to itself as "same"; relations are symmetric and
// "neutral" until set. The kingdoms enter and leave it with
// `Game::Kingdoms::AddKingdom` and `RemoveKingdom`.
//
//     Game::Diplomacy* diplomacy = Game::Diplomacy::Get();
//     diplomacy->SetRelation(north, south, Game::Diplomacy::enemy);   // 7000538
//     if (diplomacy->GetRelation(south, north) == Game::Diplomacy::enemy) ...
#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/internal/diplomacy_tag_index.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class EntityNationality;

class GAME_API Diplomacy : public xScene::eExtender {
public:
    enum WarRelation : int32_t { neutral = 0, enemy = 1, ally = 2, same = 3 };
    static constexpr size_t kMaxKingdoms = 16;
    static constexpr uint32_t kRelationChanged = 7000538;
    static constexpr const char* kTooMany = "Too much kingdoms";
    static constexpr xDebug::eWhere kTooManyWhere{"Diplomacy/Diplomacy", 63};
    static constexpr xDebug::eWhere kWhere{"Diplomacy/Diplomacy", 220};
    static constexpr xDebug::eWhere kRelationWhere{"Diplomacy/DiplomacyRelation", 36};

    class GAME_API EDublicateKingdom : public std::runtime_error {
    public:
        explicit EDublicateKingdom(const string& name) : std::runtime_error("Kingom" + name + " already exist!") {}
    };
    class GAME_API EKingdomNotFound : public std::runtime_error {
    public:
        explicit EKingdomNotFound(const string& name) : std::runtime_error("Kingom" + name + " not found!") {}
    };
    class GAME_API EEqualKingdomRelation : public std::runtime_error {
    public:
        explicit EEqualKingdomRelation(const string& name)
            : std::runtime_error("Can't set relation info between equal kingdoms " + name + " and " + name)
        {
        }
    };
    class GAME_API EWarRelationStreamReadError : public std::runtime_error {
    public:
        explicit EWarRelationStreamReadError(const string& word) : std::runtime_error("Invalid value " + word) {}
    };

    // 7000538: pointers to both kingdoms, the old and the new relation.
    struct RelationChanged : eEventData {
        RelationChanged(const KingdomDescriptor* a, const KingdomDescriptor* b, const WarRelation* from,
                        const WarRelation* to)
            : a(a), b(b), from(from), to(to)
        {
        }
        const KingdomDescriptor* a;
        const KingdomDescriptor* b;
        const WarRelation* from;
        const WarRelation* to;
    };

    // The editor page "diplomacy" and the undoable commands it issues
    // (diplomacy_player_diplomacy.h).
    class PlayerDiplomacy;
    class DiplomacyEditorCommand;
    class SetWarRelation;

    // The name in messages: "Neutral", "Enemy", "Ally", "Same"; null past them.
    static const char* RelationName(int32_t relation);
    // The code of a word, case aside ("neutral", "enemy", "ally", "same");
    // EWarRelationStreamReadError for any other.
    static WarRelation ReadRelation(const string& word);

    // Appends the kingdom, neutral to all; a 17th is reported ("Too much
    // kingdoms") and refused (false); EDublicateKingdom for a tag held.
    bool AddKingdom(const KingdomDescriptor& kingdom);
    // Drops the kingdom's row and column; the later kingdoms move down with
    // their relations. False when not held.
    bool RemoveKingdom(const KingdomDescriptor& kingdom);
    // Both lists emptied.
    void Clear();
    size_t Count() const { return count_; }
    const KingdomDescriptor& KingdomAt(size_t index) const { return kingdoms_[index]; }

    // "same" for one kingdom, else the pair's relation; EKingdomNotFound
    // for the first kingdom not held (a before b).
    WarRelation GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) const;
    // The pair's relation, or -1 when either is not held; never throws.
    int32_t FindRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) const;
    // Stores the pair's relation, sends 7000538 and writes its console line;
    // EEqualKingdomRelation for one kingdom, EKingdomNotFound as above.
    void SetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, WarRelation relation);
    // Moves on with every relation set or kingdom added or removed.
    uint32_t Revision() const { return revision_; }

    // Whether the entity has a fatherland standing in the relation to the
    // kingdom; false for no entity, nationality, fatherland or held kingdom.
    static bool HasRelationWithEntity(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity,
                                      WarRelation relation);
    // Whether both entities have fatherlands standing in the relation.
    static bool EntitiesHaveRelation(const xEntity::eEntity* a, const xEntity::eEntity* b, WarRelation relation);
    // EntitiesHaveRelation of the entity and any entity whose fatherland
    // is the kingdom given.
    static bool EntityHasRelationWithLand(const xEntity::eEntity* entity, const KingdomDescriptor& land,
                                          WarRelation relation);

    // The HTML table of all relations, line by line.
    void DumpHtml(std::ostream& stream) const;

    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // "kingdom" blocks of the kingdoms that exist, then "relations".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "kingdom", "relations" and the older "kingdomscount" with "kingdoms".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    SCENE_EXTENDER_KIND(Diplomacy);

private:
    // The held kingdom's index, or -1.
    int IndexOf(const eTag& tag) const { return index_.Find(tag, kingdoms_.data(), count_); }
    // The index of the nationality's fatherland, kNotHeld past the held
    // kingdoms: the place found last time when the kingdoms did not change
    // since and it still holds that kingdom, else found again and kept with
    // the nationality.
    static constexpr uint8_t kNotHeld = 0xFF;
    // The scene's diplomacy and the entity's nationality when it has a
    // fatherland, else null.
    static const Diplomacy* WithFatherLand(const xEntity::eEntity* entity, const EntityNationality*& nationality);
    // Whether the pair of held kingdoms stands in the relation.
    bool PairHas(unsigned i, unsigned j, WarRelation relation) const
    {
        return (i | j) < kMaxKingdoms && pairs_[i * kMaxKingdoms + j] == relation;
    }
    uint8_t FatherLandIndex(const EntityNationality& nationality) const;
    uint8_t FindFatherLand(const EntityNationality& nationality) const;
    // The relations or the kingdoms changed: a new revision, the pairs'
    // table made again.
    void Changed();
    // The index of a kingdom held; EKingdomNotFound otherwise.
    size_t Held(const KingdomDescriptor& kingdom) const;
    // The pair's cell: row of the greater index, entry of the smaller.
    WarRelation& Cell(size_t i, size_t j) { return rows_[i > j ? i : j][i > j ? j : i]; }
    WarRelation Cell(size_t i, size_t j) const { return rows_[i > j ? i : j][i > j ? j : i]; }
    void LoadRelations(xIo::xSdl::eReader& reader);
    void LoadOldKingdoms(xIo::xSdl::eReader& reader);

    std::array<std::array<WarRelation, kMaxKingdoms>, kMaxKingdoms> rows_{};
    std::array<KingdomDescriptor, kMaxKingdoms> kingdoms_;
    size_t count_ = 0;
    // Rebuilt on the first look-up after any change of the held kingdoms.
    mutable Internal::KingdomTagIndex index_;
    uint32_t revision_ = 0;
    // Every pair's relation by both indices, "same" on the diagonal: the
    // rows read in one place for the units' relation tests.
    std::array<uint8_t, kMaxKingdoms * kMaxKingdoms> pairs_ = SameDiagonal();
    static constexpr std::array<uint8_t, kMaxKingdoms * kMaxKingdoms> SameDiagonal()
    {
        std::array<uint8_t, kMaxKingdoms * kMaxKingdoms> pairs{};
        for (size_t i = 0; i < kMaxKingdoms; ++i)
            pairs[i * kMaxKingdoms + i] = same;
        return pairs;
    }
    // The older form's block after "kingdoms" is passed over.
    bool skipNext_ = false;
};

}  // namespace Game
