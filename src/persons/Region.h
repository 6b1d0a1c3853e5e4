// The regions of origin and the name list each one names its persons from.
#pragma once

#include <cstdint>

class CRegion
{
public:
    // The name-list file of a region (0 to 53): the file name, whether the three-name pattern
    // applies (region 5 alone), and the culture of the list (-1 for the lists of no culture).
    // Regions with two lists draw one value in [1, 100] on the default stream to choose. A region
    // outside the table gives "" and culture 0. bThreeNames is set only for region 5.
    static const char* GetNameListFile(int32_t nRegion, bool& bThreeNames, int32_t& nNameListCulture);
    // A region whose name list is the culture's own (1 to 9), for a castle that records no region of
    // origin; -1 for a culture outside the table.
    static int32_t GetHomeRegionOfCulture(int32_t nCulture);
};
