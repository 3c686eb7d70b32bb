#pragma once

#include <string>
#include <vector>

namespace rakso8::test {

/// A design report history as the design window builds it, newest block
/// first, each block ending in a blank line and a rule. Every text line
/// names its block and row, so a page that loses, repeats or reorders a
/// line shows it.
struct DesignHistory {
    std::vector<std::string> lines;  // in report order
    std::string text;                // the lines ending with CR LF
};

inline DesignHistory MakeDesignHistory(int blocks, int rowsPerBlock) {
    DesignHistory history;
    for (int block = blocks; block >= 1; --block) {
        const std::string name = "Lohko " + std::to_string(block);
        history.lines.push_back(name + ": C24 50 x 300 jako 600 Käyttöluokka 2");
        for (int row = 1; row <= rowsPerBlock; ++row)
            history.lines.push_back(name + " rivi " + std::to_string(row) + ": taivutus ja leikkaus ok");
        history.lines.push_back("");
        history.lines.push_back("--------------------------------------------------------------");
    }
    for (const std::string& line : history.lines) history.text += line + "\r\n";
    return history;
}

}  // namespace rakso8::test
