// The campaign tests that play on the data tree's first start campaign: the start list read from
// the tree, its campaign 0, and the default stream seeded the same way for each test.
#pragma once

#include "SharedTreeTest.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "foundation/FileStream.h"
#include "foundation/RandStream.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <fstream>
#include <iterator>
#include <string>

class CStartCampaignTreeTest : public CSharedTreeTest
{
protected:
    static constexpr int FILEID_START_LIST = 3738;

    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        std::ifstream in(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)), std::ios::binary);
        m_Bytes.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(m_Bytes.empty());
        ASSERT_TRUE(ReadStartList(m_List));
        m_pCampaign = m_List.Find(0);
        ASSERT_NE(m_pCampaign, nullptr);
        MATH_SeedRandomStream(0, 5);
    }

    // A fresh copy of the start list, for a test that plays a campaign several times over.
    bool ReadStartList(CCampaignDataList& list) const
    {
        CFileStream stream;
        return stream.OpenMemoryForRead(m_Bytes.data(), static_cast<DWORD>(m_Bytes.size())) && list.Read(stream);
    }

    std::string m_Bytes;
    CCampaignDataList m_List;
    CCampaignData* m_pCampaign = nullptr;
};
