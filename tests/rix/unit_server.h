/*
 * One RIX_Handle serves listing, get, set, store, load and calls: it names its members in turn,
 * and each Param acts according to the current request. Only raw and Heal switch on the action
 * they get back.
 */
#pragma once
// The reflected object of the request and service tests: properties at the
// top, in a level and in a nested level, a nested server, a list of texts,
// a raw block and a function.
#include "base/string.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/server.h"

namespace xTest {

class eArmor : public xRix::eServer {
public:
    const char* RIX_Name() const override { return "eArmor"; }
    void RIX_Handle() override { xRix::Param("weight", weight); }
    float weight = 2.5f;
};

class eUnit : public xRix::eServer {
public:
    const char* RIX_Name() const override { return "eUnit"; }
    void RIX_Handle() override
    {
        xRix::Param("hp", hp);
        xRix::Param("alive", alive);
        xRix::Param("name", name);
        xRix::Param("tags", tags);
        // Turns eStored off, which keeps secret out of the stored text and out of Compare.
        const xRix::eValueInfo hidden(xRix::eValueInfo::eStored, false);
        xRix::Param("secret", secret, &hidden);
        // SublevelEnd belongs only to a SublevelBegin that returned true, so it stays inside the
        // if.
        if (xRix::SublevelBegin("move")) {
            xRix::Param("speed", speed);
            if (xRix::SublevelBegin("deep")) {
                xRix::Param("depth", depth);
                xRix::SublevelEnd();
            }
            xRix::SublevelEnd();
        }
        if (xRix::SublevelBegin("armor")) {
            armor.RIX_Handle();
            xRix::SublevelEnd();
        }
        // raw is read and written by hand; both cases must agree on a single int.
        switch (xRix::IOHandle("raw", true)) {
        case xRix::eActionLoad:
            raw = xRix::eContext::current->Reader()->GetInt();
            break;
        case xRix::eActionStore:
            *xRix::eContext::current->Writer() << raw;
            break;
        default:
            break;
        }
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Heal", &typeid(int), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            int amount = 10;
            // Serves both cases: a listing learns the default 10, a call may replace it with the
            // passed value.
            xRix::Param("amount", amount);
            // Keeps a mere listing of arguments from changing hp. In a call with 5, hp goes from
            // 100 to 105 and is packed as the result.
            if (call.PopForCall()) {
                hp += amount;
                xRix::Pack(hp, static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result);
            }
            break;
        }
        case xRix::eFunctionRunObject:
            hp = 0;
            break;
        default:
            break;
        }
    }

    int hp = 100;
    bool alive = true;
    string name = "guard";
    strings tags{"a", "b c"};
    int secret = 7;
    float speed = 1.5f;
    int depth = 3;
    eArmor armor;
    int raw = 42;
};

}  // namespace xTest
