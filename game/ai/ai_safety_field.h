#pragma once
// The safety field (scene extender "safety_field", created with the
// scene, stored with the mission): one grid of float cells per kingdom,
// laid over the common clipper as if centred on the origin. Every
// "vhSafetyField_UpdatePeriod" seconds it zeroes the grids, sends 7000206
// (the safety emitters and fear flags write into them) and then 7000207
// (the units judge their place). Its writers, the safety emitters and fear
// flags, join it (ai_safety_source.h) and write after whoever else hears
// 7000206, in the order in which they joined. A positive cell is safe for
// the grid's kingdom, a negative one dangerous.
//
//     Game::SafetyField* field = Game::SafetyField::Get();
//     if (field->GetValue(kingdom, unit->Position()) < 0.0f) ...   // flee
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "base/debug.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_extender.h"

namespace Game {

constexpr uint32_t EVENT_SAFETY_EMIT = 7000206;
constexpr uint32_t EVENT_SAFETY_EVALUATE = 7000207;

class SafetyEmitter;
class SafetyField;
class SafetySourceLink;

// The data of the 7000206 that the field's update sends: the field, so
// that its hearers need not look it up.
struct GAME_API SafetyEmission final : eEventData {
    explicit SafetyEmission(SafetyField* field) : field(field) {}
    SafetyField* field;
};

class GAME_API SafetyField : public xScene::eExtender {
public:
    static constexpr float kDefaultResolution = 32.0f;
    // Cells a side that a mission may ask for.
    static constexpr int kMaxResolution = 1024;

    struct Cell {
        int x;
        int y;
    };
    struct Grid {
        KingdomDescriptor kingdom;
        // Column x holds cells x × height .. x × height + height - 1.
        std::vector<float> cells;
    };

    // "vhSafetyField_UpdatePeriod": seconds between updates.
    static float updatePeriod;

    SafetyField();
    // The writers still joined are left without a field.
    ~SafetyField() override;
    SafetyField(const SafetyField&) = delete;
    SafetyField& operator=(const SafetyField&) = delete;

    // Hears 7000178 and 7000179.
    void Init() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // When the timer fires: sizes the grids the first time, zeroes them,
    // sends 7000206 then 7000207.
    void Quant() override;
    void HandleEvent(eEvent& event) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The cell of a ground position, clamped into the grid.
    Cell GetCell(const Vec3& position) const;
    // The position's cell in the kingdom's first grid; 0 without a grid.
    float GetValue(const KingdomDescriptor& kingdom, const Vec3& position) const;
    // That cell (inside the grid) of the kingdom's first grid; 0 without one.
    float GetCellValue(const KingdomDescriptor& kingdom, int x, int y) const;
    // Adds power (own kingdom only: to its first grid) or power weighed by
    // the relation to each grid's kingdom (every grid) over the square of
    // cells within radius of the position.
    void Emit(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float power, bool ownKingdomOnly);
    // Appends a zeroed grid, even for a kingdom that has one.
    void AddKingdom(const KingdomDescriptor& kingdom);
    // Removes the kingdom's first grid, if any.
    void RemoveKingdom(const KingdomDescriptor& kingdom);
    // The kingdom's name, an empty line, then one line per y of the values
    // of increasing x; nothing for a kingdom without a grid.
    void Dump(const KingdomDescriptor& kingdom, std::ostream& out) const;

    const Grid* FindGrid(const KingdomDescriptor& kingdom) const;
    const std::vector<Grid>& Grids() const { return grids_; }
    int Width() const { return static_cast<int>(widthResolution_); }
    int Height() const { return static_cast<int>(heightResolution_); }
    bool Initialised() const { return initialised_; }

    SCENE_EXTENDER_KIND(SafetyField);

private:
    friend class SafetySourceLink;
    struct Source;
    struct Writer;

    Grid* FindGrid(const KingdomDescriptor& kingdom);
    void Join(SafetySourceLink& link, SafetyEmitter* emitter, ::eEventable* receiver);
    void Leave(SafetySourceLink& link);
    void Changed(SafetySourceLink& link);
    // The joined writers' turns of an update, in their order.
    void WriteSources(eEvent& event);
    // What the field keeps of an emitter; false when it writes nothing now.
    static bool Read(Source& source, const SafetyEmitter& emitter);
    void Compact();
    // Emit of every grid weighed by its kingdom's relation.
    void EmitWeighed(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float power);
    void Initialise();
    // The inverse spacings follow the spacings.
    void Spaced();
    // The weight of the emitting kingdom on each grid, in grid order: the
    // row kept for it in this update, else a new one.
    const float* Weights(const KingdomDescriptor& from)
    {
        if (emitting_) {
            // Every row is compared, without an early exit: emitters of
            // different kingdoms follow each other in no order, and a
            // search that stops at its match mispredicts where it stops.
            // The rows' kingdoms differ, so at most one matches.
            size_t found = weightKingdoms_.size();
            for (size_t row = 0; row < weightKingdoms_.size(); ++row)
                found = weightKingdoms_[row] == from.tag ? row : found;
            if (found < weightKingdoms_.size())
                return weights_.data() + found * grids_.size();
        }
        return NewWeights(from);
    }
    const float* NewWeights(const KingdomDescriptor& from);
    float Weight(const KingdomDescriptor& from, const KingdomDescriptor& to) const;
    void ReadResolution(xIo::xSdl::eReaderIterator& item, float& resolution, const char* key);

    std::vector<Grid> grids_;
    float widthResolution_ = kDefaultResolution;
    float heightResolution_ = kDefaultResolution;
    float widthCellSpacing_ = 1.0f;
    float heightCellSpacing_ = 1.0f;
    float inverseWidthSpacing_ = 1.0f;
    float inverseHeightSpacing_ = 1.0f;
    float widthExtent_ = 1.0f;
    float heightExtent_ = 1.0f;
    bool initialised_ = false;
    QuantTimer timer_;
    // The weight rows of the kingdoms that emitted in an update, one row
    // of Grids().size() weights each; kept for the next update while the
    // grids, the kingdoms and the relations stay as they were.
    bool emitting_ = false;
    std::vector<eTag> weightKingdoms_;
    std::vector<float> weights_;
    // The rows were made in an update, under these revisions.
    bool weightsKept_ = false;
    uint32_t kingdomsRevision_ = 0;
    uint32_t relationsRevision_ = 0;
    // The joined writers in their order; the slots of writers that left
    // are emptied (gaps_ of them), and removed later.
    std::vector<Source> sources_;
    std::vector<Writer> writers_;
    size_t gaps_ = 0;
    bool walking_ = false;
};

}  // namespace Game
