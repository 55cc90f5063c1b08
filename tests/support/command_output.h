#pragma once
// What a command run in a child process writes to its standard output, for
// tests that run a program of their own (a probe that loads a module).
//
//     const string report = OutputOf(dir + "/probe " + dir + "/libmodule.so");
#include "base/string.h"

string OutputOf(const string& command);
