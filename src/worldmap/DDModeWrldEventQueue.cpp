// What the campaign tells the player about persons, castles and nations: deaths of notable persons,
// his own notable persons captured, a castle's leader risen, a child born to his ruler, his nation's
// chance events, courts that moved, nations fallen, risen or recoloured, and the missions of other
// nations' agents against him. Each becomes a notice in the map's dialog queue, shown one by one in the order the
// campaign told them, while the campaign has already carried the event out.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/EventDB.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/WideFormat.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "worldmap/WrldNoticeHooks.h"

#include <algorithm>

namespace
{
// Only persons with a value above this are worth a notice.
constexpr int32_t NOTICE_NOTABLE_VALUE = 90;
// The event message sections: the main message, the answers' texts, what the ruler must do.
constexpr int32_t STORY_SECTION_MAIN = 0;
constexpr int32_t STORY_SECTION_MANDATORY = 7;

std::u16string StoryWiden(const char* pText)
{
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return text;
}

// A text block's text by its index; empty for none.
std::u16string StoryTextBlock(int32_t nIndex)
{
    const CTextBlock* pBlock = nIndex > 0 && g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nIndex) : nullptr;
    return pBlock && pBlock->GetText() ? std::u16string(pBlock->GetText()) : std::u16string();
}

std::u16string StoryPersonName(CPerson* pPerson)
{
    return pPerson && pPerson->GetLocalizedName() ? std::u16string(pPerson->GetLocalizedName()) : std::u16string();
}

std::u16string StoryCastleName(const CCastle& castle)
{
    const std::u16string name = StoryTextBlock(GAME_LookupCityNameId(CMyString(castle.GetName())));
    return name.empty() ? StoryWiden(castle.GetName()) : name;
}

std::u16string StoryNationName(const CNation& nation)
{
    const std::u16string name = StoryTextBlock(GAME_LookupNationNameId(nation.GetName().GetText()));
    return name.empty() ? StoryWiden(nation.GetName().GetText()) : name;
}
// A section's text from the game's event messages; where they have none (the lookup answers
// "Unknown"), the event database's own words: its name for the message, the answer's result for an
// answer, what the ruler must do.
std::u16string StoryEventText(const CEventEntry& entry, int32_t nSection)
{
    const WCHAR* pText = GAME_GetEventMessageText(nSection, entry.m_nID);
    if (pText && std::u16string(pText) != u"Unknown")
        return pText;
    if (nSection == STORY_SECTION_MANDATORY)
        return StoryWiden(entry.m_strMandatoryText.GetText());
    if (nSection >= 1 && nSection <= EVENT_MAX_OPTIONS)
        return StoryWiden(entry.m_astrResultTexts[nSection - 1].GetText());
    return StoryWiden(entry.m_strName.GetText());
}
} // namespace

bool CDDModeWrld::QueueNoticeDialog(const SWrldNoticeRequest& request, bool bFirst)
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
    if (bFirst)
        m_DialogQueue.push_front(pDialog);
    else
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

bool CDDModeWrld::IsComingOfAgeNoticed(const CPerson& person, const CCampaignData& campaign)
{
    // The player hears of his ruler's children and of the persons the campaign lists, in his own
    // nation only.
    if (person.m_nNationID != campaign.m_nPlayerNationID)
        return false;
    const CNation* pNation = campaign.FindNation(campaign.m_nPlayerNationID);
    const int32_t nRulerID = pNation ? pNation->GetRulerID(false) : -1;
    return person.m_bListed || (nRulerID > 0 && person.IsChildOf(nRulerID));
}

void CDDModeWrld::OnPersonDeath(CPerson* pPerson, int32_t nCause)
{
    // An open palace drops the dead from its lists whether or not the map tells of him.
    TellPalacePersonDied();
    // One of the player's own is mourned at his castle, where the notice waits for him.
    if (pPerson && IsDeathNoticed(*pPerson, nCause, GetPlayerNationID()))
        ShowPersonDeathDialog(pPerson, nCause, pPerson->GetNationID() == GetPlayerNationID() && pPerson->GetCastle());
}

void CDDModeWrld::OnPersonCaptured(CPerson* pPerson)
{
    if (pPerson && IsCaptureNoticed(*pPerson, GetPlayerNationID()))
        ShowPersonCapturedDialog(pPerson);
}

void CDDModeWrld::ShowPersonDeathDialog(CPerson* pPerson, int32_t nCause, bool bAtCastle)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_DEATH;
    request.pPerson = pPerson;
    request.nCause = nCause;
    const CCastle* pCastle = pPerson ? pPerson->GetCastle() : nullptr;
    if (!bAtCastle || !pCastle)
    {
        QueueNoticeDialog(request);
        return;
    }
    const NoticeDialogBuilder pBuilder = WRLD_GetNoticeDialogBuilder();
    if (CDDDialog* pDialog = pBuilder && m_pCampaignData ? pBuilder(request, *m_pCampaignData) : nullptr)
        m_CastleEventDialogs.emplace_back(pCastle->m_nCastleID, pDialog);
}

bool CDDModeWrld::HasCastleEventDialogs(int32_t nCastleID) const
{
    return std::any_of(m_CastleEventDialogs.begin(), m_CastleEventDialogs.end(),
                       [nCastleID](const auto& waiting) { return waiting.first == nCastleID; });
}

bool CDDModeWrld::ReleaseCastleEventDialogs(int32_t nCastleID)
{
    bool bReleased = false;
    for (auto it = m_CastleEventDialogs.begin(); it != m_CastleEventDialogs.end();)
    {
        if (it->first != nCastleID)
        {
            ++it;
            continue;
        }
        m_DialogQueue.push_back(it->second);
        it = m_CastleEventDialogs.erase(it);
        bReleased = true;
    }
    return bReleased;
}

void CDDModeWrld::ShowPersonCapturedDialog(CPerson* pPerson)
{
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

void CDDModeWrld::ShowCastleOwner(const CCastle& castle)
{
    UpdateCastleNationSprites(castle);
    for (CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
        if (pArmy->GetBaseCastle() == &castle)
        {
            RemoveArmySprites(*pArmy);
            CreateArmySprites(*pArmy);
        }
}

void CDDModeWrld::OnCastleChangedHands(CCastle* pCastle, int32_t nFormerNationID)
{
    if (!pCastle || !m_pCampaignData)
        return;
    // The castle and the former owner's castles (its court may have moved) show their owners now,
    // the overlay too.
    ShowCastleOwner(*pCastle);
    for (const CCastle* pOther : m_pCampaignData->GetCastleList())
        if (pOther != pCastle && nFormerNationID != -1 && pOther->GetNationID() == nFormerNationID)
            ShowCastleOwner(*pOther);
    UpdateInfluenceMap();
}

void CDDModeWrld::OnRebellion(const SRebellionNotice& notice)
{
    // The risen castle shows its new flag and the overlay its new owner at once.
    if (const CCastle* pCastle = m_pCampaignData ? m_pCampaignData->FindCastle(notice.nCastleID) : nullptr)
    {
        ShowCastleOwner(*pCastle);
        UpdateInfluenceMap();
    }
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

void CDDModeWrld::OnStoryNotice(const SStoryEventNotice& notice)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_JUSK_EVENT;
    request.story = notice;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnCapitalMoved(const SCapitalMovedNotice& notice)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_CAPITAL_MOVED;
    request.capital = notice;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnNationEliminated(CNation* pNation, CNation* pTakeover, bool bMilitary)
{
    // The notice is made now: the nation is gone once the call returns.
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_NATION_ELIMINATED;
    request.pNation = pNation;
    request.pOtherNation = pTakeover;
    request.bMilitary = bMilitary;
    QueueNoticeDialog(request);
}

void CDDModeWrld::OnNewNation(CNation* pNation, CNation* pOldNation)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_NEW_NATION;
    request.pNation = pNation;
    request.pOtherNation = pOldNation;
    QueueNoticeDialog(request, true);
}

void CDDModeWrld::TellAgentMission(const CJob* pJob)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_AGENT_MISSION;
    request.pJob = pJob;
    QueueNoticeDialog(request);
}

void CDDModeWrld::TriggerNextEvent()
{
    if (m_pCampaignData)
        m_pCampaignData->m_EventRecordQueue.TriggerNextEvent(*m_pCampaignData);
}

void CDDModeWrld::ExecuteEventAction(int32_t nAction)
{
    if (m_pCampaignData)
        m_pCampaignData->m_EventRecordQueue.ExecuteEventAction(*m_pCampaignData, nAction);
}

void CDDModeWrld::SetEventMessageValues()
{
    const CWrldEventData* pRecord = m_pCampaignData ? m_pCampaignData->m_EventRecordQueue.GetCurrentEvent() : nullptr;
    if (!pRecord)
        return;
    CCampaignData& campaign = *m_pCampaignData;
    CEventDB& db = campaign.m_EventDB;
    const auto setNumber = [&db](EEventSlot eSlot, int32_t nValue)
    {
        if (nValue != -1)
            db.SetSlot(eSlot, STR_FormatWide(u"%d", nValue));
    };
    const auto setDouble = [&db](EEventSlot eSlot, double dValue)
    {
        if (dValue != 0.0)
            db.SetSlot(eSlot, STR_FormatWide(u"%f", dValue));
    };
    setNumber(EVENT_SLOT_T1, pRecord->m_nT1);
    setNumber(EVENT_SLOT_T2, pRecord->m_nT2);
    setNumber(EVENT_SLOT_INT1, pRecord->m_nValue1);
    setNumber(EVENT_SLOT_INT2, pRecord->m_nValue2);
    setDouble(EVENT_SLOT_DBL1, pRecord->m_dValue1);
    setDouble(EVENT_SLOT_DBL2, pRecord->m_dValue2);
    for (const auto& [nID, eSlot] :
         {std::pair{pRecord->m_nPersonID1, EVENT_SLOT_P1}, {pRecord->m_nPersonID2, EVENT_SLOT_P2}})
        if (nID != -1)
            db.SetSlot(eSlot, StoryPersonName(campaign.FindPerson(nID)));
    for (const auto& [nID, eSlot] :
         {std::pair{pRecord->m_nCastleID1, EVENT_SLOT_C1}, {pRecord->m_nCastleID2, EVENT_SLOT_C2}})
        if (const CCastle* pCastle = nID != -1 ? campaign.FindCastle(nID) : nullptr)
            db.SetSlot(eSlot, StoryCastleName(*pCastle));
    for (const auto& [nID, eSlot] :
         {std::pair{pRecord->m_nNationID1, EVENT_SLOT_N1}, {pRecord->m_nNationID2, EVENT_SLOT_N2}})
        if (const CNation* pNation = nID != -1 ? campaign.FindNation(nID) : nullptr)
            db.SetSlot(eSlot, StoryNationName(*pNation));
    // An army's commander; a missing army or commander leaves the value as it was.
    for (const auto& [nID, eSlot] :
         {std::pair{pRecord->m_nArmyID1, EVENT_SLOT_A1}, {pRecord->m_nArmyID2, EVENT_SLOT_A2}})
        if (const CWorldArmy* pArmy = nID != -1 ? campaign.FindWorldArmy(nID) : nullptr)
            if (CPerson* pCommander = pArmy->GetCommander())
                db.SetSlot(eSlot, StoryPersonName(pCommander));
}

void CDDModeWrld::OnStoryEvent(const CWrldEventData& /*record*/, const CEventEntry& entry)
{
    m_StoryEventTexts.clear();
    std::vector<int32_t> sections;
    if (entry.m_bHasOptions)
    {
        sections.push_back(STORY_SECTION_MAIN);
        for (int32_t nOption = 1; nOption <= entry.m_nOptionCount; ++nOption)
            sections.push_back(nOption);
    }
    else if (entry.m_strMandatoryText.GetLength() > 0 && entry.GetKind() != EVENT_KIND_OWN_PEOPLE_ONLY)
        sections.push_back(STORY_SECTION_MANDATORY);
    if (sections.empty())
        return;
    SetEventMessageValues();
    for (int32_t nSection : sections)
        m_StoryEventTexts.push_back(m_pCampaignData->m_EventDB.FormatMessage(StoryEventText(entry, nSection)));
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_STORY_EVENT;
    request.storyTitle = StoryWiden(entry.m_strName.GetText());
    request.storyTexts = m_StoryEventTexts;
    QueueNoticeDialog(request);
}

void CDDModeWrld::HandleAssassinationAttempt(CPerson* pAssassin)
{
    if (!pAssassin || !m_pCampaignData)
        return;
    const int32_t nResult = m_pCampaignData->HandleAssassinationAttempt(*pAssassin);
    if (nResult == -1)
        return;
    LOG_Message(100, "Handling assassination attempt: creating result dialog\n");
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_ASSASSINATION;
    request.nAssassination = nResult;
    QueueNoticeDialog(request);
}
