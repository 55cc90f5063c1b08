/*
 * Brings the state tree up over the mounted map and runs one frame, so a test's body starts at the
 * main menu. The senders keep an event's data on their own stack: a handler may read it during
 * Send but must not keep its address.
 */
#include "level_flow_fixture.h"

#include "base/event_value.h"
#include "scene/scene/scene_location.h"

LevelFlowFixture::LevelFlowFixture()
{
    Mount();
    tree.Init();
    tree.Startup();
    Frame();
}

void LevelFlowFixture::Frame() { StateTreeRun::Frame(); }

void LevelFlowFixture::Send(uint32_t id) { eEvent(id).Send(); }

void LevelFlowFixture::SendLocation(uint32_t id, const char* text)
{
    xScene::eLocation location(text);
    eEventValue<xScene::eLocation> data(&location);
    eEvent(id, &data).Send();
}

void LevelFlowFixture::SendValue(uint32_t id, int32_t value)
{
    eEventValue<int32_t> data(&value);
    eEvent(id, &data).Send();
}

std::string LevelFlowFixture::Active() { return tree.Active(); }

GameStates::IStateTreeItem* LevelFlowFixture::Find(const std::string& fullName) const { return tree.Find(fullName); }
