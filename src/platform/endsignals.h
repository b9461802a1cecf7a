#pragma once

// SIGTERM (a shutdown, the end of a desktop session), SIGINT and SIGHUP end the
// program as closing its window does: the event loops end, and what follows the main
// loop (the logout entry, the audit spool) runs. The handler only writes a byte; the
// event loop does the rest.
namespace EndSignals {

// Installs the handlers; false when they could not be.
bool install();
// The last signal served (each is written to stderr as it is served), 0 before one.
int received();
// How many signals were served so far.
int served();
// A signal arrived that the event loop has not served yet: a wait ends at its next
// round, so that the program ends whatever it waited for.
bool pending();

}  // namespace EndSignals
