// The rich-text settings file.
#include "game/guikit/guikit_tagged_text_settings.h"

#include "game/guikit/guikit_application.h"
#include "game/xml/xml_node.h"

namespace GUI {

// Keeps one shared set of rich-text settings and fills it from an XML tree. The accessor creates
// the object on its first call and returns the same one afterwards, so values changed through one
// reference are seen by all its users. Load must run before readers can rely on anything but the
// initial member values.
TaggedTextSettings& GetTaggedTextSettings()
{
    static TaggedTextSettings settings;
    return settings;
}

void TaggedTextSettings::Load(const DXML::Node& root)
{
    const DXML::Node& defaults = root.GetExistingNode("Defaults");
    defaultStyle.face = defaults.GetString("font_face");
    defaultStyle.color = defaults.GetString("font_color");
    defaultStyle.kerning = defaults.GetInt("font_kerning");
    // Alignment is the one value read with a fallback, the same one TextLayoutParams starts with.
    defaultParams.align = defaults.GetString("text_align", "TAL_WIDTH");
    defaultParams.indent = defaults.GetInt("text_indent");
    defaultParams.lineInterval = defaults.GetFloat("text_lineInterval");
    defaultParams.leftMargin = defaults.GetInt("text_leftMargin");
    defaultParams.topMargin = defaults.GetInt("text_topMargin");
    defaultParams.rightMargin = defaults.GetInt("text_rightMargin");
    defaultParams.bottomMargin = defaults.GetInt("text_bottomMargin");
    const DXML::Node& standard = root.GetExistingNode("StandardText");
    processStandardText = standard.GetBool("processStandardText");
    maxTextLength = standard.GetInt("maxTextLength");
    // Outside design mode the three editor fields keep what they had, which before the first load
    // is false, false and empty.
    if (GetApplication().IsDesignMode()) {
        const DXML::Node& editor = root.GetExistingNode("Editor");
        useTestFile = editor.GetBool("useTestFile");
        debugDrawEnabled = editor.GetBool("debugDrawEnabled");
        fileName = editor.GetString("fileName");
    }
}

}  // namespace GUI
