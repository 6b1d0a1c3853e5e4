// Markers of scripted battles that a commander meets: special items to pick up and checkpoints to
// reach in order. What a marker is, its record name says: the six characters that begin twelve
// before its end give the kind, the two that begin six before its end a checkpoint's number.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"
#include "units/CampaignLink.h"
#include "units/UnitGroupInfo.h"

#include <string_view>

namespace
{
// Markers are taken only in the Yarv, Bexa and Cirn editions.
constexpr DWORD EDITIONS_MARKERS = 0x700000;
constexpr size_t KIND_OFFSET = 12;
constexpr size_t KIND_LENGTH = 6;
constexpr size_t NUMBER_OFFSET = 6;
constexpr size_t NUMBER_LENGTH = 2;
// "Chkpnt" and its number together.
constexpr size_t CHECKPOINT_NAME_LENGTH = 8;
constexpr std::string_view KIND_SPECIAL_ITEM = "SpItem";
constexpr std::string_view KIND_CHECKPOINT = "Chkpnt";
constexpr std::string_view FIRST_CHECKPOINT = "01";
constexpr std::string_view SECOND_CHECKPOINT = "02";
constexpr std::string_view NEXT_CHECKPOINT_NAME = "Chkpnt02";
// The marker's visible bit.
constexpr DWORD MARKER_VISIBLE = 0x200;
// The nation a picked-up item goes to.
constexpr int32_t ITEM_NATION = 1;
constexpr int32_t FINAL_CHECKPOINT_MORALE = 10000;

bool MarkersWork()
{
    return (g_dwEditionFlags & EDITIONS_MARKERS) != 0;
}

// The characters of the name that begin nOffset before its end; empty when the name is too short
// to hold them (such a name is no marker).
std::string_view NamePart(const char* szName, size_t nOffset, size_t nLength)
{
    if (!szName)
        return {};
    const std::string_view name(szName);
    if (name.size() < nOffset || nOffset < nLength)
        return {};
    return name.substr(name.size() - nOffset, nLength);
}

bool IsEmptyName(const char* szName)
{
    return !szName || szName[0] == '\0';
}
} // namespace

bool CUnit::CheckTerrainPickups()
{
    if (!m_pBattlefield || m_pBattlefield->GetMarkers().IsEmpty() || m_ptPosition == m_ptPrevPosition)
        return false;
    CTerrain* pMarker = GetNearbyMarker();
    if (!pMarker)
        return false;
    const char* szName = pMarker->GetRecordName();
    const std::string_view kind = NamePart(szName, KIND_OFFSET, KIND_LENGTH);
    const bool bCheckpoints = m_pArmy && (m_pArmy->GetUnitGroupFlags() & CBattlefieldArmy::UNIT_GROUP_CHECKPOINT);
    bool bTaken = false;
    if (kind == KIND_SPECIAL_ITEM && m_pArmy && m_pArmy->IsHumanPlayer())
        bTaken = PickUpSpecialItem(pMarker, szName);
    else if (kind == KIND_CHECKPOINT && bCheckpoints)
        bTaken = ReachCheckpoint(pMarker, szName);
    if (bTaken && bCheckpoints)
        NoteNextCheckpoint(szName);
    return bTaken;
}

bool CUnit::PickUpSpecialItem(CTerrain* pMarker, const char* szName)
{
    if (!MarkersWork() || !pMarker || IsEmptyName(szName) || !m_pBattlefield)
        return false;
    if (!IsGeneral() && !IsDivisionLeader())
        return false;
    const int32_t nItemType = pMarker->GetSpecialItemType();
    const CUnitCommander* pCommander = m_pDivision ? m_pDivision->GetCommander() : nullptr;
    CCampaignLink* pCampaign = pCommander ? pCommander->GetCampaign() : nullptr;
    const bool bGiven = pCampaign && pCampaign->GiveSpecialItemToNation(nItemType, ITEM_NATION);
    pMarker->m_dwTypeFlags &= ~MARKER_VISIBLE;
    m_pBattlefield->RemoveMarker(pMarker);
    if (bGiven)
    {
        CUnitMissionEvent event;
        event.m_nMission = pCampaign->GetMissionNumber();
        event.m_nItemType = nItemType;
        const int32_t nResult = pCampaign->EvaluateMissionEvent(event);
        if (m_pDivision)
            m_pDivision->OnObjectCollected(nResult, 0);
    }
    return bGiven;
}

bool CUnit::ReachCheckpoint(CTerrain* pMarker, const char* szName)
{
    if (!MarkersWork() || !pMarker || IsEmptyName(szName) || !m_pBattlefield)
        return false;
    if (!IsGeneral() && !IsDivisionLeader())
        return false;
    const std::string_view number = NamePart(szName, NUMBER_OFFSET, NUMBER_LENGTH);
    const CUnitCommander* pCommander = m_pDivision ? m_pDivision->GetCommander() : nullptr;
    int16_t nPhase = 0;
    if (number == FIRST_CHECKPOINT)
    {
        m_dwState |= STATE_CHECKPOINT_1;
        if (pCommander && m_pArmy)
        {
            CUnitGroupInfo info = m_pArmy->GetUnitGroupInfo();
            info.m_lstValues.AddTail(pCommander->GetPersonID());
            m_pArmy->SetUnitGroupInfo(info);
        }
        nPhase = 1;
    }
    else if (number == SECOND_CHECKPOINT)
    {
        // The second checkpoint counts only after the first.
        if (!(m_dwState & STATE_CHECKPOINT_1))
            return false;
        m_dwState = (m_dwState & ~STATE_CHECKPOINT_1) | STATE_CHECKPOINT_2;
        if (m_pArmy)
            m_pArmy->SetFinalCheckpointReached();
        if (m_pDivision)
            m_pDivision->AdjustMorale(FINAL_CHECKPOINT_MORALE);
        nPhase = 2;
    }
    else
        return false;
    if (CCampaignLink* pCampaign = pCommander ? pCommander->GetCampaign() : nullptr)
    {
        CUnitMissionEvent event;
        event.m_nMission = pCampaign->GetMissionNumber();
        event.m_dwFlags = m_pArmy ? m_pArmy->GetUnitGroupFlags() : 0;
        event.m_nPhase = nPhase;
        const int32_t nResult = pCampaign->EvaluateMissionEvent(event);
        if (m_pDivision)
            m_pDivision->OnObjectCollected(nResult, 0);
    }
    pMarker->m_dwTypeFlags &= ~MARKER_VISIBLE;
    m_pBattlefield->RemoveMarker(pMarker);
    return true;
}

bool CUnit::NoteNextCheckpoint(const char* szName)
{
    if (!MarkersWork() || IsEmptyName(szName))
        return false;
    if (!m_pArmy || !m_pBattlefield)
        return true;
    if (NamePart(szName, NUMBER_OFFSET, NUMBER_LENGTH) != FIRST_CHECKPOINT)
    {
        m_pArmy->SetCheckpoint(CPoint2i());
        return true;
    }
    for (const CBattlefieldTerrain* pMarker : m_pBattlefield->GetMarkers())
        if (NamePart(pMarker->GetRecordName(), KIND_OFFSET, CHECKPOINT_NAME_LENGTH) == NEXT_CHECKPOINT_NAME)
        {
            m_pArmy->SetCheckpoint(pMarker->GetPosition());
            break;
        }
    return true;
}
