#pragma once

#include "session/Session.h"

#include <string>

namespace rakso8 {

/// The report block of a steel design run (Finnish or English by the model's
/// report language), including the refusal block under "SALL": runs the
/// design dispatcher (not under "SALL"), sets the two indicators and returns
/// the block with its closing separator (62 dashes; tubes twelve stars).
/// When the run refused the request (session.design.steelRefusal), returns
/// an empty text and leaves the indicators as they were.
std::string BuildSteelReportBlock(Session& session, char decimalSeparator = '.');

/// The extra-information text of the last steel design: section values and
/// the notes on availability and on lateral-torsional buckling (rolled
/// sections, angles and tubes alike); empty under "SALL". Lines end with CR LF.
std::string BuildSteelExtraInformation(const Session& session, char decimalSeparator = '.');

/// The strength indicator of a steel design: the bending and shear
/// capacities carry Md and Vd and the combined bending-and-shear check
/// passed at every station.
bool SteelStrengthOk(const Session& session);

/// The limit-state notice: "Huom! Rajatilamitoitus!  Muista kuormien
/// varmuuskertoimet!!" (English "Attention! Ultimate limit design!  Remember
/// the load factors!!") when the permanent-load or the imposed-load factor is
/// below 1.5, else an empty text.
std::string Terasvaroitus(const Session& session);

}  // namespace rakso8
