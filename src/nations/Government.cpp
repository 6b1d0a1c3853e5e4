/*
 * Keeps a nation's table of posts in step with the title ranks its persons carry. AssignToPost
 * changes both sides together, while RecordHolder fills the slot and leaves the new holder's rank
 * alone. Both look a former holder up among the nation's castle persons, so a nation must be set
 * before a held post can change hands through AssignToPost.
 */
#include "nations/Government.h"

#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/FlagWords.h"

CGovernment::CGovernment()
{
    for (int32_t i = 0; i < POST_COUNT; ++i)
        m_anPosts[i] = i < FIRST_NATION_POST ? POST_CLOSED : POST_VACANT;
}

int32_t CGovernment::GetPostHolder(int32_t nPost) const
{
    if (nPost < 0 || nPost >= POST_COUNT)
        return POST_CLOSED;
    return m_anPosts[nPost];
}

void CGovernment::AssignToPost(int32_t nPost, CPerson* pPerson)
{
    // Refusing a person who already has this rank also ensures that the former post cleared below
    // is never the one just filled.
    if (!pPerson || nPost < 0 || nPost >= POST_COUNT || !pPerson->IsAliveAdult() || pPerson->m_nTitleRank == nPost)
        return;
    const int32_t nSlot = m_anPosts[nPost];
    if (nSlot == POST_CLOSED)
        return;
    if (nSlot > 0)
    {
        CPerson* pHolder = nullptr;
        // A holder who has left the nation's castles (dead, gone) keeps the post from being given.
        if (!IsCastlePerson(nSlot, false, &pHolder))
            return;
        pHolder->m_nTitleRank = NO_POST;
    }
    // The old rank must be read before it is overwritten, or the former slot could not be freed.
    const int32_t nFormerPost = pPerson->m_nTitleRank;
    m_anPosts[nPost] = pPerson->m_nID;
    pPerson->m_nTitleRank = nPost;
    if (nFormerPost >= 0 && nFormerPost < POST_COUNT)
        m_anPosts[nFormerPost] = POST_VACANT;
}

void CGovernment::RecordHolder(int32_t nRank, const CPerson& person)
{
    if (nRank < 0 || nRank >= POST_COUNT || m_anPosts[nRank] == POST_CLOSED)
        return;
    const int32_t nSlot = m_anPosts[nRank];
    CPerson* pHolder = nullptr;
    // The old holder loses the rank only if he still carries it; one who has moved to another post
    // keeps that. If he is not found, the slot is overwritten all the same.
    if (nSlot > 0 && nSlot != person.m_nID && IsCastlePerson(nSlot, false, &pHolder) && pHolder->m_nTitleRank == nRank)
        pHolder->m_nTitleRank = NO_POST;
    m_anPosts[nRank] = person.m_nID;
}

void CGovernment::GetAvailablePosts(CIntList& out) const
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_JUSK || edition == EDITION_YARV)
        return;
    for (int32_t nPost = 0; nPost < POST_COUNT; ++nPost)
    {
        const int32_t nSlot = m_anPosts[nPost];
        if (nSlot == POST_CLOSED)
            continue;
        if (nPost >= FIRST_NATION_POST || nSlot == POST_VACANT || IsCastlePerson(nSlot, true, nullptr))
            out.Add(nPost);
    }
}

bool CGovernment::IsCastlePerson(int32_t nPersonID, bool bAvailable, CPerson** ppFound) const
{
    if (!m_pNation)
        return false;
    SNationPersonFilter filter;
    filter.bAliveAtHome = bAvailable;
    filter.bWithPlain = true;
    CPersonList persons;
    m_pNation->CollectCastlePersons(persons, filter);
    // The nation id is compared too, so a person in the castles who belongs to another nation does
    // not match.
    for (CPerson* pPerson : persons)
        if (pPerson && pPerson->m_nID == nPersonID && pPerson->m_nNationID == m_pNation->m_nID)
        {
            if (ppFound)
                *ppFound = pPerson;
            return true;
        }
    return false;
}
