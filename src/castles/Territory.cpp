/*
 * Keeps one place of the campaign world: its stored record, its owner and castle, the strength of
 * armies around it, and the map and text keys its id selects. Read checks the version and then
 * fills the fields in stored order; Write puts them out in the same order, so the two must change
 * together. Owner and castle are held as ids and looked up through m_pCampaignData at each call.
 * The setters for the second world map work from m_nTerritoryID, so the id has to be set before
 * they are called.
 */
#include "castles/Territory.h"

#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/CastleRecordIO.h"
#include "castles/TerritoryList.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The stored form of the two plain points: a word that carries nothing, then x and y.
bool ReadRawPoint(CFileStream& stream, CPoint2i& point)
{
    // The word must still be consumed, or x, y and the fields after them would be read from the
    // wrong place.
    int32_t nUnused = 0;
    return ReadAll(stream, nUnused, point.x, point.y);
}

bool WriteRawPoint(CFileStream& stream, const CPoint2i& point)
{
    return WriteAll(stream, int32_t{0}, point.x, point.y);
}

bool IsBexa()
{
    return GAME_GetEdition() == EDITION_BEXA;
}

// Territory id 1..16 to the castle of the second world map.
constexpr int32_t WORLD2_CASTLES[16] = {12, 11, 9, 10, 13, 14, 23, 15, 17, 16, 18, 19, 20, 21, 22, 26};
// Territory id 1..33 to the owner nation of the second world map (-1 none).
constexpr int32_t WORLD2_OWNERS[33] = {7, 10, 1, 9, 1, 11, 6, 4,  5,  4,  5,  2,  2,  2, 3, 2, 10,
                                       1, 1,  9, 6, 5, 2,  3, -1, -1, -1, -1, -1, 10, 6, 4, 3};
} // namespace

CTerritory::CTerritory() : m_Date(1542, 0, 1, 8, 0), m_strName("Unknown Territory")
{
    // The id is still 0 here, so in the Bexa edition this yields -1; the castle has to be set
    // again once the id is known.
    SetWorld2Castle();
}

CTerritory::~CTerritory() = default;

bool CTerritory::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(100, "CTerritory::Read() - the version is missing\n");
        return false;
    }
    if (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(100, "CTerritory::Read() - unknown version %d\n", nVersion);
        return false;
    }
    // Fields are filled as they are read, so a record cut short leaves the territory partly
    // changed.
    if (!ReadFields(stream, nVersion))
    {
        LOG_Message(100, "CTerritory::Read() - the record of version %d is cut short\n", nVersion);
        return false;
    }
    return true;
}

bool CTerritory::ReadFields(CFileStream& stream, int32_t nVersion)
{
    if (!ReadAll(stream, m_nTerritoryID, m_nCastleID))
        return false;
    // The stored order is not the order of versions: the nation id of version 3 stands before the
    // map position of version 2. A version 2 record goes from the castle id straight to the
    // position.
    if (nVersion >= 3 && !stream.ReadValue(m_nNationID))
        return false;
    if (nVersion >= 2 && !m_ptMapPosition.Read(stream))
        return false;
    if (nVersion >= 4 && !stream.ReadValue(m_bOwnerLocked))
        return false;
    if (nVersion >= 5 && !stream.ReadValue(m_nValue4))
        return false;
    if (nVersion >= 6 && !ReadDevelopmentFields(stream))
        return false;
    return ReadLaterFields(stream, nVersion);
}

bool CTerritory::ReadDevelopmentFields(CFileStream& stream)
{
    return ReadAll(stream, m_nValue1, m_nLevel, m_nValue2, m_nValue2Limit, m_nValue3, m_bUnderConstruction,
                   m_nProgress) &&
           ReadRawPoint(stream, m_ptPoint) && ReadRawPoint(stream, m_ptCenter) && ReadAll(stream, m_nAmount, m_nSubID);
}

bool CTerritory::ReadLaterFields(CFileStream& stream, int32_t nVersion)
{
    if (nVersion >= 7 && !stream.ReadValue(m_bBurning))
        return false;
    if (nVersion >= 8)
    {
        // The list is replaced, not appended to.
        m_ptList.RemoveAll();
        if (!m_ptList.Read(stream))
            return false;
    }
    if (nVersion >= 9 && !stream.ReadValue(m_bFlag2))
        return false;
    if (nVersion >= 10 && !(ReadAll(stream, m_dwKindFlags, m_nDevelopmentType) && m_Date.Read(stream) &&
                            ReadAll(stream, m_nBuildMonths, m_nSecondCastleID)))
        return false;
    return nVersion < 11 || m_strName.Read(stream);
}

bool CTerritory::Write(CFileStream& stream)
{
    // The chain stops at the first refused write, leaving an incomplete record in the stream. A
    // new field needs a place here, the same place in the reading methods behind a version test,
    // and a higher WRITE_VERSION.
    return WriteAll(stream, WRITE_VERSION, m_nTerritoryID, m_nCastleID, m_nNationID) && m_ptMapPosition.Write(stream) &&
           WriteAll(stream, m_bOwnerLocked, m_nValue4, m_nValue1, m_nLevel, m_nValue2, m_nValue2Limit, m_nValue3,
                    m_bUnderConstruction, m_nProgress) &&
           WriteRawPoint(stream, m_ptPoint) && WriteRawPoint(stream, m_ptCenter) &&
           WriteAll(stream, m_nAmount, m_nSubID, m_bBurning) && m_ptList.Write(stream) &&
           WriteAll(stream, m_bFlag2, m_dwKindFlags, m_nDevelopmentType) && m_Date.Write(stream) &&
           WriteAll(stream, m_nBuildMonths, m_nSecondCastleID) && m_strName.Write(stream);
}

CNation* CTerritory::GetNation() const
{
    if (m_nNationID == -1 || !m_pCampaignData)
        return nullptr;
    return m_pCampaignData->FindNation(m_nNationID);
}

CCastle* CTerritory::GetCastle() const
{
    if (m_nCastleID == -1 || !m_pCampaignData)
        return nullptr;
    return m_pCampaignData->GetCastleList().FindByID(m_nCastleID);
}

void CTerritory::SetOwnerNation(int32_t nNationID)
{
    if (m_bOwnerLocked)
        return;
    if (m_nCastleID == -1)
    {
        // Without a castle the id is stored unchecked, so -1 leaves the territory without an
        // owner.
        m_nNationID = nNationID;
        return;
    }
    // A castle found implies that the campaign is set, so m_pCampaignData is used below without a
    // test of its own. An unknown nation changes nothing.
    CCastle* pCastle = GetCastle();
    if (!pCastle || !m_pCampaignData->FindNation(nNationID))
        return;
    m_pCampaignData->ChangeCastleOwner(*pCastle, nNationID, 0.0, true);
    m_nNationID = nNationID;
}

int32_t CTerritory::ReduceAmount(int32_t nValue)
{
    // Taking 50 from 30 stores 0 and returns -20, which tells the caller how much was lacking. The
    // 64-bit difference cannot overflow before the clamp.
    const int32_t nResult = CASTLE_ClampToInt(int64_t{m_nAmount} - nValue);
    m_nAmount = nResult <= 0 ? 0 : nResult;
    return nResult;
}

void CTerritory::CollectLinkedTargets(int32_t nNationID, CTerritoryList& out) const
{
    for (CTerritory* pLinked : m_lstLinked)
    {
        if (!pLinked || pLinked->m_nNationID == -1 || !pLinked->GetNation())
            continue;
        CCastleCampaign& campaign = *pLinked->m_pCampaignData;
        bool bTarget = false;
        // In the Bexa edition a nation other than the player's strikes only at the player's
        // territories; otherwise the campaign decides who is a friend of an enemy.
        if (IsBexa() && nNationID != campaign.GetPlayerNationID())
            bTarget = pLinked->m_nNationID == campaign.GetPlayerNationID();
        else
            bTarget = campaign.IsFriendOfEnemy(nNationID, pLinked->m_nNationID);
        if (bTarget)
            out.AddUnique(pLinked);
    }
}

std::string CTerritory::GetBattleMapName(int32_t nChance) const
{
    // The comparison is strict: a chance of 25 substitutes on rolls 1 to 24, and a chance of 1
    // never does. The roll is drawn even for ids without a substitute, so skipping it for them
    // would shift later results of the stream.
    const bool bSubstitute = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < nChance;
    int32_t nID = m_nTerritoryID;
    if (nID == UNKNOWN_TERRITORY_ID)
        nID = MATH_RandomInRange(17, 30, 0, __FILE__, __LINE__);
    else if (bSubstitute && nID >= 1 && nID <= 10)
        nID = MATH_RandomInRange(25, 27, 0, __FILE__, __LINE__);
    else if (bSubstitute && nID >= 11 && nID <= 16)
        nID = MATH_RandomInRange(28, 30, 0, __FILE__, __LINE__);
    // Territory 5 with a substitute has become 25 to 27 by now and gets F9 to F11. An unknown
    // territory that drew 17 fits none of the ranges below and ends at F1.
    char szKey[64] = {};
    if (nID >= 1 && nID <= 16)
        std::snprintf(szKey, sizeof(szKey), "bttl_data_TerrainData_Bexa_C%d", nID);
    else if (nID >= 18 && nID <= 30)
        std::snprintf(szKey, sizeof(szKey), "bttl_data_TerrainData_Bexa_F%d", nID - 16);
    else if (nID >= 31 && nID <= 33)
        std::snprintf(szKey, sizeof(szKey), "bttl_data_TerrainData_Bexa_S%d", nID - 30);
    else
        std::snprintf(szKey, sizeof(szKey), "bttl_data_TerrainData_Bexa_F1");
    return szKey;
}

double CTerritory::GetStrengthRatio(int32_t nNationID, int32_t nRange, int32_t* pEnemy, int32_t* pOwn) const
{
    constexpr int32_t MOVE_TIME_PER_TURN = 900;
    constexpr int32_t RELATION_SELF = 32;
    constexpr int32_t RELATION_AT_WAR = 1;
    int32_t nOwn = 0;
    int32_t nEnemy = 0;
    if (m_pCampaignData)
    {
        nOwn =
            m_pCampaignData->GetArmyStrengthInRange(nNationID, RELATION_SELF, nRange * MOVE_TIME_PER_TURN, m_ptCenter);
        nEnemy = m_pCampaignData->GetArmyStrengthInRange(nNationID, RELATION_AT_WAR, nRange * MOVE_TIME_PER_TURN,
                                                         m_ptCenter);
    }
    if (pEnemy)
        *pEnemy = nEnemy;
    if (pOwn)
        *pOwn = nOwn;
    // The cast comes before the division to keep the fraction: 500 against 200 gives 2.5, and 500
    // against none gives 500.
    return static_cast<double>(nOwn) / std::max(nEnemy, 1);
}

std::string CTerritory::GetLocalNameKey() const
{
    static constexpr const char* NAMED[] = {"WELMORTAVISK",    "GRELTOVAN",  "BRELVOSK", "TRELLOVSKAND_FUSE",
                                            "MORLEVIN_VALLEY", "GLOVRASSEN", "WOLMERVIN"};
    static constexpr const char* LATER[] = {"TRELLOVSKAND", "BROLDEVASK", "DRAVELISK"};
    const std::string prefix = "LOCALTEXT_Bexa_TERRITORY_NAME_";
    const int32_t nID = m_nTerritoryID;
    // Id 18 takes the first entry of NAMED, 25 becomes RANDOM_01 and 31 takes the first of LATER.
    // Ids outside the three ranges, 1 to 17 among them, share the last key.
    if (nID >= 18 && nID <= 24)
        return prefix + NAMED[nID - 18];
    if (nID >= 25 && nID <= 30)
        return prefix + "RANDOM_0" + std::to_string(nID - 24);
    if (nID >= 31 && nID <= 33)
        return prefix + LATER[nID - 31];
    return prefix + "KORVALT";
}

std::string CTerritory::GetDescriptionKey() const
{
    if (m_nTerritoryID >= 1 && m_nTerritoryID <= 33)
        return "LOCALTEXT_Bexa_WRLD2_TERRITORY_DESC_ID" + std::to_string(m_nTerritoryID);
    return "LOCALTEXT_Bexa_WRLD2_TERRITORY_DESC_DEFAULT";
}

void CTerritory::SetWorld2Castle()
{
    if (!IsBexa())
        return;
    m_nCastleID = m_nTerritoryID >= 1 && m_nTerritoryID <= 16 ? WORLD2_CASTLES[m_nTerritoryID - 1] : -1;
}

void CTerritory::SetWorld2SecondCastle()
{
    if (!IsBexa())
        return;
    // Ids other than 17 to 24 and 31 to 33 get -1, which also overwrites a second castle read from
    // a record.
    const int32_t nID = m_nTerritoryID;
    if (nID == 17 || nID == 18)
        m_nSecondCastleID = 11;
    else if (nID == 19)
        m_nSecondCastleID = 9;
    else if (nID == 20)
        m_nSecondCastleID = 10;
    else if (nID >= 21 && nID <= 23)
        m_nSecondCastleID = 23;
    else if (nID == 24)
        m_nSecondCastleID = 15;
    else if (nID == 31)
        m_nSecondCastleID = 22;
    else if (nID == 32 || nID == 33)
        m_nSecondCastleID = 26;
    else
        m_nSecondCastleID = -1;
}

void CTerritory::SetWorld2Owner()
{
    if (!IsBexa())
        return;
    // The owner is written directly, past the lock and past ChangeCastleOwner, so a castle of this
    // territory does not change hands here.
    m_nNationID = m_nTerritoryID >= 1 && m_nTerritoryID <= 33 ? WORLD2_OWNERS[m_nTerritoryID - 1] : -1;
}

void CTerritory::SetWorld2Lock()
{
    // The lock is only ever set here, not cleared for other ids. From then on SetOwnerNation
    // leaves these territories alone.
    if (IsBexa() && m_nTerritoryID >= 25 && m_nTerritoryID <= 30)
        m_bOwnerLocked = true;
}

int32_t CTerritory::GetDistanceTo(const CPoint2i& pt) const
{
    // Measured from m_ptCenter, not from m_ptMapPosition, which is a separate stored point.
    return MATH_RoundedDistance(m_ptCenter, pt);
}
