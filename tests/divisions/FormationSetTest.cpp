/*
 * Checks the stored form of a formation set by writing sets out, reading them back and comparing
 * bytes. Fixture sets go through a file, a caller's buffer or an in-memory string. Damaged input
 * is made by changing single words or cutting a good record short, and a refused read must return
 * false. The tests on another set version, cut files and impossible counts also check that no
 * formations remain.
 */
#include "FormationFixtures.h"

#include "foundation/Log.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

TEST(FormationSetTest, EmptySetIsTwentyEightBytes)
{
    CFormationSet set;
    // Seven little-endian words of four bytes: the set version 1, then version 2 and count 0 for
    // each of the three lists.
    EXPECT_EQ(WrittenBytes(set), Le32({1, 2, 0, 2, 0, 2, 0}));
    EXPECT_EQ(set.GetSerializedSize(), 28);
}

TEST(FormationSetTest, FileRoundTripIsByteForByte)
{
    CTempFolder folder;
    CFormationSet set;
    FillFormationSet(set);
    CFileStream out;
    ASSERT_TRUE(out.Open("set.fed", "wb"));
    ASSERT_TRUE(set.Write(out));
    // Closed before the bytes are read back, so that buffered output has reached the disk.
    out.Close();
    std::string first = folder.ReadBytes("set.fed");
    EXPECT_EQ(static_cast<int32_t>(first.size()), set.GetSerializedSize());

    CFormationSet again;
    CFileStream in;
    ASSERT_TRUE(in.Open("set.fed", "rb"));
    ASSERT_TRUE(again.Read(in));
    in.Close();
    // Equal bytes alone would miss a field that neither Write nor Read handles, hence the single
    // fields checked below.
    EXPECT_EQ(WrittenBytes(again), first);

    ASSERT_EQ(again.m_ArmyFormations.GetCount(), 3);
    const CArmyFormation* pArmy = again.m_ArmyFormations.GetFormation(2);
    ASSERT_NE(pArmy, nullptr);
    EXPECT_STREQ(pArmy->GetName(), "Crescent 100% wide");
    EXPECT_EQ(pArmy->m_anSlotParams[11][3], 77);
    EXPECT_EQ(pArmy->m_anSlotValueC[4], 9);
    EXPECT_EQ(pArmy->m_anSlotValueD[4], 8);
    EXPECT_EQ(pArmy->m_nBattlefieldID, 12);
    EXPECT_FLOAT_EQ(pArmy->m_BaseFacing.GetAngle(), 90.0f);
    EXPECT_EQ(pArmy->m_BattleConditions.GetCount(), 1);
    EXPECT_EQ(again.m_BattFormations.GetFormation(3)->m_nWidth, 103);
    // The child lists were rebuilt before writing: formation 2 is the parent of 6.
    int32_t nChild = 0;
    EXPECT_TRUE(again.m_DivFormations.GetFormation(2)->m_ChildIDs.GetAt(1, nChild));
    EXPECT_EQ(nChild, 6);
    EXPECT_EQ(again.m_DivFormations.GetFormation(2)->GetFirstChildID(), 6);
}

TEST(FormationSetTest, BufferRoundTripReproducesTheSet)
{
    CFormationSet set;
    FillFormationSet(set);
    std::vector<BYTE> buffer(set.GetSerializedSize());
    set.WriteToBuffer(buffer.data(), static_cast<DWORD>(buffer.size()));
    CFormationSet copy;
    ASSERT_TRUE(copy.ReadFromBuffer(buffer.data(), static_cast<DWORD>(buffer.size())));
    EXPECT_EQ(WrittenBytes(copy), WrittenBytes(set));
}

TEST(FormationSetTest, OtherVersionEmptiesTheSet)
{
    CFormationSet set;
    FillFormationSet(set);
    std::string bytes = WrittenBytes(set);
    // The lowest byte of the version word, so version 1 becomes 2. The set is full beforehand,
    // which shows that a refused read also drops the old contents.
    bytes[0] = 2;
    EXPECT_FALSE(ReadFromBytes(set, bytes));
    EXPECT_EQ(set.m_ArmyFormations.GetCount(), 0);
    EXPECT_EQ(set.m_DivFormations.GetCount(), 0);
    EXPECT_EQ(set.m_BattFormations.GetCount(), 0);
}

TEST(FormationSetTest, EveryCutFileFailsCleanlyAndLeavesTheSetEmpty)
{
    CFormationSet source;
    FillFormationSet(source);
    std::string bytes = WrittenBytes(source);
    for (size_t nCut = 0; nCut < bytes.size(); ++nCut)
    {
        CFormationSet set;
        EXPECT_FALSE(ReadFromBytes(set, bytes.substr(0, nCut))) << "cut at " << nCut;
        EXPECT_EQ(set.m_ArmyFormations.GetCount() + set.m_DivFormations.GetCount() + set.m_BattFormations.GetCount(),
                  0);
    }
}

TEST(FormationSetTest, CountsBeyondTheFileAreRefused)
{
    // A battalion list announcing a billion records in a file of a few bytes.
    CFormationSet set;
    EXPECT_FALSE(ReadFromBytes(set, Le32({1, 2, 1000000000, 2, 0, 2, 0})));
    // A negative count must be refused too, not taken as a huge unsigned one.
    EXPECT_FALSE(ReadFromBytes(set, Le32({1, 2, -1, 2, 0, 2, 0})));
    EXPECT_EQ(set.m_BattFormations.GetCount(), 0);
}

TEST(FormationSetTest, UnknownListVersionsFail)
{
    CFormationSet set;
    EXPECT_FALSE(ReadFromBytes(set, Le32({1, 3, 0, 2, 0, 2, 0})));
    EXPECT_FALSE(ReadFromBytes(set, Le32({1, 2, 0, 1, 0, 2, 0})));
    EXPECT_FALSE(ReadFromBytes(set, Le32({1, 2, 0, 2, 0, 7, 0})));
    // The same layout with known versions is accepted, even by a set that has just refused three
    // records.
    EXPECT_TRUE(ReadFromBytes(set, Le32({1, 2, 0, 2, 0, 2, 0})));
}
