/*
 * Checks that a battlefield record survives being written to memory and read back in each layout
 * version, and that map names resolve to scenario ids. The round-trip tests share one path:
 * FillMap sets recognisable values, WrittenInfo stores them in a chosen version, and ReadAll loads
 * the bytes into another record. A field that the version carries comes back with its filled
 * value, and one it lacks shows its reset value, which is how the tests tell the layouts apart.
 * Other tests alter or shorten the bytes and expect a refusal. The table of names sets an edition
 * before each lookup, because the same name can give different ids.
 */
#include "battlefield/BattlefieldInfo.h"
#include "PathGridFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A map whose every field holds something other than its reset value.
void FillMap(CBattlefieldInfo& info)
{
    MakeWalledGrid(info.m_PathController, 16, {CRect2i(8, 3, 8, 12)});
    info.m_PathController.m_nNodeDBMode = 2;
    // The second grid is 12 wide against 16 for the first, so a reader that mixed up the two
    // controllers would fail the size checks.
    MakeWalledGrid(info.m_PathController2, 12, {});
    info.m_PathController2.m_nNodeDBMode = 1;
    info.m_TextMap.Set(4, "north ford");
    info.m_nWeatherMode = 4;
    // List 6 stays empty and each of the other seven gets one point that depends on its index, so
    // list 7 holds (17, 27).
    for (int32_t i = 0; i < 8; ++i)
        if (i != 6)
            info.GetPtList(i).AddTail(CPoint2i(10 + i, 20 + i));
    info.m_Point0 = CPoint2i(3, 4);
    info.m_Point1 = CPoint2i(5, 6);
    info.m_dwFogColor = 0x102030;
    info.m_fFogDensity = 0.25f;
    info.m_dwLightColor = 0x405060;
    info.m_vLightDirection.Set(0.5f, -0.75f, 0.125f);
    info.m_fFogEnd = 9000.0f;
    info.m_fFogStart = 100.0f;
    info.m_nFogMode = 1;
    info.m_nSpareValue = 77;
    info.m_bOption1 = 1;
    info.m_bOption2 = 0;
    info.m_nOption3 = 9;
    // Values grow with the index so that a view landing in the wrong slot is noticed: view 5 looks
    // at (500, 250) and view 3 has zoom 63. Facings are multiples of 22.5, which a float holds
    // exactly, so tests can compare them with EXPECT_EQ.
    for (int32_t i = 0; i < CBattlefieldInfo::CAMERA_VIEW_COUNT; ++i)
    {
        CBattleCameraView& view = info.m_aCameraView[i];
        view.m_fAngle = 30.0f + i;
        view.m_Facing.SetAngle(22.5f * i);
        view.m_nZoom = 60 + i;
        view.m_nDistance = 4000 + i;
        view.m_LookAt = CPoint2i(100 * i, 50 * i);
    }
    info.m_nScenarioID = 7;
    for (int32_t i = 0; i < 5; ++i)
        info.GetRectList(i).AddTail(CRect2i(i, i + 1, i + 10, i + 11));
    info.m_PtListA.AddTail(CPoint2i(40, 40));
    info.m_PtListB.AddTail(CPoint2i(80, 80));
    info.m_aSideOptions[1].m_abFlag[2] = 0;
    info.m_aSideOptions[1].m_nCount = 20;
    // Shininess identifies the slot: material 3 gets 5 and material 5 gets 7. Later tests rely on
    // these sums.
    for (int32_t i = 0; i < CBattlefieldInfo::MATERIAL_COUNT; ++i)
        info.m_aMaterial[i].m_fShininess = 2.0f + i;
    info.m_Date = CDate(1570, 5, 12, 9, 0);
}

// Returns the bytes of one record in the given version's layout. A failed write is reported with
// EXPECT_TRUE, since the ASSERT macros return without a value and cannot be used in a function
// that returns one.
std::vector<BYTE> WrittenInfo(CBattlefieldInfo& info, int32_t nVersion)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    EXPECT_TRUE(info.Write(out, nVersion));
    return out.GetMemory();
}

// Reads the whole of the bytes; false when the read fails or leaves some unread.
bool ReadAll(CBattlefieldInfo& info, const std::vector<BYTE>& bytes)
{
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    // Comparing the position with the size also catches a reader that succeeds but stops early, as
    // happens when it skips a field the writer stored.
    return info.Read(in) && in.GetPosition() == bytes.size();
}

// Sends a filled map through the given version into a newly built record. Whatever the layout does
// not store therefore still has its reset value in the result, not the filled one.
std::unique_ptr<CBattlefieldInfo> ReadVersion(int32_t nVersion)
{
    CBattlefieldInfo written;
    FillMap(written);
    auto pRead = std::make_unique<CBattlefieldInfo>();
    EXPECT_TRUE(ReadAll(*pRead, WrittenInfo(written, nVersion))) << nVersion;
    return pRead;
}

// Lists the reset values of the fog and light fields. Each differs from what FillMap sets, so
// passing after a round trip means the layout did not carry them.
void ExpectFogAtReset(const CBattlefieldInfo& info)
{
    EXPECT_EQ(info.m_dwFogColor, 0xFFFFFFu);
    EXPECT_EQ(info.m_fFogDensity, 0.0f);
    EXPECT_EQ(info.m_dwLightColor, 0xFFFFFFu);
    EXPECT_EQ(info.m_vLightDirection.x, 0.0f);
    EXPECT_EQ(info.m_vLightDirection.y, -1.0f);
    EXPECT_EQ(info.m_vLightDirection.z, -0.5f);
    EXPECT_EQ(info.m_fFogEnd, 800000.0f);
    EXPECT_EQ(info.m_fFogStart, 0.0f);
    EXPECT_EQ(info.m_nFogMode, 2);
}
} // namespace

TEST(BattlefieldInfoTest, EveryVersionReadsWhatItWrote)
{
    // Both bounds are included. The checks in the loop are limited to what every version must
    // carry: the first grid, the weather mode and the text map.
    for (int32_t nVersion = CBattlefieldInfo::VERSION_OLDEST; nVersion <= CBattlefieldInfo::VERSION_NEWEST; ++nVersion)
    {
        std::unique_ptr<CBattlefieldInfo> pRead = ReadVersion(nVersion);
        EXPECT_EQ(pRead->m_nVersion, nVersion);
        EXPECT_EQ(pRead->m_bLoaded, 1);
        EXPECT_EQ(pRead->m_PathController.GetGridSize().cx, 16) << nVersion;
        EXPECT_EQ(pRead->m_nWeatherMode, 4) << nVersion;
        EXPECT_STREQ(pRead->m_TextMap.GetText(4), "north ford");
    }
}

TEST(BattlefieldInfoTest, VersionFourteenPlacesTheNodesFromTheGrid)
{
    CBattlefieldInfo written;
    FillMap(written);
    std::unique_ptr<CBattlefieldInfo> pRead = ReadVersion(14);
    // The node count must match the one built by FillMap even though the nodes are derived again
    // on reading. The check for more than zero keeps two empty graphs from passing as equal.
    EXPECT_EQ(pRead->m_PathController.GetGraph().GetVertexCount(),
              written.m_PathController.GetGraph().GetVertexCount());
    EXPECT_GT(pRead->m_PathController.GetGraph().GetVertexCount(), 0);
    EXPECT_EQ(pRead->m_PathController.GetLineIsFreeDB(), nullptr);
    EXPECT_EQ(pRead->m_PathController2.GetGridSize().cx, 0);
    EXPECT_EQ(pRead->m_Point0, CPoint2i(-1, -1));
    EXPECT_TRUE(pRead->m_PtList0.IsEmpty());
}

TEST(BattlefieldInfoTest, VersionSixteenHasPointsButNoFogOrLight)
{
    std::unique_ptr<CBattlefieldInfo> pRead = ReadVersion(16);
    EXPECT_EQ(pRead->m_Point0, CPoint2i(3, 4));
    EXPECT_EQ(pRead->m_Point1, CPoint2i(5, 6));
    // List 7 is already stored in this version while list 2 is not, so the point lists did not all
    // enter the layout together.
    EXPECT_EQ(pRead->m_PtList7.GetCount(), 1);
    EXPECT_TRUE(pRead->m_PtList2.IsEmpty());
    ExpectFogAtReset(*pRead);
    EXPECT_EQ(pRead->m_nSpareValue, -1);
    EXPECT_EQ(pRead->m_nScenarioID, -1);
    // 50 is the reset zoom; a stored view 3 would have given 63.
    EXPECT_EQ(pRead->m_aCameraView[3].m_nZoom, 50);
    // No second controller before version 27.
    EXPECT_EQ(pRead->m_PathController2.GetGridSize().cx, 0);
}

TEST(BattlefieldInfoTest, VersionTwentyFourDropsTheExtraRectangleList)
{
    std::unique_ptr<CBattlefieldInfo> pRead = ReadVersion(24);
    EXPECT_EQ(pRead->m_RectList0.GetCount(), 1);
    // The list in the extra place is read past, not kept.
    EXPECT_EQ(pRead->m_RectList1.GetCount(), 0);
    EXPECT_EQ(pRead->m_nOption3, 9);
    EXPECT_EQ(pRead->m_nScenarioID, 7);
    // Raw facings: the words ahead are skipped, the stored values kept as they are.
    EXPECT_EQ(pRead->m_aCameraView[2].m_Facing.GetAngle(), 45.0f);
    EXPECT_EQ(pRead->m_aCameraView[5].m_LookAt, CPoint2i(500, 250));
}

TEST(BattlefieldInfoTest, RawFacingsKeepTheirValuesUnnormalised)
{
    CBattlefieldInfo written;
    FillMap(written);
    // 725 lies outside one full turn, so a reader that normalised it would return 5. The reserved
    // word 12 must also come back unchanged.
    written.m_aCameraView[1].m_Facing.SetStored(12, 725.0f);
    std::vector<BYTE> bytes = WrittenInfo(written, 20);
    CBattlefieldInfo read;
    // ASSERT ends the test here on failure, so the values below are compared only after a complete
    // read.
    ASSERT_TRUE(ReadAll(read, bytes));
    EXPECT_EQ(read.m_aCameraView[1].m_Facing.GetReserved(), 12);
    EXPECT_EQ(read.m_aCameraView[1].m_Facing.GetAngle(), 725.0f);
}

TEST(BattlefieldInfoTest, ThirtyThreeAndThirtyFourHoldTheSameMapInAnotherOrder)
{
    std::unique_ptr<CBattlefieldInfo> p33 = ReadVersion(33);
    std::unique_ptr<CBattlefieldInfo> p34 = ReadVersion(34);
    // Confirms that a newly built record has the reset values, which gives the fog comparison for
    // version 34 its meaning.
    ExpectFogAtReset(CBattlefieldInfo());
    EXPECT_EQ(p34->m_dwFogColor, 0x102030u);
    EXPECT_EQ(p34->m_aMaterial[5].m_fShininess, 7.0f);
    EXPECT_EQ(p33->m_aMaterial[5].m_fShininess, 7.0f);
    // Both written again in one layout are the same bytes.
    EXPECT_EQ(WrittenInfo(*p33, 36), WrittenInfo(*p34, 36));
    CBattlefieldInfo written;
    FillMap(written);
    EXPECT_NE(WrittenInfo(written, 33), WrittenInfo(written, 34));
}

TEST(BattlefieldInfoTest, VersionThirtyTwoReadsFourMaterials)
{
    std::unique_ptr<CBattlefieldInfo> pRead = ReadVersion(32);
    EXPECT_EQ(pRead->m_aMaterial[3].m_fShininess, 5.0f);
    // FillMap gave material 4 a shininess of 6, but only slots 0 to 3 are stored here, so it keeps
    // the default of a new CMaterial.
    EXPECT_EQ(pRead->m_aMaterial[4].m_fShininess, CMaterial().m_fShininess);
    EXPECT_EQ(pRead->m_aSideOptions[1].m_nCount, 20);
    EXPECT_EQ(pRead->m_PtListA.GetCount(), 1);
}

TEST(BattlefieldInfoTest, VersionThirtySixCarriesTheDateAndTheNameDecidesTheScenario)
{
    std::unique_ptr<CBattlefieldInfo> p35 = ReadVersion(35);
    std::unique_ptr<CBattlefieldInfo> p36 = ReadVersion(36);
    EXPECT_EQ(p35->m_Date.GetYear(), CDate().GetYear());
    EXPECT_EQ(p36->m_Date.GetYear(), 1570);
    EXPECT_EQ(p36->m_nScenarioID, 7);
    EXPECT_EQ(p36->m_aCameraView[4].m_Facing.GetAngle(), 90.0f);
    // An id of -1 makes the name decide, so C3 gives 3. A name with no known scenario, such as
    // C99, gives 100. An id that is not negative wins over the name, as 12 does below.
    p36->SetScenarioID(-1, "bttl_data_TerrainData_Cirn_C3");
    EXPECT_EQ(p36->m_nScenarioID, 3);
    p36->SetScenarioID(-1, "bttl_data_TerrainData_Cirn_C99");
    EXPECT_EQ(p36->m_nScenarioID, 100);
    p36->SetScenarioID(12, "bttl_data_TerrainData_Cirn_C3");
    EXPECT_EQ(p36->m_nScenarioID, 12);
}

TEST(BattlefieldInfoTest, UnknownVersionsAreRefusedAndLeaveTheRecordReset)
{
    // 13 and 37 lie just outside the accepted range, and the other two cover zero and a negative
    // number.
    for (int32_t nVersion : {13, 37, -1, 0})
    {
        CBattlefieldInfo written;
        FillMap(written);
        std::vector<BYTE> bytes = WrittenInfo(written, 36);
        // The version is the first four bytes of the data, so overwriting them changes the claimed
        // layout and leaves the rest intact.
        std::memcpy(bytes.data(), &nVersion, sizeof(nVersion));
        CBattlefieldInfo read;
        // The target is filled beforehand, so the checks below show that a refused read clears old
        // content and does not merely leave a new record untouched.
        FillMap(read);
        EXPECT_FALSE(ReadAll(read, bytes));
        EXPECT_EQ(read.m_nVersion, -1);
        EXPECT_EQ(read.m_PathController.GetGridSize().cx, 0);
        EXPECT_TRUE(read.m_PtList0.IsEmpty());
    }
    CBattlefieldInfo info;
    CFileStream out;
    out.OpenMemoryForWrite();
    EXPECT_FALSE(info.Write(out, 13));
    // Write must reject the version before it puts out a single byte.
    EXPECT_TRUE(out.GetMemory().empty());
}

TEST(BattlefieldInfoTest, AFileCutShortAnywhereIsRefused)
{
    for (int32_t nVersion : {14, 24, 33, 36})
    {
        CBattlefieldInfo written;
        FillMap(written);
        const std::vector<BYTE> bytes = WrittenInfo(written, nVersion);
        // The cuts fall inside the four-byte version, inside the word after it, a quarter and half
        // of the way through, and one byte before the end. The last shows that even the final byte
        // is required.
        for (size_t nCut : {size_t(2), size_t(7), bytes.size() / 4, bytes.size() / 2, bytes.size() - 1})
        {
            CBattlefieldInfo read;
            EXPECT_FALSE(ReadAll(read, std::vector<BYTE>(bytes.begin(), bytes.begin() + nCut)))
                << nVersion << " cut at " << nCut;
            EXPECT_EQ(read.m_nVersion, -1);
        }
    }
}

TEST(BattlefieldInfoTest, MapsWithTerrainObjectRecordsAreRefused)
{
    CBattlefieldInfo written;
    FillMap(written);
    std::vector<BYTE> bytes = WrittenInfo(written, 33);
    // Version 33 starts with the record list: its version, then its count.
    const int32_t nCount = 1;
    // Bytes 0 to 3 hold the map version and 4 to 7 the list's own version, which puts the count at
    // offset 8. This offset belongs to the layout of version 33.
    std::memcpy(bytes.data() + 8, &nCount, sizeof(nCount));
    CBattlefieldInfo read;
    EXPECT_FALSE(ReadAll(read, bytes));
}

TEST(BattlefieldScenarioTest, NamesMapToTheEditionsIds)
{
    struct SCase
    {
        DWORD dwEdition;
        const char* pName;
        int32_t nID;
    };
    // An id of 100 means the name is unknown to that edition. Cirn_F5 gives 55 under one edition
    // and 100 under another, and numbering can have gaps: F5 and F14 give 55 and 64, but F6 gives
    // 100. A prefix without its number, such as Cirn_C, is unknown too.
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, "Cirn_C28", 28},      {EDITION_FLAG_CIRN, "Cirn_C29", 29},
        {EDITION_FLAG_CIRN, "Cirn_F5", 55},       {EDITION_FLAG_CIRN, "Cirn_F6", 100},
        {EDITION_FLAG_CIRN, "Cirn_F14", 64},      {EDITION_FLAG_CIRN, "Cirn_G2", 92},
        {EDITION_FLAG_CIRN, "Cirn_G3", 93},       {EDITION_FLAG_CIRN, "Cirn_Desert1", 76},
        {EDITION_FLAG_CIRN, "Cirn_Forest1", 85},  {EDITION_FLAG_CIRN, "Cirn_R1", 77},
        {EDITION_FLAG_CIRN, "Cirn_H3", 72},       {EDITION_FLAG_CIRN, "Cirn_M1", 73},
        {EDITION_FLAG_CIRN, "Cirn_S3", 83},       {EDITION_FLAG_CIRN, "Cirn_C", 100},
        {EDITION_FLAG_DOLV, "Cirn_C24", 24},      {EDITION_FLAG_DOLV, "Cirn_F5", 100},
        {EDITION_FLAG_DOLV, "Cirn_F7", 57},       {EDITION_FLAG_BEXA, "Bexa_C16", 33},
        {EDITION_FLAG_BEXA, "Bexa_F9", 27},       {EDITION_FLAG_BEXA, "Cirn_C1", 100},
        {EDITION_FLAG_YARV, "Yarv_Castle4", 100}, {EDITION_FLAG_YARV, "Yarv_Castle5", 4},
        {EDITION_FLAG_YARV, "Yarv_Field10", 25},  {EDITION_FLAG_YARV, "Yarv_Field1", 9},
        {EDITION_FLAG_YARV, "Yarv_Field5", 100},  {0, "Jusk_dravelisk", 43},
        {0, "Jusk_CastleDelvastor", 18},          {0, "Jusk_Castle", 100},
    };
    for (const SCase& c : cases)
    {
        // Must be constructed before the lookup, and lives for one pass of the loop, so each case
        // runs under its own edition.
        CEditionScope edition(c.dwEdition);
        const std::string name = std::string("bttl_data_TerrainData_") + c.pName;
        EXPECT_EQ(CBattlefieldInfo::LookUpScenarioID(name.c_str()), c.nID) << c.pName;
    }
    // A name without the leading bttl_data_TerrainData_ part is not recognised, and a null name is
    // accepted and gives the same 100.
    EXPECT_EQ(CBattlefieldInfo::LookUpScenarioID("Cirn_C1"), 100);
    EXPECT_EQ(CBattlefieldInfo::LookUpScenarioID(nullptr), 100);
}
