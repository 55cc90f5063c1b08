// Loading stored text whose blocks nest inside blocks that no property
// takes, as an old or damaged save holds them: a chain of n levels with an
// obsolete value at the bottom. The time per level must not grow with n.
// The warning goes to the console, which no one reads here.
#include <benchmark/benchmark.h>

#include <string>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"

namespace {

class eSmall : public xRix::eServer {
public:
    void RIX_Handle() override
    {
        xRix::Param("hp", hp);
        if (xRix::SublevelBegin("move")) {
            xRix::Param("speed", speed);
            xRix::SublevelEnd();
        }
    }
    int hp = 1;
    float speed = 1;
};

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{a ";
    text += "{gone 1}";
    text.append(size_t(depth), '}');
    return text;
}

void LoadNestedObsolete(benchmark::State& state)
{
    const std::string text = Nested(int(state.range(0)));
    eSmall server;
    for (auto _ : state) {
        xIo::eBufferStream source(text.data(), text.size());
        xIo::xSdl::eReader reader(&source);
        xRix::xService::Load(&server, reader);
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(LoadNestedObsolete)->RangeMultiplier(2)->Range(100, 800)->Complexity();
