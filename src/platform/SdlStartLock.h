// One lock for starting and stopping SDL's subsystems: the sound device opens on a thread of its
// own while the main thread starts the video, and SDL counts its started subsystems (the event
// queue among them, which both start) without a lock of its own.
#pragma once

#include <mutex>

std::mutex& PLAT_GetSdlStartLock();
