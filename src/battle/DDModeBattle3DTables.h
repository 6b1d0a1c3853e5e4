// The battle screen's tables and small rules that need no window: the billboard descriptors of the
// unit sheets, the sheet a unit is drawn from, the unit's billboard numbers, the facing row with its
// mirroring, the darkening of the fallen, the highlight row, the recolouring of a purple sheet and
// the timer's text. The screen (DDModeBattle3D.cpp) uses them every frame; the tests check them.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"

#include <string>

class CColorConversion;
class CMyImage;

// What a billboard file id loads as.
struct CBillboardDesc
{
    int32_t m_nTypeId = -1;
    int32_t m_nAlphaFileId = -1;
    int32_t m_nShrinkDataFileId = -1;
    int32_t m_nBaseTextureId = -1;
    int32_t m_nRows = 1;
    int32_t m_nColumns = 1;
    int32_t m_nRecolourColour = -1;
    CPoint2i m_ptAnchor{0, 0};
};

// What an image-set file id loads as.
struct SImageSetDesc
{
    int32_t m_nImageSetId = -1;
    int32_t m_nRows = 1;
    int32_t m_nColumns = 1;
    int32_t m_nShrinkDataFileId = -1;
    bool m_bColorKey = true;
    CPoint2i m_ptAnchor{0, 0};
    int32_t m_nAlphaFileId = -1;
    int32_t m_nRecolourColour = -1;
};

namespace BTTL3D
{
// The file id of the first unit sheet; a sheet's type id is its file id less this.
constexpr int32_t UNIT_SHEET_FIRST_FILE_ID = 7083;
constexpr int32_t UNIT_SHEET_LAST_FILE_ID = 9485;
constexpr int32_t TEXTURES_PER_TYPE = 1500;
// A sheet's cell is this many pixels (and world units) square; the anchor puts the middle of the
// cell's foot on the unit's place.
constexpr int32_t UNIT_CELL_SIZE = 48;
constexpr int32_t NATION_COLOURS = 19;
// The highlight of a selected unit of the local army (its rows show the health).
constexpr int32_t HIGHLIGHT_FILE_ID = 9781;
constexpr int32_t HIGHLIGHT_TYPE_ID = 6546;
constexpr int32_t HIGHLIGHT_ID_OFFSET = 80044;
// The sound of a volley of arrows (1 to 4) or bullets (5 to 8) for a draw in [1, 20].
int32_t GetVolleySoundId(bool bBullet, int32_t nDraw);
// Every unit number is below this.
constexpr int32_t UNIT_NUMBERS = 8000;
// Night: the light level in percent below which the enemy is seen only near the player's army.
constexpr int32_t NIGHT_LIGHT_LEVEL = 35;
// The weather's announcements (pop-up message ids; the next id ends each) and the intensity in
// percent above which rain or snow is heavy.
constexpr int32_t ANNOUNCE_HEAVY_RAIN = 54;
constexpr int32_t ANNOUNCE_HEAVY_SNOW = 56;
constexpr int32_t ANNOUNCE_DARKNESS = 58;
constexpr int32_t HEAVY_WEATHER_PERCENT = 75;
// The announcement the weather calls for (precipitation type 2 rain, 1 snow; intensity 0 to 1;
// light in percent); -1 for none.
int32_t GetWeatherAnnouncement(int32_t nPrecipType, float fIntensity, int32_t nLight);
// A selected division's markers: where it stands and where its order sends it.
constexpr int32_t DIVISION_CENTRE_FILE_ID = 9782;
constexpr int32_t DIVISION_CENTRE_TYPE_ID = 6547;
constexpr int32_t DIVISION_CENTRE_ID_OFFSET = 100045;
constexpr int32_t DIVISION_TARGET_FILE_ID = 9783;
constexpr int32_t DIVISION_TARGET_TYPE_ID = 6548;
constexpr int32_t DIVISION_TARGET_ID_OFFSET = 100070;
constexpr int32_t UNIT_MODEL_ID_OFFSET = 90211;
constexpr int32_t EMOTION_ID_OFFSET = 193114;
// The billboard type of an emotion's sign: panic 6564 (kind 1) to paralysis 6569 (kind 6); every
// other kind shows the healing sign (6568).
int32_t GetEmotionTypeId(int32_t nKind);
// A fallen unit darkens by this factor per pass while its red is above the floor.
constexpr float DARKEN_FACTOR = 0.9f;
constexpr float DARKEN_FLOOR = 0.6f;

// The descriptor of a billboard file id: the unit sheets' runs and the highlight; every other id
// keeps the defaults (type id -1: nothing is loaded).
void GetBillboardDesc(int32_t nFileId, CBillboardDesc& desc);
// Which sheets civilization 6 takes: in the Yarv and Cirn editions the player's side has its own
// (blue) and every other side the red ones; the other editions have one set in every colour.
enum ECivilization6Side : int32_t
{
    CIVILIZATION_6_ANY_SIDE,
    CIVILIZATION_6_OWN,
    CIVILIZATION_6_OTHER,
};
// The unit type whose sheet stands in where a civilization has none for a type.
constexpr int32_t UNIT_TYPE_SWORDSMEN = 5;
// The sheet (file id) of a unit of the civilization, nation and nation colour, by its unit type
// (0 to 9); a type the civilization has no sheet for takes civilization 9's, else its swordsmen's;
// -1 for a civilization or type out of range.
int32_t GetUnitBillboardFileId(int32_t nCivilization, int32_t nNationId, int32_t nColour, int32_t nUnitType,
                               ECivilization6Side eSide = CIVILIZATION_6_ANY_SIDE);
// Civilization 6's soldiers on a wall (climbing it, falling from it, standing on it or on raised
// ground: the unit state bits of WALL_SHEET_STATES) show its wall sheets: the player's side its
// leaders' 9343 and its men's 9344 in place of the sheets 9349, 9348 and 9346; the other sides the
// run of 9370 to 9388 in place of 9465, 9446 and 9408 (the colour kept). Off the wall each goes back
// to the table's sheet. The sheet to show, or nSheet when it does not change.
constexpr DWORD WALL_SHEET_STATES = 0x3a;
constexpr int32_t WALL_LEADERS_SHEET = 9343;
constexpr int32_t WALL_MEN_SHEET = 9344;
int32_t GetWallSheet(int32_t nSheet, bool bLocal, bool bLeader, bool bOnWall, int32_t nTableSheet);
// Whether a soldier of the type changes his sheet on a wall (Cirn, Dolv and Yarv editions).
bool HasWallSheet(int32_t nUnitType);
// Civilization 6's side sheets of the Yarv and Cirn editions (the player's side's single sheets and
// the other sides' runs) are drawn in the purple base colour and take their army's nation colour as
// they load, like every other civilization's, so that a nation's soldiers wear the colour of its
// dots on the minimap, its flags and the world map. The sheet both sides share (9345) stays as it
// is drawn. The colour a sheet is recoloured into: nOwnColour for a sheet of the player's side, the
// run's colour for one of the other sides', -1 for every other sheet.
constexpr int32_t CIVILIZATION_6_SIDES_SHARED_SHEET = 9345;
bool IsCivilization6SideSheet(int32_t nFileId);
int32_t GetSideSheetColour(int32_t nFileId, int32_t nOwnColour);
// The unit's number N from its indices (army 0-3, division 0-24, battalion 0-3, unit 0-19).
int32_t GetUnitBillboardId(int32_t nArmy, int32_t nDivision, int32_t nBattalion, int32_t nUnit);
// The facing row of a sheet of nRows rows for the unit's facing relative to the view (already
// corrected); bMirrored tells whether the cell is drawn flipped.
int32_t GetFacingRow(int32_t nRows, const COrientation& relative, bool& bMirrored);
// The correction in degrees of the facing for a unit in sector s (0-15) at distance v from the
// camera's ground point.
float GetFacingCorrection(int32_t nSector, int32_t nDistance);
// A fallen unit's red (and green and blue) after one more pass.
float Darken(float fValue);
// The highlight row of a unit with the health of the maximum, on a type of nRows rows.
int32_t GetHighlightRow(int32_t nRows, int32_t nHealth, int32_t nMaxHealth);
// Every pair of the entry applied to the picture in one pass (a colour changes at most once).
void RecolourImage(CMyImage& image, const CColorConversion& entry);
// The battle clock as the timer shows it: "hh:mm".
std::string GetTimerText(int32_t nHour, int32_t nMinute);

// The morale balance bar (the Bexa edition): 200 cells, each of three rows: the hostile side's, the
// local side's and the dark one of the night.
constexpr int32_t MORALE_BAR_CELLS = 200;
constexpr int32_t MORALE_ROW_NONE = -1;
constexpr int32_t MORALE_ROW_HOSTILE = 0;
constexpr int32_t MORALE_ROW_LOCAL = 1;
constexpr int32_t MORALE_ROW_DARK = 2;
// At this light level in percent or below the bar goes dark.
constexpr int32_t MORALE_BAR_DARK_LIGHT = 35;
// The row a cell shows for the local side's share of the morale in percent at the light level:
// the local side's from the left, two cells a percent; dark at night; MORALE_ROW_NONE for a share
// above 100 (the bar is left as it is).
int32_t GetMoraleBarRow(uint32_t nShare, int32_t nLight, int32_t nCell);
// The crest's image set of a nation on the bar.
int32_t GetNationCrestImageSet(int32_t nNationId);

// The image sets by file id: the nation-coloured unit dots, the generals' portraits and the
// detachment buttons; every other id keeps the defaults (image-set id -1: nothing is loaded).
constexpr int32_t UNIT_DOT_FIRST_FILE_ID = 9740;
constexpr int32_t UNIT_DOT_FIRST_SET_ID = 295;
void GetImageSetDesc(int32_t nFileId, SImageSetDesc& desc);
// A unit's minimap dot sprite.
constexpr int32_t UNIT_DOT_SPRITE_OFFSET = 313;

// The HUD's indicators.
// The objectives of the local army's unit-group flags.
constexpr uint32_t OBJECTIVE_DELAY = 0x2;
constexpr uint32_t OBJECTIVE_PURSUIT = 0x4;
constexpr uint32_t OBJECTIVE_CHECKPOINT = 0x40;
// The mission timer's label tag for the objective flags (the delay's before the pursuit's).
const char* GetMissionTimerTag(uint32_t dwFlags);
// The timer's label: the tag's text, two blanks and the remaining count right-aligned in seven.
std::u16string GetMissionTimerText(const std::u16string& label, int32_t nRemaining);
// The weather background's column for the precipitation kind, its strength in percent and the light
// level in percent; nCurrent where the kind has no picture (the sprite is left as it is).
int32_t GetWeatherColumn(int32_t nKind, int32_t nStrength, int32_t nLight, int32_t nCurrent);
// The time-of-day dial's rotation in degrees at the hour: one turn in 24 hours.
float GetDialRotation(int32_t nHour);
// The wind arrow's column (its strength, at most the last of nColumns) and its rotation in
// degrees for the wind vector, seen from a view turned by fViewAngle degrees.
int32_t GetWindArrowColumn(const CPoint2i& wind, int32_t nColumns);
float GetWindArrowRotation(const CPoint2i& wind, float fViewAngle);
// The top-left of a marker of the size centred on the minimap point of a field point (the scene's
// world point): the offset from the field's corner scaled to the minimap, plus the minimap's corner.
CPoint2i GetMiniMapMarkerTopLeft(const CPoint2i& ptWorld, const CRect2i& rcField, const CRect2i& rcMiniMap,
                                 int32_t nWidth, int32_t nHeight);
} // namespace BTTL3D
