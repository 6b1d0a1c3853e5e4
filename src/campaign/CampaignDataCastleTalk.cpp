// The talk of a castle's visit: who speaks, of what, and the wish to speak spent.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
// A complaint is new when none of the speaker's last six talks raised it.
constexpr int32_t CASTLE_TALK_MEMORIES = 6;

void CastleTalkForget(CPerson& person, int32_t nBit)
{
    person.m_dwNoticeFlags &= ~nBit;
}
} // namespace

// Picks at most one talk for a visit to one of the player's own castles. An unknown castle, or one
// of another nation, gives an empty talk and leaves every flag as it was.
SCastleTalk CCampaignData::ChooseCastleTalk(int32_t nCastleID)
{
    SCastleTalk talk;
    CCastle* pCastle = FindCastle(nCastleID);
    CNation* pNation = pCastle ? FindNation(pCastle->GetNationID()) : nullptr;
    if (!pNation || pNation->GetID() != m_nPlayerNationID)
        return talk;
    CPersonList present;
    pCastle->CollectPersons(present, false, false, -1, false, true, true);
    CPersonList advisors;
    present.CollectByTalkFlag(PERSON_TALK_ADVICE, &advisors);
    for (CPerson* pPerson : advisors)
    {
        const DWORD dwProblems = pNation->DiagnoseProblems(pPerson, 0);
        // The wish is cleared even when the diagnosis finds nothing, but advisors after the one
        // who speaks keep theirs for a later visit.
        CastleTalkForget(*pPerson, PERSON_TALK_ADVICE);
        if (dwProblems != 0)
        {
            talk = {CASTLE_TALK_ADVICE, pPerson, dwProblems, 0};
            break;
        }
    }
    // Advice goes before complaints. Returning here leaves the complainers' flags set, so their
    // grievances wait for another visit.
    if (talk.eKind != CASTLE_TALK_NONE)
        return talk;
    CPersonList complainers;
    present.CollectByTalkFlag(PERSON_TALK_COMPLAINT, &complainers);
    for (CPerson* pPerson : complainers)
    {
        CastleTalkForget(*pPerson, PERSON_TALK_COMPLAINT);
        const DWORD dwTopics = pPerson->GetOpenComplaintTopics(CASTLE_TALK_MEMORIES);
        // Both tests must hold: a topic the recent talks have not raised, and a complaint still
        // standing.
        if (dwTopics != 0 && pPerson->HasComplaint())
        {
            talk = {CASTLE_TALK_COMPLAINT, pPerson, 0, CPerson::SelectComplaint(dwTopics)};
            break;
        }
    }
    return talk;
}
