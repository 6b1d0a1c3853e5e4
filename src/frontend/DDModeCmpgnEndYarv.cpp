/*
 * Plays the ending movie straight from Init and then shows a report with two faces: pages of
 * portraits of the court, and the scores of the reign. BuildReportFrame lays the background and
 * the buttons, and ShowRulerReport fills them once with the battle tallies, the gallery and the
 * score texts. Both faces exist in the scene from then on; turning pages and toggling only change
 * visibility. The methods find portraits again by sprite id, counted from the ruler's, so the
 * numbering given while the gallery is built must stay without gaps. SpecificHandleMessage routes
 * left clicks to the buttons and right clicks to a person's card, and passes every message on to
 * the base.
 */
#include "frontend/DDModeCmpgnEndYarv.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "frontend/CmpgnEndScorePage.h"
#include "frontend/RulerReport.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "persons/Person.h"
#include "platform/Window.h"
#include "shell/EditionPaths.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/TextFitting.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/CmpgnEndInfo.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace
{
// The buttons along the foot of the report, one picture of three looks.
const CPoint2i CMPGNEND_REPORT_RETURN_AT(795, 735);
// With the return button, the four stand 100 pixels apart: toggle at 595, previous at 695, return
// at 795, next at 895.
const CPoint2i CMPGNEND_REPORT_TOGGLE_AT(595, 735);
const CPoint2i CMPGNEND_REPORT_NEXT_AT(895, 735);
const CPoint2i CMPGNEND_REPORT_PREV_AT(695, 735);
const CPoint2i CMPGNEND_REPORT_LABEL_OFFSET(0, 3);
constexpr int32_t CMPGNEND_REPORT_BUTTON_SET = 204;
constexpr int32_t CMPGNEND_REPORT_LABEL_RETURN = 1;
constexpr int32_t CMPGNEND_REPORT_LABEL_NEXT = 2;
constexpr int32_t CMPGNEND_REPORT_LABEL_PREV = 3;
constexpr int32_t CMPGNEND_REPORT_LABEL_TOGGLE = 4;
// The gallery's pictures and where they stand.
constexpr int32_t CMPGNEND_REPORT_COVER_SET = 105;
constexpr int32_t CMPGNEND_REPORT_STAR_SET = 118;
constexpr int32_t CMPGNEND_REPORT_RULER_ICON_SET = 114;
constexpr int32_t CMPGNEND_REPORT_SPOUSE_ICON_SET = 115;
constexpr int32_t CMPGNEND_REPORT_CHILD_ICON_SET = 116;
// The ruler's picture takes set 3 and gallery portrait n takes set n + 3. Portrait 102 would land
// on set 105, the cover's, so the limit on portraits must stay below that.
constexpr int32_t CMPGNEND_REPORT_PORTRAIT_SET_OFFSET = 3;
// Icon and star sprites get the portrait's number plus one of these offsets. The three icon ranges
// lie 101 apart, which leaves room for numbers 0 to 100: ruler icon 100 would be sprite 308, just
// below the first spouse icon at 309.
constexpr int32_t CMPGNEND_REPORT_RULER_ICON_OFFSET = 208;
constexpr int32_t CMPGNEND_REPORT_SPOUSE_ICON_OFFSET = 309;
constexpr int32_t CMPGNEND_REPORT_CHILD_ICON_OFFSET = 410;
constexpr int32_t CMPGNEND_REPORT_STAR_OFFSET = 612;
constexpr int32_t CMPGNEND_REPORT_STAR_ROWS = 5;
constexpr int32_t CMPGNEND_REPORT_NAME_FONT = 30;
const CPoint2i CMPGNEND_REPORT_RULER_AT(470, 94);
const CPoint2i CMPGNEND_REPORT_COVER_AT(0, 94);
const CPoint2i CMPGNEND_REPORT_ICON_AT(2, 2);
const CPoint2i CMPGNEND_REPORT_STAR_AT(5, 73);
const CPoint2i CMPGNEND_REPORT_GALLERY_AT(20, 244);
// Where a portrait's card opens.
const CPoint2i CMPGNEND_REPORT_CARD_AT(162, 88);
// Ten portraits make a row: number 1 stands at x 20, number 10 at x 920, and number 11 starts the
// next row at (20, 394).
constexpr int32_t CMPGNEND_REPORT_GALLERY_STEP_X = 100;
constexpr int32_t CMPGNEND_REPORT_GALLERY_STEP_Y = 150;
constexpr int32_t CMPGNEND_REPORT_GALLERY_ROW = 10;
// Bits of g_dwFeatureFlags that switch parts of this screen: the reward stars, the family icons,
// and the wider choice of successors.
constexpr DWORD CMPGNEND_REPORT_SHOW_STARS = 0x1;
constexpr DWORD CMPGNEND_REPORT_SHOW_FAMILY = 0x4;
constexpr DWORD CMPGNEND_REPORT_EVERYONE_SUCCEEDS = 0x10;

// The band of the nation's battle tallies along the top: four captions, each with its count 210
// pixels to its right, in the order the captions' texts give.
constexpr int32_t CMPGNEND_TALLY_Y = 28;
constexpr int32_t CMPGNEND_TALLY_VALUE_X = 210;
constexpr int32_t CMPGNEND_TALLY_FONT = 28;
// One caption with its count. nTextIndex names the text whose template serves both blocks, and
// nTally is the index into the nation's m_anBattleTallies.
struct SCmpgnEndTallyColumn
{
    int32_t nLabelID;
    int32_t nValueID;
    int32_t x;
    int32_t nTextIndex;
    int32_t nTally;
};
constexpr SCmpgnEndTallyColumn CMPGNEND_TALLY_COLUMNS[] = {
    {6, 8, 8, 3429, CNation::TALLY_SPECIAL_MERITS_AGAINST},
    {7, 9, 263, 3430, CNation::TALLY_UNITS_LOST},
    {12, 14, 520, 3431, CNation::TALLY_SPECIAL_MERIT},
    {13, 15, 774, 3432, CNation::TALLY_UNITS_KILLED},
};

CDDMode* CmpgnEndYarvBuild(CDDInterModeData* pRecord)
{
    return new CDDModeCmpgnEndYarv(pRecord);
}
const SModeClassRegistration s_cmpgnEndYarvRegistration("CDDModeCmpgnEndYarv", CmpgnEndYarvBuild);
} // namespace

CDDModeCmpgnEndYarv::CDDModeCmpgnEndYarv(CDDInterModeData* pRecord) : CDDModeCmpgnEnd(pRecord) {}

// The feature flag opens the choice to everyone and to the spouse together; without it both stay
// out. The ruler whose reign ended is never included here, and three candidates are kept at most.
CCampaignData::SCampaignEndSuccessorRules CDDModeCmpgnEndYarv::GetSuccessorRules() const
{
    CCampaignData::SCampaignEndSuccessorRules rules;
    const bool bEveryone = (g_dwFeatureFlags & CMPGNEND_REPORT_EVERYONE_SUCCEEDS) != 0;
    rules.bRulerIncluded = false;
    rules.bSpouseIncluded = bEveryone;
    rules.bEveryone = bEveryone;
    rules.nKept = 3;
    rules.bCapitalFallback = true;
    return rules;
}

// The reign is closed before the movie starts, because the report may follow within this same call
// and reads the record.
int32_t CDDModeCmpgnEndYarv::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    pScene->NewBackground(GAME_GetEditionPath("images\\cmpgnend\\cmpgnend_blk_bkgnd.bmp"));
    // The report counts the reign up to today.
    CloseReignRecord();
    LOG_Message(100, "CDDModeCmpgnEnd: the campaign ended (%s)\n", m_bVictory ? "victory" : "defeat");
    PlayEndingMovie();
    // A movie that could not play ends at once; the report must still come.
    if (!IsMoviePlaying() && !m_bReportShown)
        HandleMovieFinished();
    return 0;
}

// The check comes before BuildReportFrame because that method has no guard of its own: after a
// click has already brought the report, a second run would put a new background and a second set
// of buttons into the scene.
int32_t CDDModeCmpgnEndYarv::HandleMovieFinished()
{
    if (m_bReportShown)
        return 0;
    BuildReportFrame();
    ShowRulerReport();
    return 0;
}

// Makes one button of the foot row with its centred word. The picture set must be loaded already,
// else the result is null; if only the text template is missing, the button comes back without a
// word. Callers therefore have to test the pointer.
CDDRolloverCmdBtn* CDDModeCmpgnEndYarv::NewButton(int32_t nID, int32_t nLabelID, const CPoint2i& at,
                                                  const char* pLabelKey)
{
    CDDImageSet* pSet = m_pScene->GetImageSet(CMPGNEND_REPORT_BUTTON_SET);
    CDDRolloverCmdBtn* pButton =
        pSet ? m_pScene->NewRolloverCmb(pSet, nID, at.x, at.y, 1, false, CMPGNEND_REPORT_LABEL_OFFSET) : nullptr;
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pLabelKey);
    if (!pButton || !pTemplate)
        return pButton;
    // The word lies one depth above the button so that the picture does not cover it.
    CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nLabelID, CMPGNEND_REPORT_LABEL_OFFSET, pButton->m_nDepth + 1);
    pLabel->m_nWidth = pButton->m_nWidth;
    pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
    // The same text block is handed over for both of the button's labels, so the word does not
    // change between them.
    DLG_SetButtonLabels(pButton, pLabel, pLabel);
    pButton->SetRefPoint(CMPGNEND_REPORT_LABEL_OFFSET);
    return pButton;
}

// Needs a scene and must run once per screen; both callers check for that first. The game kind
// decides between the tournament's ending background and the usual report background.
void CDDModeCmpgnEndYarv::BuildReportFrame()
{
    auto* pScene = static_cast<CDDStaticScene*>(m_pScene);
    const bool bTournament = m_nGameKind == CCmpgnEndInfo::GAME_KIND_TOURNAMENT;
    pScene->NewBackground(GAME_GetEditionPath(bTournament ? "images\\tournament\\tournament_bkgnd_ending.BMP"
                                                          : "images\\cmpgnend\\cmpgnend_report_bkgnd.bmp"));
    // Loaded before the first NewButton call, which looks the set up by its number and makes
    // nothing without it.
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), CMPGNEND_REPORT_BUTTON_SET, 1, 3, nullptr,
                          true);
    m_pReturnBtn = NewButton(CMPGNEND_BUTTON_RETURN, CMPGNEND_REPORT_LABEL_RETURN, CMPGNEND_REPORT_RETURN_AT,
                             "LOCALTEXT_STD_BUTTON_LABEL_RETURN_TO_GAME");
    // No pointer is kept for this button; the click handler looks it up by its id.
    NewButton(CMPGNEND_BUTTON_TOGGLE, CMPGNEND_REPORT_LABEL_TOGGLE, CMPGNEND_REPORT_TOGGLE_AT,
              "LOCALTEXT_STD_BUTTON_LABEL_TOGGLE_SCORE");
    m_pNextBtn = NewButton(CMPGNEND_BUTTON_NEXT, CMPGNEND_REPORT_LABEL_NEXT, CMPGNEND_REPORT_NEXT_AT,
                           "LOCALTEXT_STD_BUTTON_LABEL_NEXT");
    m_pPrevBtn = NewButton(CMPGNEND_BUTTON_PREV, CMPGNEND_REPORT_LABEL_PREV, CMPGNEND_REPORT_PREV_AT,
                           "LOCALTEXT_STD_BUTTON_LABEL_PREV");
    // Both page buttons start hidden because the number of pages is not known until the gallery is
    // built. ShowRulerReport then decides about the next button, and the previous one waits for
    // the first page turn.
    for (CDDRolloverCmdBtn* pButton : {m_pNextBtn, m_pPrevBtn})
        if (pButton)
            pButton->SetVisible(false);
}

// Reached from the end of the movie or from a click, whichever comes first. The presence of the
// return button tells whether the frame has been built.
void CDDModeCmpgnEndYarv::ShowRulerReport()
{
    if (m_bReportShown || !m_pScene)
        return;
    // A click before the movie ended: the frame comes with the report.
    if (!m_pScene->GetSprite(CMPGNEND_BUTTON_RETURN))
        BuildReportFrame();
    // From here on a second call returns at once, and the click handler begins to serve the
    // buttons and the portraits.
    m_bReportShown = 1;
    BuildNationTallies();
    // The gallery must come before the next button is judged, since building it counts the pages.
    BuildPortraitGallery();
    BuildScorePage();
    if (m_pNextBtn)
        m_pNextBtn->SetVisible(m_nPageCount > 1);
    // Hiding works only on text blocks that exist, so it has to follow BuildScorePage. The report
    // opens on the portraits.
    ShowScoreTexts(false);
}

// Shows the player's nation's tallies. Without a nation or the text manager the band is left out
// and the rest of the report still comes; a caption whose text is missing drops only its own
// column.
void CDDModeCmpgnEndYarv::BuildNationTallies()
{
    const CNation* pNation =
        m_pCampaignData ? m_pCampaignData->FindNation(m_pCampaignData->GetPlayerNationID()) : nullptr;
    if (!pNation || !g_pLocalTextManager)
        return;
    for (const SCmpgnEndTallyColumn& column : CMPGNEND_TALLY_COLUMNS)
    {
        const CTextBlock* pTemplate = g_pLocalTextManager->GetTextBlock(column.nTextIndex);
        if (!pTemplate)
            continue;
        m_pScene->NewTextBlock(column.nLabelID, pTemplate, CPoint2i(column.x, CMPGNEND_TALLY_Y));
        // The count borrows the caption's template for its look and then gets its own text and
        // font. For the second column the caption stands at x 263 and the count at 473.
        CTextBlock* pValue = m_pScene->NewTextBlock(column.nValueID, pTemplate,
                                                    CPoint2i(column.x + CMPGNEND_TALLY_VALUE_X, CMPGNEND_TALLY_Y));
        if (!pValue)
            continue;
        // The number is padded to five places, so 42 becomes three spaces and 42, which lines up
        // counts of different lengths.
        pValue->SetText(CRulerReport::Format("%5d", pNation->m_anBattleTallies[column.nTally]));
        pValue->m_nFontID = CMPGNEND_TALLY_FONT;
        pValue->SetVisible(true);
    }
}

// Builds the ruler's large portrait as number 0 and then the court in numbered order from 1. The
// picture sets shared by all portraits are loaded first, since covers, stars and icons refer to
// them by number.
void CDDModeCmpgnEndYarv::BuildPortraitGallery()
{
    if (!m_pCampaignData)
        return;
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_portraits_cover.bmp"), CMPGNEND_REPORT_COVER_SET, 1, 1,
                          nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_GoldRewardStar.bmp"), CMPGNEND_REPORT_STAR_SET,
                          CMPGNEND_REPORT_STAR_ROWS, 1, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_bigRuler.bmp"), CMPGNEND_REPORT_RULER_ICON_SET, 1,
                          1, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_bigSpouse.bmp"), CMPGNEND_REPORT_SPOUSE_ICON_SET,
                          1, 1, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_bigChild.bmp"), CMPGNEND_REPORT_CHILD_ICON_SET, 1,
                          1, nullptr, true);
    CPerson* pRuler = GetFinalRuler();
    CPersonList persons;
    CollectGalleryPersons(persons);
    if (pRuler)
    {
        CDDImageSet* pSet = m_pScene->NewImageSet(pRuler->GetPortraitFileName(false),
                                                  CMPGNEND_REPORT_PORTRAIT_SET_OFFSET, 1, 1, nullptr, false);
        if (CDDSprite* pPortrait =
                pSet ? m_pScene->NewPortraitSprite(pSet, CMPGNEND_RULER_PORTRAIT, pRuler->GetName(),
                                                   CMPGNEND_REPORT_NAME_FONT, CMPGNEND_REPORT_RULER_AT.x,
                                                   CMPGNEND_REPORT_RULER_AT.y, -1, CPoint2i(-1, -1), true)
                     : nullptr)
        {
            pPortrait->SetDepth(1);
            // The sprite carries the person's id; FindPortraitPerson reads it back to learn whose
            // portrait was clicked.
            pPortrait->m_nUserData1 = pRuler->GetID();
            // The cover is attached to the portrait as its slave, which is why a click on it can
            // be traced back to the portrait.
            m_pScene->NewSlaveSprite1(pPortrait, CMPGNEND_REPORT_COVER_SET,
                                      CMPGNEND_RULER_PORTRAIT + CMPGNEND_COVER_OFFSET, CMPGNEND_REPORT_COVER_AT.x,
                                      CMPGNEND_REPORT_COVER_AT.y, 1);
            DecoratePortrait(pPortrait, 0, *pRuler, true);
        }
    }
    // Sorted before the numbers are given out, so the most popular persons fill the first page.
    persons.SortByPopularityDesc();
    CPoint2i at = CMPGNEND_REPORT_GALLERY_AT;
    bool bVisible = true;
    int32_t n = 1;
    for (CPerson* pPerson : persons)
    {
        if (n > CMPGNEND_MAX_PORTRAITS)
            break; // the ids past the last portrait belong to the icons
        // A dead person is skipped without using up a number, as is one whose picture cannot be
        // loaded below. ShowPage works out a page from the numbers alone, so gaps would leave
        // holes in its pages.
        if (!pPerson->m_bAlive)
            continue;
        // Each person needs a set of his own, as the pictures differ: portrait 1 uses set 4,
        // portrait 2 set 5.
        CDDImageSet* pSet = m_pScene->NewImageSet(pPerson->GetPortraitFileName(false),
                                                  n + CMPGNEND_REPORT_PORTRAIT_SET_OFFSET, 1, 1, nullptr, false);
        CDDSprite* pPortrait =
            pSet ? m_pScene->NewPortraitSprite(pSet, n + CMPGNEND_RULER_PORTRAIT, pPerson->GetName(),
                                               CMPGNEND_REPORT_NAME_FONT, at.x, at.y, 1, CPoint2i(-1, -1), true)
                 : nullptr;
        if (!pPortrait)
            continue;
        pPortrait->m_nUserData1 = pPerson->GetID();
        m_pScene->NewSlaveSprite1(pPortrait, CMPGNEND_REPORT_COVER_SET,
                                  n + CMPGNEND_RULER_PORTRAIT + CMPGNEND_COVER_OFFSET, CMPGNEND_REPORT_COVER_AT.x,
                                  CMPGNEND_REPORT_COVER_AT.y, 1);
        pPortrait->SetVisible(bVisible);
        // The step to the right comes first and a full row then overrides it: after portrait 10 x
        // would be 1020, so the place goes back to x 20 and 150 pixels down.
        at.x += CMPGNEND_REPORT_GALLERY_STEP_X;
        if (n % CMPGNEND_REPORT_GALLERY_ROW == 0)
            at = CPoint2i(CMPGNEND_REPORT_GALLERY_AT.x, at.y + CMPGNEND_REPORT_GALLERY_STEP_Y);
        DecoratePortrait(pPortrait, n, *pPerson, bVisible);
        // After the last portrait of a page the grid starts again at the top left corner, and the
        // portraits that follow are created hidden in the same places. The current portrait has
        // been decorated by now and keeps its own visibility.
        if (n % CMPGNEND_PORTRAITS_PER_PAGE == 0)
        {
            ++m_nPageCount;
            at = CMPGNEND_REPORT_GALLERY_AT;
            bVisible = false;
        }
        ++n;
    }
    // Only the list is done with here. The persons must live on, because a later click looks them
    // up in the campaign by id.
    persons.Clear(false);
}

// Gathers the adults of the player's nation for both the gallery and the pop-up card, so the two
// start from the same persons. The final ruler is taken out because he has a portrait of his own
// and would otherwise appear twice. Whether a person is alive is not tested here; the gallery does
// that itself. Without a campaign or nation nothing is added.
void CDDModeCmpgnEndYarv::CollectGalleryPersons(CPersonList& persons) const
{
    if (const CNation* pNation =
            m_pCampaignData ? m_pCampaignData->FindNation(m_pCampaignData->GetPlayerNationID()) : nullptr)
    {
        SNationPersonFilter filter;
        filter.bAdultsOnly = true;
        pNation->CollectCastlePersons(persons, filter);
    }
    if (CPerson* pRuler = GetFinalRuler())
        persons.Remove(pRuler, false);
}

// Finds the sprite under the point and then the portrait that is this sprite or an ancestor of it.
// Returns null when the point hits no portrait. The campaign must exist, which OpenPersonCard
// checks before calling.
CPerson* CDDModeCmpgnEndYarv::FindPortraitPerson(const CPoint2i& point) const
{
    const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
    if (!pHit)
        return nullptr;
    // The ruler's portrait and the gallery's up to the last id the report keeps for portraits;
    // a click on a portrait's cover, stars or icon is a click on the portrait.
    for (int32_t nID = CMPGNEND_RULER_PORTRAIT; nID <= CMPGNEND_LAST_CARD_PORTRAIT; ++nID)
    {
        const CDDSprite* pPortrait = m_pScene->GetSprite(nID);
        // The id stored in the sprite is looked up afresh, so no pointer to a person is kept
        // between clicks.
        if (pPortrait && (pPortrait == pHit || pHit->IsDescendantOf(pPortrait)))
            return m_pCampaignData->FindPerson(pPortrait->m_nUserData1);
    }
    return nullptr;
}

// Does nothing while another dialog is open, so a second right click cannot replace the card.
void CDDModeCmpgnEndYarv::OpenPersonCard(const CPoint2i& point)
{
    // The edition without the general-info pop-up shows none.
    if (m_pDialog || !m_pCampaignData || (g_dwEditionFlags & EDITION_FLAG_DOLV) != 0)
        return;
    CPerson* pPerson = FindPortraitPerson(point);
    if (!pPerson)
        return;
    // The pop-up pages through the report's persons: the ruler whose reign ended first, then the
    // nation's ruler in office, then the gallery.
    CPersonList persons;
    CollectGalleryPersons(persons);
    const CNation* pNation = m_pCampaignData->FindNation(m_pCampaignData->GetPlayerNationID());
    // Each AddFront pushes the earlier entries back, so the one who is to stand first must be
    // added last. When the ruler in office is also the final ruler, he is added here and the
    // FindByID test below keeps him from entering twice.
    if (CPerson* pInOffice = pNation ? pNation->GetRuler(true) : nullptr;
        pInOffice && !persons.FindByID(pInOffice->GetID()))
        persons.AddFront(pInOffice);
    if (CPerson* pFinal = GetFinalRuler(); pFinal && !persons.FindByID(pFinal->GetID()))
        persons.AddFront(pFinal);
    // The card opens on a person within the list it pages through, so a person who is not in the
    // list gets no card.
    if (persons.FindByID(pPerson->GetID()) != pPerson)
    {
        persons.Clear(false);
        return;
    }
    LOG_Message(100, "CDDModeCmpgnEnd: the card of person %d opens\n", pPerson->GetID());
    // The two pop-ups differ in what they take: this edition's gets only the pages of the default
    // options, the other the options as a whole.
    if ((g_dwEditionFlags & EDITION_FLAG_BEXA) != 0)
        NewDialog(new CDDDlgBexaGeneralInfo(CMPGNEND_REPORT_CARD_AT, pPerson, persons, m_pCampaignData,
                                            CDDDlgYarvGeneralInfo::SOptions().pages));
    else
        NewDialog(new CDDDlgYarvGeneralInfo(CMPGNEND_REPORT_CARD_AT, pPerson, persons, m_pCampaignData,
                                            CDDDlgYarvGeneralInfo::SOptions()));
    persons.Clear(false);
}

// Adds the reward stars and at most one family icon to a portrait. Number n is 0 for the ruler's
// portrait and the gallery number otherwise, and it keeps the sprite ids apart: portrait 7 gets
// stars 619 and, as a child, icon 417. bVisible must match the portrait's own state, or the marks
// of a hidden page would be created visible.
void CDDModeCmpgnEndYarv::DecoratePortrait(CDDSprite* pPortrait, int32_t n, CPerson& person, bool bVisible)
{
    const int32_t nStars = person.GetRewardStars();
    if ((g_dwFeatureFlags & CMPGNEND_REPORT_SHOW_STARS) && nStars > 0)
        if (CDDSprite* pStars =
                m_pScene->NewSlaveSprite1(pPortrait, CMPGNEND_REPORT_STAR_SET, n + CMPGNEND_REPORT_STAR_OFFSET,
                                          CMPGNEND_REPORT_STAR_AT.x, CMPGNEND_REPORT_STAR_AT.y, 1))
        {
            // The picture has one row per number of stars, counted from 0: one star shows row 0,
            // and five or more show row 4. The test for more than zero stars above keeps the row
            // from becoming -1.
            pStars->SetCellRow(std::min(nStars, CMPGNEND_REPORT_STAR_ROWS) - 1);
            pStars->SetVisible(bVisible);
        }
    if ((g_dwFeatureFlags & CMPGNEND_REPORT_SHOW_FAMILY) == 0)
        return;
    // The family of the ruler whose reign ended: he, his spouse and his children are marked.
    const CPerson* pRuler = GetFinalRuler();
    // A set of -1 means that the person is not of the family. The tests run from the ruler to his
    // spouse to his children, and the first match decides the icon.
    int32_t nSet = -1, nOffset = 0;
    if (pRuler == &person)
        nSet = CMPGNEND_REPORT_RULER_ICON_SET, nOffset = CMPGNEND_REPORT_RULER_ICON_OFFSET;
    else if (pRuler && pRuler->m_nSpouseID == person.GetID())
        nSet = CMPGNEND_REPORT_SPOUSE_ICON_SET, nOffset = CMPGNEND_REPORT_SPOUSE_ICON_OFFSET;
    else if (pRuler && person.IsChildOf(pRuler->GetID()))
        nSet = CMPGNEND_REPORT_CHILD_ICON_SET, nOffset = CMPGNEND_REPORT_CHILD_ICON_OFFSET;
    if (nSet == -1)
        return;
    if (CDDSprite* pIcon = m_pScene->NewSlaveSprite1(pPortrait, nSet, n + nOffset, CMPGNEND_REPORT_ICON_AT.x,
                                                     CMPGNEND_REPORT_ICON_AT.y, 1))
        pIcon->SetVisible(bVisible);
}

namespace
{
// Labels and values pair up by position, as 1084 with 1085 and 1023 with 1054, so each pair of
// lists must keep the same length and order. A new id must also lie between
// CMPGNEND_FIRST_SCORE_TEXT and CMPGNEND_LAST_SCORE_TEXT, or ShowScoreTexts will not reach it and
// it will not follow the toggle.
SCmpgnEndScoreLayout CmpgnEndYarvLayout()
{
    SCmpgnEndScoreLayout layout;
    layout.pPrefix = "LOCALTEXT_STD_CMPGNEND_";
    layout.nDescriptionID = CMPGNEND_DESCRIPTION_TEXT;
    layout.descriptionAt = CPoint2i(136, 232);
    layout.nDescriptionWidth = 752;
    layout.nScoreTitleID = 1081;
    layout.nTotalLabelID = 1082;
    layout.nTotalValueID = CMPGNEND_TOTAL_SCORE_TEXT;
    layout.anScoreLabelIDs = {1084, 1086, 1088};
    layout.anScoreValueIDs = {1085, 1087, 1089};
    layout.nPersonalTitleID = 1022;
    layout.anPersonalLabelIDs = {1023, 1024, 1025, 1026, 1027, 1028, 1029, 1031, 1033};
    layout.anPersonalValueIDs = {1054, 1055, 1056, 1057, 1058, 1059, 1060, 1062, 1064};
    layout.nNationTitleID = 1047;
    layout.anNationLabelIDs = {1048, 1049, 1050, 1051, 1052, 1053};
    layout.anNationValueIDs = {1075, 1076, 1077, 1078, 1079, 1080};
    return layout;
}
} // namespace

// Without a final ruler there is no reign to count, and no score texts are made.
void CDDModeCmpgnEndYarv::BuildScorePage()
{
    if (CPerson* pRuler = GetFinalRuler())
        CCmpgnEndScorePage::Build(*m_pScene, CmpgnEndYarvLayout(), CRulerReport(*m_pCampaignData, *pRuler),
                                  GetRulerDescriptionKey());
}

// Walks the whole range of ids; numbers without a text block are passed over.
void CDDModeCmpgnEndYarv::ShowScoreTexts(bool bVisible)
{
    for (int32_t nID = CMPGNEND_FIRST_SCORE_TEXT; nID <= CMPGNEND_LAST_SCORE_TEXT; ++nID)
        if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
            pText->SetVisible(bVisible);
}

// Starts at 1, so the ruler's portrait, number 0, is left alone.
void CDDModeCmpgnEndYarv::HidePortraitPages()
{
    for (int32_t n = 1; n <= CMPGNEND_MAX_PORTRAITS; ++n)
        if (CDDSprite* pPortrait = m_pScene->GetSprite(n + CMPGNEND_RULER_PORTRAIT))
            pPortrait->SetVisible(false);
}

// Pages count from 1, and a page outside the existing ones is ignored. The page's first portrait
// follows from its number: page 1 begins at 1, page 2 one past the first full page. The second
// bound in the loop keeps the last page from running into the ids behind the portraits.
void CDDModeCmpgnEndYarv::ShowPage(int32_t nPage, bool bVisible)
{
    if (nPage < 1 || nPage > m_nPageCount)
        return;
    const int32_t nFirst = (nPage - 1) * CMPGNEND_PORTRAITS_PER_PAGE + 1;
    for (int32_t n = nFirst; n < nFirst + CMPGNEND_PORTRAITS_PER_PAGE && n <= CMPGNEND_MAX_PORTRAITS; ++n)
        if (CDDSprite* pPortrait = m_pScene->GetSprite(n + CMPGNEND_RULER_PORTRAIT))
            pPortrait->SetVisible(bVisible);
}

// Takes +1 or -1. A step past either end, or one made while the scores are showing, changes
// nothing. With three pages, a step from page 1 leads to page 2 and leaves both page buttons
// visible; the next step hides the next button.
void CDDModeCmpgnEndYarv::TurnPage(int32_t nStep)
{
    const int32_t nNew = m_nCurrentPage + nStep;
    if (m_bScoresShown || nNew < 1 || nNew > m_nPageCount)
        return;
    // The old page is hidden before the number changes, since ShowPage needs the old number to
    // find its portraits.
    ShowPage(m_nCurrentPage, false);
    m_nCurrentPage = nNew;
    ShowPage(m_nCurrentPage, true);
    if (m_pPrevBtn)
        m_pPrevBtn->SetVisible(m_nCurrentPage > 1);
    if (m_pNextBtn)
        m_pNextBtn->SetVisible(m_nCurrentPage < m_nPageCount);
}

// Switches between the two faces of the report; m_bScoresShown tells which one is showing.
void CDDModeCmpgnEndYarv::ToggleScores()
{
    if (m_bScoresShown)
    {
        // Back to the portraits, always from the first page.
        ShowScoreTexts(false);
        // All the pages are hidden before the first is shown, so it does not matter which page was
        // open when the scores came up. The previous button was hidden on the way to the scores
        // and stays so, as page 1 has nothing before it.
        HidePortraitPages();
        m_nCurrentPage = 1;
        ShowPage(1, true);
        if (m_pNextBtn)
            m_pNextBtn->SetVisible(m_nPageCount > 1);
        m_bScoresShown = 0;
        return;
    }
    ShowScoreTexts(true);
    HidePortraitPages();
    for (CDDRolloverCmdBtn* pButton : {m_pNextBtn, m_pPrevBtn})
        if (pButton)
            pButton->SetVisible(false);
    // While this is set TurnPage refuses to work, so no portraits can appear over the scores.
    m_bScoresShown = 1;
    // The ruler belongs to both faces of the report, so his portrait stays in view beside the
    // scores.
    if (CDDSprite* pRuler = m_pScene->GetSprite(CMPGNEND_RULER_PORTRAIT))
        pRuler->SetVisible(true);
}

// Leaves the report. Without EDITION_FLAG_YARV the base decides about successors and messages;
// with it the next screen is requested directly, with no successor, as neither the tournament nor
// the main menu needs one.
void CDDModeCmpgnEndYarv::Return()
{
    // The mission series' edition asks nothing: the report leads to the tournament it ended or to
    // the main menu.
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) == 0)
        ConfirmExit();
    else if (m_nGameKind == CCmpgnEndInfo::GAME_KIND_TOURNAMENT)
        ChangeModeWithSuccessor(MODE_TOURNAMENT, nullptr);
    else
        ChangeModeWithSuccessor(MODE_MENU, nullptr);
}

// A hidden button counts as missed. The page buttons keep their place while hidden, and without
// this test a click there would still turn the page.
bool CDDModeCmpgnEndYarv::IsButtonHit(const CDDSprite* pButton, const CPoint2i& point) const
{
    return pButton && pButton->IsVisible() && pButton->ContainsPoint(point, true, false, false);
}

// Until the report is shown, clicks pass only to the base, whose first click brings the report.
LRESULT CDDModeCmpgnEndYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_RBUTTONDOWN && m_pScene && m_bReportShown)
        OpenPersonCard(CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))));
    if (nMessage == WM_LBUTTONUP && m_pScene && m_bReportShown)
    {
        // The low word of lParam is x and the high word is y: 0x02DF031B gives (795, 735), the
        // return button's corner.
        const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        // The tests form one chain, so a single release does one thing at most, even when the
        // first action shows or hides another button.
        if (IsButtonHit(m_pReturnBtn, point))
            Return();
        else if (IsButtonHit(m_pNextBtn, point))
            TurnPage(1);
        else if (IsButtonHit(m_pPrevBtn, point))
            TurnPage(-1);
        else if (IsButtonHit(m_pScene->GetSprite(CMPGNEND_BUTTON_TOGGLE), point))
            ToggleScores();
    }
    return CDDModeCmpgnEnd::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}
