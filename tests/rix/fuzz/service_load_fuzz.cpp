// Fuzz target for loading a reflected object from stored text: a small
// server with properties at the top, in nested levels, a function reference
// and a named vector whose items hold a vector of their own. Any input must
// load, warn or end in an error on the error channel, never crash, hang or
// leak. What loaded is stored, and the stored text must load into a fresh
// object that stores the same text again.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/debug.h"
#include "tests/support/fuzz_input.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/function.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/vector_templates.h"

namespace {

using namespace xRix;

using xFuzz::eFuzzError;


struct eStone : eServer {
    void RIX_Handle() override { Param("weight", weight); }
    string name;
    float weight = 1;
};

struct eItem : eServer {
    void RIX_Handle() override
    {
        Param("damage", damage);
        Param("label", label);
        if (SublevelBegin("stones")) {
            stones.RIX_Handle();
            SublevelEnd();
        }
    }
    string name;
    int damage = 5;
    string label = "oak";
    eNamedVector<eStone> stones;
};

eFunctionCollection heroes("hero");

class eHero : public eServer {
public:
    eHero() = default;
    eHero(const eHero&) = delete;
    eHero& operator=(const eHero&) = delete;
    ~eHero() override { delete onDeath; }

    void RIX_Handle() override
    {
        Param("hp", hp);
        Param("alive", alive);
        Param("name", name);
        Param("tags", tags);
        Param("onDeath", onDeath);
        if (SublevelBegin("move")) {
            Param("speed", speed);
            if (SublevelBegin("deep")) {
                Param("depth", depth);
                SublevelEnd();
            }
            SublevelEnd();
        }
        if (SublevelBegin("items")) {
            items.RIX_Handle();
            SublevelEnd();
        }
        heroes.RIX_Handle(this);
    }

    int hp = 100;
    bool alive = true;
    string name = "guard";
    strings tags;
    eFunction* onDeath = nullptr;
    float speed = 1.5f;
    int depth = 3;
    eNamedVector<eItem> items;
};

class eHeal : public eFunctionX<eHero> {
public:
    void RIX_Params(eHero*) override { Param("amount", amount); }
    void RIX_Call(eHero* hero) override
    {
        if (hero)
            hero->hp += amount;
    }
    int amount = 1;
};

const eFunctionInfo healInfo(heroes, "Heal", nullptr, []() -> eFunction* { return new eHeal; });

std::string Stored(const eServer& server)
{
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(&stream);
        xService::Store(&server, writer);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

void Load(eServer& server, const void* data, size_t size)
{
    xIo::eBufferStream source(data, static_cast<unsigned long>(size));
    xIo::xSdl::eReader reader(&source);
    xService::Load(&server, reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;

    eHero hero;
    try {
        Load(hero, data, size);
    } catch (const eFuzzError&) {
        // What loaded before the error stays and is stored below.
    }
    if (eContext::current) {
        std::fprintf(stderr, "a request outlived the load\n");
        std::abort();
    }

    // The stored text is what loading it gives again.
    const std::string first = Stored(hero);
    eHero again;
    try {
        Load(again, first.data(), first.size());
    } catch (const eFuzzError& error) {
        std::fprintf(stderr, "the stored text does not load: %s\n%s\n", error.what(), first.c_str());
        std::abort();
    }
    const std::string second = Stored(again);
    if (second != first) {
        std::fprintf(stderr, "stored, loaded and stored again differs:\n%s\n----\n%s\n", first.c_str(),
                     second.c_str());
        std::abort();
    }
    return 0;
}

#endif
