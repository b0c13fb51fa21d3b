#pragma once

namespace app {

// SIGTERM and SIGINT end a headless run the way its frame limit does: the frame loop sees the
// signal before its next frame and the run ends through the normal exit (state line, summary,
// store flushed, status 0). The handler itself only notes which signal came.
void installStopSignals();
// The stop signal received, 0 while none has come.
int stopSignal();

} // namespace app
