// FFmpeg's libraries, which decode the movies and write the recorded ones. They and the libraries
// they stand on are more than a hundred files, which the dynamic loader would otherwise bind
// before the program's first line; they are loaded instead on a thread of their own while the
// window and its drawing context are made, and the movie code calls them through the table of
// platform/MovieLibraryFunctions.h once they are there.
#pragma once

// Starts loading the libraries on their own thread (once; later calls do nothing).
void PLAT_StartLoadingMovieLibrary();
// Waits for the loading (starting it when nobody has): false when a library or one of its
// functions is missing, said once on the error output; the movies then fail to open.
bool PLAT_LoadMovieLibrary();
