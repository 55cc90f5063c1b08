#pragma once
// Subtrees of the registry in structured-data text: a node's value, then a
// block per child holding its name, its own value and its children.
//
//     Store(writer, eRegistry("video"));       // "1024" {mode {width "1024"}}
//     Load(reader, &target);                   // {&name ...} reuses a child
//
// On load a child block may begin with a sign: '&' reuses an existing child
// of that name, '|' always adds one (the start). The mode holds for the rest
// of the enclosing block's children and their nested blocks.
#include "loombase/loombase_api.h"
#include "io/sdl_fwd.h"

class eRegistry;

// From the accessor's node for reading, which must exist.
LOOMBASE_API void Store(xIo::xSdl::eWriter& writer, const eRegistry& registry);
// Into the accessor's node for writing, created when missing.
LOOMBASE_API void Load(xIo::xSdl::eReader& reader, eRegistry* registry);
