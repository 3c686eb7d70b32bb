#pragma once

#include "design/SectionFamilies.h"
#include "design/timber/TimberRecords.h"

#include <optional>
#include <string_view>

namespace rakso8 {

/// x rounded down to 0.01 (⌊100·x⌋/100). A difference of 1e-9 below a whole
/// hundredth is taken as representation noise, so 100·0.7·4/0.7 gives 4.00
/// as by hand, not 3.99.
double FloorToHundredth(double x);

/// Size factor kh (EN 1995-1-1 3.2(3), 3.3(3), 3.4(3)) or Cf (B10):
///   C18..C35, Eurocode     h < 150: (150/h)^0.2, at most 1.3; else 1
///   GL24c, GL30c, GL30h    h < 600: (600/h)^0.1, at most 1.1; else 1
///   KERTO-S, Eurocode      h < 300: (300/h)^0.12, at most 1.2; else 1
///   KERTO-S, old methods   (300/h)^e, e = 0.11111111 (single), within 0.885 .. 1
///   T18..T40, L30, L40     (300/h)^e, at most 1
///   round logs and others  1
/// The power is taken in double precision, the result held in single precision.
double SizeFactor(SectionFamily family, bool eurocode, double h);

/// kh = SizeFactor and fmdh = fmd·kh (held in single precision).
void ApplySizeFactor(TimberCapacities& caps, const TimberDesignValues& values,
                     SectionFamily family, bool eurocode, double h);

/// Eurocode per-class strengths: fvd_i = ⌊100·kmod_i·fvd/kmodRef⌋/100 and
/// fc90d_i likewise from fc90d.
void FormDurationStrengths(TimberCapacities& caps, const TimberDesignValues& values);

/// Old-method capacities of a rectangular b × h section (mm):
/// MRref = fmdh·b·h²/6/10⁶ kNm, VRref = fvd·(2/3)·b·h/1000 kN.
void OldRectangularCapacities(TimberCapacities& caps, const TimberDesignValues& values, double b,
                              double h);

/// Eurocode capacities of a rectangular b × h section (EN 1995-1-1 6.1.6, 6.1.7):
///   fmd_i = ⌊100·kmod_i·fmdh/kmodRef⌋/100
///   MRref = fmdh·W/10⁶, MR_i = fmd_i·W/10⁶ kNm with W = b·h²/6
///   VRref = fvd·(2/3)·b·h/1000, VR_i = kcr·fvd_i·(2/3)·b·h/1000 kN
///   sigma_i = ⌊100·6·M_i/(h²·b)⌋/100, tau_i = ⌊100·1.5·V_i/(kcr·h·b)⌋/100
/// with the class design moments M (N·mm) and shears V (N).
void RectangularCapacities(TimberCapacities& caps, const TimberDesignValues& values, double b,
                           double h, double kcr, const ClassArray& M, const ClassArray& V);

/// Section values of one milled round log (cm⁴, cm³, cm²).
struct LogSection {
    double D, I, W, A;
};

/// The log of diameter D (150, 170, 200 or 230 mm), or nothing.
std::optional<LogSection> LogSectionOf(double D);

/// Per-class strengths of round logs, without a size factor:
/// fmd_i = ⌊100·kmod_i·fmd/kmodRef⌋/100, fvd_i likewise.
void LogDurationStrengths(TimberCapacities& caps, const TimberDesignValues& values);

/// Capacities of N logs of diameter D side by side (W in cm³, A in cm², both
/// times N): MRref = fmd·W·kh/1000, MR_i = fmd_i·W·kh/1000 kNm;
/// VRref = fvd·(2/3)·A/10, VR_i = fvd_i·(2/3)·A/10 kN (no kcr for logs).
/// The class stresses are sigma_i = M_i/W and tau_i = 1.5·V_i/A, rounded
/// down to 0.01. Does nothing for a diameter that is not in the table.
void RoundLogCapacities(TimberCapacities& caps, const TimberDesignValues& values, double D,
                        double N, const ClassArray& M, const ClassArray& V);

/// Acceptance of a timber section by strength: old methods MRref ≥ Md/10⁶
/// and VRref ≥ Vd/1000 (Md N·mm, Vd N); Eurocode MR_i ≥ M_i/10⁶ and
/// VR_i ≥ V_i/1000 for all five classes.
bool StrengthAccepted(const TimberCapacities& caps, bool eurocode, double Md, double Vd,
                      const ClassArray& M, const ClassArray& V);

/// A round-log size read from the width text.
struct LogSize {
    int count = 1;        // N, 1..10
    double diameter = 0;  // D; 0 = the program chooses
};

/// Reads "?", "150", "170", "200", "230" or "NxD" / "NXD" with N = 1..10 and
/// D one of the table diameters ("6x170"); blanks around the text are
/// ignored. Nothing for any other text.
std::optional<LogSize> ParseLogSize(std::string_view text);

/// The refusal shown for a log text that ParseLogSize does not accept, and its title.
inline constexpr const char* kLogSizeRefusal =
    "Koot D=150, 170, 200 ja 230. Myös esim. 6x170 (1-10 hirttä sallittu)";
inline constexpr const char* kLogSizeRefusalTitle =
    "Hirren staattiset arvot tyyppiä KONTIOTUOTE OY";

}  // namespace rakso8
