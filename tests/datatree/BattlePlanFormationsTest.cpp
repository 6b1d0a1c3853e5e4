// The data tree's army formations reach every battle plan: each battle type has a formation that the
// plan dispatch hands to the type's decision operation (derived from a derived formation, size class
// 4, kept by the matching search whatever the stance's unit kinds), its root leads there through its
// first child and the opening's condition, and the roots of the formation-type plans run their
// plans (no child to hand over to).
#include "SharedTreeTest.h"

#include "divisions/FormationSet.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class BattlePlanFormationsTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        const std::string path = FILE_GetFileName(DEFAULT_FORMATIONS_FILE_ID);
        CFileStream stream;
        ASSERT_TRUE(stream.Open(path.c_str(), "rb"));
        std::vector<BYTE> bytes(stream.GetSize());
        ASSERT_TRUE(stream.Read(bytes.data(), static_cast<DWORD>(bytes.size())));
        ASSERT_TRUE(m_Set.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())));
    }

    static constexpr int DEFAULT_FORMATIONS_FILE_ID = 3725;
    CFormationSet m_Set;
};

// The unit kinds the stances ask formations for.
constexpr DWORD STANCE_FORMATION_MASKS[] = {0x1000,  0x2000,  0x4000,  0x8000,     0x10000,
                                            0x20000, 0x40000, 0x80000, 0x20000000, 0x40000000};

std::vector<int32_t> BattleTypes()
{
    std::vector<int32_t> types = {102, 103};
    for (int32_t nType = -999; nType <= -984; ++nType)
        types.push_back(nType);
    for (int32_t nType = -826; nType <= -801; ++nType)
        types.push_back(nType);
    return types;
}

int32_t FirstChild(const CArmyFormation& formation)
{
    int32_t nChild = -1;
    formation.m_ChildIDs.GetAt(1, nChild);
    return nChild;
}
} // namespace

TEST_F(BattlePlanFormationsTest, EveryBattleTypeHasAFormationThatRunsItsDecisionOperation)
{
    const CArmyFormationList& list = m_Set.m_ArmyFormations;
    for (int32_t nType : BattleTypes())
    {
        const CArmyFormation* pRoot = list.GetFormation(nType);
        ASSERT_NE(pRoot, nullptr) << nType;
        EXPECT_TRUE(pRoot->IsRoot() && pRoot->IsBase()) << nType;
        // The root hands over to its first child, an opening hands over to its first child or the
        // target of its condition, until a formation whose parent has a positive id.
        const CArmyFormation* pBattle = pRoot;
        for (int32_t nSteps = 0; pBattle && pBattle->m_nParentID <= 0 && nSteps < 3; ++nSteps)
        {
            const int32_t nNext = pBattle->m_BattleConditions.IsEmpty()
                                      ? FirstChild(*pBattle)
                                      : (*pBattle->m_BattleConditions.begin())->m_nTargetFormationID;
            pBattle = list.GetFormation(nNext);
        }
        ASSERT_NE(pBattle, nullptr) << nType;
        EXPECT_GT(pBattle->m_nParentID, 0) << nType;
        EXPECT_EQ(list.GetFormationType(pBattle), nType);
        EXPECT_EQ(pBattle->m_nSizeClass, 4) << nType << ": a smaller one gives the plan up";
        for (DWORD dwMask : STANCE_FORMATION_MASKS)
        {
            const CArmyFormation* pMatch = list.FindMatchingFormation(pBattle, dwMask);
            EXPECT_TRUE(pMatch == nullptr || pMatch == pBattle) << nType << " gives way for mask " << dwMask;
        }
        EXPECT_LT(pBattle->m_fFactor, 1.0f) << nType << ": its readiness share";
    }
}

TEST_F(BattlePlanFormationsTest, TheRootsOfTheFormationTypePlansKeepTheirPlans)
{
    for (int32_t nType : {1, 3, 4, 5, 7, 10, 11, 12, 21, 22, 32, 133})
    {
        const CArmyFormation* pRoot = m_Set.m_ArmyFormations.GetFormation(nType);
        ASSERT_NE(pRoot, nullptr) << nType;
        EXPECT_TRUE(pRoot->IsRoot()) << nType;
        EXPECT_TRUE(pRoot->m_ChildIDs.IsEmpty()) << nType;
        EXPECT_TRUE(pRoot->m_BattleConditions.IsEmpty()) << nType;
    }
}
