#pragma once

// Runs a test in the Finnish locale, whose decimal separator is a comma, as
// a Finnish user's program runs: QCoreApplication sets the C library's
// locale from the environment. The number texts of the files, the command
// line and the entry boxes must not change with it.

#include "model/Version.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>

namespace rakso8::test {

inline constexpr const char* kCommaLocale = "fi_FI.UTF-8";

/// A fixture (on `Base`) that switches the C library's locale to
/// kCommaLocale for each test and puts the previous one back afterwards.
/// A machine without the locale fails the test instead of skipping it:
/// tools/install-deps generates it.
template <typename Base = ::testing::Test>
class CommaLocaleTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr)
            << "the locale " << kCommaLocale << " is missing; tools/install-deps generates it";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",") << kCommaLocale << " has no decimal comma";
    }
    void TearDown() override {
        if (!previous_.empty()) std::setlocale(LC_ALL, previous_.c_str());
        Base::TearDown();
    }

private:
    std::string previous_;
};

/// The first place in `text` where `separator` stands between two digits,
/// as in a decimal number; npos when there is none. The version number
/// ("v.1.40") is a name, not a number, and is passed over.
inline std::size_t DecimalWith(std::string text, char separator) {
    for (std::size_t at = text.find(kProgramVersion); at != std::string::npos; at = text.find(kProgramVersion, at))
        text.replace(at, std::string_view(kProgramVersion).size(), std::string_view(kProgramVersion).size(), 'v');
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const auto digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
        if (text[i] == separator && digit(i - 1) && digit(i + 1)) return i;
    }
    return std::string::npos;
}

/// The surroundings of text[at], for a failure message.
inline std::string Around(const std::string& text, std::size_t at) {
    if (at == std::string::npos) return {};
    const std::size_t from = at < 30 ? 0 : at - 30;
    return text.substr(from, 60);
}

}  // namespace rakso8::test
