#pragma once
// A zip archive built in memory from named members, the same bytes for the
// same members: every member deflated, stamped with one fixed date, in the
// order given.
//
//     DemoData::ZipWriter zip;
//     zip.Add("entity/units/hero_demo.def", text);
//     const std::string bytes = zip.Bytes();
#include <cstdint>
#include <string>
#include <vector>

namespace DemoData {

class ZipWriter {
public:
    // Appends a member; its name uses "/" and no leading "/".
    void Add(const std::string& name, const std::string& bytes);
    // The whole archive: local records, the central directory, the end.
    std::string Bytes() const;

private:
    struct Member {
        std::string name;
        uint32_t crc = 0;
        uint32_t size = 0;
        std::string deflated;
    };
    std::vector<Member> members_;
};

}  // namespace DemoData
