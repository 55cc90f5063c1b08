#pragma once
// The vectors of the reflection tests: named gates with turn, minimize and
// change marks and a clipboard signature, a castle that holds them in a
// level, and groups whose items hold gates of their own.
#include "base/string.h"
#include "rix/menu.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/vector_templates.h"

namespace xTest {

struct eGate : xRix::eServer {
    const char* RIX_Name() const override { return "eGate"; }
    void RIX_Handle() override
    {
        xRix::Param("hp", hp);
        xRix::Param("label", label);
    }
    string name;
    int hp = 10;
    string label = "oak";
    bool on = true;
    bool minimized = false;
    bool changed = false;
};

class eGates : public xRix::eNamedVector<eGate> {
public:
    eGates() { VectorInfo().Set(xRix::eVectorInfo::eTurn | xRix::eVectorInfo::eMove); }
    // Makes items with the names, in order.
    explicit eGates(std::initializer_list<const char*> names) : eGates()
    {
        for (const char* name : names)
            Item_Get(name);
    }
    eGate* At(int index) const { return static_cast<eGate*>(Item(index)); }
    strings Names() const
    {
        strings names;
        for (const xRix::eServer* item : Items())
            names.push_back(NameOf(item));
        return names;
    }

    void Item_Turn(xRix::eServer* item, bool on) override { static_cast<eGate*>(item)->on = on; }
    bool Item_Turn(const xRix::eServer* item) const override { return static_cast<const eGate*>(item)->on; }
    void Item_Minimize(xRix::eServer* item, bool on) override { static_cast<eGate*>(item)->minimized = on; }
    bool Item_Minimize(const xRix::eServer* item) const override
    {
        return static_cast<const eGate*>(item)->minimized;
    }
    void Item_Changed(xRix::eServer* item, bool on) override { static_cast<eGate*>(item)->changed = on; }
    bool Item_Changed(const xRix::eServer* item) const override { return static_cast<const eGate*>(item)->changed; }
    const char* CopyPasteSignature() const override { return "gate"; }
    void Item_GetList(strings& names) const override { names = {"north", "south", "west"}; }
    // Two entries; the second renames the gate.
    void Item_OnMenu(xRix::eServer* item) override
    {
        if (!xRix::xMenu::Path().Empty())
            return;
        switch (xRix::eContext::TakeRequestKind()) {
        case 1:
            xRix::xMenu::AddItem("Repair", "R");
            xRix::xMenu::AddItem("Break", "");
            break;
        case 2:
            static_cast<eGate*>(item)->hp = xRix::xMenu::CommandIndex() == 0 ? 100 : 0;
            xRix::xMenu::SetRefresh();
            break;
        default:
            break;
        }
    }
};

struct eCastle : xRix::eServer {
    void RIX_Handle() override
    {
        xRix::Param("level", level);
        if (xRix::SublevelBegin("gates")) {
            gates.RIX_Handle();
            xRix::SublevelEnd();
        }
    }
    int level = 1;
    eGates gates;
};

// An item that holds a vector of its own in a level.
struct eGroup : xRix::eServer {
    void RIX_Handle() override
    {
        if (xRix::SublevelBegin("gates")) {
            gates.RIX_Handle();
            xRix::SublevelEnd();
        }
    }
    string name;
    eGates gates;
};

using eGroups = xRix::eNamedVector<eGroup>;

}  // namespace xTest
