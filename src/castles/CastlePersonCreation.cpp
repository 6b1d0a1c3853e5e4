// New persons of a castle: random guests and agents, titled persons given a post and troops, and
// the titled generals a castle's soldiers call for.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* TITLED_DATA_FOLDER = "data\\cmn";
// The officials and generals who count against the generals a castle's soldiers call for.
constexpr int32_t JOB_MASK_LEADERS = 0x4771;
constexpr int32_t SOLDIERS_PER_GENERAL = 80;
constexpr int32_t MAX_LOCAL_GENERALS_BEXA = 12;

int32_t DrawForNewPerson(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// Person types whose names stay as generated.
bool KeepsOwnName(const CPerson& person)
{
    const int32_t n = person.m_nPersonType;
    return n == 1 || n == 5 || n == 6 || n == 9;
}

bool IsMessengerEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_BEXA || edition == EDITION_CIRN || edition == EDITION_DOLV;
}
} // namespace

CPerson* CCastle::CreateNinja(int32_t nAgentChance, const char* pData, const char* pText)
{
    constexpr int32_t NINJA_ABILITY = 0x2000;
    CPerson* pPerson = CreateRandomPerson(nAgentChance, pText, pData);
    if (pPerson)
        pPerson->m_dwAbilities |= NINJA_ABILITY;
    return pPerson;
}

CPerson* CCastle::CreateRandomPerson(int32_t nAgentChance, const char* pPortraitKey, const char* pData)
{
    if (!m_pCampaignData)
        return nullptr;
    CPerson* pPerson = m_pCampaignData->CreateCampaignPerson(-1);
    if (!pPerson)
        return nullptr;
    const int32_t dwChosenJob =
        IsCapital() && nAgentChance >= DrawForNewPerson(1, 100) ? PERSON_JOB_NINJA : PERSON_JOB_VISITOR;
    pPerson->m_dwJob = dwChosenJob;
    if (!pPerson->InitRandom(pPerson->m_nID, pData, this, pPerson->GetCampaign(), -1, true, pPortraitKey, -1, -1,
                             nullptr))
    {
        m_pCampaignData->DeleteCampaignPerson(*pPerson);
        return nullptr;
    }
    // The random filling makes everybody a general: a guest stays the guest (or agent) he came as,
    // and so counts among the castle's guests, who keep new ones away once there are ten.
    pPerson->m_dwJob = dwChosenJob;
    pPerson->m_nBaseCityID = m_nCastleID;
    pPerson->SetBaseCity(this);
    pPerson->m_nNationID = GetNationID();
    AddPresentPerson(pPerson);
    pPerson->m_bFlag1 = DrawForNewPerson(1, 100) > 25;
    const int32_t dwJob = pPerson->m_dwJob;
    pPerson->RemoveFromPosts(true);
    pPerson->m_dwJob = dwJob;
    pPerson->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    pPerson->SetCombatSkill(DrawForNewPerson(65, 90));
    if (!pPerson->HasValidCategory())
        pPerson->ClearCategory();
    AddPerson(pPerson);
    return pPerson;
}

CPerson* CCastle::CreatePerson(int32_t nPersonID, int32_t nJob, double dTroopShare)
{
    if (!m_pCampaignData)
        return nullptr;
    CPerson* pPerson = m_pCampaignData->CreateCampaignPerson(nPersonID);
    if (!pPerson)
        return nullptr;
    pPerson->m_dateRecord = m_pCampaignData->GetCurrentDate();
    // A titled person is kept whatever the naming gave, as a child is.
    pPerson->InitRandom(pPerson->m_nID, TITLED_DATA_FOLDER, this, pPerson->GetCampaign(), -1, true, nullptr, -1, -1,
                        nullptr);
    pPerson->m_dwJob = nJob;
    // Born here: located at the castle whether or not the generation knew it.
    pPerson->m_nBaseCityID = m_nCastleID;
    pPerson->SetBaseCity(this);
    const int32_t nNationID = GetNationID();
    const CPerson* pRuler = m_pCampaignData->GetNationRuler(nNationID, false);
    switch (nJob)
    {
    case PERSON_JOB_RULER:
        pPerson->m_nCommanderID = -1;
        break;
    case PERSON_JOB_PRIME_MINISTER:
        pPerson->m_nCommanderID = pRuler ? pRuler->m_nID : -1;
        break;
    case PERSON_JOB_GOVERNOR:
        pPerson->m_nCommanderID = m_pCampaignData->GetPrimeMinisterID(nNationID);
        break;
    default:
        pPerson->m_nCommanderID = m_pGovernor ? m_pGovernor->m_nID : -1;
        break;
    }
    if (!IsMessengerEdition() && !KeepsOwnName(*pPerson))
    {
        const std::string name = std::string(pPerson->m_szPersonalName) + " of " + m_strName.GetText();
        CPerson::SetText(pPerson->m_szName, name.c_str());
    }
    AddPerson(pPerson);
    if (dTroopShare > 0.0)
        GiveTroopsToGeneral(pPerson, dTroopShare, -1, true);
    return pPerson;
}

int32_t CCastle::CountLeadersPresent(int32_t nMinLoyalty) const
{
    int32_t nCount = 0;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && (pPerson->GetJob() & JOB_MASK_LEADERS) != 0 && pPerson->m_nLoyalty > nMinLoyalty)
            ++nCount;
    return nCount;
}

void CCastle::AdjustGeneralCount(int32_t nMinLoyalty)
{
    // The generals a castle's soldiers call for, less the loyal leaders it has: in every edition,
    // so that a castle tops its generals up and never adds the same number again month after month.
    int32_t nCount =
        GAME_GetEdition() == EDITION_BEXA
            ? std::min(MAX_LOCAL_GENERALS_BEXA, m_Resource.m_nSoldiers0 / SOLDIERS_PER_GENERAL)
            : std::min(MAX_LOCAL_GENERALS,
                       GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, true, true, true, true) / SOLDIERS_PER_GENERAL);
    nCount -= CountLeadersPresent(nMinLoyalty);
    for (int32_t i = 0; i < nCount; ++i)
        if (!CreatePerson(-1, PERSON_JOB_GENERAL, 0.0))
            break;
}
