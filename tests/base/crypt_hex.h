/*
 * Converts pairs of hexadecimal digits to bytes, and bytes to lower-case pairs with leading zeros.
 */
#pragma once
// Hexadecimal texts of byte sequences, for comparing with published answers.
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<unsigned char> FromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    // Stops before an unpaired last digit: "abc" gives the single byte ab.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const unsigned char* data, size_t length)
{
    std::string text;
    // Two digits and the terminating zero.
    char pair[3];
    for (size_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", data[i]);
        text += pair;
    }
    return text;
}
