// The campaign tests that play on the data tree's first start campaign: the start list read from
// the tree, its campaign 0, and the default stream seeded the same way for each test.
#pragma once

#include "CampaignTreeFiles.h"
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

// Nations and castles of the first start campaign that several of these tests play on, shared
// because the test program's files are compiled together. The nations 1 and 2, and the castles of
// the first: 1 (its capital, most populous), 2 (its second most populous) and 3.
inline constexpr int32_t FIRST_NATION = 1;
inline constexpr int32_t SECOND_NATION = 2;
inline constexpr int32_t CAPITAL = 1;
inline constexpr int32_t SECOND_CASTLE = 2;
inline constexpr int32_t THIRD_CASTLE = 3;
// Belvask Keep (nation 2) and Highcairn (nation 5) stand thirty cells apart over plains and forests,
// within the front line's reach of each other.
inline constexpr int32_t NATION_BELVASK = 2;
inline constexpr int32_t NATION_KESSOL = 5;

class CStartCampaignTreeTest : public CSharedTreeTest
{
protected:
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
