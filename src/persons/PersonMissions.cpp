// A person's missions as his list shows them: how many, how many went well, and the last one.
#include "persons/Person.h"
#include "persons/PersonMission.h"
#include "persons/PersonWorld.h"

// Counts ids, including those for which the world finds no mission; the two methods below skip
// these.
int32_t CPerson::GetMissionCount() const
{
    return m_lstJobs.GetCount();
}

int32_t CPerson::CountSuccessfulMissions() const
{
    const CPersonWorld* pWorld = GetWorld();
    if (!pWorld)
        return 0;
    int32_t nCount = 0;
    SPersonMission mission;
    // A result type of 0x2 shares a bit with the mask 0xe and counts; 0x1 does not.
    for (int32_t nJobID : m_lstJobs)
        if (pWorld->GetMission(nJobID, mission) && mission.IsSuccess())
            ++nCount;
    return nCount;
}

bool CPerson::GetLatestMission(SPersonMission& out) const
{
    const CPersonWorld* pWorld = GetWorld();
    if (!pWorld)
        return false;
    bool bFound = false;
    SPersonMission mission;
    for (int32_t nJobID : m_lstJobs)
    {
        if (!pWorld->GetMission(nJobID, mission))
            continue;
        // The first mission found is taken without a date comparison, so whatever the caller left
        // in out has no influence. When none is found, out stays untouched.
        if (!bFound || mission.dateExecuted.IsLaterThan(out.dateExecuted))
            out = mission;
        bFound = true;
    }
    return bFound;
}
