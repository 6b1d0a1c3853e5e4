// The battle screen's tables and rules without a window: the billboard descriptors at the edges of
// their runs, the sheet a unit is drawn from, the unit numbers, the facing rows with their mirroring
// and correction, the darkening of the fallen, the highlight rows, the one-pass recolouring, the
// timer's text and the pacing's limits.
#include "battle/BattlePopupTable.h"
#include "battle/BattleTerrainIcons.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DTables.h"
#include "campaign/CampaignData.h"
#include "divisions/BattleInfo.h"
#include "foundation/ColorConversionDB.h"
#include "shell/DDInterModeData.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
struct SDescCase
{
    int32_t nFileId;
    int32_t nTypeId;
    int32_t nShrink;
    int32_t nRows;
    int32_t nColumns;
    int32_t nRecolour;
};

TEST(BattleScreenTables, BillboardDescriptorsAtTheirRunBoundaries)
{
    const SDescCase cases[] = {
        {7082, -1, -1, 1, 1, -1},      {7083, 0, -1, 1, 1, -1},      {7084, 1, 9487, 5, 85, 0},
        {7102, 19, 9487, 5, 85, 18},   {7103, 20, 9488, 5, 51, 0},   {7331, 248, 9500, 8, 23, -1},
        {8989, 1906, -1, 1, 1, -1},    {8990, 1907, 9594, 8, 51, 0}, {9104, 2021, 9599, 9, 51, 0},
        {9122, 2039, 9599, 9, 51, 18}, {9123, 2040, 9600, 9, 51, 0}, {9316, 2233, 9616, 8, 51, -1},
        {9323, 2240, 9623, 8, 51, -1}, {9324, 2241, -1, 1, 1, -1},   {9351, 2268, 9651, 8, 65, -1},
        {9483, 2400, 9657, 9, 41, -1}, {9485, 2402, -1, 1, 1, -1},   {9486, -1, -1, 1, 1, -1},
    };
    for (const SDescCase& c : cases)
    {
        CBillboardDesc desc;
        BTTL3D::GetBillboardDesc(c.nFileId, desc);
        SCOPED_TRACE(c.nFileId);
        EXPECT_EQ(desc.m_nTypeId, c.nTypeId);
        EXPECT_EQ(desc.m_nShrinkDataFileId, c.nShrink);
        EXPECT_EQ(desc.m_nRows, c.nRows);
        EXPECT_EQ(desc.m_nColumns, c.nColumns);
        EXPECT_EQ(desc.m_nRecolourColour, c.nRecolour);
        if (c.nTypeId >= 0)
        {
            EXPECT_EQ(desc.m_nBaseTextureId, c.nTypeId * BTTL3D::TEXTURES_PER_TYPE);
        }
    }
    CBillboardDesc highlight;
    BTTL3D::GetBillboardDesc(BTTL3D::HIGHLIGHT_FILE_ID, highlight);
    EXPECT_EQ(highlight.m_nTypeId, BTTL3D::HIGHLIGHT_TYPE_ID);
    EXPECT_EQ(highlight.m_nRows, 10);
    EXPECT_EQ(highlight.m_ptAnchor, CPoint2i(-9, 0));
}

struct SSheetCase
{
    int32_t nCivilization;
    int32_t nNation;
    int32_t nColour;
    int32_t nUnitType;
    int32_t nFileId;
};

TEST(BattleScreenTables, UnitSheetByCivilizationNationColourAndType)
{
    const SSheetCase cases[] = {
        {9, 1, 4, 6, 9051}, {9, 1, 0, 0, 9104}, {9, 2, 18, 1, 9122}, {9, 1, -1, 3, 8990}, {9, 3, 4, 0, 9330},
        {9, 7, 2, 9, 9323}, {9, 6, 5, 2, 9337}, {9, 1, 0, 8, 8990},  {3, 1, 2, 8, 7867},  {1, 1, 2, 0, 7200},
        {2, 1, 0, 8, 7674}, {10, 1, 0, 0, -1},  {0, 1, 0, 0, -1},    {9, 1, 0, 10, -1},   {9, 1, 0, -1, -1},
    };
    for (const SSheetCase& c : cases)
        EXPECT_EQ(BTTL3D::GetUnitBillboardFileId(c.nCivilization, c.nNation, c.nColour, c.nUnitType), c.nFileId)
            << c.nCivilization << " " << c.nNation << " " << c.nColour << " " << c.nUnitType;
    // Every sheet the table gives has a descriptor, recoloured by the colour where its run is.
    for (int32_t nCivilization = 1; nCivilization <= 9; ++nCivilization)
        for (int32_t nColour = 0; nColour < BTTL3D::NATION_COLOURS; ++nColour)
            for (int32_t nType = 0; nType <= 9; ++nType)
            {
                const int32_t nFileId = BTTL3D::GetUnitBillboardFileId(nCivilization, 1, nColour, nType);
                if (nFileId < 0)
                    continue;
                CBillboardDesc desc;
                BTTL3D::GetBillboardDesc(nFileId, desc);
                EXPECT_GE(desc.m_nTypeId, 0) << nFileId;
                EXPECT_EQ(desc.m_nRecolourColour, nColour) << nFileId;
            }
}

TEST(BattleScreenTables, CivilizationSixTakesBlueForItsOwnSideAndRedForTheOthers)
{
    struct SSideCase
    {
        BTTL3D::ECivilization6Side eSide;
        int32_t nColour;
        int32_t nUnitType;
        int32_t nFileId;
    };
    const SSideCase cases[] = {
        // The own side's sheets take no colour; 9345 serves both sides uncoloured.
        {BTTL3D::CIVILIZATION_6_OWN, 4, 0, 9349},
        {BTTL3D::CIVILIZATION_6_OWN, 4, 5, 9343},
        {BTTL3D::CIVILIZATION_6_OWN, 0, 9, 9345},
        {BTTL3D::CIVILIZATION_6_OTHER, 4, 0, 9469},
        {BTTL3D::CIVILIZATION_6_OTHER, 18, 4, 9388},
        {BTTL3D::CIVILIZATION_6_OTHER, 7, 6, 9396},
        {BTTL3D::CIVILIZATION_6_OTHER, 7, 8, 9345},
        {BTTL3D::CIVILIZATION_6_OTHER, -1, 5, 9351},
        // Without the side rule: one set in every colour; engineers as swordsmen, gunners as
        // civilization 9's.
        {BTTL3D::CIVILIZATION_6_ANY_SIDE, 2, 1, 8953},
        {BTTL3D::CIVILIZATION_6_ANY_SIDE, 2, 8, 8858},
        {BTTL3D::CIVILIZATION_6_ANY_SIDE, 2, 9, 9030},
    };
    for (const SSideCase& c : cases)
        EXPECT_EQ(BTTL3D::GetUnitBillboardFileId(6, 1, c.nColour, c.nUnitType, c.eSide), c.nFileId)
            << c.eSide << " " << c.nColour << " " << c.nUnitType;
    // The side rule is civilization 6's alone.
    EXPECT_EQ(BTTL3D::GetUnitBillboardFileId(9, 1, 0, 0, BTTL3D::CIVILIZATION_6_OWN), 9104);
    EXPECT_EQ(BTTL3D::GetUnitBillboardFileId(1, 1, 2, 0, BTTL3D::CIVILIZATION_6_OTHER), 7200);
}

TEST(BattleScreenTables, UnitNumbersSpanTheirRange)
{
    EXPECT_EQ(BTTL3D::GetUnitBillboardId(0, 0, 0, 0), 0);
    EXPECT_EQ(BTTL3D::GetUnitBillboardId(3, 24, 3, 19), 7999);
    EXPECT_EQ(BTTL3D::GetUnitBillboardId(1, 2, 3, 4), 2000 + 160 + 60 + 4);
}

struct SRowCase
{
    int32_t nRows;
    int32_t nDirections; // of the relative facing
    int32_t nDirection;
    int32_t nRow;
    bool bMirrored;
};

TEST(BattleScreenTables, FacingRowsAndMirroring)
{
    const SRowCase cases[] = {
        {5, 16, 0, 0, false},  {5, 16, 8, 4, false},    {5, 16, 12, 2, true},  {5, 16, 10, 3, true},
        {8, 16, 12, 6, false}, {8, 16, 14, 7, false},   {9, 16, 8, 8, false},  {9, 16, 10, 6, true},
        {9, 16, 15, 1, true},  {16, 16, 15, 15, false}, {16, 16, 9, 9, false},
    };
    for (const SRowCase& c : cases)
    {
        bool bMirrored = !c.bMirrored;
        EXPECT_EQ(BTTL3D::GetFacingRow(c.nRows, COrientation(c.nDirections, c.nDirection), bMirrored), c.nRow)
            << c.nRows << " rows, direction " << c.nDirection;
        EXPECT_EQ(bMirrored, c.bMirrored) << c.nRows << " rows, direction " << c.nDirection;
    }
}

TEST(BattleScreenTables, FacingCorrectionBySector)
{
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(0, 800), 0.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(1, 800), -10.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(2, 800), -16.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(6, 800), -16.0f);
    // Sector 10 turns the same way as sector 6.
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(10, 800), -16.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(12, 600), 20.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(15, 800), 10.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetFacingCorrection(8, 800), 0.0f);
    // Two units in sector 2 at different distances turn by different amounts.
    EXPECT_NE(BTTL3D::GetFacingCorrection(2, 500), BTTL3D::GetFacingCorrection(2, 1500));
}

TEST(BattleScreenTables, TheFallenDarkenToTheFloorAndStay)
{
    float fRed = 1.0f;
    const float expected[] = {0.9f, 0.81f, 0.729f, 0.6561f, 0.59049f, 0.59049f, 0.59049f};
    for (float fNext : expected)
    {
        fRed = BTTL3D::Darken(fRed);
        EXPECT_NEAR(fRed, fNext, 1e-5f);
    }
}

TEST(BattleScreenTables, HighlightRowShowsTheHealth)
{
    EXPECT_EQ(BTTL3D::GetHighlightRow(10, 1, 100), 9);
    EXPECT_EQ(BTTL3D::GetHighlightRow(10, 100, 100), 0);
    EXPECT_EQ(BTTL3D::GetHighlightRow(10, 50, 100), 5);
    EXPECT_EQ(BTTL3D::GetHighlightRow(10, -10, 100), 9);
    EXPECT_EQ(BTTL3D::GetHighlightRow(10, 0, 0), 9);
}

TEST(BattleScreenTables, RecolouringChangesEachColourOnce)
{
    // COLORREF: red in the low byte. a -> b and b -> c: an a pixel becomes b, not c.
    const DWORD a = 0x00A02080, b = 0x00102030, c = 0x00405060, other = 0x00010203;
    CColorConversion entry;
    entry.SetNames("Purple", "red");
    entry.AddPair(static_cast<int32_t>(a), static_cast<int32_t>(b));
    entry.AddPair(static_cast<int32_t>(b), static_cast<int32_t>(c));
    CMyImage image;
    ASSERT_EQ(image.Create(1, 3, 12, IMAGE_FORMAT_B8G8R8A8), S_OK);
    const DWORD pixels[3] = {a, b, other};
    for (int32_t x = 0; x < 3; ++x)
    {
        BYTE* p = image.GetPixels() + x * 4;
        p[0] = static_cast<BYTE>((pixels[x] >> 16) & 0xFF);
        p[1] = static_cast<BYTE>((pixels[x] >> 8) & 0xFF);
        p[2] = static_cast<BYTE>(pixels[x] & 0xFF);
        p[3] = 255;
    }
    BTTL3D::RecolourImage(image, entry);
    const DWORD expected[3] = {b, c, other};
    for (int32_t x = 0; x < 3; ++x)
    {
        const BYTE* p = image.GetPixels() + x * 4;
        EXPECT_EQ(static_cast<DWORD>(p[2]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[0]) << 16,
                  expected[x])
            << x;
        EXPECT_EQ(p[3], 255);
    }
}

TEST(BattleScreenTables, TimerText)
{
    EXPECT_EQ(BTTL3D::GetTimerText(9, 5), "09:05");
    EXPECT_EQ(BTTL3D::GetTimerText(23, 59), "23:59");
    EXPECT_EQ(BTTL3D::GetTimerText(24, 0), "00:00");
}

TEST(BattleScreenHud, MissionTimerLabelAndText)
{
    // The delay's label wins over the pursuit's; without either the plain label.
    EXPECT_STREQ(BTTL3D::GetMissionTimerTag(0x2 | 0x4), "LOCALTEXT_Yarv_BTTL_TIMER_LABEL_DELAY");
    EXPECT_STREQ(BTTL3D::GetMissionTimerTag(0x4), "LOCALTEXT_Yarv_BTTL_TIMER_LABEL_PURSUIT");
    EXPECT_STREQ(BTTL3D::GetMissionTimerTag(0x40), "LOCALTEXT_Yarv_BTTL_TIMER_LABEL");
    EXPECT_EQ(BTTL3D::GetMissionTimerText(u"Hold", 0), u"Hold        0");
    EXPECT_EQ(BTTL3D::GetMissionTimerText(u"", 1234567), u"  1234567");
    EXPECT_EQ(BTTL3D::GetMissionTimerText(u"x", 12345678), u"x  12345678");
}

TEST(BattleScreenHud, WeatherBackgroundColumn)
{
    struct
    {
        int32_t nKind, nStrength, nLight, nExpected;
    } const cases[] = {
        {2, 51, 100, 3}, {2, 50, 100, 0}, {1, 51, 10, 2}, {1, 50, 81, 0},  {1, 50, 80, 4},
        {2, 0, 35, 4},   {2, 0, 34, 1},   {0, 90, 10, 7}, {3, 90, 100, 7}, {-1, 0, 50, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nKind << " " << c.nStrength << " " << c.nLight);
        // Column 7 stands for the sprite's column before: a kind without a picture keeps it.
        EXPECT_EQ(BTTL3D::GetWeatherColumn(c.nKind, c.nStrength, c.nLight, 7), c.nExpected);
    }
}

TEST(BattleScreenHud, DialTurnsOnceADay)
{
    EXPECT_FLOAT_EQ(BTTL3D::GetDialRotation(0), -180.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetDialRotation(6), -270.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetDialRotation(12), 0.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetDialRotation(18), -90.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetDialRotation(23), -165.0f);
}

TEST(BattleScreenHud, WindArrowStrengthAndDirection)
{
    // The column is the rounded strength over 20, at most the last column.
    EXPECT_EQ(BTTL3D::GetWindArrowColumn(CPoint2i(0, 0), 4), 0);
    EXPECT_EQ(BTTL3D::GetWindArrowColumn(CPoint2i(9, 0), 4), 0);
    EXPECT_EQ(BTTL3D::GetWindArrowColumn(CPoint2i(0, -10), 4), 1);
    EXPECT_EQ(BTTL3D::GetWindArrowColumn(CPoint2i(30, 40), 4), 3);
    EXPECT_EQ(BTTL3D::GetWindArrowColumn(CPoint2i(300, 400), 4), 3);
    EXPECT_EQ(BTTL3D::GetWindArrowColumn(CPoint2i(300, 400), 0), 0);
    // A wind towards the top of the map points the arrow up; towards the right, a quarter turn
    // clockwise (negative degrees), less the view's own turn.
    EXPECT_FLOAT_EQ(BTTL3D::GetWindArrowRotation(CPoint2i(0, -50), 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetWindArrowRotation(CPoint2i(50, 0), 0.0f), -90.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetWindArrowRotation(CPoint2i(0, 50), 0.0f), -180.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetWindArrowRotation(CPoint2i(50, 0), 90.0f), 0.0f);
    EXPECT_FLOAT_EQ(BTTL3D::GetWindArrowRotation(CPoint2i(50, 0), 180.0f), -270.0f);
}

TEST(BattleScreenHud, CheckpointMarkerPlacementOnTheMiniMap)
{
    // A field of 4000 x 2000 centred on the origin, a minimap of 120 x 60 at (40, 40), a marker 16
    // pixels square: its centre lies on the checkpoint's minimap point.
    const CRect2i rcField(-2000, -1000, 2000, 1000), rcMiniMap(40, 40, 160, 100);
    struct
    {
        CPoint2i ptWorld, expected;
    } const cases[] = {
        {{-2000, -1000}, {32, 32}}, // the field's corner: the minimap's corner
        {{0, 0}, {92, 62}},         // the middle
        {{2000, 1000}, {152, 92}},  // the far corner
        {{1000, -500}, {122, 47}},
    };
    for (const auto& c : cases)
    {
        const CPoint2i topLeft = BTTL3D::GetMiniMapMarkerTopLeft(c.ptWorld, rcField, rcMiniMap, 16, 16);
        EXPECT_EQ(topLeft.x, c.expected.x) << c.ptWorld.x << "," << c.ptWorld.y;
        EXPECT_EQ(topLeft.y, c.expected.y) << c.ptWorld.x << "," << c.ptWorld.y;
    }
    // An empty field leaves the marker on the minimap's corner.
    const CPoint2i empty = BTTL3D::GetMiniMapMarkerTopLeft({5, 5}, CRect2i(0, 0, 0, 0), rcMiniMap, 16, 16);
    EXPECT_EQ(empty.x, 32);
    EXPECT_EQ(empty.y, 32);
}

TEST(BattleScreenPacing, StepsPerPassAndTheDueTime)
{
    CDDModeBattle3D screen(nullptr);
    EXPECT_EQ(screen.GetStepsPerPass(), 1);
    screen.SetStepsPerPass(0);
    EXPECT_EQ(screen.GetStepsPerPass(), 1);
    screen.SetStepsPerPass(11);
    EXPECT_EQ(screen.GetStepsPerPass(), 10);
    screen.SetStepsPerPass(4);
    EXPECT_EQ(screen.GetStepsPerPass(), 4);
    // Without a battle the keys change nothing.
    screen.SpecificHandleMessage(nullptr, WM_CHAR, 'P', 0);
    EXPECT_EQ(screen.GetStepsPerPass(), 4);
    // The last pass ran at 0: the next is due an interval later, also across the clock's wrap.
    const DWORD dwInterval = screen.GetStepInterval();
    EXPECT_FALSE(screen.IsPassDue(dwInterval - 1));
    EXPECT_TRUE(screen.IsPassDue(dwInterval));
    EXPECT_FALSE(screen.IsPassDue(0));
}
} // namespace

TEST(BattleScreenTables, TheMoraleBarLightsTwoCellsAPercentOfTheLocalSideAndGoesDarkAtNight)
{
    struct SCase
    {
        uint32_t nShare;
        int32_t nLight;
        int32_t nLocal, nHostile, nDark, nNone;
    };
    const SCase cases[] = {
        {37, 80, 74, 126, 0, 0}, {0, 80, 0, 200, 0, 0},  {100, 36, 200, 0, 0, 0},
        {101, 80, 0, 0, 0, 200}, {37, 35, 0, 0, 200, 0}, {101, 10, 0, 0, 200, 0},
    };
    for (const SCase& c : cases)
    {
        int32_t anRows[4] = {0, 0, 0, 0};
        for (int32_t k = 0; k < BTTL3D::MORALE_BAR_CELLS; ++k)
            ++anRows[BTTL3D::GetMoraleBarRow(c.nShare, c.nLight, k) + 1];
        EXPECT_EQ(anRows[BTTL3D::MORALE_ROW_LOCAL + 1], c.nLocal) << c.nShare << " " << c.nLight;
        EXPECT_EQ(anRows[BTTL3D::MORALE_ROW_HOSTILE + 1], c.nHostile) << c.nShare << " " << c.nLight;
        EXPECT_EQ(anRows[BTTL3D::MORALE_ROW_DARK + 1], c.nDark) << c.nShare << " " << c.nLight;
        EXPECT_EQ(anRows[BTTL3D::MORALE_ROW_NONE + 1], c.nNone) << c.nShare << " " << c.nLight;
    }
    // The local side's cells come first.
    EXPECT_EQ(BTTL3D::GetMoraleBarRow(37, 80, 73), BTTL3D::MORALE_ROW_LOCAL);
    EXPECT_EQ(BTTL3D::GetMoraleBarRow(37, 80, 74), BTTL3D::MORALE_ROW_HOSTILE);
}

TEST(BattleScreenTables, EveryNationHasItsCrestAndTheOthersShareOne)
{
    const int32_t cases[][2] = {{1, 871},  {3, 872},  {4, 868}, {5, 869}, {6, 877},  {7, 875}, {9, 870},
                                {10, 873}, {11, 874}, {2, 876}, {8, 876}, {-1, 876}, {12, 876}};
    for (const auto& c : cases)
        EXPECT_EQ(BTTL3D::GetNationCrestImageSet(c[0]), c[1]) << c[0];
}

TEST(BattleScreenTables, TheImageSetDescriptorsHoldAtTheirRunsBoundaries)
{
    struct SCase
    {
        int32_t nFileId;
        int32_t nSet, nColumns;
        bool bColorKey;
        int32_t nRecolour;
    };
    const SCase cases[] = {
        {9739, -1, 1, true, -1}, {9740, 295, 2, false, 0}, {9758, 313, 2, false, 18},  {9759, -1, 1, true, -1},
        {327, -1, 1, true, -1},  {328, 318, 1, false, -1}, {1328, 1318, 1, false, -1}, {1329, -1, 1, true, -1},
        {9783, -1, 1, true, -1}, {9784, 314, 2, true, -1}, {9787, 317, 2, true, -1},   {9788, -1, 1, true, -1},
    };
    for (const SCase& c : cases)
    {
        SImageSetDesc desc;
        desc.m_nRows = 7; // every field is filled afresh
        BTTL3D::GetImageSetDesc(c.nFileId, desc);
        EXPECT_EQ(desc.m_nImageSetId, c.nSet) << c.nFileId;
        EXPECT_EQ(desc.m_nRows, 1) << c.nFileId;
        EXPECT_EQ(desc.m_nColumns, c.nColumns) << c.nFileId;
        EXPECT_EQ(desc.m_bColorKey, c.bColorKey) << c.nFileId;
        EXPECT_EQ(desc.m_nRecolourColour, c.nRecolour) << c.nFileId;
        EXPECT_EQ(desc.m_nShrinkDataFileId, -1) << c.nFileId;
        EXPECT_EQ(desc.m_nAlphaFileId, -1) << c.nFileId;
    }
}

TEST(BattleScreenTables, WeatherAnnouncementsAtTheirThresholds)
{
    struct SCase
    {
        int32_t nType;
        float fIntensity;
        int32_t nLight;
        int32_t nMessage;
    };
    const SCase cases[] = {
        {2, 0.76f, 80, BTTL3D::ANNOUNCE_HEAVY_RAIN},
        {2, 0.75f, 80, -1},
        {1, 0.9f, 10, BTTL3D::ANNOUNCE_HEAVY_SNOW},
        {1, 0.5f, 34, BTTL3D::ANNOUNCE_DARKNESS},
        {2, 0.0f, 35, -1},
        {0, 0.0f, 10, -1},
        {3, 1.0f, 10, -1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(BTTL3D::GetWeatherAnnouncement(c.nType, c.fIntensity, c.nLight), c.nMessage)
            << c.nType << " " << c.fIntensity << " " << c.nLight;
}

TEST(BattleScreenTables, VolleySoundsByKindAndDraw)
{
    const int32_t draws[] = {1, 4, 5, 9, 10, 14, 15, 20};
    const int32_t arrows[] = {1, 1, 2, 2, 3, 3, 4, 4};
    const int32_t bullets[] = {6, 6, 5, 5, 8, 8, 7, 7};
    for (size_t i = 0; i < std::size(draws); ++i)
    {
        EXPECT_EQ(BTTL3D::GetVolleySoundId(false, draws[i]), arrows[i]) << draws[i];
        EXPECT_EQ(BTTL3D::GetVolleySoundId(true, draws[i]), bullets[i]) << draws[i];
    }
}

TEST(BattleScreenTables, CivilizationSixShowsItsWallSheetsOnTheWallAndTheTablesOffIt)
{
    const struct
    {
        int32_t nSheet;
        bool bLocal;
        bool bLeader;
        bool bOnWall;
        int32_t nTable;
        int32_t nShown;
    } cases[] = {
        // The player's side: leaders and men have a wall sheet each; other sheets stay.
        {9349, true, false, true, 9349, 9344},
        {9348, true, true, true, 9348, 9343},
        {9346, true, false, true, 9346, 9344},
        {9347, true, false, true, 9347, 9347},
        {9345, true, false, true, 9345, 9345},
        {9344, true, false, false, 9348, 9348},
        {9343, true, true, false, 9349, 9349},
        {9349, true, false, false, 9349, 9349},
        // The other sides: each run onto the wall run, the colour kept.
        {9465, false, false, true, 9465, 9370},
        {9483, false, false, true, 9483, 9388},
        {9446 + 4, false, false, true, 9450, 9374},
        {9408 + 18, false, false, true, 9426, 9388},
        {9427, false, false, true, 9427, 9427},
        {9484, false, false, true, 9484, 9484},
        {9374, false, false, false, 9450, 9450},
        {9351, false, false, false, 9351, 9351},
        {9389, false, false, false, 9389, 9389},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BTTL3D::GetWallSheet(c.nSheet, c.bLocal, c.bLeader, c.bOnWall, c.nTable), c.nShown)
            << c.nSheet << " local " << c.bLocal << " wall " << c.bOnWall;
    for (int32_t nType = 0; nType < 10; ++nType)
        EXPECT_EQ(BTTL3D::HasWallSheet(nType), nType == 0 || nType == 1 || nType == 2 || nType == 7) << nType;
}

// The map's own objects: a type's picture loads as billboard type 2404 up, an object shows through
// billboard 40003 above its id (banners 150600 above), its picture's foot stands on its point, and
// its column follows its image within the picture's columns.
TEST(BattleScreenTables, TerrainObjectIconsNumbersAndFoot)
{
    EXPECT_EQ(BTTL3D::GetTerrainIconTypeId(0), 2404);
    EXPECT_EQ(BTTL3D::GetTerrainIconTypeId(101), 2505);
    struct SIdCase
    {
        int32_t nObjectId;
        DWORD dwFlags;
        int32_t nExpected;
    };
    for (const SIdCase& c : {SIdCase{5100, 0x40, 45103}, SIdCase{5100, 0x1000, 155700}, SIdCase{120, 0x1000000, 150720},
                             SIdCase{120, 0x800, 40123}})
        EXPECT_EQ(BTTL3D::GetTerrainIconBillboardId(c.nObjectId, c.dwFlags), c.nExpected) << c.dwFlags;
    EXPECT_EQ(BTTL3D::GetTerrainIconPicture("Drybush1"), "images\\bttl\\terrain\\bttl_icon_Drybush1.bmp");
    // A 176-high picture whose foot is at (56, 174): drawn 56 to the left, 2 below and 174 above.
    EXPECT_EQ(BTTL3D::GetTerrainIconPivot(CPoint2i(56, 174), 176), CPoint2i(-56, -2));
    struct SColumnCase
    {
        int32_t nFrame;
        int32_t nColumns;
        int32_t nExpected;
    };
    for (const SColumnCase& c : {SColumnCase{0, 4, 0}, SColumnCase{3, 4, 3}, SColumnCase{6, 4, 2}, SColumnCase{5, 1, 0},
                                 SColumnCase{-1, 4, 0}})
        EXPECT_EQ(BTTL3D::GetTerrainIconColumn(c.nFrame, c.nColumns), c.nExpected) << c.nFrame << "/" << c.nColumns;
}

// What a special skill's message shows: its own text for a living speaker within the skills' texts
// (the nation's own only to that nation), nobody's words for a fallen or absent one, else nothing.
TEST(BattleScreenTables, SkillWordsByTextAndSpeaker)
{
    struct SCase
    {
        int32_t nText;
        bool bSpeaker;
        bool bAlive;
        bool bOwnNation;
        int32_t nShown; // -1: nothing
    };
    const SCase cases[] = {
        {3370, true, true, false, 3370},  {3370, true, false, false, 3402}, {3370, false, false, false, 3402},
        {3332, true, false, false, 3396}, {3427, true, false, false, 3427}, {3363, true, false, false, 3427},
        {3500, true, true, false, 3500},  {3500, true, false, false, -1},   {3545, true, true, false, 3545},
        {3580, true, true, true, 3580},   {3580, true, true, false, -1},    {3580, false, false, true, -1},
        {3331, true, true, false, -1},    {3428, true, true, false, -1},    {3496, true, true, false, -1},
        {3529, true, true, false, -1},    {3560, true, true, false, -1},    {3590, true, true, true, -1},
    };
    for (const SCase& c : cases)
    {
        int32_t nShown = -1;
        const bool bShown = BTTL3D::GetSkillPopupText(c.nText, c.bSpeaker, c.bAlive, c.bOwnNation, nShown);
        EXPECT_EQ(bShown, c.nShown >= 0) << c.nText << " alive " << c.bAlive;
        if (bShown)
        {
            EXPECT_EQ(nShown, c.nShown) << c.nText << " alive " << c.bAlive;
        }
    }
}

TEST(BattleScreenCampaign, ABattleScreenBuiltWithACampaignUsesUpTheBattlePoint)
{
    // The campaign stays the test's: a screen never started hands nothing on and deletes nothing.
    CCampaignData campaign;
    campaign.m_nSpecialCheatFlags = 0x80;
    for (const bool bWithCampaign : {false, true})
    {
        auto* pSetup = new CBattleInfo;
        pSetup->m_pCampaignData = bWithCampaign ? &campaign : nullptr;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pSetup;
        CDDModeBattle3D screen(pRecord);
        EXPECT_EQ(campaign.m_nSpecialCheatFlags, bWithCampaign ? 0x82 : 0x80);
    }
}
