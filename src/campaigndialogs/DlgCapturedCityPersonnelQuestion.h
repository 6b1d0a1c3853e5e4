// The world map's question on the persons of a city the player took by force: kill them all, kill
// its officials, or spare them. The world map hands the choice to the campaign when it closes.
#pragma once

#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "worldmap/WrldCampaignDialogHooks.h"

class CDlgCapturedCityPersonnelQuestion : public CDDDlgCapturedCityPersonnelChoice, public CWrldCapturedPersonnelAnswer
{
public:
    CDlgCapturedCityPersonnelQuestion(int32_t nCastleID, CPerson* pConqueror, const CIntList* pOptions);
    int32_t GetCapturedCastleID() const override { return m_nCastleID; }
    int32_t GetCapturedChoice() const override { return m_bAccepted ? m_nChosenOption : -1; }

private:
    int32_t m_nCastleID = -1;
};
