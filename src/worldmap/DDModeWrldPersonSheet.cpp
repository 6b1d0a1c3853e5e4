// Where a person of the army panel's table is: on the road (to an army he does not yet serve in,
// or home from an errand), serving in an army, or at his castle. The road shows how many turns
// are left of it.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
// Children away with their family are at the castle for the table.
constexpr int32_t PERSON_SHEET_TRAVEL_AGE = 15;

std::u16string PersonSheetKeyText(const char* pKey)
{
    const CTextBlock* pText = DLG_GetTextTemplate(pKey);
    return pText ? pText->GetTextString() : std::u16string();
}
} // namespace

CDDModeWrld::SSpreadsheetStatus CDDModeWrld::GetSpreadsheetStatus(const CPerson& person) const
{
    if (!m_pCampaignData)
        return {ESpreadsheetStatus::AtCastle, 0};
    const CWorldArmyList& armies = m_pCampaignData->m_WorldArmyList;
    const CWorldArmy* pBound = person.m_nWorldArmyID != -1 ? armies.FindByID(person.m_nWorldArmyID) : nullptr;
    // Bound for an army that does not yet count him among its officers: he is on his way to it.
    const bool bJoining = pBound && !pBound->m_Officers.FindByID(person.GetID());
    const bool bAway =
        person.m_nAwayState > 0 && person.GetAge(m_pCampaignData->GetCurrentYear()) >= PERSON_SHEET_TRAVEL_AGE;
    if (bJoining || bAway)
        return {ESpreadsheetStatus::Travelling, person.m_nAwayState};
    return {armies.FindByOfficer(person.GetID()) ? ESpreadsheetStatus::InArmy : ESpreadsheetStatus::AtCastle, 0};
}

std::u16string CDDModeWrld::GetSpreadsheetStatusText(const CPerson& person) const
{
    const SSpreadsheetStatus status = GetSpreadsheetStatus(person);
    switch (status.eStatus)
    {
    case ESpreadsheetStatus::Travelling:
    {
        const std::string turns = std::to_string(status.nTurns);
        return PersonSheetKeyText("LOCALTEXT_ARMY_VALUE_AWAY") + u" " + std::u16string(turns.begin(), turns.end());
    }
    case ESpreadsheetStatus::InArmy:
        return PersonSheetKeyText("LOCALTEXT_ARMY_VALUE_IN_ARMY");
    case ESpreadsheetStatus::AtCastle:
        break;
    }
    return PersonSheetKeyText("LOCALTEXT_ARMY_VALUE_HOME");
}

std::u16string CDDModeWrld::GetSpreadsheetStatusTurns(const CPerson& person) const
{
    const SSpreadsheetStatus status = GetSpreadsheetStatus(person);
    if (status.eStatus != ESpreadsheetStatus::Travelling)
        return std::u16string();
    const std::string turns = std::to_string(status.nTurns);
    return std::u16string(turns.begin(), turns.end());
}
