#pragma once
// The scene benchmarks' start: the geometry's pairwise tables, which the
// scene's storages need, exist once "app.start" was created, as in the
// program. Creates it on the first call.
namespace xSceneBench {

void AppStart();

}  // namespace xSceneBench
