#pragma once
// The demo data set built by the tool's own steps into a test's folder and,
// on request, mounted as the program mounts it: the package through the
// game's archive streams under the set's key.
//
//     class MyTest : public DemoDataSet {};
//     Build(temp / "bin");
//     MountPackage(temp / "bin");
//     xRender::xMesh::Load("/models/demo/hero_demo/hero_demo");
#include <string>

#include "tests/support/repository_fixture.h"
#include "tests/support/setting_guard.h"

class DemoDataSet : public RepositoryTest {
protected:
    DemoDataSet();
    ~DemoDataSet() override;

    // The set built into the folder (the program's folder of a build).
    static void Build(const std::string& folder);
    // Mounts the folder's package at the root, as the start-up does.
    static void MountPackage(const std::string& folder);
    // The set's archive key, from its sources.
    static std::string SetKey();

    // The set's package is keyed with its own key while the test runs.
    xTest::eSetting<string> key{"fs_archiveKey", SetKey()};
};
