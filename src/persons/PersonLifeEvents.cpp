// What happens to a person in his life: marriage, the spouse's influence, following a leader,
// wounds, assassination, titles, and death with everything it takes along.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonCauses.h"
#include "persons/PersonEditions.h"
#include "persons/PersonList.h"
#include "persons/PersonWorld.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The limits themselves are allowed: ages 15 and 50 pass, 14 and 51 do not, and a gap of 25 passes
// where 26 is refused.
constexpr int32_t MARRIAGE_MIN_AGE = 15;
constexpr int32_t MARRIAGE_MAX_AGE = 50;
constexpr int32_t MARRIAGE_MAX_AGE_GAP = 25;
constexpr int32_t NO_TITLE = 47;
constexpr int32_t GUARD_CAUSE = 0x200000;

int32_t DrawForLifeEvent(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

bool InList(const CPersonList& list, const CPerson* pPerson)
{
    return std::find(list.begin(), list.end(), pPerson) != list.end();
}

// Without a world the list stays empty, and CheckMarriage then finds nobody in a ruling family.
void CollectFamily(const CPerson& person, CPersonList& out)
{
    if (CPersonWorld* pWorld = person.GetWorld())
        pWorld->CollectRulerFamily(person.m_nNationID, out, true, false, true);
}

// The bits a single person sets on his own.
int32_t PersonalBlockers(const CPerson& person)
{
    int32_t dwBits = 0;
    if (person.m_nSpouseID != -1)
        dwBits |= MARRIAGE_MARRIED;
    const int32_t nAge = person.GetAge();
    if (nAge < MARRIAGE_MIN_AGE)
        dwBits |= MARRIAGE_TOO_YOUNG;
    if (nAge > MARRIAGE_MAX_AGE)
        dwBits |= MARRIAGE_TOO_OLD;
    if (!person.IsAliveAdult() || person.m_nAwayState != 0)
        dwBits |= MARRIAGE_NOT_AVAILABLE;
    return dwBits;
}

// Compares addresses, so the person must be the very object the world holds as ruler. The job word
// plays no part.
bool IsNationRuler(const CPerson& person)
{
    CPersonWorld* pWorld = person.GetWorld();
    return pWorld && pWorld->GetRuler(person.m_nNationID, false) == &person;
}

// Moves the bride to the ruler's castle; in the ninja editions she becomes the ruler's spouse.
void BringToRuler(CPerson& ruler, CPerson& bride)
{
    if (CPersonWorld* pWorld = ruler.GetWorld())
        pWorld->TransferPerson(bride, ruler.m_nBaseCityID);
    if (!PERSON_IsMessengerEdition())
    {
        // Comes after the transfer because it names the castle she has just been moved to.
        if (ruler.m_pCampaign)
            ruler.m_pCampaign->RemoveFromCastleGenerals(bride, ruler.m_nBaseCityID);
        bride.m_dwJob = PERSON_JOB_RULER_SPOUSE;
    }
    bride.MarkChanged();
}
} // namespace

// Returns -1 when there is no person list or no pList. Otherwise it returns the whole length of
// pList, so entries already in it are counted too; pass an empty list to get the number of
// children.
int32_t CPerson::CollectChildren(CPersonList* pList) const
{
    const CPersonList* pPersons = m_pCampaign ? m_pCampaign->GetPersons() : nullptr;
    if (!pPersons || !pList)
        return -1;
    for (CPerson* pPerson : *pPersons)
        if (pPerson && pPerson->IsChildOf(m_nID) && pPerson->m_bAlive && pPerson->GetAge() >= 0 &&
            pPerson->m_nNationID == m_nNationID)
            pList->Add(pPerson);
    return pList->GetCount();
}

// Gathers every obstacle instead of stopping at the first: ages 14 and 40 set both
// MARRIAGE_TOO_YOUNG and MARRIAGE_AGE_GAP. With no partner only this person's own obstacles are
// checked.
int32_t CPerson::CheckMarriage(const CPerson* pPartner) const
{
    int32_t dwBits = PersonalBlockers(*this);
    if (pPartner)
    {
        CPersonList mine;
        CPersonList theirs;
        CollectFamily(*this, mine);
        CollectFamily(*pPartner, theirs);
        // Each must belong to the ruling family of his own nation, and at least one must also
        // appear in the other's family list.
        if (InList(mine, this) && InList(theirs, pPartner) && (InList(mine, pPartner) || InList(theirs, this)))
            dwBits |= MARRIAGE_RULING_FAMILIES;
        if ((m_bMale != 0) == (pPartner->m_bMale != 0))
            dwBits |= MARRIAGE_SAME_SEX;
        if (m_nID == pPartner->m_nID)
            dwBits |= MARRIAGE_SAME_PERSON;
        if (std::abs(GetAge() - pPartner->GetAge()) > MARRIAGE_MAX_AGE_GAP)
            dwBits |= MARRIAGE_AGE_GAP;
        // The partner's bits go into the same word, so the result does not tell which of the two
        // is too young, too old or married.
        dwBits |= PersonalBlockers(*pPartner);
    }
    return dwBits == 0 ? MARRIAGE_ALLOWED : dwBits;
}

// Does not call CheckMarriage; a caller who wants its rules kept must ask first. Both sides of the
// link are written together, since later code follows the spouse id from either person.
void CPerson::Marry(CPerson* pPartner)
{
    if (!pPartner)
        return;
    m_nSpouseID = pPartner->m_nID;
    pPartner->m_nSpouseID = m_nID;
    if (m_pCampaign)
        m_dateMarried = pPartner->m_dateMarried = m_pCampaign->GetCurrentDate();
    const bool bRuler = IsNationRuler(*this);
    const bool bPartnerRuler = IsNationRuler(*pPartner);
    if (bRuler && bPartnerRuler)
    {
        // Two rulers keep their own courts: the wedding is recorded, the bond is not.
        m_nSpouseID = pPartner->m_nSpouseID = -1;
        return;
    }
    if (bRuler || bPartnerRuler)
    {
        // The ruler stays where he is and the other one is moved, whichever of the two the call
        // was made on.
        BringToRuler(bRuler ? *this : *pPartner, bRuler ? *pPartner : *this);
        return;
    }
    CPerson& husband = m_bMale ? *this : *pPartner;
    CPerson& wife = m_bMale ? *pPartner : *this;
    // Her job is saved and put back after the transfer, so she keeps it whatever the move does to
    // it.
    const int32_t dwJob = wife.m_dwJob;
    if (CPersonWorld* pWorld = GetWorld())
        pWorld->TransferPerson(wife, husband.m_nBaseCityID);
    wife.m_dwJob = dwJob;
    wife.MarkChanged();
}

// Changes this person only, so both spouses need their own call. Each value has a separate draw,
// which succeeds on 1 to 4 out of 100. With a spouse at 80 the mark is 60: a value of 59 can rise,
// 60 cannot.
void CPerson::LearnFromSpouse()
{
    if (m_nSpouseID == -1)
        return;
    const CPerson* pSpouse = m_pCampaign ? m_pCampaign->FindPerson(m_nSpouseID) : nullptr;
    if (!pSpouse || !pSpouse->m_bAlive)
    {
        // Clears the link on this side, so that later calls return at once.
        m_nSpouseID = -1;
        return;
    }
    // A living spouse in another nation teaches nothing, but the link is kept.
    if (pSpouse->m_nNationID != m_nNationID)
        return;
    if (m_nIntelligence < 0.75 * pSpouse->m_nIntelligence && DrawForLifeEvent(1, 100) < 5)
        SetIntelligence(m_nIntelligence + 1);
    if (m_nCombatSkill < 0.75 * pSpouse->m_nCombatSkill && DrawForLifeEvent(1, 100) < 5)
        SetCombatSkill(m_nCombatSkill + 1);
    if (m_nLeadership < 0.75 * pSpouse->m_nLeadership && DrawForLifeEvent(1, 100) < 5)
        AdjustLeadership(1);
}

bool CPerson::IsPresentAtCastle(int32_t nCastleID, bool bOnlyIfActive) const
{
    // A visitor does not count as present even when this castle is his base.
    if (m_dwJob == PERSON_JOB_VISITOR)
        return false;
    if (bOnlyIfActive && !(IsAliveAdult() && m_nAwayState == 0))
        return false;
    return m_nBaseCityID == nCastleID;
}

void CPerson::MakeFollower(CPerson* pFollower)
{
    if (!pFollower || pFollower == this)
        return;
    pFollower->m_nCommanderID = m_nID;
    pFollower->m_pCommander = this;
    pFollower->SetNationID(m_nNationID);
    // Prevents two people from commanding each other. The link is held both as an id and as a
    // pointer, so a match on either one clears both.
    if (m_nCommanderID == pFollower->m_nID || m_pCommander == pFollower)
    {
        m_nCommanderID = -1;
        m_pCommander = nullptr;
    }
}

// Returns true while he lives. With bKillNow false a death only clears m_bAlive; the castle,
// items, spouse and throne are left untouched until Kill is called.
bool CPerson::TakeDamage(double dFraction, bool bKillNow)
{
    CPersonWorld* pWorld = GetWorld();
    // Where the division's full strength is above 1, the loss is proportional: 10 troops at 0.3
    // become 7. Otherwise the fraction is a chance to lose a single one, so 0.3 costs one troop on
    // a draw below 30.
    if (pWorld && m_pBaseCity && pWorld->GetDivisionFullStrength(m_nBaseCityID, m_nUnitType) > 1)
        m_nTroops = std::max(MATH_Round(m_nTroops * (1.0 - dFraction)), 0);
    else if (dFraction * 100 > DrawForLifeEvent(1, 100))
        m_nTroops = std::max(m_nTroops - 1, 0);
    m_bAlive = m_nTroops > 0;
    // Losing the last troop is not yet death: a second roll decides, and a survivor goes on with 1
    // troop.
    if (!m_bAlive && !RollDeathFromWounds())
    {
        m_bAlive = true;
        m_nTroops = 1;
    }
    if (m_bAlive)
        return true;
    LOG_Message(100, "CPerson::TakeDamage(%f, %s): Setting person with id %d to dead\n", dFraction,
                bKillNow ? "true" : "false", m_nID);
    // Kill can end in DeletePerson, so no member is read after this call.
    if (bKillNow)
        Kill(KILL_CAUSE_BATTLE, -1, true);
    return false;
}

bool CPerson::RollDeathFromWounds() const
{
    if (HasLuckAtLeast100())
        return false;
    // The range reaches far below zero, so most draws spare him: with luck 40 only a draw of 41 or
    // more kills. The trait bit asks for more than the top of the range, which no draw gives.
    const int32_t d = DrawForLifeEvent(-200, 100);
    if (m_dwTraits & 0x08)
        return d > 100;
    return d > GetLuck(true);
}

int32_t CPerson::GetSurvivalLuck() const
{
    return (m_dwTraits & 0x08) ? 100 : GetLuck(true);
}

void CPerson::SetAliveState(bool bAlive, int32_t nValue)
{
    m_bAlive = bAlive;
    m_nDeathValue = nValue;
    m_nAwayState = bAlive ? 0 : -1;
}

void CPerson::ShareBattleDeathWithRuler()
{
    CPersonWorld* pWorld = GetWorld();
    CPerson* pRuler = pWorld ? pWorld->GetRuler(m_nNationID, false) : nullptr;
    // The 1 added to the ruler's popularity avoids dividing by zero when it is 0. A popularity of
    // 300 against 400 gives about 0.75, so the ruler loses 30; against 700 it gives about 0.43 and
    // he loses nothing.
    if (pRuler && pRuler != this && static_cast<double>(m_nPopularity) / (pRuler->GetPopularity() + 1) > 0.5)
        pRuler->AdjustPopularity(-(m_nPopularity / 10), POPULARITY_CAUSE_SUBJECTS, __FILE__, __LINE__);
}

void CPerson::LeaveSpouseAtDeath()
{
    CPerson* pSpouse = m_pCampaign && m_nSpouseID != -1 ? m_pCampaign->FindPerson(m_nSpouseID) : nullptr;
    if (!pSpouse || pSpouse == this)
        return;
    // The ruler's consort leaves the court with him; any other spouse is widowed.
    if (pSpouse->m_dwJob == PERSON_JOB_RULER_SPOUSE)
        pSpouse->Kill(KILL_CAUSE_NONE, -1, true);
    else
        pSpouse->m_nSpouseID = -1;
}

// Uses m_nBaseCityID, so Kill runs it before taking him out of his castle.
void CPerson::LeaveItemsAtCastle()
{
    CSpecialItemList* pItems = m_pCampaign ? m_pCampaign->GetSpecialItems() : nullptr;
    for (int32_t i = 0; pItems && i < pItems->GetCount(); ++i)
        if (CSpecialItem* pItem = pItems->GetAt(i); pItem && pItem->m_nOwnerID == m_nID)
            pItem->PlaceAtCastle(m_nBaseCityID);
}

// A death cause forces nValue to -1. For other causes, a value other than -1 is only stored as his
// away state, while -1 removes him from castle and world without marking him dead. The result is 0
// on every path.
int32_t CPerson::Kill(int32_t nCause, int32_t nValue, bool bNotify)
{
    const bool bDeath = IsDeathCause(nCause);
    if (bDeath)
        nValue = -1;
    if (nCause == KILL_CAUSE_BATTLE && m_nPopularity > 200)
        ShareBattleDeathWithRuler();
    m_nAwayState = nValue;
    if (nValue != -1)
        return 0;
    CPersonWorld* pWorld = GetWorld();
    // Read before anything changes, because the steps below empty the throne and may alter his
    // nation. A true answer implies a world, which is why the family can be collected without
    // testing pWorld.
    const bool bWasRuler = IsNationRuler(*this);
    const int32_t nNationID = m_nNationID;
    CPersonList family;
    if (bWasRuler)
        pWorld->CollectRulerFamily(nNationID, family, false, true, false);
    if (bDeath)
    {
        LeaveSpouseAtDeath();
        m_bAlive = false;
        m_nDeathValue = GetCurrentYear();
        m_nAwayState = -1;
    }
    LeaveItemsAtCastle();
    m_nKillCause = nCause;
    if (!pWorld)
        return 0;
    // Sent while he still has his castle and, if he ruled, his throne, so the receiver can still
    // look them up.
    if (bNotify)
        pWorld->OnPersonDeath(*this, nCause);
    if (m_nBaseCityID != -1)
        pWorld->RemovePersonFromCastle(*this, m_nBaseCityID, true, true);
    if (bWasRuler)
    {
        // The throne is emptied before a successor is chosen, and the dead man is taken out of the
        // candidates. A player's ruler whom the world records skips DeletePerson.
        pWorld->SetRuler(nNationID, nullptr);
        // The family list was made before the spouse left, and holds no spouse: nobody in it is gone.
        family.Remove(this, false);
        pWorld->ChooseSuccessor(nNationID, m_nID, family);
        pWorld->ClearRulerEventFlags();
        if (pWorld->IsPlayerNation(nNationID) && pWorld->RecordDeadPlayerRuler(*this))
            return 0;
    }
    // The last step on purpose: the person must not be used after it.
    pWorld->DeletePerson(*this);
    return 0;
}

// Charisma 80 and the opposite sex give 40 + 25; political skill 50 adds 10 and this person's
// intelligence 60 takes off 12, so 63 passes the mark of 50. With the same sex it is 38 and fails.
bool CPerson::IsCharmedBy(const CPerson& other) const
{
    int32_t a = other.m_nCharisma / 2;
    if ((other.m_bMale != 0) != (m_bMale != 0))
        a += 25;
    return other.m_nPoliticalSkill / 5 + a - m_nIntelligence / 5 > 50;
}

// Nobody dies here: pOutcome receives a cause for each person id that is to fall, and the bits
// returned tell how it went. The tests run in order, charm, then a ruler's guard, then the duel,
// and the first that decides ends the attempt.
int32_t CPerson::TryToAssassinateThisPerson(CPerson* pTarget, std::map<int32_t, int32_t>* pOutcome)
{
    if (!pTarget || !pOutcome)
        return 0;
    LOG_Message(100, "Entering CPerson::TryToAssassinateThisPerson\n");
    LOG_Message(100, "CPerson::TryToAssassinateThisPerson - adjusting friendliness\n");
    int32_t dwResult = 0;
    CPersonWorld* pWorld = GetWorld();
    if (pWorld && m_nNationID != -1 && pTarget->m_nNationID != -1 && m_nNationID != pTarget->m_nNationID)
    {
        // Charged before the outcome is known, so a failed attempt costs as much friendliness as a
        // successful one. It applies only between two different nations.
        pWorld->AdjustFriendliness(pTarget->m_nNationID, m_nNationID, -100, GUARD_CAUSE);
        dwResult |= ASSASSINATION_FRIENDLINESS;
        CPerson* pOwnRuler = pWorld->GetRuler(m_nNationID, false);
        if (m_dwJob == PERSON_JOB_NINJA && pOwnRuler)
        {
            pOwnRuler->AdjustHonour(-2);
            m_Memory.AddEnemy(pOwnRuler->m_nID);
        }
    }
    if (pTarget->IsCharmedBy(*this))
    {
        LOG_Message(100, "CPerson::TryToAssassinateThisPerson - processing attraction death\n");
        (*pOutcome)[m_nID] = KILL_CAUSE_ASSASSIN_CAUGHT;
        (*pOutcome)[pTarget->m_nID] = KILL_CAUSE_ASSASSINATED;
        return dwResult | ASSASSINATION_TARGET_KILLED | ASSASSINATION_CAUGHT | ASSASSINATION_CHARMED;
    }
    if (pTarget->m_dwJob & PERSON_JOB_RULER)
    {
        LOG_Message(100, "CPerson::TryToAssassinateThisPerson - checking ruler's security forces\n");
        // Without a world the id stays -1, which keeps the next test from using pWorld. A guard
        // counts only when he is at home in the target's castle.
        const int32_t nGuardID = pWorld ? pWorld->GetMinister2ID(pTarget->m_nNationID) : -1;
        const CPerson* pGuard = nGuardID != -1 && pWorld->IsHomeAtCastle(nGuardID, pTarget->m_nBaseCityID)
                                    ? m_pCampaign->FindPerson(nGuardID)
                                    : nullptr;
        // Half the skill difference shifts an even chance: assassin 80 against guard 40 gives 70,
        // so a draw of 71 or more catches him.
        if (pGuard && DrawForLifeEvent(1, 100) > (m_nCombatSkill - pGuard->m_nCombatSkill) / 2 + 50)
        {
            (*pOutcome)[m_nID] = KILL_CAUSE_ASSASSIN_CAUGHT;
            return dwResult | ASSASSINATION_GUARDS | ASSASSINATION_CAUGHT;
        }
    }
    // Now the target's skill works for the target: 40 against an assassin's 80 gives 30, and a
    // draw up to 30 catches the assassin.
    if (DrawForLifeEvent(1, 100) <= (pTarget->m_nCombatSkill - m_nCombatSkill) / 2 + 50)
    {
        (*pOutcome)[m_nID] = KILL_CAUSE_ASSASSIN_CAUGHT;
        return dwResult | ASSASSINATION_CAUGHT;
    }
    (*pOutcome)[pTarget->m_nID] = KILL_CAUSE_ASSASSINATED;
    return dwResult | ASSASSINATION_TARGET_KILLED;
}

// A smaller rank number is a higher title and needs more favour: rank 1 needs 100, rank 31 needs
// 70, ranks 33 to 47 need 60. Unknown ranks get the largest int, out of reach of ordinary favour.
int32_t CPerson::GetTitleRequirement(int32_t nRank)
{
    if (nRank == 0)
        return 99999;
    if (nRank >= 1 && nRank <= 31)
        return 101 - nRank;
    if (nRank == 32)
        return 65;
    if (nRank >= 33 && nRank <= 47)
        return 60;
    return INT32_MAX;
}

void CPerson::GetAllTitleRanks(CIntList* pList, bool bAllEditions)
{
    const int32_t nLast = bAllEditions ? 47 : 30;
    for (int32_t nRank = 0; pList && nRank <= nLast; ++nRank)
        pList->AddTail(nRank);
}

int32_t CPerson::GetNextTitleRank() const
{
    CPersonWorld* pWorld = GetWorld();
    const CPersonList* pPersons = m_pCampaign ? m_pCampaign->GetPersons() : nullptr;
    if (!pWorld || !pPersons || !(m_dwJob & PERSON_JOB_RULER))
        return -1;
    CIntList ranks;
    GetAllTitleRanks(&ranks, !PERSON_IsMessengerEdition());
    // Each rank is held by one ruler at most: the ranks of the rulers are taken.
    CIntList taken;
    taken.AddTail(0);
    for (const CPerson* pPerson : *pPersons)
        if (pPerson && (pPerson->m_dwJob & PERSON_JOB_RULER) && pPerson->m_nTitleRank != NO_TITLE)
            taken.AddTail(pPerson->m_nTitleRank);
    const int32_t nFavour = pWorld->GetImperialFavour(m_nNationID);
    // Walks from the rank just above his own towards 1 and takes the first that is free and
    // affordable, so he may pass over held ranks. At rank 40 with favour 72 he gets 39, or 37 if
    // 39 and 38 are held.
    for (int32_t n = m_nTitleRank - 1; n >= 1; --n)
        if (ranks.Contains(n) && !taken.Contains(n) && GetTitleRequirement(n) <= nFavour)
            return n;
    return -1;
}

void CPerson::AddFormerNation(int32_t nNationID)
{
    if (nNationID != -1)
        m_Memory.m_lstFormerNationIDs.AddTail(nNationID);
}

bool CPerson::HasComplaint() const
{
    if ((m_dwJob & PERSON_JOB_RULER) || m_dwJob == PERSON_JOB_NINJA || CanBeReassigned(true))
        return false;
    return GetOpenComplaintTopics(6) != 0;
}

bool CPerson::CheckForProblemReport()
{
    // A nation keeps the last few reports only, so that an old problem may be reported again.
    constexpr int32_t RULER_RANK = 999;
    constexpr int32_t REPORTS_KEPT = 7;
    if (PERSON_IsMessengerEdition() || GetJobRank() > RULER_RANK)
        return false;
    // The chance grows with job rank: at 500 the first draw passes about half the time, and one in
    // twelve of those goes on, roughly 4 percent in all. The costlier diagnosis runs only after
    // that.
    if (DrawForLifeEvent(1, 999) >= GetJobRank() || DrawForLifeEvent(1, 12) != 1)
        return false;
    CPersonWorld* pWorld = GetWorld();
    CIntList* pProblems = nullptr;
    CIntList* pReporters = nullptr;
    if (!pWorld || !pWorld->GetReportedProblems(m_nNationID, pProblems, pReporters))
        return false;
    const DWORD dwProblems = pWorld->DiagnoseNationProblems(m_nNationID, *this);
    // The whole problem word is compared, so the same problems with one more added count as a new
    // report.
    if (dwProblems == 0 || pProblems->Contains(static_cast<int32_t>(dwProblems)))
        return false;
    pProblems->Add(static_cast<int32_t>(dwProblems));
    pReporters->Add(m_nID);
    // The seventh report empties both lists together, so problems and reporters start again in
    // step.
    if (pProblems->GetCount() >= REPORTS_KEPT)
    {
        pProblems->RemoveAll();
        pReporters->RemoveAll();
    }
    return true;
}

bool CPerson::CanHoldPalacePost() const
{
    // Must precede the reassignment test, so that a ruler is accepted whatever CanBeReassigned
    // says of him.
    if (IsNationRuler(*this))
        return true;
    if (CanBeReassigned(false))
        return false;
    return IsAdult() && GetPopularity() >= 0 && m_dwJob != PERSON_JOB_RULER_SPOUSE;
}
