#include "demo_data_fixture.h"

#include "base/global_module.h"
#include "game/filesystem/filesystem_crypt_factory.h"
#include "io/archive_factory.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/temp_folder.h"
#include "tools/demo_data/demo_data_build.h"

DemoDataSet::DemoDataSet() { GlobalDestroy("mod"); }

DemoDataSet::~DemoDataSet()
{
    xScene::Close();
    // What the set's readers made without a scene: the land's type tables
    // (the scene's), the textures' quality presets (the application's).
    GlobalDestroy("scene");
    GlobalDestroy("app");
    GlobalDestroy("mod");
}

void DemoDataSet::Build(const std::string& folder)
{
    DemoData::Build({VARN_DEMO_SOURCE, VARN_SHADER_DIR, folder, VARN_DEJAVU_SANS});
}

void DemoDataSet::MountPackage(const std::string& folder)
{
    // As the mounting installs it: archives open through the game's
    // enciphering streams.
    xIo::xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance());
    xIo::xRepository::MountZip(xIo::eName<xIo::eFileNameTag>((folder + "/" + DemoData::kPackagePath).c_str()), "", 0);
}

std::string DemoDataSet::SetKey()
{
    const std::string text = ReadFileBytes(std::string(VARN_DEMO_SOURCE) + "archive_key.txt");
    return text.substr(0, text.find_first_of(" \t\r\n"));
}
