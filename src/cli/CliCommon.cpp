#include "cli/CliCommon.h"

#include "analysis/Preparation.h"
#include "model/InputRules.h"
#include "project/ProjectFile.h"
#include "session/BeamEditor.h"
#include "session/SessionCalculation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>

namespace rakso8 {

bool LoadAndCalculate(const std::string& path, Session& session, std::ostream& err) {
    auto fail = [&](const std::string& message) {
        err << "rakso8-cli: " << path << ": " << message << "\n";
        return false;
    };
    // The reader's message names the file itself.
    Session opened;
    if (const FileError error = OpenProject(opened, path)) {
        err << "rakso8-cli: " << *error << "\n";
        return false;
    }
    // The spans and the load table as the program takes them from the same file.
    BeamEditor editor(session);
    for (std::string note : editor.adoptOpenedBeam(std::move(opened)).notes) {
        std::replace(note.begin(), note.end(), '\n', ' ');
        err << "rakso8-cli: " << path << ": " << note << "\n";
    }
    const CalculationReport report = CalculateSession(session, CalculationStart::LoadWindow);
    if (report.refusal) return fail(*report.refusal);
    for (const std::string& warning : report.warnings) err << "rakso8-cli: " << path << ": " << warning << "\n";
    return true;
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::optional<double> ParseOptionNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<TypedNumber> TypedOption(const CommandOptions& o, const char* name, bool questionIsZero) {
    const std::string* v = o.value(name);
    if (!v) return std::nullopt;
    if (questionIsZero && LeavesSizeToProgram(*v)) return TypedNumber{0, *v};
    return TypedNumber{ParseOptionNumber(*v).value_or(std::numeric_limits<double>::quiet_NaN()), *v};
}

std::optional<double> NumberOption(const CommandOptions& o, const char* name, bool questionIsZero) {
    const auto typed = TypedOption(o, name, questionIsZero);
    if (!typed) return std::nullopt;
    return typed->value;
}

Refusal ApplyTimberChoiceOptions(const CommandOptions& o, DesignCode code, DesignSelection& sel) {
    if (Refusal r = ChooseServiceClass(sel, NumberOption(o, "--service-class"), code == DesignCode::Eurocode)) return r;
    if (const auto kcr = NumberOption(o, "--kcr"))
        if (Refusal r = ChooseShearFactor(sel, *kcr)) return r;
    if (const std::string* v = o.value("--duration"))
        if (Refusal r = ChooseDuration(sel, *v, code)) return r;
    if (const auto divisor = TypedOption(o, "--deflection-divisor"))
        if (Refusal r = ChooseDeflectionDivisor(sel, *divisor)) return r;
    if (const auto gluing = NumberOption(o, "--floor-gluing"))
        if (Refusal r = ChooseFloorGluing(sel, *gluing)) return r;
    return std::nullopt;
}

bool CommandOptions::has(const std::string& flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

const std::string* CommandOptions::value(const std::string& name) const {
    for (const auto& [key, text] : values)
        if (key == name) return &text;
    return nullptr;
}

std::string RepeatedOptionMessage(const std::string& name) {
    return "rakso8-cli: valitsin " + name + " on annettu useammin kuin kerran\n";
}

void WrongFileCount(const CommandOptions& options, std::ostream& err, const char* usage) {
    err << (options.positional.empty() ? "rakso8-cli: projektitiedosto puuttuu\n"
                                       : "rakso8-cli: anna täsmälleen yksi projektitiedosto\n")
        << usage;
}

bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& valueNames,
                  const std::vector<std::string>& flagNames, CommandOptions& options,
                  std::ostream& err, const std::vector<std::string>& repeatable) {
    auto listed = [](const std::vector<std::string>& names, const std::string& word) {
        return std::find(names.begin(), names.end(), word) != names.end();
    };
    std::vector<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.rfind("--", 0) != 0) {
            options.positional.push_back(word);
            continue;
        }
        if (!listed(flagNames, word) && !listed(valueNames, word)) {
            err << "rakso8-cli: tuntematon valitsin '" << word << "'\n" << kCliUsage;
            return false;
        }
        if (listed(given, word) && !listed(repeatable, word)) {
            err << RepeatedOptionMessage(word);
            return false;
        }
        given.push_back(word);
        if (listed(flagNames, word)) {
            options.flags.push_back(word);
        } else if (i + 1 >= args.size()) {
            err << "rakso8-cli: valitsin " << word << " tarvitsee arvon\n";
            return false;
        } else {
            options.values.emplace_back(word, args[++i]);
        }
    }
    return true;
}

}  // namespace rakso8
