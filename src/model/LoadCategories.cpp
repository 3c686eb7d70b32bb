#include "model/LoadCategories.h"

#include <cmath>

namespace rakso8 {

namespace {

const std::string kBlankQk2Row(21, ' ');

bool SameFactor(double a, double b) { return std::fabs(a - b) < 1e-9; }

void ApplyRow(const LoadCategory& c, double& psi0, double& psi1, double& psi2, LoadDuration& duration) {
    psi0 = c.psi0;
    psi1 = c.psi1;
    psi2 = c.psi2;
    if (c.duration != LoadDuration::None) duration = c.duration;
}

}  // namespace

const std::array<LoadCategory, kLoadCategoryCount>& LoadCategories() {
    static const std::array<LoadCategory, kLoadCategoryCount> table{{
        {"Luokka A:asuintilat", 0.7, 0.5, 0.3, LoadDuration::MediumTerm},
        {"Luokka B:toimistotilat", 0.7, 0.5, 0.3, LoadDuration::MediumTerm},
        {"Luokka C:kokoontumistilat", 0.7, 0.7, 0.3, LoadDuration::MediumTerm},
        {"Luokka D:myymälätilat", 0.7, 0.7, 0.6, LoadDuration::MediumTerm},
        {"Luokka E:varastotilat", 1.0, 0.9, 0.8, LoadDuration::LongTerm},
        {"Luokka F:liikennöitävät tilat, ajon paino <=30 kN", 0.7, 0.7, 0.6, LoadDuration::MediumTerm},
        {"Luokka G:liikennöitävät tilat, 30< ajon paino <=160 kN", 0.7, 0.5, 0.3, LoadDuration::MediumTerm},
        {"Luokka H:vesikatot(kunnossapito)", 0.0, 0.0, 0.0, LoadDuration::None},
        {"lumikuorma sk<2.75 kN/m2", 0.7, 0.4, 0.2, LoadDuration::MediumTerm},
        {"lumikuorma sk>=2.75 kN/m2", 0.7, 0.5, 0.2, LoadDuration::MediumTerm},
        {"Jääkuorma (jään painosta johtuva)", 0.7, 0.3, 0.0, LoadDuration::MediumTerm},
        {"Rakennusten tuulikuormat", 0.6, 0.2, 0.0, LoadDuration::Instantaneous},
        {"Lyhytaikainen kuorma (esim. portaiden hyötykuorma)", 0.7, 0.7, 0.3, LoadDuration::ShortTerm},
    }};
    return table;
}

std::string Qk1CategoryText(int row) {
    if (row < 0 || row >= kLoadCategoryCount) return {};
    return LoadCategories()[static_cast<std::size_t>(row)].text;
}

std::string Qk2CategoryText(int row) {
    if (row == 4) return kBlankQk2Row;
    return Qk1CategoryText(row);
}

std::optional<int> FindQk1Category(const std::string& text) {
    for (int row = 0; row < kLoadCategoryCount; ++row)
        if (Qk1CategoryText(row) == text) return row;
    return std::nullopt;
}

std::optional<int> FindQk2Category(const std::string& text) {
    for (int row = 0; row < kLoadCategoryCount; ++row)
        if (Qk2CategoryText(row) == text) return row;
    return std::nullopt;
}

void SelectQk1Category(BeamModel& model, int row) {
    if (row < 0 || row >= kLoadCategoryCount) return;
    const LoadCategory& c = LoadCategories()[static_cast<std::size_t>(row)];
    model.qk1Category = c.text;
    double psi2 = 0;
    ApplyRow(c, model.qk1Psi0, model.qk1Psi1, psi2, model.qk1Duration);
    model.qk1Psi2 = static_cast<float>(psi2);
}

void SelectQk2Category(BeamModel& model, int row) {
    if (row < 0 || row >= kLoadCategoryCount) return;
    model.qk2Category = Qk2CategoryText(row);
    if (row == 4) return;  // the blank row sets no factor
    const LoadCategory& c = LoadCategories()[static_cast<std::size_t>(row)];
    ApplyRow(c, model.qk2Psi0, model.qk2Psi1, model.qk2Psi2, model.qk2Duration);
}

void ReapplyCategories(BeamModel& model) {
    if (auto row = FindQk1Category(model.qk1Category)) SelectQk1Category(model, *row);
    if (auto row = FindQk2Category(model.qk2Category)) SelectQk2Category(model, *row);
}

DesignCode DesignCodeFromFactors(double gammaG, double gammaQ) {
    if (SameFactor(gammaG, 1.0) && SameFactor(gammaQ, 1.0)) return DesignCode::PermissibleStress;
    if (SameFactor(gammaG, 1.2) && SameFactor(gammaQ, 1.6)) return DesignCode::LimitState;
    return DesignCode::Eurocode;
}

std::optional<std::string> CategoryRefusal(const BeamModel& model) {
    if (model.qk1Category == model.qk2Category)
        return "Anna samaan kuormaluokkaan kuuluvat kuormat vain kuormana qk1 tai qk2! ";
    if (model.qk1Duration == LoadDuration::Instantaneous && model.qk2Duration == LoadDuration::Instantaneous)
        return "Anna hetkellinen kuorma vain jompana kumpana (q1 tai q2) kuormana!";
    return std::nullopt;
}

}  // namespace rakso8
