#pragma once
// What the current scene lends to the code that runs inside it: its
// collection of scene extenders and the router its objects receive events
// through. Both are null while no scene exists; the scene sets them when it
// makes itself current (before its collection's Init) and clears them when
// it goes.
//
//     xScene::SetCurrent(&extenders, &router);
//     xScene::eExtender::SE_Find(id);        // looks in that collection
#include "scene/scene_api.h"

class eEventRouter;

namespace xScene {

class eExtenders;

namespace xInternal {
// Read through CurrentExtenders, set through SetCurrent only.
SCENE_API extern eExtenders* currentExtenders;
}  // namespace xInternal

// The current scene's collection, or null without a scene; read in place,
// as look-ups by kind ask for it on every call.
inline eExtenders* CurrentExtenders() { return xInternal::currentExtenders; }
// The current scene's router, or null without a scene.
SCENE_API eEventRouter* CurrentRouter();
// Makes the collection and router current; null for both when the scene goes.
SCENE_API void SetCurrent(eExtenders* extenders, eEventRouter* router);

}  // namespace xScene
