// Once a month one castle's leader may rise against his nation: he takes the castle over to an
// enemy that backs him, or founds a nation of his own. The screen that runs the campaign hears of
// it through its interface.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

namespace
{
// A leader who does not govern his castle speaks for it only now and then.
constexpr int32_t NON_GOVERNOR_LEADS = 20;
// Most months a leader does not even weigh a rising.
constexpr int32_t LEADER_PASSES = 75;
constexpr int32_t REBEL_LOYALTY_LIMIT = 49;
// A rebel who goes over is at first loyal to his new masters.
constexpr int32_t LOYALTY_AFTER_JOINING = 75;
// The north's castle that stays quiet in the rooted edition until the story moves on.
constexpr int32_t JUSK_QUIET_CASTLE_ID = 14;
constexpr int32_t JUSK_QUIET_NATION_ID = 10;
constexpr int32_t JUSK_QUIET_UNTIL_YEAR = 1560;
constexpr DWORD JUSK_STORY_FLAGS = 0x100000 | 0x200000 | 0x400000 | 0x2000000;
// The rival clan whose sons wait for their story's turn before they rise.
constexpr int32_t JUSK_RIVAL_NATION_ID = 22;
constexpr int32_t JUSK_RIVAL_FATHER_ID = 495;

int32_t DrawRebellion()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

bool IsJusk()
{
    return GAME_GetEdition() == EDITION_JUSK;
}
} // namespace

CPerson* CCampaignData::FindRebellionLeader(const CCastle& castle) const
{
    CPerson* pLeader = castle.FindBestLeader();
    if (pLeader && castle.GetGovernor() != pLeader && DrawRebellion() > NON_GOVERNOR_LEADS)
        pLeader = nullptr;
    return pLeader;
}

bool CCampaignData::IsQuietInStory(const CCastle& castle) const
{
    return IsJusk() && (g_dwEditionFlags & JUSK_STORY_FLAGS) == 0 && castle.m_nCastleID == JUSK_QUIET_CASTLE_ID &&
           castle.GetNationID() == JUSK_QUIET_NATION_ID && GetCurrentYear() < JUSK_QUIET_UNTIL_YEAR;
}

bool CCampaignData::IsHeldBackByStory(const CCastle& castle, const CPerson& leader) const
{
    if (!IsJusk() || castle.GetNationID() != JUSK_RIVAL_NATION_ID)
        return false;
    const CPerson* pRuler = GetNationRuler(JUSK_RIVAL_NATION_ID, false);
    return pRuler && pRuler->m_nFatherID == JUSK_RIVAL_FATHER_ID && leader.m_nFatherID != JUSK_RIVAL_FATHER_ID &&
           (m_adwEventFlags[STORY_WORD_2] & STORY_FLAG_RIVAL_SONS_RISE) == 0;
}

bool CCampaignData::CheckForRebellion()
{
    // By id: a castle that goes over changes the lists, and the check ends with the first rising.
    std::vector<int32_t> castles;
    for (const CCastle* pCastle : m_CastleList)
        castles.push_back(pCastle->m_nCastleID);
    for (int32_t nCastleID : castles)
    {
        CCastle* pCastle = FindCastle(nCastleID);
        CPerson* pLeader = pCastle ? FindRebellionLeader(*pCastle) : nullptr;
        // A ruler never rises against himself.
        if (pLeader && pLeader->IsRuler())
            continue;
        if (!pLeader || IsQuietInStory(*pCastle) || DrawRebellion() <= LEADER_PASSES ||
            IsHeldBackByStory(*pCastle, *pLeader))
            continue;
        if (!pLeader->DecideToRebel(nullptr, REBEL_LOYALTY_LIMIT, false, false))
            continue;
        CNation* pJoined = FindNation(pLeader->ChooseNationToJoin());
        // A rebel whose own nation fell once stood alone and lost: from the castle taken back from
        // him he may go over to an enemy, but he founds no nation again.
        if (!pJoined && HasLostOwnNation(*pLeader))
            continue;
        Rebel(*pCastle, *pLeader, pJoined);
        return true;
    }
    return false;
}

bool CCampaignData::HasLostOwnNation(const CPerson& person) const
{
    for (int32_t n = 1; n <= person.m_lstHistoryRefs.GetCount(); ++n)
    {
        const CHistoryRecord* pReign = person.m_lstHistoryRefs.GetAt(n);
        if (pReign && pReign->m_nPersonID == person.GetID() && pReign->m_nNationID != -1 &&
            !FindNation(pReign->m_nNationID))
            return true;
    }
    return false;
}

void CCampaignData::Rebel(CCastle& castle, CPerson& leader, CNation* pJoined)
{
    SRebellionNotice notice;
    notice.nRebelID = leader.GetID();
    notice.nCastleID = castle.m_nCastleID;
    notice.nFormerNationID = leader.GetNationID();
    const CPerson* pFormerRuler = GetNationRuler(castle.GetNationID(), false);
    const bool bRivalSon = IsJusk() && castle.GetNationID() == JUSK_RIVAL_NATION_ID && pFormerRuler &&
                           pFormerRuler->m_nFatherID == JUSK_RIVAL_FATHER_ID &&
                           leader.m_nFatherID == JUSK_RIVAL_FATHER_ID;
    LOG_Message(100, "Person %d rises against nation %d at castle %d\n", notice.nRebelID, notice.nFormerNationID,
                notice.nCastleID);
    if (pJoined)
    {
        notice.nNationID = pJoined->GetID();
        castle.ChangeOwnerNation(pJoined, 0.0, false);
        if (CPerson* pRebel = FindPerson(notice.nRebelID); pRebel && pRebel->m_nLoyalty < LOYALTY_AFTER_JOINING)
            pRebel->m_nLoyalty = LOYALTY_AFTER_JOINING;
    }
    else
    {
        notice.bFoundedNation = true;
        if (CNation* pFounded = CreateANewNationWithRuler(leader))
            notice.nNationID = pFounded->GetID();
    }
    if (bRivalSon)
        m_adwEventFlags[STORY_WORD_2] |= STORY_FLAG_RIVAL_SONS_RISE;
    GetCampaignInterface()->OnRebellion(notice);
}
