// The message builder and the number conversions beside snprintf of the
// same text.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "base/convert.h"
#include "base/format.h"

namespace {

// The same message from a numbered and from a printf-style template.
void Format(benchmark::State& state, const char* pattern)
{
    // The builder is constructed inside the loop, so taking in the pattern is timed with every
    // message, as snprintf also reads its template on each call.
    for (auto _ : state) {
        format f(pattern);
        // 0.75 is exact in binary, so this float and the double given to snprintf are the same
        // number.
        f % "inventory" % 17 % 250 % 0.75f;
        benchmark::DoNotOptimize(f.c_str());
    }
}
BENCHMARK_CAPTURE(Format, Numbered, "%1%: item %2% of %3% (%4%)");
BENCHMARK_CAPTURE(Format, Sequential, "%s: item %d of %d (%g)");

void SnprintfMessage(benchmark::State& state)
{
    char text[256];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%s: item %d of %d (%g)", "inventory", 17, 250, 0.75);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(SnprintfMessage);

void ToStringInt(benchmark::State& state)
{
    int value = -123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToString(value));
        // A new value each round keeps the conversion from being computed once; sign and nine
        // digits stay for the first 23,456,789 steps, until -99999999.
        ++value;
    }
}
BENCHMARK(ToStringInt);

void SnprintfInt(benchmark::State& state)
{
    // The longest int, -2147483648, needs 11 characters and the terminator, so 32 bytes cannot
    // truncate.
    char text[32];
    int value = -123456789;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%d", value);
        benchmark::DoNotOptimize(text);
        ++value;
    }
}
BENCHMARK(SnprintfInt);

void ToStringFloat(benchmark::State& state)
{
    float value = 3.14159f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToString(value));
        value += 0.001f;
    }
}
BENCHMARK(ToStringFloat);

void SnprintfFloat(benchmark::State& state)
{
    char text[32];
    float value = 3.14159f;
    for (auto _ : state) {
        // A variadic call promotes float to double anyway; the cast only spells it out.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        benchmark::DoNotOptimize(text);
        value += 0.001f;
    }
}
BENCHMARK(SnprintfFloat);

} // namespace
