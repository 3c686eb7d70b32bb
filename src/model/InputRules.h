#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rakso8 {

/// The longest span or cantilever taken, mm. Beams are timber and steel
/// members of buildings; 100 m is well beyond any of them, and a length past
/// it (a file with 1e18 mm) would leave the stations of the calculation no
/// longer increasing.
inline constexpr double kMaxMemberLength = 100000.0;

/// Why a span or cantilever of `length` mm cannot be taken, or nothing. The
/// sign does not matter: the geometry takes the magnitude.
std::optional<std::string> MemberLengthRefusal(double length);

/// Why a partial factor γG or γQ cannot be taken, or nothing. A negative
/// factor would turn every load into uplift; 0 means "not given" and is
/// read as the default factor.
std::optional<std::string> LoadFactorRefusal(double factor);

/// The load width (mm) that a width of 0 stands for.
inline constexpr double kDefaultLoadWidth = 1000;

/// Why a load width (mm) cannot be taken, or nothing; 0 means kDefaultLoadWidth.
std::optional<std::string> LoadWidthRefusal(double width);

/// Why a relative stiffness EI cannot be taken, or nothing; 0 means 1. The
/// stiffness is held in single precision, so a value past its range ("on
/// liian suuri") is refused as well: it would become an infinite stiffness.
std::optional<std::string> StiffnessRefusal(double stiffness);

/// Reads what the user typed into a numeric entry box, strictly: the whole
/// text, blanks around it aside, must be one finite number, with "." or ","
/// as its decimal separator ("1,5" and "1.5" are the same). An empty text is
/// 0 (an empty load box carries no load). Nothing for any other text: a
/// word, two numbers ("12\n34"), "nan", or a value past the range of a
/// double ("1e400"), so that no such text ever turns into 0 or another number.
std::optional<double> ReadEntryNumber(std::string_view text);

/// Whether a size typed as `text` ("?", blanks around it aside) leaves the
/// size to the program, as 0 does: the size lists offer "?" for that.
bool LeavesSizeToProgram(std::string_view text);

/// The message for a text that ReadEntryNumber does not take.
std::string NotANumberMessage(std::string_view text);

/// Why a load intensity or component cannot be taken, or nothing. Any sign
/// is stored (an upward load is warned about, not refused).
std::optional<std::string> LoadValueRefusal(double value);

/// Why the position x (mm) of a load cannot be taken, or nothing.
std::optional<std::string> LoadPositionRefusal(double x);

/// The longest part of a field that a message quotes, in characters.
inline constexpr std::size_t kMaxQuotedCharacters = 40;

/// A text from a file as a message quotes it: in double quotes, cut to
/// kMaxQuotedCharacters characters (then "…"), with control characters
/// shown escaped ("\x00", "\x1B", "\r", "\u009B") so that they never reach
/// a terminal raw.
std::string QuotedForMessage(std::string_view text);

}  // namespace rakso8
