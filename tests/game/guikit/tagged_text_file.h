/*
 * Builds the rich-text settings in memory as one XML string, with every default spelled out: white
 * Plain text, a line interval of 1, zero kerning, indent and margins, and standard text, test file
 * and debug drawing switched off.
 */
#pragma once
// A complete rich-text settings file for the GUI start-up tests.
//
//     files.files["/gui/common/taggedText.xml"] = GuiTest::TaggedTextFile();
#include <string>

namespace GuiTest {

inline std::string TaggedTextFile()
{
    // Adjacent literals join without separators, so each piece must continue exactly where the
    // last one ends.
    return "<taggedText><Defaults><s_font_face>Plain</s_font_face><s_font_color>FFFFFFFF</s_font_color>"
           "<i_font_kerning>0</i_font_kerning><i_text_indent>0</i_text_indent>"
           "<f_text_lineInterval>1</f_text_lineInterval><i_text_leftMargin>0</i_text_leftMargin>"
           "<i_text_topMargin>0</i_text_topMargin><i_text_rightMargin>0</i_text_rightMargin>"
           "<i_text_bottomMargin>0</i_text_bottomMargin></Defaults><StandardText>"
           "<b_processStandardText>false</b_processStandardText><i_maxTextLength>1024</i_maxTextLength>"
           "</StandardText><Editor><b_useTestFile>false</b_useTestFile><b_debugDrawEnabled>false</b_debugDrawEnabled>"
           "<s_fileName>test.xml</s_fileName></Editor></taggedText>";
}

}  // namespace GuiTest
