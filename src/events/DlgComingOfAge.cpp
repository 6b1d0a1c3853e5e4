/*
 * Builds the message that a young person has grown up, in one of two layouts chosen by
 * EVT_IsFlagEdition. The flag edition gets one text and a medium portrait; the other gets a
 * labelled name, the city and a portrait card from BuildPlainLayout. Both end their message tag
 * with the suffix from GetTagSuffix, which compares the person's parents with the nation's ruler.
 */
#include "events/DlgComingOfAge.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonNameText.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i COMING_OF_AGE_AT(213, 171);
constexpr int32_t EVERY_EDITION_STAMP = 9;
constexpr int32_t PORTRAIT_SET = 1;
const CPoint2i COMING_OF_AGE_PORTRAIT_AT(36, 65);
const CPoint2i COMING_OF_AGE_PLAIN_PORTRAIT_AT(57, 210);
constexpr size_t COMING_OF_AGE_NAME_CHARS = 260;
} // namespace

CDlgComingOfAge::CDlgComingOfAge(CPerson* pPerson, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_bkgndGuestComing.bmp"),
                           COMING_OF_AGE_AT, true)
{
    m_pPerson = pPerson;
    AddStamp(EVERY_EDITION_STAMP);
    // Without a person the dialog keeps just its background and stamp. BuildPlainLayout relies on
    // this return, since it dereferences m_pPerson unchecked.
    if (!m_pPerson)
        return;
    // A ruler's daughter, for instance, gives WRLD_COMINGOFAGEDLG_DAUGHTER.
    const std::string tag = EVT_Tag("WRLD_COMINGOFAGEDLG_") + GetTagSuffix(*m_pPerson, campaign);
    if (EVT_IsFlagEdition())
    {
        EVT_AddText(*this, TEXT_MESSAGE, tag, CPoint2i(65, 27));
        // The picture the nation knew of the child: the person has just grown up.
        EVT_AddMediumPortrait(*this, *m_pPerson, PORTRAIT_SET, COMING_OF_AGE_PORTRAIT_AT, true);
        return;
    }
    BuildPlainLayout(campaign);
}

void CDlgComingOfAge::BuildPlainLayout(const CCampaignData& campaign)
{
    EVT_AddText(*this, TEXT_MESSAGE, std::string("LOCALTEXT_JUSK_COMINGOFAGEDLG_") + GetTagSuffix(*m_pPerson, campaign),
                CPoint2i(57, 50));
    EVT_AddText(*this, 103, "LOCALTEXT_JUSK_COMINGOFAGEDLG_PERSONNAME_TITLE", CPoint2i(57, 150));
    // The name texts are the screens': the persons ask the lookup the program installs for them.
    WCHAR name[COMING_OF_AGE_NAME_CHARS] = {};
    // The buffer starts zeroed, so the name line is an empty text if the lookup writes nothing.
    PERSON_GetNameText(m_pPerson->GetFullName(), m_pPerson, name, COMING_OF_AGE_NAME_CHARS);
    EVT_AddPlainText(*this, TEXT_NAME, name, CPoint2i(140, 150), 0);
    EVT_AddText(*this, 101, "LOCALTEXT_JUSK_COMINGOFAGEDLG_PERSONNAME_CITY_TITLE", CPoint2i(57, 170));
    // A person without a castle keeps the city label with no name beside it.
    if (const CCastle* pCastle = m_pPerson->GetCastle())
        EVT_AddCityName(*this, 102, *pCastle, CPoint2i(140, 170));
    // The standard card with the person's marks.
    GAME_AddPersonPortraitToDialog(*this, *m_pPerson, COMING_OF_AGE_PLAIN_PORTRAIT_AT, PORTRAIT_SET, PORTRAIT_SET,
                                   PLAIN_ICON_BASE, PLAIN_ICON_BASE);
}

const char* CDlgComingOfAge::GetTagSuffix(const CPerson& person, const CCampaignData& campaign)
{
    const CNation* pNation = campaign.FindNation(person.m_nNationID);
    const int32_t nRulerID = pNation ? pNation->GetRulerID(false) : -1;
    // IDs of zero or below are ruled out before the parents are compared. Otherwise a nation
    // without a ruler (-1) would match a person whose father is also -1, and make him a ruler's
    // son.
    if (nRulerID <= 0 || (person.m_nFatherID != nRulerID && person.m_nMotherID != nRulerID))
        return "GENERIC";
    return person.m_bMale ? "SON" : "DAUGHTER";
}
