// The program's "Laske" and the command line's calc must give the same
// numbers for the same file: both call the one preparation and calculation.

#include "cli/CliRun.h"
#include "cli/ResultsJson.h"
#include "ui/UiTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace rakso8 {
namespace {

class CalculationParityTest : public UiTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CalculationParityTest, LaskeGivesWhatCalcPrints) {
    const std::string name = GetParam();
    const std::string path = std::string(RAKSO8_SOURCE_DIR) + "/examples/" + name;
    ASSERT_TRUE(main->openProject(QString::fromStdString(path)));
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(main->session().calculated, 1) << messages.texts().join("|").toStdString();

    const test::CliRun cli = test::RunOnExample("calc", name, {"--json", "--cases"});
    ASSERT_EQ(cli.code, 0) << cli.err;
    const nlohmann::json gui = ResultsToJson(main->session(), true);
    const nlohmann::json calc = nlohmann::json::parse(cli.out);
    EXPECT_EQ(gui, calc) << nlohmann::json::diff(calc, gui).dump(1).substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Examples, CalculationParityTest,
                         ::testing::Values("floor-joist.RKS", "three-span-snow.RKS", "two-span-point-loads.RKS",
                                           "sall-beam.RKS", "raja-beam.RKS", "two-cantilevers.RKS"),
                         [](const auto& info) {
                             std::string n = info.param;
                             n = n.substr(0, n.find('.'));
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

/// A file that leaves out the load categories and the factor pair: the
/// program takes the defaults that the command line takes, and calculates
/// what `calc` prints (it used to refuse the unknown category "").
TEST_F(UiTest, AFileWithoutCategoriesOrFactorsCalculatesAsOnTheCommandLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("bare.RKS")).toStdString();
    std::ifstream in(std::string(RAKSO8_SOURCE_DIR) + "/examples/floor-joist.RKS", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"1.15,1.5,", "0,0,"},
                                   {"\"Luokka A:asuintilat\",\"lumikuorma sk<2.75 kN/m2\"", "\"\",\"\""}}) {
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    std::ofstream(path, std::ios::binary) << bytes;

    ASSERT_TRUE(main->openProject(QString::fromStdString(path)));
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(main->session().calculated, 1) << messages.texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(main->session().model.gammaG, 1.15);

    const test::CliRun cli = test::RunCommand({"calc", path, "--json", "--cases"});
    ASSERT_EQ(cli.code, 0) << cli.err;
    const nlohmann::json gui = ResultsToJson(main->session(), true);
    EXPECT_EQ(gui, nlohmann::json::parse(cli.out)) << nlohmann::json::diff(nlohmann::json::parse(cli.out), gui).dump(1).substr(0, 2000);
}

/// A load width so large that the forces overflow: the program refuses the
/// results with the command line's words instead of showing NaN as 0.00.
TEST_F(UiTest, ResultsThatAreNotFiniteAreRefusedAsOnTheCommandLine) {
    const std::string path = std::string(RAKSO8_SOURCE_DIR) + "/examples/floor-joist.RKS";
    ASSERT_TRUE(main->openProject(QString::fromStdString(path)));
    typeInto(spans()->memberStiffnessBox(10), "1e305");
    pressValmis();
    ASSERT_DOUBLE_EQ(main->session().model.loadWidth, 1e305);
    messages.shown.clear();
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(messages.showed(
        QStringLiteral("laskennan tulokset eivät ole äärellisiä lukuja (tarkista mitat, jäykkyydet ja kuormat)")))
        << messages.texts().join("|").toStdString();
    EXPECT_EQ(main->session().calculated, 0);
}

}  // namespace
}  // namespace rakso8
