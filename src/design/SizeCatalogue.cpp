#include "design/SizeCatalogue.h"

#include "design/SectionFamilies.h"
#include "model/Numeric.h"

#include <array>
#include <initializer_list>

namespace rakso8 {

namespace {

std::vector<std::string> Texts(std::initializer_list<double> values, bool question) {
    std::vector<std::string> texts;
    if (question) texts.emplace_back("?");
    for (double v : values) texts.push_back(ShortestDecimal(v));
    return texts;
}

std::vector<std::string> Steps(bool question, double from, double to, double step,
                               std::initializer_list<double> after = {}) {
    std::vector<std::string> texts = Texts({}, question);
    for (double v = from; v <= to + 1e-9; v += step) texts.push_back(ShortestDecimal(v));
    for (double v : after) texts.push_back(ShortestDecimal(v));
    return texts;
}

std::vector<std::string> WithQuestion(const std::vector<double>& values) {
    std::vector<std::string> texts{"?"};
    for (double v : values) texts.push_back(ShortestDecimal(v));
    return texts;
}

std::vector<std::string> GlulamHeights() {
    std::vector<std::string> texts{"?"};
    for (int i = 0; i <= 40; ++i) texts.push_back(ShortestDecimal(225.0 + 45.0 * i));
    return texts;
}

SizeLists Build(SizeListKind kind) {
    switch (kind) {
        case SizeListKind::Sawn:
            return {Texts({32, 38, 44, 48, 50, 63, 75, 100, 125, 150, 200}, false), WithQuestion(SawnHeights()),
                    "50", "?"};
        case SizeListKind::Glulam:
            return {Texts({42, 56, 66, 78, 90, 115, 140, 165, 190, 215, 240, 265, 290}, false), GlulamHeights(),
                    "90", "?"};
        case SizeListKind::Kerto:
            return {Texts({27, 33, 39, 45, 51, 63, 75}, false), WithQuestion(KertoHeights()), "27", "?"};
        case SizeListKind::Log: return {Texts({150, 170, 200, 230}, true), {}, "?", ""};
        case SizeListKind::Rspu:
            return {Texts({20, 30, 40, 50, 60, 70, 80, 100, 120, 150, 200}, true), {}, "", ""};
        case SizeListKind::Rnpu:
            return {Texts({25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 140, 150, 160, 180, 200, 250, 300}, true),
                    {}, "?", ""};
        case SizeListKind::Rppu:
            return {Texts({26.9, 33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 101.6, 108, 114.3, 127, 139.7, 152.4, 159,
                           168.3, 193.7, 219.1, 273, 323.9, 406.4, 457, 508, 559, 610, 660, 711, 762, 813, 914,
                           1016, 1219},
                          true),
                    {}, "?", ""};
        case SizeListKind::Ipe:
            return {{}, Texts({80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600},
                              true),
                    "", "?"};
        case SizeListKind::Inp: return {{}, Steps(true, 80, 400, 20, {425, 450, 475, 500, 550, 600}), "", "?"};
        case SizeListKind::He:
            return {{}, Steps(true, 100, 300, 20, {320, 340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000}),
                    "", "?"};
        case SizeListKind::Unp: {
            std::vector<std::string> heights = Texts({30, 40, 50, 65, 80}, true);
            for (const std::string& h : Steps(false, 100, 300, 20, {320, 350, 380, 400})) heights.push_back(h);
            return {{}, heights, "", "?"};
        }
        case SizeListKind::EqualAngle: return {Steps(true, 15, 80, 5, {90, 100, 110, 120, 130, 140, 150, 160, 180, 200}), {}, "", ""};
        case SizeListKind::UnequalAngle:
            return {Texts({20, 30, 40, 50, 55, 60, 65, 75, 80, 90, 100}, true), {}, "", ""};
        case SizeListKind::None: break;
    }
    return {};
}

constexpr std::size_t kKindCount = static_cast<std::size_t>(SizeListKind::UnequalAngle) + 1;

}  // namespace

const SizeLists& SizeCatalogue(SizeListKind kind) {
    static const std::array<SizeLists, kKindCount> catalogue = [] {
        std::array<SizeLists, kKindCount> lists;
        for (std::size_t i = 0; i < kKindCount; ++i) lists[i] = Build(static_cast<SizeListKind>(i));
        return lists;
    }();
    return catalogue[static_cast<std::size_t>(kind)];
}

}  // namespace rakso8
