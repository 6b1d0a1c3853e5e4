// The campaign-end screen of the edition without a flag: a still that tells how the campaign ended,
// the ending movie at the first click, then one report page: the description of the reign, the
// scores, the ruler's and his nation's records, his portrait, and a small OK that leads to the exit
// confirmation.
#pragma once

#include "frontend/DDModeCmpgnEnd.h"

// Scene ids.
constexpr int32_t CMPGNEND_JUSK_PORTRAIT = 0;
constexpr int32_t CMPGNEND_JUSK_DESCRIPTION_TEXT = 2;

class CDDModeCmpgnEndJusk : public CDDModeCmpgnEnd
{
public:
    explicit CDDModeCmpgnEndJusk(CDDInterModeData* pRecord);

    // The still of the campaign's end; the reign is closed on the campaign's date.
    int32_t Init() override;
    // The first click starts the ending movie; the report comes with it.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleMovieFinished() override;
    void ShowRulerReport() override;

    // The still's picture for the campaign's end.
    const char* GetSplashBackground() const;

protected:
    const char* GetKeyPrefix() const override { return "LOCALTEXT_Jusk_CMPGNEND_"; }
    CCampaignData::SCampaignEndSuccessorRules GetSuccessorRules() const override;
};
