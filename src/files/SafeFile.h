#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rakso8 {

/// Empty on success, else why the file could not be read or written: a
/// short Finnish reason (the caller names the file).
using FileReason = std::optional<std::string>;

/// Why `path` may not be written as an output: a link that never ends in a
/// file (a loop), an existing target that is not a regular file (a device,
/// a FIFO, a directory; /dev/null and /dev/stdout among them), or the same
/// file as one of `inputs` (also through a link or a second name). Replacing
/// any of these would destroy what the user did not ask to lose.
FileReason OutputRefusal(const std::string& path, const std::vector<std::string>& inputs = {});

/// Reads the whole of `path`, at most `maxBytes`. Anything that is not a
/// regular file is refused before a byte is read: opening a FIFO for
/// reading would wait for a writer for ever.
FileReason ReadRegularFile(const std::string& path, std::string& bytes, long maxBytes);

/// Puts `bytes` in place of the file at `path` so that the file is either
/// the whole new content or, after any failure, exactly the old one:
/// - the bytes go into a temporary file created exclusively beside the real
///   target (never through a link), are flushed to the disk and only then
///   renamed over the target; a failure removes the temporary file;
/// - a link is written through to the file it points at, and stays a link;
/// - an existing file keeps its permissions and, where the writer may set
///   them, its owner and group; a new one gets the usual 0666 less umask;
/// - OutputRefusal's targets, and an existing file that may not be written,
///   are refused as they are.
FileReason ReplaceFile(const std::string& path, std::string_view bytes);

/// Writes all of `bytes` to the open descriptor `fd`, going on after partial
/// writes and interruptions; 0, or the errno of the write that failed (a
/// write that takes nothing counts as a full disk).
int WriteAll(int fd, std::string_view bytes);

/// How both programs say that `path` was not written: "Tiedostoa ei voitu
/// tallentaa: PATH: REASON".
std::string NotSavedMessage(const std::string& path, const std::string& reason);

/// The system's text for an errno value.
std::string SystemReason(int error);

}  // namespace rakso8
