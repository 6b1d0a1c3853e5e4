// The ruler's retirement from the palace: the card of one of the player's persons offers it to the
// ruler; confirmed on the card, the ruler leaves the palace's lists and the world map ends the
// campaign as one the player left (the campaign-end screen, its report and the exit question).
// Without a world map the retirement only takes him off the lists.
#include "palace/DDDlgPalace.h"

#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/ModeNumbers.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldPersonCardHook.h"

CDDDialog* CDDDlgPalace::NewPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    PersonCardBuilder pBuilder = WRLD_GetPersonnelCardBuilder();
    if (!pBuilder)
        pBuilder = WRLD_GetPersonCardBuilder();
    return pBuilder ? pBuilder(person, browse, campaign) : nullptr;
}

bool CDDDlgPalace::HandleRetirementClosing(CDDDialog* pChild)
{
    if (!pChild || !WRLD_IsRetirementConfirmed(*pChild))
        return false;
    CPerson* pRuler = m_pPlayerNation ? m_pPlayerNation->GetRulerNoCheck() : nullptr;
    if (pRuler)
        m_PersonList.Remove(pRuler, false);
    LOG_Message(200, "CDDDlgPalace: ruler %d retires\n", pRuler ? pRuler->GetID() : -1);
    if (!m_pModeWrld)
        return true;
    // The palace closes with the map: the campaign changes hands to the campaign-end screen.
    m_bCloseRequested = true;
    m_pModeWrld->RequestModeChange(MODE_CMPGNEND, true);
    return true;
}
