#pragma once
// The counters of a kingdom's entities: the raw counter (kind 3,
// "sc_raw_counter") counts its units and buildings of one prototype, the
// class counter (kind 4, "sc_class_counter") its units of one class and
// its buildings whose prototype bears the class's name. Units are those
// the units observer lists for the kingdom; buildings those of the
// building observer whose nationality is active and names the kingdom.
//
//     {sc_raw_counter  2 "knight" "north"}    // exactly two, not three
//     {sc_class_counter  1 "hero" "south"}
#include <cstdint>

#include "game/game_api.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "loombase/tag.h"

namespace Game {

// What both share: the kingdom's name ("kingdom", any case; empty or blank
// for the kingdom of the empty tag).
class GAME_API KingdomScriptCounter : public ScriptCounter {
public:
    string kingdom;

protected:
    // "kingdom", one of the scene's kingdoms.
    void HandleKingdom();
    // {<key> "<name>"}, then "kingdom".
    void StoreWith(xIo::xSdl::eWriter& writer, const char* key, const string& name) const;
    // {<keyword>  <count> "<name>" "<kingdom>"}
    void WriteWith(xHelper::eCompiler& compiler, const char* keyword, const string& name) const;
    // The kingdom's buildings whose prototype the text names.
    static int32_t Buildings(const string& prototype, const string& kingdom);
};

class GAME_API RawScriptCounter : public ScriptCounterOf<ScriptCounter::kRaw, KingdomScriptCounter> {
public:
    // "raw", "kingdom".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    float Value() const override { return float(Count(raw, kingdom)); }
    // "raw" (one of the units' and buildings' prototypes), "kingdom", "count".
    void HandleParameters() override;
    // "R: <raw>C: <count>".
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // {sc_raw_counter  <count> "<raw>" "<kingdom>"}
    void WriteScript(xHelper::eCompiler& compiler) const override;

    // The kingdom's units and buildings of the prototype.
    static int32_t Count(const string& raw, const string& kingdom);
    // The keyword's value: whether they number exactly the count.
    static bool Holds(const float& count, const string& raw, const string& kingdom);

    string raw;
};

class GAME_API ClassScriptCounter : public ScriptCounterOf<ScriptCounter::kClass, KingdomScriptCounter> {
public:
    // "class" (the tag's name), "kingdom".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    float Value() const override { return float(Count(entityClass, kingdom)); }
    // "class" (one of the entity classes), "kingdom", "count".
    void HandleParameters() override;
    // "Cl: <class> C: <count>".
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // {sc_class_counter  <count> "<class>" "<kingdom>"}
    void WriteScript(xHelper::eCompiler& compiler) const override;

    // The kingdom's units of the class and its buildings whose prototype
    // is named as the class.
    static int32_t Count(const eTag& entityClass, const string& kingdom);
    static bool Holds(const float& count, const string& entityClass, const string& kingdom);

    eTag entityClass;
};

}  // namespace Game
