// The records that lead into the world map: what a copy holds by entry type, that clearing keeps
// the campaign id and pointer and deletes no campaign, that a copy's battle result outlives the
// original, and that a record no screen took frees the campaign it carries.
#include "worldmap/WorldInfo.h"
#include "campaign/CampaignData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct SCopyCase
{
    int32_t nType;
    bool bNewHolder;
    bool bBattleResult;
    bool bLoadRequest;
    bool bContinueHolder;
};

// Every sub-record is filled in the source; the copy takes only the one its type names.
TEST(WorldInfoTest, ACopyTakesTheSubRecordOfItsTypeOnly)
{
    const SCopyCase cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {2, false, true, false, false},
        {3, false, false, true, false},  {4, false, false, false, true}, {5, false, false, false, false},
    };
    CCampaignData campaign;
    for (const SCopyCase& c : cases)
    {
        CWorldInfo source;
        source.m_nType = c.nType;
        source.m_nCampaignID = 7;
        source.m_pCampaign = &campaign;
        source.m_pNewCampaign = new SCampaignHolder{&campaign};
        source.m_pBattleResult = new CWorldBattleResult();
        source.m_pLoadRequest = new SLoadRequest{-1, 3839};
        source.m_pContinueCampaign = new SCampaignHolder{&campaign};
        CWorldInfo copy;
        copy.CopyFrom(source);
        EXPECT_EQ(copy.m_nType, c.nType);
        EXPECT_EQ(copy.m_nCampaignID, 7) << c.nType;
        EXPECT_EQ(copy.m_pCampaign, &campaign) << c.nType;
        EXPECT_EQ(copy.m_pNewCampaign != nullptr, c.bNewHolder) << c.nType;
        EXPECT_EQ(copy.m_pBattleResult != nullptr, c.bBattleResult) << c.nType;
        EXPECT_EQ(copy.m_pLoadRequest != nullptr, c.bLoadRequest) << c.nType;
        EXPECT_EQ(copy.m_pContinueCampaign != nullptr, c.bContinueHolder) << c.nType;
        if (copy.m_pLoadRequest)
        {
            EXPECT_EQ(copy.m_pLoadRequest->m_nFileID, 3839);
        }
        // The copy's sub-records are its own.
        EXPECT_NE(copy.m_pNewCampaign, source.m_pNewCampaign);
        EXPECT_NE(copy.m_pBattleResult, source.m_pBattleResult);
    }
}

TEST(WorldInfoTest, ClearingKeepsTheCampaignIdAndPointerAndACopyOverwritesThem)
{
    CCampaignData campaign;
    CCampaignData other;
    CWorldInfo info;
    info.m_nType = CWorldInfo::TYPE_AFTER_BATTLE;
    info.m_nCampaignID = 3;
    info.m_pCampaign = &campaign;
    info.m_pBattleResult = new CWorldBattleResult();
    info.Clear();
    EXPECT_EQ(info.m_nType, CWorldInfo::TYPE_NONE);
    EXPECT_EQ(info.m_pBattleResult, nullptr);
    EXPECT_EQ(info.m_nCampaignID, 3);
    EXPECT_EQ(info.m_pCampaign, &campaign);
    CWorldInfo source;
    source.m_nCampaignID = 9;
    source.m_pCampaign = &other;
    info.CopyFrom(source);
    EXPECT_EQ(info.m_nCampaignID, 9);
    EXPECT_EQ(info.m_pCampaign, &other);
}

TEST(WorldInfoTest, TheCopyOfABattleResultOutlivesTheOriginal)
{
    CWorldInfo copy;
    {
        std::unique_ptr<CWorldInfo> pSource(CWorldInfo::AfterBattle(nullptr, nullptr));
        CWorldBattleResult& result = *pSource->m_pBattleResult;
        result.m_nOwnCommanderID = 12;
        result.m_bVictory = 1;
        result.m_nCastleID = 4;
        result.m_lstOwnSideCommanderIDs.Add(12);
        result.m_lstEnemySideCommanderIDs.Add(30);
        result.m_lstEnemySideCommanderIDs.Add(31);
        result.m_mapArmySoldiers.Set(12, 2400);
        copy.CopyFrom(*pSource);
    }
    ASSERT_NE(copy.m_pBattleResult, nullptr);
    const CWorldBattleResult& result = *copy.m_pBattleResult;
    EXPECT_EQ(result.m_nOwnCommanderID, 12);
    EXPECT_EQ(result.m_bVictory, 1);
    EXPECT_EQ(result.m_nCastleID, 4);
    EXPECT_EQ(result.m_lstOwnSideCommanderIDs.GetCount(), 1);
    EXPECT_EQ(result.m_lstEnemySideCommanderIDs.GetCount(), 2);
    DWORD nSoldiers = 0;
    EXPECT_TRUE(result.m_mapArmySoldiers.Get(12, nSoldiers));
    EXPECT_EQ(nSoldiers, 2400u);
}

// A screen that copied the record takes the campaign over; a record nobody took frees it (the
// sanitizer build sees a leak or a double free otherwise).
TEST(WorldInfoTest, TheCampaignGoesWithTheScreenThatTookItOrWithTheRecord)
{
    auto* pCampaign = new CCampaignData();
    CWorldInfo copy;
    {
        std::unique_ptr<CWorldInfo> pRecord(CWorldInfo::NewCampaign(pCampaign, 2));
        copy.CopyFrom(*pRecord);
        pRecord->DisownCampaign();
    }
    EXPECT_EQ(copy.GetCampaign(), pCampaign);
    copy.Clear();
    delete pCampaign; // still whole: neither the record nor the copy deleted it
    std::unique_ptr<CWorldInfo> pUntaken(CWorldInfo::ContinueCampaign(new CCampaignData(), 2));
    EXPECT_NE(pUntaken->GetCampaign(), nullptr);
}

TEST(World2InfoTest, ACopyMakesNoSubRecordItsSourceLacksAndCarriesTheValues)
{
    CWorld2Info source;
    source.m_nType = 3; // a battle result expected, none present
    source.m_nValue1 = 5;
    source.m_nValue2 = 6;
    source.m_IntList1.Add(1);
    source.m_bFlag = 1;
    source.m_nStartValue = 8;
    CWorld2Info copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_pBattleResult, nullptr);
    EXPECT_EQ(copy.m_nType, 3);
    EXPECT_EQ(copy.m_nValue1, 5);
    EXPECT_EQ(copy.m_nValue2, 6);
    EXPECT_EQ(copy.m_IntList1.GetCount(), 1);
    EXPECT_EQ(copy.m_bFlag, 1);
    EXPECT_EQ(copy.m_nStartValue, 8);
    source.m_nType = 2;
    source.m_pIntValue = new int32_t(42);
    copy.CopyFrom(source);
    ASSERT_NE(copy.m_pIntValue, nullptr);
    EXPECT_EQ(*copy.m_pIntValue, 42);
    copy.Clear();
    EXPECT_EQ(copy.m_nType, 1);
}
} // namespace
