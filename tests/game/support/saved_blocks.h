#pragma once
// The blocks of a stored text that open with the given keys, each whole up
// to its closing brace: for each key in order, every block of it in the
// order of the text.
//
//     Blocks(Saved(run, "Mid"), {"{kingdomtreasure", "{cashmachine"});
#include <initializer_list>
#include <string>
#include <vector>

inline std::vector<std::string> Blocks(const std::string& text, std::initializer_list<const char*> keys)
{
    std::vector<std::string> blocks;
    for (const char* key : keys) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            size_t end = at;
            for (int depth = 0; end < text.size(); ++end) {
                depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
                if (depth == 0)
                    break;
            }
            blocks.push_back(text.substr(at, end - at + 1));
        }
    }
    return blocks;
}
