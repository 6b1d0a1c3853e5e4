// The notice of a notable person's death or capture: his particulars in the info box (name, nation,
// job, age, city), his portrait and, for a death, its cause.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include <string>

class CCampaignData;

class CDlgPersonDeath : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_TITLE = 10;
    static constexpr int32_t TEXT_NAME = 12;
    static constexpr int32_t TEXT_NATION = 18;
    static constexpr int32_t TEXT_AGE = 14;
    static constexpr int32_t TEXT_CITY = 16;
    static constexpr int32_t TEXT_CAUSE = 23;

    // A cause below 0 makes the capture notice.
    CDlgPersonDeath(CPerson* pPerson, int32_t nCause, CCampaignData& campaign);
    bool IsCaptureNotice() const { return m_nCause < 0; }
    int32_t GetCause() const { return m_nCause; }
    // The text that names the cause of death: "LOCALTEXT_STD_WRLD_DEATH_DLG_" (Jusk: "..._JUSK_...")
    // and the cause's ending, "UNKNOWN" for a cause without one.
    static std::string GetCauseKey(int32_t nCause);

private:
    void AddParticulars(CCampaignData& campaign);
    int32_t m_nCause = 0;
};
