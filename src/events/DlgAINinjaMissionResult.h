// A computer nation's agents struck at the player's nation: the target (a castle or an army), what
// the mission did or that it failed, and the agents who died on either side. It only tells, and
// closes on a click like every picture dialog.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include <string>
#include <vector>

class CCampaignData;
class CJob;

class CDlgAINinjaMissionResult : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_TARGET_LABEL = 0;
    static constexpr int32_t TEXT_TARGET = 1;
    static constexpr int32_t TEXT_RESULT = 2;
    static constexpr int32_t TEXT_ENEMY_KILLED = 3;
    static constexpr int32_t TEXT_DEFENDERS_DIED = 4;

    // With either the job or the campaign missing the dialog stays an empty picture.
    CDlgAINinjaMissionResult(CJob* pJob, CCampaignData* pCampaign, const char* pBackground);
    // The full text tags of what the mission achieved, in the order they are written: one for most
    // missions, one per damaged kind for a damage mission, none for the missions that say nothing.
    static std::vector<std::string> GetResultKeys(const CJob& job, bool bTargetCastleExists);
    // The full tag of a key of the result table in the edition's wording.
    static std::string GetKey(const char* pKey);

    CJob* m_pJob = nullptr;
    CCampaignData* m_pCampaignData = nullptr;

private:
    void BuildContents();
    void AddTargetLine();
    void AddAgentLines();
};
