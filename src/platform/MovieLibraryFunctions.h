// The table of FFmpeg's functions that the movie code calls (platform/MovieLibrary.h loads them).
#pragma once

#include "platform/MovieLibrary.h"

// These are C headers, so their declarations need C linkage when read by C++. They supply the
// types and constants, and the declarations from which the table below takes its pointer types.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

// The functions the movie code calls, each with the library (index below) that holds it.
#define MOVIE_LIBRARY_FUNCTIONS(X)                                                                                     \
    X(MOVIE_LIBRARY_AVUTIL, av_channel_layout_copy)                                                                    \
    X(MOVIE_LIBRARY_AVUTIL, av_channel_layout_default)                                                                 \
    X(MOVIE_LIBRARY_AVUTIL, av_dict_free)                                                                              \
    X(MOVIE_LIBRARY_AVUTIL, av_dict_set)                                                                               \
    X(MOVIE_LIBRARY_AVUTIL, av_frame_alloc)                                                                            \
    X(MOVIE_LIBRARY_AVUTIL, av_frame_free)                                                                             \
    X(MOVIE_LIBRARY_AVUTIL, av_frame_get_buffer)                                                                       \
    X(MOVIE_LIBRARY_AVUTIL, av_frame_make_writable)                                                                    \
    X(MOVIE_LIBRARY_AVUTIL, av_frame_move_ref)                                                                         \
    X(MOVIE_LIBRARY_AVUTIL, av_frame_unref)                                                                            \
    X(MOVIE_LIBRARY_AVUTIL, av_get_packed_sample_fmt)                                                                  \
    X(MOVIE_LIBRARY_AVUTIL, av_log_set_level)                                                                          \
    X(MOVIE_LIBRARY_AVUTIL, av_rescale)                                                                                \
    X(MOVIE_LIBRARY_AVUTIL, av_rescale_q)                                                                              \
    X(MOVIE_LIBRARY_AVUTIL, av_sample_fmt_is_planar)                                                                   \
    X(MOVIE_LIBRARY_AVCODEC, av_packet_alloc)                                                                          \
    X(MOVIE_LIBRARY_AVCODEC, av_packet_free)                                                                           \
    X(MOVIE_LIBRARY_AVCODEC, av_packet_move_ref)                                                                       \
    X(MOVIE_LIBRARY_AVCODEC, av_packet_rescale_ts)                                                                     \
    X(MOVIE_LIBRARY_AVCODEC, av_packet_unref)                                                                          \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_alloc_context3)                                                                   \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_find_encoder)                                                                     \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_free_context)                                                                     \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_open2)                                                                            \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_parameters_from_context)                                                          \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_parameters_to_context)                                                            \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_receive_frame)                                                                    \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_receive_packet)                                                                   \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_send_frame)                                                                       \
    X(MOVIE_LIBRARY_AVCODEC, avcodec_send_packet)                                                                      \
    X(MOVIE_LIBRARY_AVFORMAT, av_find_best_stream)                                                                     \
    X(MOVIE_LIBRARY_AVFORMAT, av_guess_frame_rate)                                                                     \
    X(MOVIE_LIBRARY_AVFORMAT, av_interleaved_write_frame)                                                              \
    X(MOVIE_LIBRARY_AVFORMAT, av_read_frame)                                                                           \
    X(MOVIE_LIBRARY_AVFORMAT, av_write_trailer)                                                                        \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_alloc_output_context2)                                                          \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_close_input)                                                                    \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_find_stream_info)                                                               \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_free_context)                                                                   \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_new_stream)                                                                     \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_open_input)                                                                     \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_query_codec)                                                                    \
    X(MOVIE_LIBRARY_AVFORMAT, avformat_write_header)                                                                   \
    X(MOVIE_LIBRARY_AVFORMAT, avio_closep)                                                                             \
    X(MOVIE_LIBRARY_AVFORMAT, avio_open)                                                                               \
    X(MOVIE_LIBRARY_SWSCALE, sws_freeContext)                                                                          \
    X(MOVIE_LIBRARY_SWSCALE, sws_getCachedContext)                                                                     \
    X(MOVIE_LIBRARY_SWSCALE, sws_getContext)                                                                           \
    X(MOVIE_LIBRARY_SWSCALE, sws_scale)

// The values index both the array of library names and the array of handles in MovieLibrary.cpp,
// so the order here and the order of the names there must agree. A new library goes before the
// last entry, with its name added at the same position. The order is also the one in which the
// libraries are opened.
enum EMovieLibraryFile
{
    // Index 0: frames, dictionaries, sample formats, time rescaling and the log level.
    MOVIE_LIBRARY_AVUTIL,
    // Index 1: packets and the coding and decoding contexts. The packet functions are looked up
    // here and not in libavutil, although their names begin with av_ too.
    MOVIE_LIBRARY_AVCODEC,
    // Index 2: opening, reading and writing the files that hold the streams.
    MOVIE_LIBRARY_AVFORMAT,
    // Index 3: scaling pictures and converting their pixel format.
    MOVIE_LIBRARY_SWSCALE,
    // The number of libraries, 4 here, which sizes the arrays; it must stay last to remain the
    // count.
    MOVIE_LIBRARY_FILES
};

// Holds one pointer for each listed function, under the function's own name, so a call through the
// table reads like a direct call. The pointers are null until the loader has found the whole list.
struct SMovieLibrary
{
// An entry for av_frame_alloc becomes a member av_frame_alloc of type pointer to that function,
// starting as null. The leading :: names FFmpeg's declaration and not the member being declared.
// Because decltype does not evaluate its operand, the program needs no link to the library for it.
// The file argument goes unused here; the loader's expansion of the same list uses it to choose
// the handle.
#define MOVIE_LIBRARY_MEMBER(file, name) decltype(&::name) name = nullptr;
    // Members and lookups come from the same list, so a function added there gets both. It must be
    // listed with the library that exports it: one failed lookup makes the whole load fail, and no
    // movie opens.
    MOVIE_LIBRARY_FUNCTIONS(MOVIE_LIBRARY_MEMBER)
#undef MOVIE_LIBRARY_MEMBER
};

// The loaded functions; only after PLAT_LoadMovieLibrary answered true.
const SMovieLibrary& PLAT_GetMovieLibrary();
// The same, short, for the movie code's calls.
inline const SMovieLibrary& MovieLib()
{
    // Neither waits nor checks: before a successful load the members are null and must not be
    // called. The movie player meets this by waiting for the load in Open, before it makes a
    // decoder.
    return PLAT_GetMovieLibrary();
}
