#pragma once
// A single order for the order tests: it logs every step as "name:start",
// "name:continue" or "name:stop", answers the reports it was given in turn
// (running once they run out), can act at a step, and is registered as
// "eScripted", its block holding its name.
//
//     xTest::eLog log;
//     auto* order = new xTest::eScripted("walk", &log, {eR_Running, eR_Done});
//     complex << order;
//     complex.Execute();        // log: "walk:start"
#include <functional>
#include <vector>

#include "base/string.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_order_single.h"

namespace xTest {

class eScripted : public xEntity::xOrder::eSingle {
public:
    using eReports = std::vector<xEntity::xOrder::eReport>;
    // Runs before the step's report is taken; the argument counts the
    // start and continue steps from 0.
    using eAction = std::function<void(eScripted& self, int step)>;

    explicit eScripted(string name = string(), strings* log = nullptr, eReports reports = {})
        : name(std::move(name)), log(log), reports(std::move(reports))
    {
        ++alive;
    }
    ~eScripted() override { --alive; }

    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
    const char* Name() const override { return "eScripted"; }

    xEntity::xOrder::eReport Exec(xEntity::xOrder::eCommand command) override
    {
        static const char* const words[] = {"start", "continue", "stop"};
        if (log)
            log->push_back(name + ":" + words[command]);
        if (command == xEntity::xOrder::eC_Stop)
            return xEntity::xOrder::eR_Done;
        const int step = steps++;
        if (action)
            action(*this, step);
        return size_t(step) < reports.size() ? reports[size_t(step)] : xEntity::xOrder::eR_Running;
    }
    void Load(xIo::xSdl::eReader& reader) override { reader >> name; }
    void Store(xIo::xSdl::eWriter& writer) const override { writer << name; }
    void GetLocalDump(string& out) const override { out += name; }

    // Sets stop-on-halt, which single orders have clear.
    eScripted* StopStep()
    {
        Flag(eF_StopOnHalt, true);
        return this;
    }

    string name;
    strings* log;
    eReports reports;
    eAction action;
    int steps = 0;

    static const eInfo ir_info;
    // Scripted orders alive.
    static int alive;
};

}  // namespace xTest
