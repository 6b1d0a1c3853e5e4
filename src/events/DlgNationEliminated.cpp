/*
 * Lays out a two-sided notice about a fallen nation and the one that takes it over. The
 * constructor picks the background by the warning flag, and BuildContents adds the panel, the
 * message and the titles before it calls AddNation once for each side. AddNation reads its
 * positions from one of two tables, chosen by edition, and leaves out whatever its nation lacks.
 * In the edition without a flag it goes on to AddRulerMarks, which draws from image sets that
 * BuildContents must have loaded by then.
 */
#include "events/DlgNationEliminated.h"

#include "events/EventDialogParts.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"

#include <algorithm>

namespace
{
const CPoint2i ELIMINATED_AT(213, 171);
constexpr int32_t ELIMINATED_PANEL_ID = 400009;

// Where one side of the notice stands: its nation's name and ruler, his picture and the flag.
struct SEliminatedSide
{
    CPoint2i name;
    CPoint2i ruler;
    CPoint2i portrait;
    CPoint2i flag;
};
// The eliminated nation's side first, then the one that took it over.
constexpr SEliminatedSide ELIMINATED_BOXED[] = {
    {{210, 178}, {210, 197}, {35, 70}, {44, 177}},
    {{500, 178}, {500, 197}, {530, 70}, {330, 177}},
};
// Same order of sides and of fields as the table above. AddNation indexes either table with the
// side number, so both need exactly these two entries, the eliminated nation at 0.
constexpr SEliminatedSide ELIMINATED_PLAIN[] = {
    {{150, 112}, {150, 130}, {142, 150}, {200, 70}},
    {{337, 112}, {337, 130}, {337, 150}, {480, 70}},
};
} // namespace

CDlgNationEliminated::CDlgNationEliminated(bool bWarning, CNation* pNation, CNation* pTakeoverNation,
                                           const char* pMessageTag)
    : CDDDlgClickableImage(GAME_GetEditionPath(bWarning ? "images\\wrld\\dlgWarning_bkgnd.bmp"
                                                        : "images\\wrld\\dlgEventWithOptions_BkgndElimination.bmp"),
                           ELIMINATED_AT, true),
      m_pNation(pNation), m_pTakeoverNation(pTakeoverNation), m_bWarning(bWarning)
{
    m_nDialogID = DIALOG_TYPE;
    // A null tag becomes an empty string, so BuildContents can pass the pointer on without a check
    // of its own.
    BuildContents(pMessageTag ? pMessageTag : "");
}

void CDlgNationEliminated::BuildContents(const char* pMessageTag)
{
    const bool bFlagged = EVT_IsFlagEdition();
    AddStamp(LAYOUT_STAMP_ID);
    NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgNationEliminated_Panel_NationInfo.BMP"),
                      ELIMINATED_PANEL_ID, ELIMINATED_PANEL_ID, 1, 1, 18, 27, 1, true);
    EVT_AddText(*this, TEXT_MESSAGE, pMessageTag, bFlagged ? CPoint2i(65, 27) : CPoint2i(58, 22));
    // The two layouts use different title ids. With a flag each side has its own name and ruler
    // titles (3 and 4, 5 and 6); without one, titles 3 and 4 at the left serve both nations, whose
    // values share those rows at x 150 and 337.
    if (bFlagged)
    {
        EVT_AddText(*this, 1, "LOCALTEXT_STD_WRLD_NATIONELIM_ELIMINATEDNATION_TITLE", CPoint2i(52, 159));
        EVT_AddText(*this, 2, "LOCALTEXT_STD_WRLD_NATIONELIM_TAKEOVERNATION_TITLE", CPoint2i(340, 159));
        EVT_AddText(*this, 3, "LOCALTEXT_STD_WRLD_NATIONELIM_NATIONNAME_TITLE", CPoint2i(90, 178));
        EVT_AddText(*this, 5, "LOCALTEXT_STD_WRLD_NATIONELIM_NATIONNAME_TITLE", CPoint2i(380, 178));
        EVT_AddText(*this, 4, "LOCALTEXT_STD_WRLD_NATIONELIM_RULER_TITLE", CPoint2i(90, 197));
        EVT_AddText(*this, 6, "LOCALTEXT_STD_WRLD_NATIONELIM_RULER_TITLE", CPoint2i(380, 197));
    }
    else
    {
        EVT_AddText(*this, 1, "LOCALTEXT_JUSK_WRLD_NATIONELIM_ELIMINATEDNATION_TITLE", CPoint2i(58, 80));
        EVT_AddText(*this, 2, "LOCALTEXT_JUSK_WRLD_NATIONELIM_TAKEOVERNATION_TITLE", CPoint2i(337, 80));
        EVT_AddText(*this, 3, "LOCALTEXT_JUSK_WRLD_NATIONELIM_NATIONNAME_TITLE", CPoint2i(58, 112));
        EVT_AddText(*this, 4, "LOCALTEXT_JUSK_WRLD_NATIONELIM_RULER_TITLE", CPoint2i(58, 130));
    }
    // The marks a ruler's picture may wear: gold stars, job, division type.
    NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_GoldRewardStar.bmp"), STAR_ICON_SET, 5, 1, true);
    // Like the stars above, this set has to be in place before the AddNation calls below, because
    // AddRulerMarks fetches both by id with GetImageSet.
    NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_JobType.bmp"), JOB_ICON_SET, 1, 15, false);
    NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_DivType.bmp"), 2, 5, 5, true);
    AddNation(m_pNation, 0);
    AddNation(m_pTakeoverNation, 1);
}

// Hangs the marks on the portrait as slave sprites, at the portrait's own depth. Each sprite id is
// the ruler's id plus a fixed offset, so the marks of two different rulers in one notice do not
// collide: rulers 12 and 30 get star ids 400017 and 400035.
void CDlgNationEliminated::AddRulerMarks(CDDSprite& portrait, const CPerson& ruler)
{
    // Capped at 5 because the count picks the picture's row: 1 star is row 0, and 5 or more is row
    // 4. With no stars there is no row to pick, so the sprite is not made.
    const int32_t nStars = std::min(ruler.GetRewardStars(), 5);
    if ((g_dwFeatureFlags & 0x1) && nStars > 0)
        if (CDDSprite* pStars = NewSlaveSprite2(&portrait, GetImageSet(STAR_ICON_SET), ruler.m_nID + STAR_ICON_OFFSET,
                                                5, 53, portrait.m_nDepth))
            pStars->SetCellRow(nStars - 1);
    // Feature bit 0x2 governs the job mark independently of the stars, which hang on bit 0x1. The
    // job's type index selects the column of the picture.
    if (g_dwFeatureFlags & 0x2)
        if (CDDSprite* pJob = NewSlaveSprite2(&portrait, GetImageSet(JOB_ICON_SET), ruler.m_nID + JOB_ICON_OFFSET, 46,
                                              3, portrait.m_nDepth))
            pJob->SetCellColumn(GAME_GetPersonTypeIndex(ruler.GetJob()));
}

// nSide is 0 for the eliminated nation and 1 for the one taking over; it selects the table entry,
// the text ids and the image sets, so no other value is valid.
void CDlgNationEliminated::AddNation(const CNation* pNation, int32_t nSide)
{
    if (!pNation)
        return;
    const bool bFlagged = EVT_IsFlagEdition();
    const SEliminatedSide& side = (bFlagged ? ELIMINATED_BOXED : ELIMINATED_PLAIN)[nSide];
    EVT_AddNationName(*this, nSide == 0 ? TEXT_ELIMINATED_NAME : TEXT_TAKEOVER_NAME, *pNation, side.name);
    // A step of two gives each nation a pair of set ids for its colour and flag: 10 and 11 for
    // side 0, 12 and 13 for side 1.
    EVT_AddNationFlag(*this, *pNation, FIRST_FLAG_SET + 2 * nSide, side.flag);
    CPerson* pRuler = pNation->GetRuler(false);
    // A nation without a ruler still shows its name and flag, which were added above.
    if (!pRuler)
        return;
    EVT_AddPlainText(*this, nSide == 0 ? TEXT_ELIMINATED_RULER : TEXT_TAKEOVER_RULER, pRuler->GetLocalizedName(),
                     side.ruler, EVENT_NAME_FONT);
    if (bFlagged)
    {
        EVT_AddPortrait(*this, *pRuler, pRuler->m_nID + PORTRAIT_OFFSET, side.portrait, false, "Small");
        return;
    }
    // The edition without a flag: the ruler's own picture, labelled, wearing his marks.
    CDDSprite* pPortrait =
        NewLabeledImageSprite(pRuler->GetPortraitFileName(false), pRuler->GetLocalizedName(),
                              pRuler->m_nID + PORTRAIT_SET_OFFSET, pRuler->m_nID + PORTRAIT_OFFSET, EVENT_NAME_FONT, 1,
                              1, side.portrait.x, side.portrait.y, -1, false, CPoint2i(-1, -1), true);
    // The marks need a portrait to hang on, so they are skipped when no sprite was made.
    if (pPortrait)
        AddRulerMarks(*pPortrait, *pRuler);
}
