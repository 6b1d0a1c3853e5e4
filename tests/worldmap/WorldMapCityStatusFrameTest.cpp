// The frame of the city status area by edition and castle: the two editions that dress it give the
// great castles their own frames and the others one of two common ones; an id beyond the castles
// and the other editions have no frame of a castle's own (the plain frame stays).
#include "support/EditionScope.h"
#include "worldmap/DDModeWrld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SFrameCase
{
    DWORD dwEdition;
    int32_t nCastleID;
    const char* pExpected;
};

TEST(WorldMapCityStatusFrameTest, EachEditionAndCastleGetsItsFrame)
{
    const SFrameCase cases[] = {
        {EDITION_FLAG_YARV, 4, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Pormelvin.BMP"},
        {EDITION_FLAG_YARV, 19, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Brelvosk.BMP"},
        {EDITION_FLAG_YARV, 2, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Genetic2.BMP"},
        {EDITION_FLAG_YARV, 36, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Genetic2.BMP"},
        {EDITION_FLAG_YARV, 3, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Genetic1.BMP"},
        {EDITION_FLAG_YARV, 37, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Genetic1.BMP"},
        {EDITION_FLAG_YARV, 38, nullptr},
        {EDITION_FLAG_YARV, 0, nullptr},
        {0, 12, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Belkstrom.BMP"},
        {EDITION_FLAG_CIRN, 4, nullptr},
        {EDITION_FLAG_BEXA, 2, nullptr},
        {EDITION_FLAG_DOLV, 3, nullptr},
    };
    for (const SFrameCase& c : cases)
    {
        CEditionScope edition(c.dwEdition);
        const char* pPath = CDDModeWrld::GetCityStatusFramePath(c.nCastleID);
        if (!c.pExpected)
            EXPECT_EQ(nullptr, pPath) << "edition " << c.dwEdition << " castle " << c.nCastleID;
        else
            EXPECT_EQ(std::string(c.pExpected), pPath ? std::string(pPath) : std::string("<none>"))
                << "edition " << c.dwEdition << " castle " << c.nCastleID;
    }
}
} // namespace
