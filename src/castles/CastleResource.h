// The numbers a castle keeps about its soldiers, supplies and population: soldiers and capacity per
// division type, a base output and a multiplier per output category, the gold, the population and
// the development counters. Embedded in every castle and stored inside the castle record.
//
// Division types: 0 light infantry, 1 heavy infantry, 2 cavalry, 3 archer cavalry, 4 archers,
// 5 chariots, 6 elephants, 7 navy, 8 special unit. Output categories 0..4 are the division types 1,
// 0, 2, 4, 3 and category 5 the supplies.
//
// Record written as version 19, read from 1 to 19 (see CastleResource.cpp for the layout).
#pragma once

#include "foundation/FileStream.h"

class CCastleResource
{
public:
    static constexpr int32_t WRITE_VERSION = 19;
    static constexpr int32_t OLDEST_VERSION = 1;
    static constexpr int32_t FLAG_COUNT = 10;
    static constexpr int32_t SLOT_COUNT = 15;

    CCastleResource();
    CCastleResource(const CCastleResource&) = default;
    CCastleResource& operator=(const CCastleResource&) = default;
    virtual ~CCastleResource();

    // Reads the version into m_nVersion and that version's fields. False, with a log line, on a
    // version outside 1..19 (only the version word read) or a record cut short.
    bool Read(CFileStream& stream);
    // Version 19; false when the stream refused a write.
    bool Write(CFileStream& stream);

    // The soldiers of a division type (-1 all that fight: 0, 1, 2, 3, 4 and 6, with bSpecial also
    // the special units); weighted by the kind bonus of the civilization and the type's weight.
    int32_t GetSoldiers(bool bWeighted, bool bSpecial, int32_t nCivilization, int32_t nDivisionType) const;
    // Every soldier count and the gold times the factor, truncated toward zero.
    void ScaleSoldiers(double dFactor);
    void ClearDevelopmentCounters();
    // The soldiers of a division type 0..8 (the member itself); null for any other.
    int32_t* GetSoldierCount(int32_t nDivisionType);
    // Its value; 0 for any other type.
    int32_t GetSoldiersOf(int32_t nDivisionType) const;

    // The development slot of a development type; -1 for a type without one.
    static int32_t GetDevelopmentSlot(int32_t nDevelopmentType);

    double m_dValue1 = 0.0;
    BYTE m_abFlags[FLAG_COUNT] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t m_nSoldiers3 = 0, m_nCapacity3 = 0, m_nReserve3 = 0;
    double m_dBaseOutput3 = 0.0;
    double m_dMultiplier3 = 1.0;
    int32_t m_nSoldiers4 = 0, m_nCapacity4 = 0, m_nReserve4 = 0;
    double m_dBaseOutput4 = 0.0;
    double m_dMultiplier4 = 1.0;
    int32_t m_nSoldiers2 = 0, m_nCapacity2 = 0, m_nReserve2 = 0;
    double m_dBaseOutput2 = 0.0;
    double m_dValue2 = 0.0;
    double m_dMultiplier2 = 1.0;
    int32_t m_nSoldiers5 = 0, m_nCapacity5 = 0;
    double m_dBaseOutput5 = 0.0;
    int32_t m_nCapacity7 = 0, m_nSoldiers7 = 0;
    int32_t m_nSoldiers6 = 0, m_nCapacity6 = 0;
    double m_dValue3 = 0.0;
    int32_t m_nGold = 0;
    int32_t m_nExtraSoldiers2 = 0;
    double m_dIncomePerHead = 0.0;
    int32_t m_nSoldiers1 = 0, m_nCapacity1 = 0, m_nReserve1 = 0;
    double m_dBaseOutput1 = 0.0;
    double m_dMultiplier1 = 1.0;
    int32_t m_nSoldiers0 = 0, m_nCapacity0 = 0, m_nReserve0 = 0;
    double m_dBaseOutput0 = 0.0;
    double m_dMultiplier0 = 1.0;
    int32_t m_nSoldiers8 = 0, m_nCapacity8 = 0;
    int32_t m_nSupplies = 70;
    int32_t m_nSupplyCapacity = 0, m_nSupplyReserve = 0;
    double m_dBaseSupplyOutput = 0.0;
    double m_dSupplyMultiplier = 1.0;
    int32_t m_nSupplyThreshold = 0;
    int32_t m_nMarketCount = 0;
    int32_t m_nPopulation = 0;
    int32_t m_nValue5 = 0;
    int32_t m_anBuilt[SLOT_COUNT] = {};
    int32_t m_anPending[SLOT_COUNT] = {};
    int32_t m_nVersion = 0;

private:
    bool ReadFirstFields(CFileStream& stream);
    bool ReadMiddleFields(CFileStream& stream, int32_t nVersion);
    bool ReadLateFields(CFileStream& stream, int32_t nVersion);
    // The weighted value of n soldiers of a type.
    static float WeightedValue(int32_t nCount, int32_t nDivisionType, int32_t nCivilization);
};
