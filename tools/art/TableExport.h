// The end both table exporters share: `TOOL FILE` writes the table's JSON to FILE, rewriting it
// only when its text changes, so the pictures built from it are not made again for nothing.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

inline int exportTable(int argc, char** argv, const char* tool, const nlohmann::json& table) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::string text = table.dump(2) + "\n";
    std::ifstream before(argv[1], std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(before), std::istreambuf_iterator<char>()};
    if (old == text) return 0;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, argv[1]);
        return 1;
    }
    return 0;
}
