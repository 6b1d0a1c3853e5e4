// A person's posts: his castle and the move to another, leaving his posts, the governorship and
// how well he governs, those he leads, and the world army he serves in or commands.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/PersonWorld.h"

#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <cmath>
#include <vector>

// With bOnlySet the move just records the castle's ID and pointer, and neither castle is told;
// otherwise he is taken out of the old castle and entered in the new one. The result is true when
// the castle was found or the new castle took him in.
bool CPerson::MoveToCastle(int32_t nCastleID, bool bOnlySet, bool bDropPosts, bool bLeaveArmies)
{
    CPersonWorld* pWorld = GetWorld();
    if (bOnlySet)
    {
        m_nBaseCityID = nCastleID;
        m_pBaseCity = pWorld ? pWorld->FindCastle(nCastleID) : nullptr;
        return m_pBaseCity != nullptr;
    }
    // Nothing is moved when he is there already or no world exists, yet the answer is still true
    // for any castle ID but -1.
    if (nCastleID == m_nBaseCityID || !pWorld)
        return nCastleID != -1;
    const int32_t nOldCastleID = m_nBaseCityID;
    m_nBaseCityID = nCastleID;
    // The old castle still finds him by his castle pointer, so that he leaves his posts there.
    if (nOldCastleID != -1)
        pWorld->RemovePersonFromCastle(*this, nOldCastleID, bDropPosts, bLeaveArmies);
    // The pointer changes only between the two calls: the removal needs the old castle, the entry
    // the new one.
    m_pBaseCity = pWorld->FindCastle(nCastleID);
    return pWorld->AddPersonToCastle(*this, nCastleID);
}

// A ruler's spouse keeps the job and is not removed from anything. Anyone else ends as a visitor,
// even without a world to clear the castle's and nation's posts.
void CPerson::RemoveFromPosts(bool bLeaveArmies)
{
    if (m_dwJob == PERSON_JOB_RULER_SPOUSE)
        return;
    if (CPersonWorld* pWorld = GetWorld())
    {
        if (m_nBaseCityID != -1)
            pWorld->RemoveFromCastlePosts(*this, m_nBaseCityID, bLeaveArmies);
        if (m_nNationID != -1)
            pWorld->RemoveFromNationPosts(*this, m_nNationID);
    }
    m_dwJob = PERSON_JOB_VISITOR;
    MarkChanged();
}

// More than a query: it can rewrite his job and hand him the seat, so asking may change the
// castle.
bool CPerson::IsCastleGovernor()
{
    CPersonWorld* pWorld = GetWorld();
    if (!pWorld || m_nBaseCityID == -1 || !m_pBaseCity)
        return false;
    const int32_t nGovernorID = pWorld->GetCastleGovernorID(m_nBaseCityID);
    // An empty seat (-1) does not rule him out; only another person's ID does.
    if (nGovernorID != -1 && nGovernorID != m_nID)
        return false;
    if ((m_dwJob & PERSON_JOB_GOVERNOR) != 0)
        return true;
    // Reached when the seat is his or empty but his job lacks the governor's bit. The assignment
    // replaces his whole job, not just that bit.
    m_dwJob = PERSON_JOB_GOVERNOR;
    MarkChanged();
    // Whoever else at the castle holds the governor's job hands the seat over to him.
    CPersonList present;
    if (m_pCampaign)
        m_pCampaign->CollectCastlePersons(*this, present);
    std::vector<int32_t> holders;
    for (const CPerson* pPerson : present)
        if (pPerson && pPerson->IsPresentAtCastle(m_nBaseCityID, false) &&
            (pPerson->m_dwJob & PERSON_JOB_GOVERNOR) != 0 && pPerson->IsAliveAdult())
            holders.push_back(pPerson->m_nID);
    for (int32_t nHolderID : holders)
    {
        pWorld->SetCastleGovernor(m_nBaseCityID, nHolderID);
        pWorld->ReplaceCastleGovernor(m_nBaseCityID, *this, PERSON_JOB_GOVERNOR);
    }
    if (holders.empty())
    {
        m_dwJob = PERSON_JOB_GOVERNOR;
        MarkChanged();
    }
    return true;
}

float CPerson::GetGovernorMatch(int32_t nCategory)
{
    // The away test comes first, so that an absent person never reaches the check that may seat
    // him. Past this line the world and his castle are known to exist.
    if (m_nAwayState != 0 || !IsCastleGovernor())
        return 0.0f;
    CPersonWorld* pWorld = GetWorld();
    const float v = static_cast<float>(pWorld->GetCastleResourceValue(m_nBaseCityID, nCategory));
    const float c = static_cast<float>(pWorld->GetCastleResourceCapacity(m_nBaseCityID, nCategory));
    // Nothing held yet matches nothing (rather than a division by zero).
    if (v == 0.0f)
        return 0.0f;
    // Holding 400 with a capacity of 500 gives 1 - 100/400 = 0.75, squared 0.5625; a stock equal
    // to its capacity gives 1.
    const float fBase = 1.0f - std::fabs(c - v) / v;
    const float fMatch = fBase * fBase;
    return fMatch > 0.0f ? fMatch : 0.0f;
}

bool CPerson::RollGovernorMatch(int32_t nCategory)
{
    // A match of 0.5625 becomes 56, and a draw up to and including 56 succeeds.
    const int32_t nMatch = MATH_Round(GetGovernorMatch(nCategory) * 100.0);
    return MATH_RandomInRange(0, 100, 0, __FILE__, __LINE__) <= nMatch;
}

// The list is emptied first, so old entries never survive, even without a world. Governing goes
// before commanding: a governor who also leads an army gets only the castle's people.
void CPerson::CollectSubordinates(CPersonList* pList)
{
    if (!pList)
        return;
    pList->Clear(false);
    CPersonWorld* pWorld = GetWorld();
    if (!pWorld)
        return;
    if (IsCastleGovernor())
    {
        CPersonList present;
        m_pCampaign->CollectCastlePersons(*this, present);
        // The castle's generals count whatever their rank; other army commanders present count
        // only when their rank is strictly below his.
        const int32_t nRank = GetJobRank();
        for (CPerson* pPerson : present)
            if (pPerson && pPerson != this && pPerson->IsPresentAtCastle(m_nBaseCityID, false) &&
                (pWorld->IsCastleGeneral(m_nBaseCityID, pPerson->m_nID) ||
                 (pPerson->FindCommandedWorldArmy() && pPerson->GetJobRank() < nRank)))
                pList->Add(pPerson);
        return;
    }
    if (!IsWorldArmyCommander())
        return;
    if (const CWorldArmy* pArmy = FindCommandedWorldArmy())
    {
        CPersonList officers;
        pWorld->CollectArmyOfficers(*pArmy, officers);
        for (CPerson* pOfficer : officers)
            if (pOfficer && pOfficer != this)
                pList->Add(pOfficer);
    }
}

// The search widens by where he is based: without a castle it covers every army, otherwise his
// castle's, and then the whole nation's only if that castle is its capital.
CWorldArmy* CPerson::SearchWorldArmy(bool bCommander) const
{
    CPersonWorld* pWorld = GetWorld();
    if (!pWorld)
        return nullptr;
    if (m_nBaseCityID == -1)
        return pWorld->FindArmyAnywhere(m_nID, bCommander);
    if (CWorldArmy* pArmy = pWorld->FindArmyAtCastle(m_nBaseCityID, m_nID, bCommander))
        return pArmy;
    const int32_t nNationID = pWorld->GetCastleNationID(m_nBaseCityID);
    if (nNationID != -1 && pWorld->GetCapitalID(nNationID) == m_nBaseCityID)
        return pWorld->FindArmyOfNation(nNationID, m_nID, bCommander);
    return nullptr;
}

CWorldArmy* CPerson::FindWorldArmy() const
{
    return SearchWorldArmy(false);
}

bool CPerson::IsWorldArmyCommander()
{
    // Without a world he counts as a commander though FindCommandedWorldArmy returns null, so
    // callers must still check that pointer.
    if (!GetWorld())
    {
        m_nCommanderID = -1;
        return true;
    }
    return SearchWorldArmy(true) != nullptr;
}

CWorldArmy* CPerson::FindCommandedWorldArmy() const
{
    return SearchWorldArmy(true);
}
