// A mission the player sends his messenger on from the palace: spying on, damaging, spreading a
// rumour in or corrupting a castle of another nation, or delaying, misleading, burning the supplies
// of or killing the commander of one of its armies. The mission is a job of the campaign, carried
// out at once by the job's own rules (those the computer's agents run); this class adds only what
// the player is refused before a job is made.
#pragma once

#include "platform/WinTypes.h"

class CCampaignData;
class CJob;
class CPerson;

enum class EMessengerMissionRefusal : int32_t
{
    None,
    // No such messenger or no such target.
    Missing,
    // The castle is already watched by the messenger's nation: spying again would learn nothing.
    AlreadySpiedOn,
    // The army is already held up: a second delay cannot hold it longer.
    AlreadyDelayed,
};

class CMessengerMission
{
public:
    explicit CMessengerMission(CCampaignData& campaign) : m_Campaign(campaign) {}

    // Whether the mission may be sent; the target is a castle for a castle mission, else an army.
    EMessengerMissionRefusal Check(const CPerson* pMessenger, DWORD dwMission, int32_t nTargetID) const;
    // Makes the messenger's job and carries it out; null (nothing made) when refused.
    CJob* Send(CPerson* pMessenger, DWORD dwMission, int32_t nTargetID, EMessengerMissionRefusal* pRefusal = nullptr);

private:
    CCampaignData& m_Campaign;
};
