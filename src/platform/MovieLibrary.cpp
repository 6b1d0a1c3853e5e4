/*
 * Opens FFmpeg's shared libraries on a thread of their own and looks up the listed functions in
 * them. The first start call launches the thread, and the load call waits for its answer. The
 * table may be read only after that answer was true.
 */
#include "platform/MovieLibraryFunctions.h"

extern "C"
{
#include <libavutil/macros.h>
}

#include <dlfcn.h>

#include <cstdio>
#include <future>
#include <mutex>

namespace
{
SMovieLibrary s_movieLibrary;
std::once_flag s_movieLibraryStarted;
// Shared, so that its answer can be fetched again for each movie; a failed load is not tried
// again.
std::shared_future<bool> s_movieLibraryLoaded;

// The versions the program was compiled against: another major version has other structures.
const char* const MOVIE_LIBRARY_NAMES[MOVIE_LIBRARY_FILES] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

// The libraries stay loaded until the process ends: decoders may run until then.
bool LoadMovieLibraryFiles()
{
    void* aHandles[MOVIE_LIBRARY_FILES] = {};
    for (int i = 0; i < MOVIE_LIBRARY_FILES; ++i)
    {
        // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL
        // keeps the names out of the global scope, so lookups go through the handle.
        aHandles[i] = dlopen(MOVIE_LIBRARY_NAMES[i], RTLD_NOW | RTLD_LOCAL);
        if (!aHandles[i])
        {
            const char* pError = dlerror();
            fprintf(stderr, "movies: %s could not be loaded (%s)\n", MOVIE_LIBRARY_NAMES[i], pError ? pError : "");
            return false;
        }
    }
    // Filled aside and copied only when complete, so a failed load leaves the shared table null.
    SMovieLibrary library;
    bool bComplete = true;
// A missing function does not stop the search, so one run names all that are lacking.
#define MOVIE_LIBRARY_FIND(file, name)                                                                                 \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(aHandles[file], #name));                             \
    if (!library.name)                                                                                                 \
    {                                                                                                                  \
        fprintf(stderr, "movies: %s lacks %s\n", MOVIE_LIBRARY_NAMES[file], #name);                                    \
        bComplete = false;                                                                                             \
    }
    MOVIE_LIBRARY_FUNCTIONS(MOVIE_LIBRARY_FIND)
#undef MOVIE_LIBRARY_FIND
    if (bComplete)
        s_movieLibrary = library;
    return bComplete;
}
} // namespace

void PLAT_StartLoadingMovieLibrary()
{
    std::call_once(s_movieLibraryStarted,
                   [] { s_movieLibraryLoaded = std::async(std::launch::async, LoadMovieLibraryFiles).share(); });
}

bool PLAT_LoadMovieLibrary()
{
    PLAT_StartLoadingMovieLibrary();
    // Returning from here also guarantees that this thread sees the finished table.
    return s_movieLibraryLoaded.get();
}

const SMovieLibrary& PLAT_GetMovieLibrary()
{
    return s_movieLibrary;
}
