#pragma once

// Starts the agent from this program's own folder unless its single-instance lock shows it
// running. Does not wait for it; a failure only leaves the agent link retrying.
//
// An agent that has been started but has not yet taken its lock looks like none: most of its
// start before the lock is the loading of its libraries, which no order within the agent
// shortens, and nothing this program can wait for tells such an agent from no agent at all.
// One is then started beside it, and the lock lets only one of the two go on: the other ends
// at once with -2, before it opens its socket or a controller. Which one goes on is not
// determined, so whoever starts an agent and means to stop it again starts this program only
// once that agent answers.
void startAgentProcess();
