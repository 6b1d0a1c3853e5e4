/*
 * Fills a picture with the conquered nation, its two capitals and the conqueror, in one of two
 * layouts chosen by the edition. Both layouts use the same text ids, with titles on the odd ones
 * and the matching names on the even ones after them; they differ in positions, and one adds a
 * stamp and a box. AddNation and AddCity absorb null pointers, so the layouts call them without
 * checks.
 */
#include "events/DlgCapitalMoved.h"

#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "shell/EditionPaths.h"

#include <string>

namespace
{
const CPoint2i CAPITAL_MOVED_AT(213, 171);
// The box that holds both nations in the editions with a flag.
const CPoint2i CAPITAL_BOX_AT(40, 75);
constexpr int32_t CAPITAL_BOX_SET = 5;
// The two flags take different set numbers because both stand in the dialog at once.
constexpr int32_t CONQUERED_FLAG_SET = 0;
constexpr int32_t CONQUERING_FLAG_SET = 2;

// Both prefixes end in an underscore, so pRest comes without one.
std::string CapitalTag(const char* pRest)
{
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_CAPITALMOVEDDLG_"
                                           : "LOCALTEXT_JUSK_WRLD_CAPITALMOVEDDLG_") +
           pRest;
}
} // namespace

CDlgCapitalMoved::CDlgCapitalMoved(CCastle* pOldCapital, CCastle* pNewCapital, CNation* pConqueredNation,
                                   CNation* pConqueringNation)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlgRetreatArmy_bkgnd.bmp"), CAPITAL_MOVED_AT, true),
      m_pConqueredNation(pConqueredNation), m_pConqueringNation(pConqueringNation), m_pOldCapital(pOldCapital),
      m_pNewCapital(pNewCapital)
{
    m_nDialogID = DIALOG_TYPE;
    // The layouts read the four pointers, so this has to run after the initializers have set them.
    BuildContents();
}

const char* CDlgCapitalMoved::GetMessageSuffix(const CNation* pConqueredNation)
{
    // The player's nation is known only through the nation's own campaign, so a null nation, or
    // one without a campaign, gets the neutral "MSG".
    const CNationCampaign* pCampaign = pConqueredNation ? pConqueredNation->GetCampaign() : nullptr;
    const bool bPlayers = pCampaign && pConqueredNation->GetID() == pCampaign->GetPlayerNationID();
    return bPlayers ? "MSG_PLAYER" : "MSG";
}

void CDlgCapitalMoved::BuildContents()
{
    if (EVT_IsFlagEdition())
        BuildBoxLayout();
    else
        BuildPlainLayout();
}

void CDlgCapitalMoved::BuildPlainLayout()
{
    EVT_AddText(*this, TEXT_MESSAGE, CapitalTag(GetMessageSuffix(m_pConqueredNation)), CPoint2i(58, 22));
    EVT_AddText(*this, 1, CapitalTag("CONQUEREDNATION_TITLE"), CPoint2i(58, 75));
    // The flag stands at x = 58, under the title, and the name 50 px to its right on the same row.
    AddNation(2, m_pConqueredNation, CPoint2i(108, 95), CONQUERED_FLAG_SET, CPoint2i(58, 95));
    EVT_AddText(*this, 3, CapitalTag("OLDCAPITAL_TITLE"), CPoint2i(58, 135));
    AddCity(4, m_pOldCapital, CPoint2i(180, 135));
    EVT_AddText(*this, 5, CapitalTag("NEWCAPITAL_TITLE"), CPoint2i(58, 155));
    AddCity(6, m_pNewCapital, CPoint2i(180, 155));
    EVT_AddText(*this, 7, CapitalTag("CONQUERINGNATION_TITLE"), CPoint2i(58, 215));
    AddNation(8, m_pConqueringNation, CPoint2i(108, 235), CONQUERING_FLAG_SET, CPoint2i(58, 235));
}

void CDlgCapitalMoved::BuildBoxLayout()
{
    // The layout's own stamp, beside the one the picture dialog gives the Cirn, Bexa and Dolv editions.
    AddStamp(LAYOUT_STAMP_ID);
    EVT_AddText(*this, TEXT_MESSAGE, CapitalTag(GetMessageSuffix(m_pConqueredNation)), CPoint2i(65, 27));
    // The positions below are offsets from the box's corner, so changing CAPITAL_BOX_AT moves both
    // nations with it: the old capital's name lands at (40 + 150, 75 + 25) = (190, 100). The
    // message above has its own fixed point and stays.
    const CPoint2i box = CAPITAL_BOX_AT;
    NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_nation_flee_box.BMP"), CAPITAL_BOX_SET, CAPITAL_BOX_SET, 1,
                      1, box.x, box.y, 1, true);
    EVT_AddText(*this, 1, CapitalTag("CONQUEREDNATION_TITLE"), box + CPoint2i(10, 5));
    AddNation(2, m_pConqueredNation, box + CPoint2i(150, 5), CONQUERED_FLAG_SET, box + CPoint2i(4, 25));
    EVT_AddText(*this, 3, CapitalTag("OLDCAPITAL_TITLE"), box + CPoint2i(45, 25));
    AddCity(4, m_pOldCapital, box + CPoint2i(150, 25));
    EVT_AddText(*this, 5, CapitalTag("NEWCAPITAL_TITLE"), box + CPoint2i(45, 45));
    AddCity(6, m_pNewCapital, box + CPoint2i(150, 45));
    EVT_AddText(*this, 7, CapitalTag("CONQUERINGNATION_TITLE"), box + CPoint2i(288, 5));
    AddNation(8, m_pConqueringNation, box + CPoint2i(428, 5), CONQUERING_FLAG_SET, box + CPoint2i(282, 25));
}

void CDlgCapitalMoved::AddNation(int32_t nTextID, const CNation* pNation, const CPoint2i& ptName, int32_t nFlagSet,
                                 const CPoint2i& ptFlag)
{
    // A missing nation loses its name and flag together, while its title, written by the layout,
    // remains.
    if (!pNation)
        return;
    EVT_AddNationName(*this, nTextID, *pNation, ptName);
    EVT_AddNationFlag(*this, *pNation, nFlagSet, ptFlag);
}

void CDlgCapitalMoved::AddCity(int32_t nTextID, const CCastle* pCastle, const CPoint2i& point)
{
    if (pCastle)
        EVT_AddCityName(*this, nTextID, *pCastle, point);
}
