/*
 * Sets a newly founded nation beside the one it left, in one of two layouts. The constructor
 * stores both nations and builds the box layout for editions with a flag, the plain layout for the
 * rest. The box layout uses fixed positions and hands its repeated rows to AddNationRows, while
 * the plain one measures its texts and places the new nation's name and ruler after them. Both
 * layouts use the same ids for the names, the new ruler, the castle counts and the capitals, so a
 * text can be found by id whichever layout was built.
 */
#include "events/DlgNewNation.h"

#include "castles/Castle.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"

#include <cmath>
#include <string>

namespace
{
const CPoint2i NEW_NATION_AT(213, 171);
constexpr int32_t NEW_NATION_PANEL_ID = 13;
constexpr int32_t NEW_NATION_VALUE_COLUMN = 160;
constexpr int32_t NEW_NATION_ROW = 19;
// The plain layout's rows of figures: a title column, the new nation's and the old one's values.
constexpr int32_t NEW_NATION_ROWS_Y[] = {213, 231, 249, 267, 285};
constexpr int32_t NEW_NATION_TITLE_X = 58;
constexpr int32_t NEW_NATION_NEW_X = 190;
constexpr int32_t NEW_NATION_OLD_X = 379;

std::u16string NewNationNumber(long nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}

// Right edge of the block's box, not of the text drawn in it, plus the gap. The block's x includes
// the dialog's own position, which is why the callers subtract the origin's x before they place
// anything there.
int32_t NewNationRight(const CTextBlock* pBlock, int32_t nGap)
{
    return pBlock ? pBlock->m_nX + pBlock->m_nWidth + nGap : nGap;
}

// A text's size as its font draws it, wrapped to its box.
CSize2i NewNationMeasure(CTextBlock* pBlock)
{
    // A missing block measures as an empty size, so positions worked out from it need no check of
    // their own.
    return pBlock ? GAME_GetTextBlockSize(pBlock, pBlock->m_nWidth) : CSize2i();
}

// The point after a text: its measured width and the gap further right, on its line (relative to
// the dialog).
CPoint2i NewNationAfter(CTextBlock* pBlock, int32_t nGap, const CPoint2i& origin)
{
    // There is no line to follow without a block, so the point falls back to the gap alone, at the
    // top of the dialog.
    if (!pBlock)
        return CPoint2i(nGap, 0);
    return CPoint2i(pBlock->m_nX - origin.x + NewNationMeasure(pBlock).cx + nGap, pBlock->m_nY - origin.y);
}
} // namespace

CDlgNewNation::CDlgNewNation(CNation* pNation, CNation* pOldNation)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_bkgndCivilWar.bmp"), NEW_NATION_AT,
                           true),
      m_pNation(pNation), m_pOldNation(pOldNation)
{
    m_nDialogID = DIALOG_TYPE;
    // The choice is made once, during construction. The ids and positions of titles differ between
    // the layouts, so exactly one of them may run.
    if (EVT_IsFlagEdition())
        BuildBoxLayout();
    else
        BuildPlainLayout();
}

void CDlgNewNation::BuildBoxLayout()
{
    NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgNewNation_Rebel_Info_Box_Panel.BMP"), NEW_NATION_PANEL_ID,
                      NEW_NATION_PANEL_ID, 1, 1, 276, 62, 1, true);
    const CTextBlock* pMain = EVT_AddText(*this, 0, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_MAINDESC", CPoint2i(65, 27));
    // Text blocks report positions that include the dialog's corner, while the EVT_Add calls take
    // points relative to it; the origin converts the one to the other.
    const CPoint2i origin = GetTopLeft();
    if (m_pOldNation)
        EVT_AddNationName(*this, TEXT_OLD_NAME, *m_pOldNation, CPoint2i(NewNationRight(pMain, 10) - origin.x, 27));
    EVT_AddText(*this, 4, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_REBELNATIONNAME_TITLE", CPoint2i(331, 74));
    EVT_AddText(*this, 2, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_REBELRULER_TITLE", CPoint2i(331, 93));
    EVT_AddText(*this, 7, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_OLDNATIONDATA_TITLE", CPoint2i(331, 217));
    EVT_AddText(*this, 9, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_OLDNATION_RULER_TITLE", CPoint2i(331, 236));
    if (m_pNation)
    {
        EVT_AddNationName(*this, TEXT_NEW_NAME, *m_pNation, CPoint2i(451, 74));
        AddRuler(*m_pNation, TEXT_NEW_RULER, CPoint2i(451, 93));
        // Titles take ids 19 and 20 and values 24 and 25; the old nation below uses 14 and 15 for
        // titles and 29 and 30 for values. The start x of 291 plus the value column of 160 gives
        // 451, in line with the name and ruler above.
        AddNationRows(*m_pNation, 19, TEXT_NEW_CASTLES, CPoint2i(291, 112));
        if (CPerson* pRuler = m_pNation->GetRuler(false))
            EVT_AddMediumPortrait(*this, *pRuler, PORTRAIT_ID, CPoint2i(36, 65), false);
        EVT_AddNationFlag(*this, *m_pNation, NEW_FLAG_SET, CPoint2i(286, 74));
    }
    if (m_pOldNation)
    {
        EVT_AddNationName(*this, 8, *m_pOldNation, CPoint2i(451, 217));
        AddRuler(*m_pOldNation, 10, CPoint2i(451, 236));
        AddNationRows(*m_pOldNation, 14, TEXT_OLD_CASTLES, CPoint2i(291, 255));
        EVT_AddNationFlag(*this, *m_pOldNation, OLD_FLAG_SET, CPoint2i(286, 217));
    }
}

// Uses two consecutive ids from each of nFirstTitle and nFirstValue, castles first and capital
// second, so the caller must keep both pairs free.
void CDlgNewNation::AddNationRows(const CNation& nation, int32_t nFirstTitle, int32_t nFirstValue,
                                  const CPoint2i& point)
{
    // Offsets for one row down and one column right. From (291, 112) the capital's title lands at
    // (291, 131) and its value at (451, 131).
    const CPoint2i next(0, NEW_NATION_ROW);
    const CPoint2i value(NEW_NATION_VALUE_COLUMN, 0);
    EVT_AddText(*this, nFirstTitle, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_REBELNATIONDATA_CITYCOUNT_TITLE", point);
    EVT_AddText(*this, nFirstTitle + 1, "LOCALTEXT_STD_WRLD_NEWNATIONDLG_REBELNATIONDATA_CAPITALCITY_TITLE",
                point + next);
    EVT_AddPlainText(*this, nFirstValue, NewNationNumber(nation.GetCastleCount()), point + value, EVENT_VALUE_FONT);
    // A nation may have no capital; its title then stands without a value.
    if (const CCastle* pCapital = nation.GetCapital())
        EVT_AddCityName(*this, nFirstValue + 1, *pCapital, point + next + value);
}

// Adds no text for a nation without a ruler, so callers need not check for one.
void CDlgNewNation::AddRuler(const CNation& nation, int32_t nTextID, const CPoint2i& point)
{
    if (CPerson* pRuler = nation.GetRuler(false))
        EVT_AddPlainText(*this, nTextID, pRuler->GetLocalizedName(), point, EVENT_NAME_FONT);
}

// The order of steps matters here: each title must exist before it can be measured, and the points
// taken from the titles are kept in nameAt and rulerAt until the new nation's values are added
// near the end.
void CDlgNewNation::BuildPlainLayout()
{
    CTextBlock* pMain = EVT_AddText(*this, 0, "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_MAINDESC", CPoint2i(72, 30));
    const CPoint2i origin = GetTopLeft();
    if (m_pOldNation)
        EVT_AddNationName(*this, TEXT_OLD_NAME, *m_pOldNation, CPoint2i(NewNationRight(pMain, 10) - origin.x, 30));
    // The new nation's name and ruler below the message, each value after its title.
    CTextBlock* pNameTitle = EVT_AddText(*this, 4, "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONNAME_TITLE",
                                         CPoint2i(172, NewNationMeasure(pMain).cy + 65));
    // The name goes 90 beyond the measured title, on the title's line. The title's own y depends
    // on the height of the message, so a message that wraps to more lines moves the name and ruler
    // down together.
    const CPoint2i nameAt = NewNationAfter(pNameTitle, 90, origin);
    // One title height below the name's line, so the ruler's row follows the font rather than a
    // fixed step.
    const int32_t nRulerY = nameAt.y + NewNationMeasure(pNameTitle).cy;
    CTextBlock* pRulerTitle =
        EVT_AddText(*this, 2, "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELRULER_TITLE", CPoint2i(172, nRulerY));
    const CPoint2i rulerAt = NewNationAfter(pRulerTitle, 110, origin);
    EVT_AddText(*this, 6, "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONDATA_TITLE", CPoint2i(58, 189));
    EVT_AddText(*this, 7, "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_OLDNATIONDATA_TITLE", CPoint2i(380, 189));
    const char* titles[] = {"LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONDATA_MILITARY_TITLE",
                            "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONDATA_ECONOMY_TITLE",
                            "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONDATA_POPULATION_TITLE",
                            "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONDATA_CITYCOUNT_TITLE",
                            "LOCALTEXT_JUSK_WRLD_NEWNATIONDLG_REBELNATIONDATA_CAPITALCITY_TITLE"};
    // The title ids run from 11 to 15, and the order of the titles must match that of the figures
    // below, since both use the same row positions.
    for (int32_t i = 0; i < 5; ++i)
        EVT_AddText(*this, 11 + i, titles[i], CPoint2i(NEW_NATION_TITLE_X, NEW_NATION_ROWS_Y[i]));
    struct SSide
    {
        const CNation* pNation;
        int32_t nFirstValue;
        int32_t nX;
    };
    // Each side takes five ids in row order: 21 to 25 for the new nation, 26 to 30 for the old.
    // The castle count is the fourth row, so 21 + 3 gives TEXT_NEW_CASTLES (24) and 26 + 3 gives
    // TEXT_OLD_CASTLES (29). Reordering the rows would break those constants.
    for (const SSide& side : {SSide{m_pNation, 21, NEW_NATION_NEW_X}, SSide{m_pOldNation, 26, NEW_NATION_OLD_X}})
    {
        if (!side.pNation)
            continue;
        // Ratings are scaled by 100 and rounded to the nearest whole number, so 0.734 shows as 73.
        // Population and castle count are shown as they are.
        const long figures[] = {std::lround(side.pNation->GetMilitaryRating() * 100.0),
                                std::lround(side.pNation->GetEconomyRating() * 100.0),
                                static_cast<long>(side.pNation->GetPopulation()),
                                static_cast<long>(side.pNation->GetCastleCount())};
        for (int32_t i = 0; i < 4; ++i)
            EVT_AddPlainText(*this, side.nFirstValue + i, NewNationNumber(figures[i]),
                             CPoint2i(side.nX, NEW_NATION_ROWS_Y[i]), EVENT_VALUE_FONT);
        // The capital is a name rather than a number, so the fifth row is filled apart from the
        // loop above.
        if (const CCastle* pCapital = side.pNation->GetCapital())
            EVT_AddCityName(*this, side.nFirstValue + 4, *pCapital, CPoint2i(side.nX, NEW_NATION_ROWS_Y[4]));
    }
    if (m_pNation)
    {
        EVT_AddNationName(*this, TEXT_NEW_NAME, *m_pNation, nameAt);
        AddRuler(*m_pNation, TEXT_NEW_RULER, rulerAt);
        // The rebel ruler's card with his marks: stars, job and place in the ruling family.
        if (CPerson* pRuler = m_pNation->GetRuler(false))
            GAME_AddPersonPortraitToDialog(*this, *pRuler, CPoint2i(58, 92), PORTRAIT_ID, PORTRAIT_ID, 1,
                                           pRuler->m_nID + 5);
        EVT_AddNationFlag(*this, *m_pNation, NEW_FLAG_SET, CPoint2i(170, 170));
    }
    if (m_pOldNation)
        EVT_AddNationFlag(*this, *m_pOldNation, OLD_FLAG_SET, CPoint2i(475, 170));
}
