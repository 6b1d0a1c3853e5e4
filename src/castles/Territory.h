// A place of the campaign world that a nation can own: a development (a building) of a castle, a
// gate, a village or a region of the second world map. Every castle is a territory too. The
// campaign's territory list owns territories; castles' development lists only point to them.
//
// Record (written as version 11, read from 1 to 11): version, id, castle id, [3] nation id,
// [2] map position, [4] owner lock, [5] value 4, [6] values 1, level, value 2, its limit and value
// 3, under construction, progress, two raw points (a skipped word, x, y), amount, slot number,
// [7] burning, [8] point list, [9] flag 2, [10] kind flags, development type, date, build months,
// second castle id, [11] name. A field first stored in version n is in records of version n on;
// fields an older record lacks keep their defaults.
#pragma once

#include "foundation/Date.h"
#include "foundation/MyString.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"

#include <string>
#include <vector>

class CCastle;
class CCastleCampaign;
class CNation;
class CTerritoryList;

constexpr DWORD TERRITORY_KIND_DEVELOPMENT = 2;
constexpr DWORD TERRITORY_KIND_GATE = 4;
constexpr DWORD TERRITORY_KIND_VILLAGE = 8;
// A stone an army set on the map (the stone-army ability).
constexpr DWORD TERRITORY_KIND_STONE = 16;

class CTerritory
{
public:
    static constexpr int32_t WRITE_VERSION = 11;
    static constexpr int32_t OLDEST_VERSION = 1;
    // The fewest bytes a record takes (version 1: version, id, castle id).
    static constexpr DWORD MIN_RECORD_BYTES = 12;
    // The id that stands for an unknown territory in the battle-map choice.
    static constexpr int32_t UNKNOWN_TERRITORY_ID = -2;

    CTerritory();
    CTerritory(const CTerritory&) = delete;
    CTerritory& operator=(const CTerritory&) = delete;
    ~CTerritory();

    // False, with a log line, on a version outside 1..11 (nothing more is read and the territory
    // keeps its values) or a record cut short.
    bool Read(CFileStream& stream);
    // Version 11; false when the stream refused a write.
    bool Write(CFileStream& stream);

    // The owner and the castle through the campaign; null without campaign, id or such an object.
    CNation* GetNation() const;
    CCastle* GetCastle() const;
    void SetOwnerNation(int32_t nNationID);
    void SetDevelopmentType(int32_t nType) { m_nDevelopmentType = nType; }
    // Lowers the amount, not below 0; returns the difference before that floor.
    int32_t ReduceAmount(int32_t nValue);
    // Adds (unique) to the list the linked territories whose owner the nation should strike.
    void CollectLinkedTargets(int32_t nNationID, CTerritoryList& out) const;
    // The battle map's key for the territory; the substitute maps apply when a roll in 1..100 of
    // the default stream is below the chance.
    std::string GetBattleMapName(int32_t nChance) const;
    int32_t GetBaseValue() const { return 12; }
    // Own strength over hostile strength of the armies within a range of move turns of the centre;
    // the strengths go to the out-parameters. Without hostile strength the ratio is the own
    // strength (0 when there is none either), never infinite.
    double GetStrengthRatio(int32_t nNationID, int32_t nRange, int32_t* pEnemy, int32_t* pOwn) const;
    // The text keys of a second-world-map territory's name and description; the screen looks them up.
    std::string GetLocalNameKey() const;
    std::string GetDescriptionKey() const;

    // The set-up of the Bexa edition's second world map from the id; nothing in other editions.
    void SetWorld2Castle();
    void SetWorld2SecondCastle();
    void SetWorld2Owner();
    void SetWorld2Lock();

    // Straight-line distance from the centre to a point, rounded half up.
    int32_t GetDistanceTo(const CPoint2i& pt) const;
    bool MatchesKind(DWORD dwKindMask) const { return (m_dwKindFlags & dwKindMask) != 0; }

    std::vector<CTerritory*> m_lstLinked;
    CCastleCampaign* m_pCampaignData = nullptr;
    DWORD m_dwKindFlags = 0;
    int32_t m_nDevelopmentType = 0;
    int32_t m_nValue1 = 500;
    int32_t m_nLevel = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue2Limit = 500;
    int32_t m_nValue3 = 0;
    bool m_bUnderConstruction = false;
    CDate m_Date;
    int32_t m_nBuildMonths = -1;
    int32_t m_nProgress = 0;
    CPoint2i m_ptPoint{0, 0};
    CPoint2i m_ptCenter{0, 0};
    int32_t m_nAmount = 0;
    int32_t m_nSubID = -1;
    bool m_bBurning = false;
    bool m_bFlag2 = false;
    int32_t m_nValue4 = 0;
    CPt2iList m_ptList;
    int32_t m_nRunTimeValue = 1;
    int32_t m_nTerritoryID = 0;
    int32_t m_nCastleID = -1;
    int32_t m_nNationID = -1;
    int32_t m_nSecondCastleID = -1;
    bool m_bOwnerLocked = false;
    CMyString m_strName;
    CPoint2i m_ptMapPosition{0, 0};

private:
    bool ReadFields(CFileStream& stream, int32_t nVersion);
    bool ReadDevelopmentFields(CFileStream& stream);
    bool ReadLaterFields(CFileStream& stream, int32_t nVersion);
};
