/*
 * Turns battle state into the pictures, rows, angles and texts that show it, using fixed tables
 * and arithmetic. For a soldier, GetUnitBillboardFileId picks a sheet's file id, GetWallSheet can
 * swap it while he is on a wall, and GetBillboardDesc finds the id's run in SHEET_RUNS and fills
 * in its textures, grid and recolouring. In most runs the offset from the first id is the nation
 * colour, so the sheet tables, the runs and the id arithmetic have to change together.
 * RecolourImage edits pixels in place; the remaining functions serve weather, clock, morale bar,
 * mini map and crests. Nothing is remembered between calls.
 */
#include "battle/DDModeBattle3DTables.h"

#include "foundation/ColorConversionDB.h"
#include "foundation/MathHelpers.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace
{
// A run of unit sheets: its file ids, its shrink-data file id (-1 none), its grid, and whether its
// ids are one per nation colour of a purple picture.
struct SSheetRun
{
    // Both ends are part of the run. A run with one id per colour spans nineteen ids, such as 7084
    // to 7102.
    int32_t nFirst;
    int32_t nLast;
    // Several runs may name the same file: 7331 to 7349 and 7350 to 7368 both use 9500.
    int32_t nShrinkDataFileId;
    int32_t nRows;
    int32_t nColumns;
    // When true, the offset from nFirst is handed on as the colour to paint. When false,
    // GetBillboardDesc reports -1, even for runs of nineteen ids.
    bool bRecoloured;
};

// Every unit sheet, 7083 to 9485, in order.
const SSheetRun SHEET_RUNS[] = {
    {7083, 7083, -1, 1, 1, false},     {7084, 7102, 9487, 5, 85, true},   {7103, 7121, 9488, 5, 51, true},
    {7122, 7140, 9489, 5, 33, true},   {7141, 7159, 9490, 9, 41, true},   {7160, 7178, 9491, 8, 51, true},
    {7179, 7197, 9492, 16, 41, true},  {7198, 7216, 9493, 16, 41, true},  {7217, 7330, -1, 1, 1, false},
    {7331, 7349, 9500, 8, 23, false},  {7350, 7368, 9500, 8, 23, false},  {7369, 7387, 9502, 8, 23, false},
    {7388, 7406, 9503, 8, 23, false},  {7407, 7425, 9504, 16, 40, false}, {7426, 7444, 9505, 16, 30, false},
    {7445, 7463, 9506, 16, 30, false}, {7464, 7482, -1, 16, 10, false},   {7483, 7483, -1, 1, 1, false},
    {7484, 7502, 9509, 5, 55, true},   {7503, 7521, 9510, 5, 51, true},   {7522, 7540, 9511, 5, 33, true},
    {7541, 7559, 9512, 16, 51, true},  {7560, 7578, 9513, 16, 51, true},  {7579, 7597, 9514, 16, 51, true},
    {7598, 7616, 9515, 8, 26, true},   {7617, 7635, 9516, 8, 26, true},   {7636, 7654, 9517, 8, 26, true},
    {7655, 7673, 9518, 8, 26, true},   {7674, 7692, 9519, 9, 35, true},   {7693, 7711, 9520, 9, 35, true},
    {7712, 7864, -1, 1, 1, false},     {7865, 7883, 9530, 5, 85, true},   {7884, 7902, 9531, 5, 51, true},
    {7903, 7921, 9532, 5, 33, true},   {7922, 7940, 9533, 16, 51, true},  {7941, 7959, 9534, 16, 51, true},
    {7960, 7978, 9535, 16, 51, true},  {7979, 8092, -1, 1, 1, false},     {8093, 8111, 9542, 8, 23, false},
    {8112, 8130, 9542, 8, 23, false},  {8131, 8149, 9544, 8, 23, false},  {8150, 8168, 9545, 8, 23, false},
    {8169, 8187, 9546, 16, 40, false}, {8188, 8206, 9547, 16, 30, false}, {8207, 8225, 9548, 16, 30, false},
    {8226, 8244, -1, 16, 10, false},   {8245, 8245, -1, 1, 1, false},     {8246, 8264, 9551, 8, 55, true},
    {8265, 8283, 9552, 5, 51, true},   {8284, 8302, 9553, 5, 33, true},   {8303, 8321, 9554, 16, 51, true},
    {8322, 8340, 9555, 16, 51, true},  {8341, 8359, 9556, 16, 51, true},  {8360, 8473, -1, 1, 1, false},
    {8474, 8492, 9563, 8, 23, false},  {8493, 8511, 9563, 8, 23, false},  {8512, 8530, 9565, 8, 23, false},
    {8531, 8549, 9566, 8, 23, false},  {8550, 8568, 9567, 16, 40, false}, {8569, 8587, 9568, 16, 30, false},
    {8588, 8606, 9569, 16, 30, false}, {8607, 8625, -1, 16, 10, false},   {8626, 8626, -1, 1, 1, false},
    {8627, 8645, 9572, 5, 55, true},   {8646, 8664, 9573, 5, 51, true},   {8665, 8683, 9574, 5, 33, true},
    {8684, 8702, 9575, 9, 51, true},   {8703, 8721, 9577, 9, 51, true},   {8722, 8740, 9578, 9, 51, true},
    {8741, 8759, 9579, 8, 26, true},   {8760, 8778, 9580, 8, 26, true},   {8779, 8797, 9581, 8, 26, true},
    {8798, 8816, 9582, 8, 26, true},   {8817, 8835, 9583, 9, 35, true},   {8836, 8854, 9584, 9, 35, true},
    {8855, 8855, -1, 1, 1, false},     {8856, 8874, 9586, 5, 55, true},   {8875, 8893, 9587, 5, 51, true},
    {8894, 8912, 9588, 5, 33, true},   {8913, 8931, 9589, 9, 51, true},   {8932, 8950, 9590, 5, 55, true},
    {8951, 8969, 9591, 9, 51, true},   {8970, 8988, 9592, 9, 51, true},   {8989, 8989, -1, 1, 1, false},
    {8990, 9008, 9594, 8, 51, true},   {9009, 9027, 9595, 8, 51, true},   {9028, 9046, 9601, 8, 51, true},
    {9047, 9065, 9596, 8, 31, true},   {9066, 9084, 9597, 9, 41, true},   {9085, 9103, 9598, 5, 55, true},
    {9104, 9122, 9599, 9, 51, true},   {9123, 9141, 9600, 9, 51, true},   {9142, 9142, -1, 1, 1, false},
    {9143, 9161, 9603, 5, 51, true},   {9162, 9180, 9605, 5, 33, true},   {9181, 9199, 9606, 9, 51, true},
    {9200, 9200, -1, 1, 1, false},     {9201, 9219, 9609, 5, 51, true},   {9220, 9238, 9610, 5, 51, true},
    {9239, 9257, 9611, 5, 33, true},   {9258, 9276, 9612, 9, 51, true},   {9277, 9295, 9613, 16, 51, true},
    {9296, 9314, 9614, 16, 51, true},  {9315, 9315, -1, 1, 1, false},     {9316, 9316, 9616, 8, 51, false},
    {9317, 9317, 9617, 8, 51, false},  {9318, 9318, 9618, 8, 31, false},  {9319, 9319, 9619, 9, 41, false},
    {9320, 9320, 9620, 5, 55, false},  {9321, 9321, 9621, 9, 51, false},  {9322, 9322, 9622, 9, 51, false},
    {9323, 9323, 9623, 8, 51, false},  {9324, 9324, -1, 1, 1, false},     {9325, 9325, 9625, 8, 51, false},
    {9326, 9326, 9626, 8, 51, false},  {9327, 9327, 9627, 8, 31, false},  {9328, 9328, 9628, 9, 41, false},
    {9329, 9329, 9629, 5, 55, false},  {9330, 9330, 9630, 9, 51, false},  {9331, 9331, 9631, 9, 51, false},
    {9332, 9332, 9632, 8, 51, false},  {9333, 9333, -1, 1, 1, false},     {9334, 9334, 9634, 8, 51, false},
    {9335, 9335, 9635, 8, 51, false},  {9336, 9336, 9636, 8, 31, false},  {9337, 9337, 9637, 9, 41, false},
    {9338, 9338, 9638, 5, 55, false},  {9339, 9339, 9639, 9, 51, false},  {9340, 9340, 9640, 9, 51, false},
    {9341, 9341, 9641, 8, 51, false},  {9342, 9342, -1, 1, 1, false},     {9343, 9343, 9643, 8, 65, false},
    {9344, 9344, 9644, 8, 65, false},  {9345, 9345, 9645, 8, 45, false},  {9346, 9346, 9646, 9, 41, false},
    {9347, 9347, 9647, 8, 65, false},  {9348, 9348, 9648, 9, 41, false},  {9349, 9349, 9649, 9, 41, false},
    {9350, 9350, -1, 1, 1, false},     {9351, 9369, 9651, 8, 65, false},  {9370, 9388, 9652, 8, 65, false},
    {9389, 9407, 9653, 8, 45, false},  {9408, 9426, 9654, 9, 41, false},  {9427, 9445, 9655, 8, 65, false},
    {9446, 9464, 9656, 9, 41, false},  {9465, 9483, 9657, 9, 41, false},  {9484, 9485, -1, 1, 1, false},
};

// Scans the table from the start. The runs do not overlap, so at most one matches; the pointer
// leads into the static table and stays valid. Null means that no run holds the id.
const SSheetRun* FindRun(int32_t nFileId)
{
    for (const SSheetRun& run : SHEET_RUNS)
        if (nFileId >= run.nFirst && nFileId <= run.nLast)
            return &run;
    return nullptr;
}

// The sheets of civilization 9 by unit type 0 to 9 (-1: none): the clans' own (nations 7, 3 and 6,
// not recoloured) and every other nation's (one per nation colour).
struct SCivilizationSheets
{
    // -1 matches any nation, so that row has to stay last: the search stops at the first match,
    // and a clan listed after it would never be reached.
    int32_t nNationId;
    int32_t anFileIds[10];
    // When true, the ids above are the first of their runs and the colour is added. When false,
    // they are used as they stand.
    bool bRecoloured;
};
const SCivilizationSheets CIVILIZATION_9_SHEETS[] = {
    {7, {9321, 9321, 9319, 9316, 9317, 9316, 9318, 9319, -1, 9323}, false},
    {3, {9330, 9330, 9328, 9325, 9326, 9325, 9327, 9328, -1, 9332}, false},
    {6, {9339, 9339, 9337, 9334, 9335, 9334, 9336, 9337, -1, 9341}, false},
    {-1, {9104, 9104, 9066, 8990, 9009, 8990, 9047, 9066, -1, 9028}, true},
};
// Civilization 6 in the editions that draw its soldiers blue on the player's side and red on the
// others': the player's own sheets (one each, not recoloured), and the others' runs (one id per
// nation colour) except 9345, which both sides share.
const int32_t CIVILIZATION_6_OWN_SHEETS[10] = {9349, 9348, 9346, 9347, 9344, 9343, 9345, 9346, 9345, 9345};
// First ids of the runs by unit type; GetTableSheet adds the colour. Types 6, 8 and 9 differ: type
// 6 has a run of its own from 9389, while 8 and 9 use the shared sheet.
const int32_t CIVILIZATION_6_OTHER_SHEETS[10] = {9465, 9446, 9408, 9427, 9370, 9351, 9389, 9408, 9345, 9345};
// Left without a colour offset, because the ids straight after it belong to other sheets: 9345 + 1
// would already be the player's 9346.
constexpr int32_t CIVILIZATION_6_SHARED_SHEET = 9345;
// Civilizations 1 to 5, 7 and 8 (and 6 outside the Yarv and Cirn own-side rule): the first sheet
// of each run by unit type; one id per nation colour.
const int32_t OTHER_CIVILIZATION_SHEETS[9][10] = {
    {},
    {7198, 7179, 7141, 7160, 7103, 7084, 7122, 7141, -1, -1},
    {7579, 7560, 7541, 7484, 7503, 7484, 7522, 7541, 7674, -1},
    {7960, 7941, 7922, 7865, 7884, 7865, 7903, 7922, -1, -1},
    {8341, 8322, 8303, 8246, 8265, 8246, 8284, 8303, -1, -1},
    {8722, 8703, 8684, 8627, 8646, 8627, 8665, 8684, 8817, -1},
    {8970, 8951, 8913, 8932, 8875, 8856, 8894, 8913, -1, -1},
    {9181, 9181, 9181, 9143, 9143, 9143, 9162, 9181, -1, -1},
    {9296, 9277, 9258, 9201, 9220, 9201, 9239, 9258, -1, -1},
};
} // namespace

namespace BTTL3D
{
// An id that is neither a marker nor in a run leaves desc at its defaults, so nothing from an
// earlier use of the same object survives.
void GetBillboardDesc(int32_t nFileId, CBillboardDesc& desc)
{
    desc = CBillboardDesc();
    if (nFileId == HIGHLIGHT_FILE_ID)
    {
        desc.m_nTypeId = HIGHLIGHT_TYPE_ID;
        desc.m_nBaseTextureId = 6547 * TEXTURES_PER_TYPE;
        desc.m_nRows = 10;
        desc.m_ptAnchor = CPoint2i(-9, 0);
        return;
    }
    if (nFileId == DIVISION_CENTRE_FILE_ID || nFileId == DIVISION_TARGET_FILE_ID)
    {
        desc.m_nTypeId = nFileId == DIVISION_CENTRE_FILE_ID ? DIVISION_CENTRE_TYPE_ID : DIVISION_TARGET_TYPE_ID;
        desc.m_nBaseTextureId = (desc.m_nTypeId + 1) * TEXTURES_PER_TYPE;
        desc.m_ptAnchor = CPoint2i(-15, -2);
        return;
    }
    const SSheetRun* pRun = FindRun(nFileId);
    if (!pRun)
        return;
    // The type id is the sheet's distance from the first unit sheet, and each type owns a block of
    // TEXTURES_PER_TYPE texture ids. Inserting a file id in the middle would therefore shift the
    // types and textures of the sheets behind it.
    desc.m_nTypeId = nFileId - UNIT_SHEET_FIRST_FILE_ID;
    desc.m_nBaseTextureId = desc.m_nTypeId * TEXTURES_PER_TYPE;
    desc.m_nShrinkDataFileId = pRun->nShrinkDataFileId;
    desc.m_nRows = pRun->nRows;
    desc.m_nColumns = pRun->nColumns;
    // File 7090 lies in the run from 7084, so its colour is 6. -1 means that the picture is not
    // recoloured through this descriptor.
    desc.m_nRecolourColour = pRun->bRecoloured ? nFileId - pRun->nFirst : -1;
    // Our sheets' cells are UNIT_CELL_SIZE square with the figure's feet at the bottom middle.
    desc.m_ptAnchor = CPoint2i(-UNIT_CELL_SIZE / 2, -2);
}

namespace
{
// Looks in the tables alone and returns -1 when they have no sheet; the substitute is chosen by
// GetUnitBillboardFileId. The colour has no upper limit here, so it must be below nineteen to stay
// inside its run.
int32_t GetTableSheet(int32_t nCivilization, int32_t nNationId, int32_t nColour, int32_t nUnitType,
                      ECivilization6Side eSide)
{
    // The type indexes arrays of ten entries directly, so this check has to come before any table
    // is read.
    if (nUnitType < 0 || nUnitType > 9)
        return -1;
    // An unknown (negative) colour takes the first sheet of the run; added as it is, it would land
    // in the run before.
    const int32_t c = nColour < 0 ? 0 : nColour;
    if (nCivilization == 6 && eSide == CIVILIZATION_6_OWN)
        return CIVILIZATION_6_OWN_SHEETS[nUnitType];
    if (nCivilization == 6 && eSide == CIVILIZATION_6_OTHER)
    {
        const int32_t nId = CIVILIZATION_6_OTHER_SHEETS[nUnitType];
        // Type 2 with colour 3 gives 9408 + 3 = 9411, while type 8 stays 9345 for every colour.
        return nId == CIVILIZATION_6_SHARED_SHEET ? nId : nId + c;
    }
    if (nCivilization == 9)
        for (const SCivilizationSheets& sheets : CIVILIZATION_9_SHEETS)
            if (sheets.nNationId == nNationId || sheets.nNationId == -1)
            {
                const int32_t nId = sheets.anFileIds[nUnitType];
                // A missing sheet has to stay -1: with a colour added it would turn into a small
                // number that looks like a real id.
                return nId < 0 || !sheets.bRecoloured ? nId : nId + c;
            }
    // Civilization 9 has returned by now, as its last row matches every nation. Civilization 6
    // gets this far only when eSide names neither side, and then uses its row below like the
    // others.
    if (nCivilization < 1 || nCivilization > 8)
        return -1;
    const int32_t nId = OTHER_CIVILIZATION_SHEETS[nCivilization][nUnitType];
    return nId <= 0 ? -1 : nId + c;
}
} // namespace

// Tries the exact sheet first, then two substitutes. Civilization 1 has none for type 9, so with
// colour 4 the soldier gets 9028 + 4 = 9032. For type 8 civilization 9 has none either, and he is
// drawn as a swordsman.
int32_t GetUnitBillboardFileId(int32_t nCivilization, int32_t nNationId, int32_t nColour, int32_t nUnitType,
                               ECivilization6Side eSide)
{
    const int32_t nId = GetTableSheet(nCivilization, nNationId, nColour, nUnitType, eSide);
    // A civilization or unit type out of range returns -1 here and gets no substitute.
    if (nId >= 0 || nCivilization < 1 || nCivilization > 9 || nUnitType < 0 || nUnitType > 9)
        return nId;
    // A soldier of a type his civilization has no sheet for (gunners outside civilization 9,
    // engineers) is not left invisible: he takes the other nations' sheet of civilization 9 for
    // his type, else his own civilization's swordsmen.
    const int32_t nGeneric = GetTableSheet(9, -1, nColour, nUnitType, eSide);
    // The real nation is passed this time, not -1, so that a clan of civilization 9 falls back on
    // its own swordsmen.
    return nGeneric >= 0 ? nGeneric : GetTableSheet(nCivilization, nNationId, nColour, UNIT_TYPE_SWORDSMEN, eSide);
}

// Returns one announcement at most, heavy weather before darkness. Without rain or snow the answer
// is -1, even at night.
int32_t GetWeatherAnnouncement(int32_t nPrecipType, float fIntensity, int32_t nLight)
{
    if (nPrecipType != 1 && nPrecipType != 2)
        return -1;
    // The intensity is a fraction; the cast cuts it to whole percent, and the threshold itself
    // does not yet count as heavy.
    if (static_cast<int32_t>(fIntensity * 100.0f) > HEAVY_WEATHER_PERCENT)
        return nPrecipType == 2 ? ANNOUNCE_HEAVY_RAIN : ANNOUNCE_HEAVY_SNOW;
    return nLight < NIGHT_LIGHT_LEVEL ? ANNOUNCE_DARKNESS : -1;
}

// Covers both directions: onto the wall's sheets when bOnWall is set, back to nTableSheet when it
// is not. A sheet that has no counterpart is returned unchanged, so the function can be called for
// any soldier. bLeader matters only for the local side.
int32_t GetWallSheet(int32_t nSheet, bool bLocal, bool bLeader, bool bOnWall, int32_t nTableSheet)
{
    const auto within = [nSheet](int32_t nFirst, int32_t nLast) { return nSheet >= nFirst && nSheet <= nLast; };
    if (bOnWall && bLocal)
        return (nSheet == 9349 || nSheet == 9348 || nSheet == 9346) ? (bLeader ? WALL_LEADERS_SHEET : WALL_MEN_SHEET)
                                                                    : nSheet;
    if (bOnWall)
    {
        // Each run of nineteen colours onto the wall run's, colour kept.
        if (within(9465, 9483))
            return nSheet - 95;
        // The three offsets lead to the same run, 9370 to 9388. Colour 5 shows it: 9470 - 95, 9451
        // - 76 and 9413 - 38 all give 9375.
        if (within(9446, 9464))
            return nSheet - 76;
        if (within(9408, 9426))
            return nSheet - 38;
        return nSheet;
    }
    // Wall sheets do not tell which unit type wore them, so the way back cannot be computed from
    // nSheet and needs the table sheet from the caller.
    if (bLocal)
        return (nSheet == WALL_MEN_SHEET || nSheet == WALL_LEADERS_SHEET) ? nTableSheet : nSheet;
    return (within(9370, 9388) || within(9351, 9369)) ? nTableSheet : nSheet;
}

// The two exceptions lie inside the id range: the sheet both sides share, and 9350, a single-cell
// entry between the player's sheets and the others' runs.
bool IsCivilization6SideSheet(int32_t nFileId)
{
    return nFileId >= 9343 && nFileId <= 9483 && nFileId != CIVILIZATION_6_SIDES_SHARED_SHEET && nFileId != 9350;
}

// The runs of these sheets are not marked as recoloured, so GetBillboardDesc gives -1 for them and
// the colour has to be found here.
int32_t GetSideSheetColour(int32_t nFileId, int32_t nOwnColour)
{
    if (!IsCivilization6SideSheet(nFileId))
        return -1;
    // The player's sheets exist once each and their ids hold no colour, so it comes from the
    // caller; a value outside the nation colours becomes -1.
    if (nFileId <= 9349)
        return nOwnColour >= 0 && nOwnColour < NATION_COLOURS ? nOwnColour : -1;
    const SSheetRun* pRun = FindRun(nFileId);
    return pRun ? nFileId - pRun->nFirst : -1;
}

// These are the types whose civilization 6 sheets GetWallSheet swaps: 9349, 9348 and 9346 for the
// player, the runs from 9465, 9446 and 9408 for the others. Keep both functions in step.
bool HasWallSheet(int32_t nUnitType)
{
    return nUnitType == 0 || nUnitType == 1 || nUnitType == 2 || nUnitType == 7;
}

// Ids are unique only while a battalion has fewer than 20 units, a division at most 4 battalions
// and an army at most 25 divisions. Army 1, division 2, battalion 3, unit 4 gives 2000 + 160 + 60
// + 4 = 2224.
int32_t GetUnitBillboardId(int32_t nArmy, int32_t nDivision, int32_t nBattalion, int32_t nUnit)
{
    return 2000 * nArmy + 80 * nDivision + 20 * nBattalion + nUnit;
}

// The correction grows in proportion to the distance: 400 in sector 3 gives -10, in sector 13 +10.
// Sectors not listed need none.
float GetFacingCorrection(int32_t nSector, int32_t nDistance)
{
    const float v = static_cast<float>(nDistance);
    switch (nSector)
    {
    case 1:
        return -v / 80.0f;
    case 2:
    case 6:
    case 10:
        return -v / 50.0f;
    case 3:
        return -v / 40.0f;
    case 4:
        return -v / 30.0f;
    case 12:
        return v / 30.0f;
    case 13:
        return v / 40.0f;
    case 14:
        return v / 50.0f;
    case 15:
        return v / 80.0f;
    default:
        return 0.0f;
    }
}

// Sheets with 5 or 9 rows hold only half the circle; the other half reuses those rows flipped.
// With 5 rows direction 6 becomes row 2 mirrored, with 9 rows direction 15 becomes row 1 mirrored.
// Full sheets of 8 or 16 rows are never mirrored.
int32_t GetFacingRow(int32_t nRows, const COrientation& relative, bool& bMirrored)
{
    bMirrored = false;
    if (nRows <= 8)
    {
        const int32_t d = relative.GetDirection(8, false);
        if (nRows == 5 && d >= 5)
        {
            bMirrored = true;
            return 8 - d;
        }
        return d;
    }
    const int32_t d = relative.GetDirection(16, true);
    if (nRows == 9 && d >= 9)
    {
        bMirrored = true;
        return 16 - d;
    }
    return d;
}

// Only the input is compared with the floor; the scaled result is not held to it.
float Darken(float fValue)
{
    return fValue > DARKEN_FLOOR ? fValue * DARKEN_FACTOR : fValue;
}

// Row 0 is full health and the last row none. With 10 rows, 50 of 100 gives 9 - 450 / 100 = 5. The
// product is formed before the division, as nHealth / nMaxHealth alone would be 0 for any wound.
// Health must not exceed the maximum, or the row turns negative.
int32_t GetHighlightRow(int32_t nRows, int32_t nHealth, int32_t nMaxHealth)
{
    if (nMaxHealth <= 0)
        return nRows - 1;
    const int32_t nLeft = nHealth < 0 ? 0 : nHealth;
    return (nRows - 1) - (nRows - 1) * nLeft / nMaxHealth;
}

void RecolourImage(CMyImage& image, const CColorConversion& entry)
{
    // COLORREF order: red in the low byte, as the table keeps colours.
    std::unordered_map<DWORD, DWORD> map;
    // If a source colour occurs twice, emplace keeps its first pair. The mask drops the top byte,
    // which the keys built from pixels never have.
    for (int32_t i = 0; i < entry.GetPairCount(); ++i)
        map.emplace(static_cast<DWORD>(entry.GetSourceColor(i)) & 0xFFFFFF,
                    static_cast<DWORD>(entry.GetTargetColor(i)) & 0xFFFFFF);
    const int32_t nBytes = image.GetFormat() == IMAGE_FORMAT_B8G8R8A8 ? 4 : 3;
    if (!image.GetPixels() || (image.GetFormat() != IMAGE_FORMAT_B8G8R8A8 && image.GetFormat() != IMAGE_FORMAT_B8G8R8))
        return;
    for (int32_t y = 0; y < image.GetHeight(); ++y)
    {
        // Rows are found through the pitch, since a row may be longer in memory than its visible
        // pixels.
        BYTE* p = image.GetPixels() + static_cast<size_t>(y) * image.GetPitch();
        for (int32_t x = 0; x < image.GetWidth(); ++x, p += nBytes)
        {
            // Pixels lie as blue, green, red, so the bytes 10 20 30 (hex) give the key 0x102030,
            // with red lowest.
            const DWORD colour =
                static_cast<DWORD>(p[2]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[0]) << 16;
            auto it = map.find(colour);
            // Only exact matches change; other shades keep their colour. Each pixel is looked up
            // once, so a target that is also a source is not converted again.
            if (it == map.end())
                continue;
            p[2] = static_cast<BYTE>(it->second & 0xFF);
            p[1] = static_cast<BYTE>((it->second >> 8) & 0xFF);
            p[0] = static_cast<BYTE>((it->second >> 16) & 0xFF);
        }
    }
}

std::string GetTimerText(int32_t nHour, int32_t nMinute)
{
    char text[16];
    // The remainder of a negative number is negative in C++, hence the added turn: hour -1 becomes
    // 23. Minutes wrap without a carry, so 75 shows as 15 and the hour stays.
    snprintf(text, sizeof(text), "%02d:%02d", ((nHour % 24) + 24) % 24, ((nMinute % 60) + 60) % 60);
    return text;
}

const char* GetMissionTimerTag(uint32_t dwFlags)
{
    // Delay is tested first and wins when both flags are set.
    if (dwFlags & OBJECTIVE_DELAY)
        return "LOCALTEXT_Yarv_BTTL_TIMER_LABEL_DELAY";
    if (dwFlags & OBJECTIVE_PURSUIT)
        return "LOCALTEXT_Yarv_BTTL_TIMER_LABEL_PURSUIT";
    return "LOCALTEXT_Yarv_BTTL_TIMER_LABEL";
}

std::u16string GetMissionTimerText(const std::u16string& label, int32_t nRemaining)
{
    char number[16];
    // Padded to seven places, so the text keeps its length while the number loses digits. The
    // characters are plain ASCII, which lets the loop below widen them one by one.
    snprintf(number, sizeof(number), "%7d", nRemaining);
    std::u16string text = label + u"  ";
    for (const char* p = number; *p; ++p)
        text += static_cast<char16_t>(*p);
    return text;
}

// Strength decides before light: above 50 the column depends on the kind alone. Weaker weather
// goes by light, so strength 30 with light 60 gives column 4. Without rain or snow the current
// column stays.
int32_t GetWeatherColumn(int32_t nKind, int32_t nStrength, int32_t nLight, int32_t nCurrent)
{
    if (nKind != 1 && nKind != 2)
        return nCurrent;
    if (nStrength > 50)
        return nKind == 2 ? 3 : 2;
    if (nLight > 80)
        return 0;
    return nLight < 35 ? 1 : 4;
}

namespace
{
// Into 0..360 by whole turns.
float Wrap360(float fDegrees)
{
    while (fDegrees < 0.0f)
        fDegrees += 360.0f;
    // Has to run after the loop above: a tiny negative angle plus 360 can round to exactly 360,
    // which this brings back to 0.
    while (fDegrees >= 360.0f)
        fDegrees -= 360.0f;
    return fDegrees;
}
} // namespace

float GetDialRotation(int32_t nHour)
{
    // An hour is 15 degrees and midnight stands half a turn round: hour 18 gives 270 + 180 = 450,
    // wrapped to 90, so -90.
    return -Wrap360(static_cast<float>(nHour * 15 + 180));
}

int32_t GetWindArrowColumn(const CPoint2i& wind, int32_t nColumns)
{
    const double dStrength = std::sqrt(static_cast<double>(wind.x) * wind.x + static_cast<double>(wind.y) * wind.y);
    // One column per 20 units of wind: (60, 80) has length 100 and gives column 5, or 3 on a sheet
    // of four. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    return std::clamp(MATH_Round(dStrength / 20.0), 0, std::max(0, nColumns - 1));
}

float GetWindArrowRotation(const CPoint2i& wind, float fViewAngle)
{
    // The view angle is taken off so that the arrow turns with the camera: wind at 30 seen from 90
    // gives -60, wrapped to 300, so -300.
    return -Wrap360(wind.GetOrientation(true).GetAngle() - fViewAngle);
}

CPoint2i GetMiniMapMarkerTopLeft(const CPoint2i& ptWorld, const CRect2i& rcField, const CRect2i& rcMiniMap,
                                 int32_t nWidth, int32_t nHeight)
{
    const int32_t nFieldWidth = std::abs(rcField.right - rcField.left);
    const int32_t nFieldHeight = std::abs(rcField.bottom - rcField.top);
    CPoint2i centre = rcMiniMap.GetTopLeft();
    // A field without width or height would divide by zero; the marker is then centred on the mini
    // map's corner.
    if (nFieldWidth > 0 && nFieldHeight > 0)
    {
        const double dScaleX = static_cast<double>(std::abs(rcMiniMap.right - rcMiniMap.left)) / nFieldWidth;
        const double dScaleY = static_cast<double>(std::abs(rcMiniMap.bottom - rcMiniMap.top)) / nFieldHeight;
        // With a field 10000 wide and a map 200 wide, a point 5000 from the left edge lands 100
        // in. The result is not limited, so a point off the field falls outside the map.
        centre.x += static_cast<int32_t>(dScaleX * (ptWorld.x - rcField.left));
        centre.y += static_cast<int32_t>(dScaleY * (ptWorld.y - rcField.top));
    }
    return CPoint2i(centre.x - nWidth / 2, centre.y - nHeight / 2);
}

int32_t GetEmotionTypeId(int32_t nKind)
{
    constexpr int32_t EMOTION_FIRST_TYPE = 6564;
    constexpr int32_t EMOTION_KINDS = 6;
    constexpr int32_t EMOTION_HEAL = 5;
    // Kinds 1 to 6 give 6564 to 6569; any other number is shown as kind 5, type 6568.
    return EMOTION_FIRST_TYPE - 1 + (nKind >= 1 && nKind <= EMOTION_KINDS ? nKind : EMOTION_HEAL);
}

} // namespace BTTL3D

int32_t BTTL3D::GetMoraleBarRow(uint32_t nShare, int32_t nLight, int32_t nCell)
{
    if (nLight <= MORALE_BAR_DARK_LIGHT)
        return MORALE_ROW_DARK;
    // The share is unsigned, so a negative value passed in arrives as a huge one and also ends
    // here.
    if (nShare > 100)
        return MORALE_ROW_NONE;
    // Two cells stand for one percent: a share of 60 fills cells 0 to 119 for the local side.
    return static_cast<uint32_t>(nCell) < 2 * nShare ? MORALE_ROW_LOCAL : MORALE_ROW_HOSTILE;
}

int32_t BTTL3D::GetNationCrestImageSet(int32_t nNationId)
{
    struct SCrest
    {
        int32_t nNation;
        int32_t nSet;
    };
    static constexpr SCrest CRESTS[] = {{1, 871}, {3, 872}, {4, 868},  {5, 869}, {6, 877},
                                        {7, 875}, {9, 870}, {10, 873}, {11, 874}};
    for (const SCrest& crest : CRESTS)
        if (crest.nNation == nNationId)
            return crest.nSet;
    // Nations without an entry, such as 2 and 8, share this set.
    return 876;
}

void BTTL3D::GetImageSetDesc(int32_t nFileId, SImageSetDesc& desc)
{
    desc = SImageSetDesc();
    if (nFileId >= UNIT_DOT_FIRST_FILE_ID && nFileId < UNIT_DOT_FIRST_FILE_ID + NATION_COLOURS)
    {
        // File and set ids run in parallel: the fourth dot file gives the fourth dot set,
        // recoloured to colour 3.
        desc.m_nImageSetId = nFileId - (UNIT_DOT_FIRST_FILE_ID - UNIT_DOT_FIRST_SET_ID);
        desc.m_nColumns = 2;
        desc.m_bColorKey = false;
        desc.m_nRecolourColour = nFileId - UNIT_DOT_FIRST_FILE_ID;
    }
    else if (nFileId >= 328 && nFileId <= 1328)
    {
        desc.m_nImageSetId = nFileId - 10;
        desc.m_bColorKey = false;
    }
    else if (nFileId >= 9784 && nFileId <= 9787)
    {
        // These become sets 314 to 317, directly below the 318 to 1318 of the branch above, so the
        // two ranges do not collide. An id outside all branches leaves the defaults.
        desc.m_nImageSetId = nFileId - 9470;
        desc.m_nColumns = 2;
    }
}
