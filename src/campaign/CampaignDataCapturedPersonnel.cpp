// A city taken by force: its new masters decide what becomes of the officials they find there.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
constexpr int32_t FATE_EXECUTE_OFFICIALS = 1;
constexpr int32_t PLAYER_CONQUEST_VIRTUE = 1;
// The player's choice for the persons of a city he took: its effect on them, on the other nations'
// goodwill (all but his military allies) and on his ruler's virtue.
enum ECapturedChoice : int32_t
{
    CAPTURED_KILL_ALL = 1,
    CAPTURED_KILL_OFFICIALS = 2,
    CAPTURED_SPARE = 3,
};
struct SCapturedChoiceEffect
{
    int32_t nFriendliness;
    DWORD dwCause;
    int32_t nVirtue;
};
constexpr SCapturedChoiceEffect CAPTURED_EFFECTS[] = {{-5, 0x10, -5}, {-2, 0x20, -3}, {0, 0, 1}};
} // namespace

void CCampaignData::SettleCapturedPersonnel(CCastle& castle)
{
    CNation* pConqueror = castle.GetNation();
    if (!pConqueror)
        return;
    if (pConqueror->GetID() == m_nPlayerNationID)
    {
        // The player's conquest in the editions of the Bexa family sends the city's officials from
        // their posts, and his ruler gains a name for mercy; elsewhere the player is asked.
        if ((g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) == 0)
        {
            GetCampaignInterface()->AskCapturedPersonnel(&castle, pConqueror->GetRuler(false));
            return;
        }
        castle.DemoteOfficials();
        if (CPerson* pRuler = pConqueror->m_pRuler)
            pRuler->AdjustVirtue(PLAYER_CONQUEST_VIRTUE);
        return;
    }
    if (pConqueror->ChooseCapturedPersonnelFate(castle.m_nCastleID) == FATE_EXECUTE_OFFICIALS)
        castle.PurgeOfficials(true);
    else
        castle.DismissOfficials();
}

bool CCampaignData::AnswerCapturedPersonnel(int32_t nCastleID, int32_t nOption)
{
    CCastle* pCastle = FindCastle(nCastleID);
    CNation* pNation = FindNation(m_nPlayerNationID);
    if (!pCastle || !pNation || pCastle->GetNationID() != pNation->GetID() || nOption < CAPTURED_KILL_ALL ||
        nOption > CAPTURED_SPARE)
        return false;
    if (nOption == CAPTURED_KILL_ALL)
        pCastle->KillAllPersons(false);
    else if (nOption == CAPTURED_KILL_OFFICIALS)
        pCastle->PurgeOfficials(false);
    // Spared, they keep their places.
    const SCapturedChoiceEffect& effect = CAPTURED_EFFECTS[nOption - 1];
    if (effect.nFriendliness != 0)
        for (CNation* pOther : m_NationList)
            if (pOther && pOther != pNation && !pNation->IsMilitaryAlly(pOther))
                pNation->AdjustFriendliness(pOther, effect.nFriendliness, effect.dwCause);
    if (CPerson* pRuler = pNation->GetRuler(false))
        pRuler->AdjustVirtue(effect.nVirtue);
    return true;
}
