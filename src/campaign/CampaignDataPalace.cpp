// The palace's acts on the campaign: what the player's confirmations in the palace change. The
// palace only asks; these operations hold the rules, the same whoever makes the act.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The cause of friendliness changes a marriage brings, and the war an insulted nation declares.
constexpr DWORD MARRIAGE_FRIENDLINESS_CAUSE = 0x400000;
constexpr int32_t MARRIAGE_FRIENDLINESS_STEP = 10;
constexpr int32_t MARRIAGE_WAR_BELOW = 40;
constexpr int32_t MARRIAGE_WAR_REASON = 28;
constexpr int32_t MARRIAGE_PEACE_REASON = 3;
constexpr int32_t MARRIAGE_TREATY_CAUSE = 18;
constexpr int32_t MARRIAGE_LOYALTY_GAIN = 10;
// Whoever is sent weighs the move, whatever his loyalty (as the governors' risk is asked).
constexpr int32_t TRANSFER_RISK_LOYALTY_LIMIT = 100;

bool IsMarried(const CCampaignData& campaign, const CPerson& person)
{
    return person.m_nSpouseID > 0 && campaign.FindPerson(person.m_nSpouseID) != nullptr;
}
} // namespace

EPalaceTransfer CCampaignData::TransferGeneral(int32_t nPersonID, int32_t nCastleID)
{
    CPerson* pPerson = FindPerson(nPersonID);
    if (!pPerson)
        return EPalaceTransfer::NoSuchPerson;
    const CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return EPalaceTransfer::NoSuchCastle;
    if (pPerson->GetJob() != PERSON_JOB_GENERAL)
        return EPalaceTransfer::NotAGeneral;
    if (pCastle->GetNationID() != pPerson->GetNationID())
        return EPalaceTransfer::ForeignCastle;
    if (pPerson->m_nBaseCityID == nCastleID)
        return EPalaceTransfer::AlreadyThere;
    if (!pPerson->IsAvailableAtHome())
        return EPalaceTransfer::NotAvailable;
    // Sent to a lesser castle, a disloyal general may refuse and rise; the palace has warned of it.
    if (pPerson->DecideToRebelOverJobChange(PERSON_JOB_GENERAL, pPerson->GetJob(), nCastleID, false,
                                            TRANSFER_RISK_LOYALTY_LIMIT))
    {
        CreateANewNationWithRuler(*pPerson);
        LOG_Message(200, "CCampaignData::TransferGeneral - person %d refused castle %d and rose\n", nPersonID,
                    nCastleID);
        return EPalaceTransfer::Rebelled;
    }
    TransferPerson(*pPerson, nCastleID);
    LOG_Message(200, "CCampaignData::TransferGeneral - person %d goes to castle %d\n", nPersonID, nCastleID);
    return EPalaceTransfer::Done;
}

EPalaceTransfer CCampaignData::MakeGeneral(int32_t nPersonID)
{
    CPerson* pPerson = FindPerson(nPersonID);
    if (!pPerson)
        return EPalaceTransfer::NoSuchPerson;
    CCastle* pCastle = pPerson->GetCastle();
    if (!pCastle)
        return EPalaceTransfer::NoSuchCastle;
    if (pPerson->GetJob() == PERSON_JOB_GENERAL && pPerson->m_nWorldArmyID == -1)
        return EPalaceTransfer::AlreadyThere;
    if (pPerson->IsRuler() || !pPerson->IsActiveAdult())
        return EPalaceTransfer::NotAvailable;
    // An official put down to a general may refuse and rise; the palace has warned of it.
    if (pPerson->DecideToRebelOverJobChange(PERSON_JOB_GENERAL, pPerson->GetJob(), pCastle->m_nCastleID, false,
                                            TRANSFER_RISK_LOYALTY_LIMIT))
    {
        CreateANewNationWithRuler(*pPerson);
        LOG_Message(200, "CCampaignData::MakeGeneral - person %d refused and rose\n", nPersonID);
        return EPalaceTransfer::Rebelled;
    }
    pPerson->RemoveFromPosts(true);
    pCastle->AssignGeneral(pPerson);
    LOG_Message(200, "CCampaignData::MakeGeneral - person %d serves castle %d as a general\n", nPersonID,
                pCastle->m_nCastleID);
    return EPalaceTransfer::Done;
}

EPalaceTransfer CCampaignData::SendPersonToArmy(int32_t nPersonID, int32_t nArmyID, bool bAsCommander)
{
    CPerson* pPerson = FindPerson(nPersonID);
    if (!pPerson)
        return EPalaceTransfer::NoSuchPerson;
    CWorldArmy* pArmy = FindWorldArmy(nArmyID);
    if (!pArmy)
        return EPalaceTransfer::NoSuchCastle;
    if (pArmy->GetNationID() != pPerson->GetNationID())
        return EPalaceTransfer::ForeignCastle;
    if (pArmy->m_Officers.FindByID(nPersonID))
        return EPalaceTransfer::AlreadyThere;
    // Rulers lead their armies from the government's ruler seat, not from the list of generals.
    if (pPerson->IsRuler() || !pPerson->IsActiveAdult() || pPerson->m_nWorldArmyID != -1 ||
        pArmy->m_Officers.GetCount() >= CCastle::ARMY_MAX_OFFICERS)
        return EPalaceTransfer::NotAvailable;
    // He joins an army that stands by his castle, not one across the map.
    if (!pArmy->IsByCastle(pPerson->GetCastle(), CCastle::ARMY_BY_CASTLE_DISTANCE))
        return EPalaceTransfer::NotAvailable;
    // He leaves every post he held for the army's.
    pPerson->RemoveFromPosts(true);
    pPerson->m_dwJob = PERSON_JOB_GENERAL;
    pPerson->MarkChanged();
    if (CCastle* pHome = pPerson->GetCastle())
        pHome->AddPersonToWorldArmy(pArmy, pPerson, bAsCommander);
    else
    {
        pArmy->AddOfficer(pPerson, bAsCommander, true);
        pPerson->m_nWorldArmyID = nArmyID;
    }
    LOG_Message(200, "CCampaignData::SendPersonToArmy - person %d joins army %d\n", nPersonID, nArmyID);
    return EPalaceTransfer::Done;
}

EMarriageProposal CCampaignData::ProposeMarriage(int32_t nAskedID, int32_t nProposerID)
{
    CPerson* pAsked = FindPerson(nAskedID);
    CPerson* pProposer = FindPerson(nProposerID);
    CNation* pAskedNation = pAsked ? FindNation(pAsked->GetNationID()) : nullptr;
    CNation* pProposerNation = pProposer ? FindNation(pProposer->GetNationID()) : nullptr;
    // Nobody marries himself, nor twice.
    if (!pAskedNation || !pProposerNation || pAsked == pProposer || IsMarried(*this, *pAsked) ||
        IsMarried(*this, *pProposer))
        return EMarriageProposal::Invalid;
    if (!pAskedNation->AcceptsMarriageProposal(pProposerNation, pProposer))
    {
        pAskedNation->AdjustFriendliness(pProposerNation, -MARRIAGE_FRIENDLINESS_STEP, MARRIAGE_FRIENDLINESS_CAUSE);
        pAskedNation->RecordMarriageRefusal(pProposerNation->GetID());
        if (pAskedNation->GetFriendliness(pProposerNation) >= MARRIAGE_WAR_BELOW)
            return EMarriageProposal::Refused;
        pAskedNation->DeclareWar(pProposerNation, MARRIAGE_WAR_REASON, 0, nullptr, nullptr);
        return EMarriageProposal::RefusedWithWar;
    }
    pProposer->Marry(pAsked);
    // A general married into the proposer's ruling family becomes one of the family.
    const CPerson* pRuler = pProposerNation->GetRulerNoCheck();
    if ((pAsked->GetJob() & PERSON_JOB_GENERAL) && pRuler && pRuler->IsCloseRelativeOf(*pProposer))
    {
        (pRuler->m_bMale ? pAsked->m_nFatherID : pAsked->m_nMotherID) = pRuler->m_nID;
        pAsked->m_nLoyalty = std::clamp(pAsked->m_nLoyalty + MARRIAGE_LOYALTY_GAIN, 1, 99);
    }
    pAskedNation->ForgetMarriageRefusals(pProposerNation->GetID());
    if (pAskedNation == pProposerNation)
        return EMarriageProposal::SameNation;
    if (pProposerNation->IsAtWarWithNation(pAskedNation))
    {
        pAskedNation->SignPeace(pProposerNation, MARRIAGE_PEACE_REASON, nullptr, 1.0, 0.0);
        return EMarriageProposal::PeaceMade;
    }
    if (pProposerNation->HasMilitaryTreatyWith(pAskedNation))
    {
        pAskedNation->AdjustFriendliness(pProposerNation, MARRIAGE_FRIENDLINESS_STEP, MARRIAGE_FRIENDLINESS_CAUSE);
        return EMarriageProposal::AlliesCloser;
    }
    pAskedNation->SignMilitaryTreaty(pProposerNation, MARRIAGE_TREATY_CAUSE, 1.0, nullptr, 0.0, false);
    pProposerNation->SignMilitaryTreaty(pAskedNation, MARRIAGE_TREATY_CAUSE, 1.0, nullptr, 0.0, false);
    return EMarriageProposal::AllianceMade;
}
