// What a unit asks of its division when it passes under a gate roof, when its general falls and when
// it kills the general of another division.
#include "divisions/Division.h"

#include "persons/HistoryList.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"

namespace
{
// The death value of a person killed in battle.
constexpr int32_t DEATH_IN_BATTLE = -1;

// What the record keeps of the fallen general: his names, the day, his portrait and his nation.
void FillFallenDetails(CHistoryRecord& record, CPerson& fallen, const CPersonCampaign& campaign)
{
    record.m_nPersonID = fallen.m_nID;
    record.m_nNationID = fallen.m_nNationID;
    record.m_Details.m_wstrName.SetText(fallen.GetName());
    record.m_Details.m_wstrNameText.SetText(fallen.GetLocalizedName());
    record.m_Details.m_dateDeath = campaign.GetCurrentDate();
    record.m_Details.m_strPortrait = CMyString(fallen.GetPortraitFileName());
    record.m_Details.m_strExtraText = CMyString(fallen.GetFamilyName());
    record.m_Details.m_nDeadPersonID = fallen.m_nID;
    record.m_Details.m_nDeadNationID = fallen.m_nNationID;
    if (const CNation* pNation = fallen.GetNation())
        record.m_Details.m_nNationColorIndex = campaign.GetNationColorIndex(*pNation);
}
} // namespace

void CDivision::SetUnderGateRoof(bool bInside)
{
    m_dwStatusFlags =
        bInside ? (m_dwStatusFlags | STATUS_UNDER_GATE_ROOF) : (m_dwStatusFlags & ~STATUS_UNDER_GATE_ROOF);
}

void CDivision::KillCommander()
{
    if (!m_pGeneral)
        return;
    m_pGeneral->m_bAlive = false;
    m_pGeneral->m_nDeathValue = DEATH_IN_BATTLE;
}

void CDivision::StockFallenCommanderRecord()
{
    if (!m_pGeneral || m_pFallenCommanderRecord)
        return;
    m_pFallenCommanderRecord = std::make_unique<CHistoryRecord>();
    m_pGeneral->m_lstHistory.Reserve(1);
}

void CDivision::RecordFallenCommander(const CUnitDivision& fallen)
{
    const auto* pFallenDivision = dynamic_cast<const CDivision*>(&fallen);
    CPerson* pFallen = pFallenDivision ? pFallenDivision->m_pGeneral : nullptr;
    if (!m_pGeneral || !pFallen)
        return;
    CHistoryRecord* pRecord = m_pFallenCommanderRecord ? m_pFallenCommanderRecord.release() : new CHistoryRecord();
    // A general outside a campaign keeps an empty record: there is no day or nation to tell.
    if (const CPersonCampaign* pCampaign = m_pGeneral->GetCampaign())
    {
        pRecord->m_nID = m_pGeneral->m_lstHistory.GetHighestID() + 1;
        FillFallenDetails(*pRecord, *pFallen, *pCampaign);
    }
    m_pGeneral->m_lstHistory.AddTail(pRecord);
}
