// What the campaign tells the player about persons and castles: deaths of notable persons, his own
// notable persons captured, a castle's leader risen, a child born to his ruler, and his nation's
// chance events. Each becomes a notice in the map's dialog queue, shown one by one in the order the
// campaign told them, while the campaign has already carried the event out.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap/WrldNoticeHooks.h"

namespace
{
// Only persons with a value above this are worth a notice.
constexpr int32_t NOTICE_NOTABLE_VALUE = 90;
} // namespace

bool CDDModeWrld::QueueNoticeDialog(const SWrldNoticeRequest& request)
{
    const NoticeDialogBuilder pBuilder = WRLD_GetNoticeDialogBuilder();
    if (!pBuilder || !m_pCampaignData)
        return false;
    CDDDialog* pDialog = pBuilder(request, *m_pCampaignData);
    if (!pDialog)
    {
        LOG_Message(100, "CDDModeWrld::QueueNoticeDialog - notice %d names nothing the campaign holds\n",
                    static_cast<int>(request.eKind));
        return false;
    }
    m_DialogQueue.push_back(pDialog);
    return true;
}

bool CDDModeWrld::IsDeathNoticed(const CPerson& person, int32_t nCause, int32_t nPlayerNationID)
{
    if (nCause == 0 || !person.HasStatAbove(NOTICE_NOTABLE_VALUE))
        return false;
    if (person.GetNationID() == nPlayerNationID)
        return person.IsAdult();
    return person.GetAge() > 0;
}

bool CDDModeWrld::IsCaptureNoticed(const CPerson& person, int32_t nPlayerNationID)
{
    return person.GetNationID() == nPlayerNationID && person.HasStatAbove(NOTICE_NOTABLE_VALUE) &&
           person.IsAliveAdult() && !person.IsVisitor();
}

bool CDDModeWrld::IsBirthNoticed(const CPerson& baby, const CCampaignData& campaign)
{
    const CNation* pNation = campaign.FindNation(campaign.m_nPlayerNationID);
    const int32_t nRulerID = pNation ? pNation->GetRulerID(false) : -1;
    return nRulerID > 0 && baby.IsChildOf(nRulerID);
}

void CDDModeWrld::OnPersonDeath(CPerson* pPerson, int32_t nCause)
{
    // An open palace drops the dead from its lists whether or not the map tells of him.
    TellPalacePersonDied();
    if (!pPerson || !IsDeathNoticed(*pPerson, nCause, GetPlayerNationID()))
        return;
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_DEATH;
    request.pPerson = pPerson;
    request.nCause = nCause;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnPersonCaptured(CPerson* pPerson)
{
    if (!pPerson || !IsCaptureNoticed(*pPerson, GetPlayerNationID()))
        return;
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_CAPTURED;
    request.pPerson = pPerson;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnBabyBorn(CPerson* pPerson)
{
    if (!pPerson || !m_pCampaignData || !IsBirthNoticed(*pPerson, *m_pCampaignData))
        return;
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_BABY_BORN;
    request.pPerson = pPerson;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnRebellion(const SRebellionNotice& notice)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_REBELLION;
    request.rebellion = notice;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnGeneralEvent(const SGeneralEventNotice& notice)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_GENERAL_EVENT;
    request.general = notice;
    QueueNoticeDialog(request);
}
