// Beginning the debug log anew, for a log that would otherwise grow without end over a long game.
#pragma once

// Empties the log file it is open on and goes on writing there; a log written to the process's own
// output, or not open, is left as it is.
void LOG_Restart();
