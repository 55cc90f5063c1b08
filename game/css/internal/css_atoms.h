#pragma once
// What the console atoms of the screen fader and the cut-scene runner do;
// the cut-scene registration table makes the atoms over them.
#include "game/game_api.h"

namespace Game::Internal {

// "vhFadeIn" and "vhFadeOut" (seconds): the current scene's fader.
GAME_LOCAL void FadeIn(float seconds);
GAME_LOCAL void FadeOut(float seconds);
// "vhRewind": to black over the fade time, then "vhRewindImpl".
GAME_LOCAL void Rewind();
// "vhRewindImpl": while skipping, black held and the skip speed set.
GAME_LOCAL void RewindImpl();
// "vhSetGameSpeed" (above 0) and "vhRestoreGameSpeed": the main game
// window's speed switcher.
GAME_LOCAL void SetGameSpeed(float speed);
GAME_LOCAL void RestoreGameSpeed();
// "vhClipCam": the camera control's "cam_clip", camera updates held meanwhile.
GAME_LOCAL void ClipCam(bool on);
// "vhSendCSSFinishEvent": 7000476 with the runner's script entity.
GAME_LOCAL void SendCSSFinishEvent();
// "vhEnumAllCSS": one console line "css entity {name = <name>}" for each
// entity of the application's cut-scene data base, in its order.
GAME_LOCAL void EnumAllCSS();

}  // namespace Game::Internal
