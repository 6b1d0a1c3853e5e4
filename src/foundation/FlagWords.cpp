/*
 * Defines the storage of both words, with constant initial values in every thread.
 */
#include "foundation/FlagWords.h"

thread_local constinit DWORD g_dwEditionFlags = GAME_EDITION_FLAGS;
thread_local constinit DWORD g_dwFeatureFlags = GAME_FEATURE_FLAGS;
