#pragma once
// For fuzz targets that run scenes: the tag cache keeps its entries behind
// tagged pointers, which the leak checker cannot follow, so the names of the
// scene's own extenders, alive for the whole process, would be reported as
// lost. Include it in the target's one source file.

extern "C" const char* __lsan_default_suppressions() { return "leak:eTagSlots::Insert\n"; }
