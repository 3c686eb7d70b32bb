#pragma once

#include "session/Session.h"

#include <optional>
#include <string>
#include <string_view>

namespace rakso8 {

/// Empty on success, else the message to show the user.
using FileError = std::optional<std::string>;

/// The rows the two load editors stood on. A project file keeps them with
/// the beam, so that an opened beam shows the rows it was saved at; they are
/// no part of the beam. Rows are numbered from 1.
struct EditorRows {
    int currentPoint = 1;      // the distributed-loads editor
    int currentPointLoad = 1;  // the point-loads editor
    bool operator==(const EditorRows&) const = default;
};

/// The path with ".RKS" appended when its file name has no ".".
std::string WithDefaultExtension(const std::string& path);

/// Writes the beam model of `session` as a project file at `path` (used as
/// given; see WithDefaultExtension). Writes a temporary file beside the
/// target and renames it over the target, so a failed save never destroys
/// the previous file. The load picture's scale is written as LoadScaleOf.
FileError SaveProject(const Session& session, const std::string& path, const EditorRows& rows = {});

/// Reads a project file (".RKS" appended as by WithDefaultExtension) into a
/// separate model and, only when the whole file was read, replaces the
/// session's model with it: ψ factors and duration classes re-applied from
/// the category texts, the report language Finnish, a load width of 0 taken
/// as 1000 mm, the last support placed after the last span, the fixed share
/// of qk2 held to 0..100 % and the moving share the rest. The results are
/// emptied except for the two run counts that the file carries
/// (`stationCount`, `solvedSpanCount`); `calculated` = 0.
/// A file whose counts do not fit the tables or that
/// is not laid out as the records is refused, and so is one that describes
/// an impossible beam: a span or cantilever longer than kMaxMemberLength, a
/// negative γG, γQ, load width or stiffness, distributed rows not in
/// increasing x (blank rows at the end of the table aside). A refusal names the path once and quotes at most
/// kMaxQuotedCharacters of a field. On failure the session is left exactly
/// as it was. The editors' rows, held to the tables, go to `rows` when given;
/// the load scale the file holds is not read, it follows from the rows.
FileError OpenProject(Session& session, const std::string& path, EditorRows* rows = nullptr);

/// The beam as a project file holds it, without what only reflects the
/// last run or the editors: the run counts and the rows the load editors
/// last showed. Two models with the same content save the
/// same beam, so this tells whether a beam still equals the one last opened
/// or saved.
std::string ProjectContent(const BeamModel& model);

/// OpenProject on the bytes of a file already read; `path` names it in the
/// messages.
FileError ReadProject(Session& session, std::string_view bytes, const std::string& path,
                      EditorRows* rows = nullptr);

} // namespace rakso8
