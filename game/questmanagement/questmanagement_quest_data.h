#pragma once
// What the designer gives a quest ("quest"): its name and description as
// localisation keys with their texts, its kind, its kingdom and an optional
// progress counter with its caption. The counter's own parameters follow
// "Counter_type"; a new type replaces the counter at once.
//
//     xRix::xService::Load(&quest.data, reader);    // {Name "#q1_name"} ... {Counter_type tags} {tag ...}
//     if (quest.data.Counter()) quest.data.Counter()->Update();
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/server.h"

namespace Game {

class ScriptCounter;

class GAME_API SC_Quest_Data : public xRix::eServer {
public:
    enum QuestType : int32_t { kMain = 0, kAdditional = 1 };

    SC_Quest_Data();
    ~SC_Quest_Data() override;
    SC_Quest_Data(const SC_Quest_Data&) = delete;
    SC_Quest_Data& operator=(const SC_Quest_Data&) = delete;

    // "quest".
    const char* RIX_Name() const override;
    // "Name", "Description", "Quest_type", "Kingdom", "Counter_text",
    // "Counter_type", then the counter's parameters.
    void RIX_Handle() override;

    ScriptCounter* Counter() const { return counter_.get(); }
    // The counter registered under the type replaces the one held unless
    // that is of the type already; none for a type without registration.
    void SetCounterType(int32_t type);
    int32_t CounterType() const { return counterType_; }

    // The keys as stored and their texts as shown.
    string nameKey;
    string nameText;
    string descriptionKey;
    string descriptionText;
    int32_t questType = kMain;
    string kingdom;
    string counterText;

private:
    int32_t counterType_ = 0;
    std::unique_ptr<ScriptCounter> counter_;
};

}  // namespace Game
