#pragma once
// What the state-machine tests share: a machine that logs every state
// change and starts the threads a test names, attached to an entity in a
// scene stand-in, read from the text of its block.
//
//     xTest::eMachine m("{start \"a\"} {state \"a\" {transit \"b\"}} {state \"b\"}");
//     m.Spawn();
//     m.Quant();
//     EXPECT_EQ(m.Log(), "+a -a +b");
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "probe.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene_fixture.h"
#include "tests/support/sdl_text.h"

namespace xTest {

// Logs "+name" and "-name" for the whole state and "+0:name" for a part;
// starts the thread named in onEnter or onExit for a state's name.
class eLoggingFsm : public xEntity::xFsm::eFsm {
public:
    using eFsm::CanStart;
    using eFsm::Connected;
    using eFsm::GetNextState;
    using eFsm::PhaseQuant;
    using eFsm::Search;
    using eFsm::StartTag;

    bool OnStateChange(int part, const eTag& name, bool enter) override
    {
        std::string entry = enter ? "+" : "-";
        if (part >= 0)
            entry += std::to_string(part) + ":";
        log.push_back(entry + name.str());
        if (part < 0) {
            const auto& threads = enter ? onEnter : onExit;
            const auto found = threads.find(name.str());
            if (found != threads.end())
                ThreadStart(eTag(found->second));
            if (!enter && name.str() == takeNextOnExit) {
                takeNextOnExit.clear();
                GetNextState();
            }
        }
        return false;
    }
    eResource* NewObject(unsigned long) const override { return new eLoggingFsm; }

    std::vector<std::string> log;
    std::map<std::string, std::string> onEnter;
    std::map<std::string, std::string> onExit;
    // Leaving this state (once) takes the next planned state away.
    std::string takeNextOnExit;
};

// An entity with a logging machine read from the block's text.
class eMachine {
public:
    explicit eMachine(const std::string& block)
    {
        auto made = std::make_unique<eLoggingFsm>();
        {
            eTextReader in(block);
            made->Load(in.reader);
        }
        fsm = made.release();
        entity.ExtenderAdd(fsm);
    }
    eMachine(const eMachine&) = delete;
    eMachine& operator=(const eMachine&) = delete;

    void Spawn() { xEntity::NC_Spawn().Send(&entity); }
    void Quant(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            xEntity::NC_Quant().Send(&entity);
    }
    // The log since the last call, joined by spaces.
    std::string Log()
    {
        std::string text;
        for (const std::string& entry : fsm->log)
            text += (text.empty() ? "" : " ") + entry;
        fsm->log.clear();
        return text;
    }
    const std::string& State() const { return name_ = fsm->GetStateName(fsm->CurrentState()).str(); }

    eSceneFixture scene;
    eTestEntity entity;
    eLoggingFsm* fsm = nullptr;

private:
    mutable std::string name_;
};

}  // namespace xTest
