// Standard output of a child process.
#include "command_output.h"

#include <cstdio>
#include <memory>

string OutputOf(const string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    string text;
    char buffer[4096];
    // When popen fails the pipe is null, so the loop is skipped and the result is empty.
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        text += buffer;
    return text;
}
