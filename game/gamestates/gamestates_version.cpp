/*
 * Returns the version and build date as fixed string literals.
 */
#include "game/gamestates/gamestates_version.h"

const char* GetGameVersion()
{
    return "1.1.179 en";
}

const char* GetBuildDate()
{
    return "2009-11-16";
}
