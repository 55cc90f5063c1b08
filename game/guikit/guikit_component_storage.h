#pragma once
// Reading the children of a stored component: each child node names a
// component class or template, and the component made of it reads its own
// node. Trees from files nest at most kMaxStoredDepth levels below their
// root; the deeper part is reported with the file being read and skipped.
//
//     GUI::LoadingFileScope file("/gui/skin/windows/main.xml");
//     GUI::LoadComponentsList(node.GetNode("components"), *root);
#include "base/string.h"
#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace GUI {

class BaseComponent;

// The deepest level below a stored tree's root.
constexpr int kMaxStoredDepth = 64;

// Creates the children the node's child nodes describe and adds them to
// the parent, each loading itself; unregistered classes are logged and
// skipped, the next nodes still load.
GAME_API void LoadComponentsList(const DXML::Node& node, BaseComponent& parent);

// Names the file whose trees load while it lives, for the reports.
class GAME_API LoadingFileScope {
public:
    explicit LoadingFileScope(const string& fileName);
    ~LoadingFileScope();
    LoadingFileScope(const LoadingFileScope&) = delete;
    LoadingFileScope& operator=(const LoadingFileScope&) = delete;
    // The innermost file being read; "" when none.
    static const string& Current();

private:
    string previous_;
};

}  // namespace GUI
