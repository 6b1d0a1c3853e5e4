// Whether a window manager runs on the display a window is shown on. Full screen is a request to
// the window manager; without one nobody answers it, and SDL waits a tenth of a second for the
// window to change before it gives up, at every request.
#pragma once

struct SDL_Window;

// False only when the display is an X server that no window manager has announced itself on;
// true on every other system, where SDL's own full-screen path is kept.
bool PLAT_DisplayHasWindowManager(SDL_Window* pWindow);
