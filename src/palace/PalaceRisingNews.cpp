// The news that a person refused the palace's move and rose against the player. The message is the
// one of the post he was to leave, so that the player reads who turned on him: a minister who
// rises takes his office's following with him, not a castle's. A governor change and a general's
// transfer tell the third office apart differently: sent off as a general, its holder is told of
// in the common words of 2928.
#include "palace/DDDlgPalace.h"

#include "persons/Person.h"

namespace
{
// The common news of a rising, and the castle's words for it on either path.
constexpr int32_t RISING_NEWS_COMMON = 2928;
constexpr const char* RISING_NEWS_GOVERNOR_TAG = "LOCALTEXT_PALACE_GOVERNOR_NEW_ROSE";
constexpr const char* RISING_NEWS_TRANSFER_TAG = "LOCALTEXT_PALACE_TRANSFER_GENERAL_ROSE";
// A personnel act (firing, execution) the person answered by rising.
constexpr int32_t RISING_NEWS_PERSONNEL = 4408;

struct SRisingNews
{
    int32_t dwJob;
    int32_t nGovernorChangeID;
    int32_t nTransferID;
    const char* pTag;
};
// In the order the posts are looked at; a job that holds none of them is told of as common news.
const SRisingNews RISING_NEWS[] = {
    {PERSON_JOB_GOVERNOR, RISING_NEWS_COMMON, RISING_NEWS_COMMON, nullptr},
    {PERSON_JOB_PRIME_MINISTER, 2931, 2931, "LOCALTEXT_PALACE_PRIME_MINISTER_ROSE"},
    {PERSON_JOB_MINISTER3, 2942, RISING_NEWS_COMMON, "LOCALTEXT_PALACE_OFFICE3_ROSE"},
    {PERSON_JOB_MINISTER4, 2941, 2941, "LOCALTEXT_PALACE_OFFICE4_ROSE"},
    {PERSON_JOB_MINISTER5, 2943, 2943, "LOCALTEXT_PALACE_OFFICE5_ROSE"},
    {PERSON_JOB_MINISTER2, 2944, 2944, "LOCALTEXT_PALACE_OFFICE2_ROSE"},
};
} // namespace

int32_t CDDDlgPalace::GetRisingNewsID(int32_t dwJob, bool bTransfer)
{
    for (const SRisingNews& news : RISING_NEWS)
        if ((dwJob & news.dwJob) != 0)
            return bTransfer ? news.nTransferID : news.nGovernorChangeID;
    return RISING_NEWS_COMMON;
}

bool CDDDlgPalace::IsRisingNewsID(int32_t nID)
{
    if (nID == RISING_NEWS_COMMON || nID == RISING_NEWS_PERSONNEL)
        return true;
    for (const SRisingNews& news : RISING_NEWS)
        if (nID == news.nGovernorChangeID || nID == news.nTransferID)
            return true;
    return false;
}

void CDDDlgPalace::ShowRisingNews(int32_t dwJob, bool bTransfer)
{
    const int32_t nID = GetRisingNewsID(dwJob, bTransfer);
    const char* pTag = bTransfer ? RISING_NEWS_TRANSFER_TAG : RISING_NEWS_GOVERNOR_TAG;
    // The common news keeps the castle's words; an office's own news has its own.
    for (const SRisingNews& news : RISING_NEWS)
        if (nID != RISING_NEWS_COMMON && news.pTag && nID == (bTransfer ? news.nTransferID : news.nGovernorChangeID))
            pTag = news.pTag;
    ShowPictureMessage(pTag, nID, true);
}
