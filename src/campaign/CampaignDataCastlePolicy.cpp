// What a nation's castle policy sees of its castles and what it sets on them: each castle's stance
// (attack or defend), the attack mark, the castle its armies march on, the army type it raises and
// the orders it hands its armies.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"

namespace
{
constexpr DWORD CASTLE_FLAG_NATION_MANAGED = 0x80000;
constexpr DWORD CASTLE_FLAG2_ATTACK_MARK = 0x10000;
// The order bits of the castle's second flag word that its armies take over.
constexpr DWORD CASTLE_ORDERS_MASK = 0x1 | 0x2 | 0x4 | 0x8 | 0x400 | 0x4000;
} // namespace

void CCampaignData::GetCastlePolicyFigures(int32_t nNationID, double dAggressiveness,
                                           std::vector<SCastlePolicyFigures>& out) const
{
    out.clear();
    for (const CCastle* pCastle : m_CastleList)
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        SCastlePolicyFigures figures;
        figures.nCastleID = pCastle->m_nCastleID;
        figures.nPopulation = pCastle->GetPopulation();
        figures.nMilitaryPower = pCastle->GetMilitaryPower();
        figures.nSupplyScore = pCastle->GetSupplyScore();
        figures.dwStance = pCastle->m_dwFlags & CASTLE_FLAGS_ROLE;
        figures.nArmyTypeCode = pCastle->m_nArmyTypeCode;
        figures.bComputerControlled = pCastle->IsComputerControlled();
        figures.bNationManaged = (pCastle->m_dwFlags & CASTLE_FLAG_NATION_MANAGED) != 0;
        figures.bReadyToAttack = pCastle->IsReadyForWar(dAggressiveness);
        out.push_back(figures);
    }
}

void CCampaignData::ApplyCastlePolicy(const SCastlePolicySetting& setting)
{
    CCastle* pCastle = m_CastleList.FindByID(setting.nCastleID);
    if (!pCastle)
        return;
    constexpr int32_t KEEP = SCastlePolicySetting::KEEP;
    if (setting.nStance != KEEP)
        pCastle->m_dwFlags =
            (pCastle->m_dwFlags & ~CASTLE_FLAGS_ROLE) | (static_cast<DWORD>(setting.nStance) & CASTLE_FLAGS_ROLE);
    if (setting.nAttackMark == 1)
        pCastle->m_dwFlags2 |= CASTLE_FLAG2_ATTACK_MARK;
    else if (setting.nAttackMark == 0)
        pCastle->m_dwFlags2 &= ~CASTLE_FLAG2_ATTACK_MARK;
    if (setting.nTargetCastleID != KEEP)
        pCastle->m_nTargetID = setting.nTargetCastleID;
    if (setting.nArmyTypeCode != KEEP)
        pCastle->SetArmyTypeCode(setting.nArmyTypeCode);
    if (setting.bReplaceOrders)
        pCastle->m_dwFlags2 &= ~CASTLE_ORDERS_MASK;
    pCastle->m_dwFlags2 |= setting.dwOrders & CASTLE_ORDERS_MASK;
}
