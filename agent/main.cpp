#include <malloc.h>

#include <csignal>

#include "agent/AgentShell.h"
#include "platform/EventLoop.h"
#include "shared/prefs/ApplicationSettings.h"
#include "shared/prefs/ParallelWork.h"
#include "shared/version/VersionStamp.h"

int main() {
    // Before any thread starts, since every thread takes the mask of the one starting it.
    if (!EventLoop::blockTerminationSignals()) {
        return AgentShell::kStartFailedExitCode;
    }
    // A closed standard output or a vanished X server must cost a failed write, not the
    // agent; started programs get default signal handling back.
    std::signal(SIGPIPE, SIG_IGN);
    // The start reads the preferences on this thread and every reload on the link's, each
    // with a few threads that read the lists' entries: an arena for each of those at most,
    // since what a load frees in one arena cannot serve the next load in another (a single
    // arena had the readers wait on its lock most of the time).
    mallopt(M_ARENA_MAX, static_cast<int>(ParallelWork::kMaxThreads));
    ApplicationSettings::instance().setVersionStamps(kVersionStamp, kBuildStamp);
    AgentShell shell;
    return shell.run();
}
