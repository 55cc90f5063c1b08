#pragma once
// What the fuzz targets of outside data share beside their throwing
// handler: the input read once more in a forked child under the handler a
// program has when it installs none, as the program reads it. A child that
// ends otherwise than with 0 (the process-ending path of a fatal error, a
// signal, or the time bound passed) is a fault of the run.
//
//     xFuzz::OnceUnderDefaultHandler([&] { ReleaseReference(xRender::xMesh::Load("/fuzz/m")); });
//     xFuzz::OnceUnderDefaultHandler([&] { Format(text, "", 100, AL_CENTER, true); }, 10);
#include <functional>
#include <string>

#include "tests/support/default_handler_child.h"

namespace xFuzz {

// Runs read in the child; with seconds, within that bound.
inline void OnceUnderDefaultHandler(const std::function<void()>& read, unsigned seconds = 0)
{
    const ChildRun child = RunUnderDefaultHandler(
        [&] {
            read();
            return std::string();
        },
        seconds);
    if (child.exitCode != 0)
        __builtin_trap();
}

}  // namespace xFuzz
