#include "campaign/CampaignData.h"

// Stand-ins until the campaign data record lands.
CCampaignData::CCampaignData(int32_t) {}
CCampaignData::~CCampaignData() = default;
bool CCampaignData::Write(CFileStream&)
{
    return false;
}
bool CCampaignData::Read(CFileStream&)
{
    return false;
}
CPerson* CCampaignData::FindPerson(int32_t) const
{
    return nullptr;
}
void CCampaignData::AddPerson(CPerson*) {}
