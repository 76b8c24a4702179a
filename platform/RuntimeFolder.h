#pragma once

#include <initializer_list>
#include <string>

// The folder for the files that live only while a session runs (the agent link's socket,
// the single-instance locks): $XDG_RUNTIME_DIR, else the user's own folder in $TMPDIR or,
// without it, in /tmp (see userRuntimeFolder). Empty, logged, when that folder cannot be
// used. Read afresh on every call, so both programs find the same folder.
std::string runtimeFolder();

// "whirlen-<uid>" in `base`, made with mode 0700 when missing. A shared temporary folder
// is open to every user: names of its own there would let another user take the lock or
// listen on the socket first, and a folder of that name made by someone else is no
// better. So the folder is refused, empty with a log line that says why, when it cannot be
// made, is not a folder, belongs to another user or is open to group or others.
std::string userRuntimeFolder(const std::string& base);

// The first of the named environment variables that holds an absolute path, else
// `fallback`; empty and relative values are passed over. Without trailing "/" (unless the
// folder is "/" itself), so that callers can append "/" and a name.
std::string folderFromEnvironment(std::initializer_list<const char*> names,
                                  const std::string& fallback);
