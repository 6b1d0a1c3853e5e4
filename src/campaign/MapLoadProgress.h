// What the loading screen shows while a campaign's map structures are built: the stage under way
// and, while a cache file is computed because the game folder lacks it, a line of progress. The
// world map implements it with its loading text; a campaign run without a window passes none.
#pragma once

class CMapLoadProgress
{
public:
    virtual ~CMapLoadProgress() = default;
    // The stage's word: "INIT_PATHFINDER_DATA", "INIT_HIGHWAY_GRAPH" or "INIT_INFLUMAP".
    virtual void OnMapLoadStage(const char* pStage) = 0;
    // A line such as "Creating highway graph (true)- 12.5000 percent complete".
    virtual void OnMapLoadProgress(const char* pText) = 0;
};
