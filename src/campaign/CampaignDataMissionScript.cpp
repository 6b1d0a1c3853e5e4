// The chain of scripted missions: which mission follows which, the fixed commanders some missions
// give a nation's army, the officer who joins one mission's enemy, and the factors that make later
// missions harder. The chain exists only in the edition that plays it; the others get -1.
#include "campaign/CampaignData.h"

#include "foundation/FlagWords.h"

namespace
{
constexpr int32_t MISSION_SCRIPT_FIRST = 1;
constexpr int32_t MISSION_SCRIPT_LAST = 30;
// The two codes a lost mission may carry on (the defeat screens); any other becomes 0.
constexpr int32_t MISSION_SCRIPT_LOSS_CODE_A = 53;
constexpr int32_t MISSION_SCRIPT_LOSS_CODE_B = 54;
// The story answer that takes the first of a branch's two roads.
constexpr int32_t MISSION_SCRIPT_FIRST_ROAD = 1;

// The next mission after a won one: the first road when the answer chose it, else the second.
struct SMissionScriptStep
{
    int32_t nFirstRoad;
    int32_t nOtherRoad;
};
constexpr SMissionScriptStep MISSION_SCRIPT_NEXT[MISSION_SCRIPT_LAST + 1] = {
    {0, 0},   {2, 2},   {3, 3},   {8, 4},   {5, 5},   {6, 6},   {7, 7},   {13, 13}, {9, 10},  {10, 10}, {11, 11},
    {12, 7},  {7, 7},   {14, 14}, {15, 15}, {16, 16}, {17, 21}, {18, 18}, {19, 19}, {20, 20}, {25, 25}, {22, 22},
    {23, 23}, {24, 24}, {25, 25}, {27, 26}, {29, 28}, {26, 26}, {30, 30}, {28, 28}, {52, 52},
};

// The mission that brings the officer, the nation he serves in it, and who he is.
constexpr int32_t MISSION_SCRIPT_REINFORCED = 6;
constexpr int32_t MISSION_SCRIPT_REINFORCED_NATION = 8;
constexpr int32_t MISSION_SCRIPT_REINFORCEMENT = 10283;
} // namespace

int32_t CCampaignData::GetNextMission(int32_t nMission, bool bWon, int32_t nAnswer, int32_t nCodeAfterLoss)
{
    if (GAME_GetEdition() != EDITION_YARV)
        return -1;
    return GetMissionChainStep(nMission, bWon, nAnswer, nCodeAfterLoss);
}

int32_t CCampaignData::GetMissionChainStep(int32_t nMission, bool bWon, int32_t nAnswer, int32_t nCodeAfterLoss)
{
    if (!IsSeriesMission(nMission))
        return 0;
    if (!bWon)
        return nCodeAfterLoss == MISSION_SCRIPT_LOSS_CODE_A || nCodeAfterLoss == MISSION_SCRIPT_LOSS_CODE_B
                   ? nCodeAfterLoss
                   : 0;
    const SMissionScriptStep& step = MISSION_SCRIPT_NEXT[nMission];
    return nAnswer == MISSION_SCRIPT_FIRST_ROAD ? step.nFirstRoad : step.nOtherRoad;
}

bool CCampaignData::IsSeriesMission(int32_t nMission)
{
    return nMission >= MISSION_SCRIPT_FIRST && nMission <= MISSION_SCRIPT_LAST;
}

bool CCampaignData::HasMissionStoryEvent(int32_t nPreviousMission)
{
    if (!IsSeriesMission(nPreviousMission))
        return false;
    const SMissionScriptStep& step = MISSION_SCRIPT_NEXT[nPreviousMission];
    return step.nFirstRoad != step.nOtherRoad;
}

void CCampaignData::EndMissionBattle(bool bWon)
{
    m_nLastMissionNumber = m_nMissionNumber;
    m_bLastBattleWon = bWon;
    m_nMissionEventChoice = -1;
}

bool CCampaignData::TakeNextMission()
{
    if (m_nLastMissionNumber == -1)
        return IsSeriesMission(m_nMissionNumber);
    m_nMissionNumber = GetMissionChainStep(m_nLastMissionNumber, m_bLastBattleWon, m_nMissionEventChoice, -1);
    return IsSeriesMission(m_nMissionNumber);
}

int32_t CCampaignData::GetMissionCommanderID(int32_t nMission, int32_t /*nNationID*/)
{
    switch (nMission)
    {
    case 13:
    case 21:
        return 10146;
    case 14:
    case 22:
        return 10055;
    case 17:
    case 18:
    case 24:
        return 10171;
    case 19:
        return 10054;
    default:
        return -1;
    }
}

CIntList* CCampaignData::GetMissionArmyPersonIDs(int32_t nMission, int32_t nNationID)
{
    if (nMission != MISSION_SCRIPT_REINFORCED || nNationID != MISSION_SCRIPT_REINFORCED_NATION)
        return nullptr;
    auto* pIDs = new CIntList;
    pIDs->Add(MISSION_SCRIPT_REINFORCEMENT);
    return pIDs;
}

double CCampaignData::GetMissionSkillFactor(int32_t nMission)
{
    return (nMission * 0.2 / 30 + 0.8) * 1.25;
}

double CCampaignData::GetMissionPowerFactor(int32_t nMission)
{
    return (nMission * 0.3 / 30 + 0.7) * 1.4285714285714286;
}
