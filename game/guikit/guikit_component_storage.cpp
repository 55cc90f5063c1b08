// The children of a stored component made and loaded, within the depth a
// file may nest.
#include <algorithm>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_component_storage.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Makes the child components of a stored tree and holds the tree to kMaxStoredDepth levels.
// LoadComponentsList creates a child, hands it to its parent and lets it load its own node; the
// depth is checked before creation from the parents above and after loading from the levels below.
// LoadingFileScope keeps the name of the file being read in the application, where the reports
// pick it up.
constexpr xDebug::eWhere kDepthWhere{"GUI/BaseComponent", 0};

// The levels above the component in its tree.
int DepthOf(const BaseComponent& component)
{
    // A root has no parent and so depth 0; its direct children are at 1.
    int depth = 0;
    for (const BaseComponent* at = component.GetParent(); at; at = at->GetParent())
        ++depth;
    return depth;
}

// The levels below the component, counted no further than limit + 1.
int HeightOf(const BaseComponent& component, int limit)
{
    int height = 0;
    // The caller only asks whether the height passes the limit, so a level already beyond it
    // answers 1 without looking further down. This bounds the recursion however deep the tree is.
    if (limit < 0)
        return 1;
    for (size_t i = 0; i < component.GetChildCount() && height <= limit; ++i)
        height = std::max(height, 1 + HeightOf(*component.GetChild(i), limit - 1));
    return height;
}

void ReportTooDeep(const string& className, const string& name)
{
    Game::ReportError(kDepthWhere, "The component tree of \"" + LoadingFileScope::Current() +
                                         "\" nests deeper than " + std::to_string(kMaxStoredDepth) +
                                         " levels: " + className + " '" + name + "' is skipped");
}

}  // namespace

void LoadComponentsList(const DXML::Node& node, BaseComponent& parent)
{
    Application& application = GetApplication();
    // Siblings share one depth. Under a parent at 63 the children are at 64 and still load; under
    // a parent at 64 they would be at 65 and are skipped.
    const int childDepth = DepthOf(parent) + 1;
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& childNode = node.GetNode(i);
        const string& className = childNode.GetName();
        if (!application.IsComponentClass(className)) {
            GUI_LOG(StdLib::LogManager::StdErr(), "Failed create object: " << className << " class unregistered!");
            continue;
        }
        const string& name = childNode.GetString("name");
        if (childDepth > kMaxStoredDepth) {
            ReportTooDeep(className, name);
            continue;
        }
        std::unique_ptr<BaseComponent> child = application.CreateComponent(className);
        if (!child)
            continue;
        // The parent owns the child after the move, so a plain pointer is kept for the steps that
        // follow.
        BaseComponent* added = child.get();
        added->SetName(name);
        // The child joins the tree before it loads, because a nested call counts its depth through
        // the parents.
        parent.AddChild(std::move(child), false);
        added->TXMLLoad(childNode);
        // A template instance brings the levels of its template along.
        if (childDepth + HeightOf(*added, kMaxStoredDepth - childDepth) > kMaxStoredDepth) {
            ReportTooDeep(className, name);
            // At depth 60 four levels may follow; a fifth removes this child with its whole
            // subtree.
            parent.DeleteChild(added);
        }
    }
}

// The outer name is saved before the body overwrites it, so nested scopes must end in reverse
// order.
LoadingFileScope::LoadingFileScope(const string& fileName) : previous_(GetApplication().loadingFile_)
{
    GetApplication().loadingFile_ = fileName;
}

LoadingFileScope::~LoadingFileScope() { GetApplication().loadingFile_ = previous_; }

const string& LoadingFileScope::Current() { return GetApplication().loadingFile_; }

}  // namespace GUI
