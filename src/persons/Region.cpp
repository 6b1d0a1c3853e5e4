/*
 * Maps a region number to the name-list file its persons are named from, and a culture back to one
 * region that stands for it. The region lookup is a chain of tests over disjoint sets that
 * together cover 0 to 53, so each region matches one branch. Most branches give a fixed list; two
 * hand over to a weighted random choice that also sets the culture. The returned names are string
 * literals, so callers never free them.
 */
#include "persons/Region.h"

#include "foundation/RandStream.h"

namespace
{
const char* const TORVIC = "name list torvic.txt";
const char* const SOLLVADIC = "name list sollvadic.txt";
const char* const QUESMIRAN = "name list quesmiran.txt";
const char* const VEXMOR = "name list vexmor.txt";
const char* const BELVASKOR = "name list belvaskor.txt";
const char* const HALVENNIC = "name list halvennic.txt";
const char* const MORVISH = "name list morvish.txt";
const char* const MALVORRAN = "name list malvorran.txt";
const char* const KESSOLANI = "name list kessolani.txt";
const char* const PELKS = "name list pelks.txt";
const char* const DROVANIC = "name list drovanic.txt";
const char* const WESSVARAN = "name list wessvaran.txt";

// Below the threshold (a draw in [1, 100] divided by 100) the first list, else the second.
const char* ChooseOfTwo(double dThreshold, const char* pFirst, int32_t nFirstCulture, const char* pSecond,
                        int32_t& nNameListCulture)
{
    double dDraw = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) / 100.0;
    // The comparison is strict, so a threshold of 0.35 gives the first list on draws 1 to 34, and
    // 0.5 on draws 1 to 49.
    if (dDraw < dThreshold)
    {
        nNameListCulture = nFirstCulture;
        return pFirst;
    }
    nNameListCulture = -1;
    return pSecond;
}

bool IsVexmorRegion(int32_t n)
{
    return (n >= 6 && n <= 12) || (n >= 17 && n <= 20) || n == 22 || n == 27;
}
} // namespace

const char* CRegion::GetNameListFile(int32_t nRegion, bool& bThreeNames, int32_t& nNameListCulture)
{
    // Branches that return without setting a culture rely on this -1.
    nNameListCulture = -1;
    const int32_t n = nRegion;
    if (n == 0 || n == 1 || n == 2 || n == 4)
        return TORVIC;
    if (n == 3)
        return SOLLVADIC;
    if (n == 5)
    {
        // No other branch writes the flag, so a caller that reuses the variable must clear it
        // first.
        bThreeNames = true;
        nNameListCulture = 1;
        return QUESMIRAN;
    }
    if (IsVexmorRegion(n))
        return VEXMOR;
    if (n >= 13 && n <= 15)
    {
        nNameListCulture = 2;
        return BELVASKOR;
    }
    if (n == 16 || n == 21)
        return ChooseOfTwo(0.35, HALVENNIC, 4, VEXMOR, nNameListCulture);
    if (n == 23)
        return MORVISH;
    if (n == 24 || n == 25 || n == 26 || (n >= 28 && n <= 34))
        return ChooseOfTwo(0.5, MALVORRAN, 3, VEXMOR, nNameListCulture);
    if (n == 35 || n == 36 || (n >= 40 && n <= 42))
    {
        nNameListCulture = 5;
        return KESSOLANI;
    }
    if (n >= 37 && n <= 39)
    {
        nNameListCulture = 7;
        return PELKS;
    }
    if (n >= 43 && n <= 52)
    {
        nNameListCulture = 6;
        return DROVANIC;
    }
    if (n == 53)
    {
        nNameListCulture = 9;
        return WESSVARAN;
    }
    // Negative numbers and those above 53 end here.
    nNameListCulture = 0;
    return "";
}

int32_t CRegion::GetHomeRegionOfCulture(int32_t nCulture)
{
    // Cultures 1 to 9 in order: quesmiran, belvaskor, malvorran, halvennic, kessolani, drovanic,
    // pelks, torvic, wessvaran.
    static constexpr int32_t HOME_REGIONS[] = {5, 13, 24, 16, 35, 43, 37, 0, 53};
    // Culture 4 reads index 3 and gives region 16, where the draw can still pick the vexmor list.
    return nCulture >= 1 && nCulture <= 9 ? HOME_REGIONS[nCulture - 1] : -1;
}
