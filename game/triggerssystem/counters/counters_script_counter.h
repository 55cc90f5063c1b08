#pragma once
// A script counter: one quantity of the running mission measured against
// a target number, "count". The kinds are registered by their number and
// made by it: 1 days, 2 tags, 3 raw, 4 class (0 is none). An owner starts
// it, updates it before reading, shows its value against the count and
// its parameters, and writes it into a trigger script, where its keyword
// is true or false.
//
//     std::unique_ptr<Game::ScriptCounter> counter = Game::ScriptCounter::Create(2);
//     counter->Start();
//     counter->Update();                         // the tags kind: count := 2 * value
//     counter->count - counter->Value();         // what the quest log shows
//     counter->WriteScript(compiler);            // {sc_tags_counter  6 "guards"}
//
// Load and Store carry the kind's own fields only; "count" is stored by
// the owner's reflection through HandleParameters.
#include <memory>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "rix/value_info.h"

namespace xHelper {
struct eCompiler;
}

namespace Game {
class ScriptCounter;
}

INTRUSIVE_REGISTRY_DECLARE(GAME_API, eIntrusiveRegInfo<Game::ScriptCounter, int>, Game::ScriptCounter);

namespace Game {

class GAME_API ScriptCounter : public Utility::ISDLSerialized, public eIR_Item<ScriptCounter, int> {
public:
    using Info = eIntrusiveRegInfo<ScriptCounter, int>;

    // The kinds' numbers, as the counter kinds' name table gives them.
    enum Kind : int { kNone = 0, kDays = 1, kTags = 2, kRaw = 3, kClass = 4 };

    // A new counter of the first kind registered under the number; null
    // for a number without registration (0 among them).
    static std::unique_ptr<ScriptCounter> Create(int kind);
    // The registration of the number; null for none.
    static const Info* Registration(int kind);

    // The kind's own fields; by default none.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Brings the count up to date before an owner reads it; by default
    // nothing.
    virtual void Update();
    // Counting begins.
    virtual void Start();
    bool IsStarted() const { return started_; }
    // The quantity measured now.
    virtual float Value() const = 0;
    // The parameters, each a reflected property, inside the level the
    // owner opened.
    virtual void HandleParameters() = 0;
    // Appends the summary line ("C: <count>" here); the description is
    // not read.
    virtual void Summary(string& text, const xRix::eValueInfo& info) const;
    // Appends the keyword call that tests the counter.
    virtual void WriteScript(xHelper::eCompiler& compiler) const = 0;

    // The target number; the property "count".
    float count = 0;

protected:
    // The count was set to the number by an update; nothing by default.
    virtual void Counted(float number);
    // "count" as a number.
    void HandleCount();
    // The keyword call's opening: "{", the keyword, two blanks and the
    // count.
    void WriteOpening(xHelper::eCompiler& compiler, const char* keyword) const;

    bool started_ = false;
};

// The base of the kind registered under the number.
template <int Kind, class Base = ScriptCounter>
class ScriptCounterOf : public Base {
    using Info = ScriptCounter::Info;

public:
    static constexpr int kKind = Kind;

    const Info* IR_Info() const override { return ScriptCounter::Registration(Kind); }
    int IR_Id() const override { return Kind; }
};

}  // namespace Game
