// fuzz-libs: models
// The battle results have no file of their own: the input gives the counts of an army's divisions
// and battalions, its commanders and the totalling factor and bonus. Totalling and applying them
// to the generals must keep every general's leadership, rating and troops within their bounds.
#include "divisions/BattleResults.h"
#include "FuzzInput.h"
#include "persons/Person.h"
#include "shell/GameFlags.h"

#include <cmath>
#include <cstring>

namespace
{
// Decodes the input as a run of small fields: the edition flag, four persons, then divisions with
// their battalions until the bytes run out. The battalion results hold pointers into the local
// persons array. The army is totalled first and then applied, and the last loop checks those same
// four persons.
class CReader
{
public:
    CReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    template <class T> T Next()
    {
        T value{};
        // m_nPos never passes m_nSize, so the subtraction cannot wrap. A field cut short by the
        // end keeps zeros in its missing bytes, and past the end each field is zero.
        size_t n = std::min(sizeof(T), m_nSize - m_nPos);
        memcpy(&value, m_pData + m_nPos, n);
        m_nPos += n;
        return value;
    }
    bool AtEnd() const { return m_nPos >= m_nSize; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

constexpr int32_t PERSONS = 4;

void FillCounts(CReader& in, CBattleResults& results, CPerson* pPersons)
{
    results.m_nKilled = in.Next<int16_t>();
    results.m_nLost = in.Next<int16_t>();
    results.m_nSurvivors = in.Next<int16_t>();
    results.m_nScore = in.Next<int16_t>();
    results.m_nRewardValue = in.Next<int16_t>();
    results.m_nUnitKind = in.Next<uint8_t>() % 10;
    BYTE nCommander = in.Next<uint8_t>();
    // Bytes 0 to 3 name a person and the rest give null. Several battalions may share one
    // commander.
    results.m_pCommander = nCommander < PERSONS ? &pPersons[nCommander] : nullptr;
    results.m_bCommanderFallen = nCommander & 0x10 ? 1 : 0;
    // The right side of += is evaluated first, so the amount byte comes before the index byte. An
    // index drawn twice adds up.
    for (int32_t i = 0; i < 3; ++i)
        results.m_Reward.m_anCounters[in.Next<uint8_t>() % CReward::COUNTER_COUNT] += in.Next<int8_t>();
}

bool InBounds(const CPerson& person)
{
    return person.m_nLeadership >= 0 && person.m_nLeadership <= 99 && person.m_nTroops >= 0 &&
           person.m_nTroopsType2 >= 0 && person.m_tblAttributes.m_nExperience >= 0 &&
           person.m_tblAttributes.m_nExperience <= 99;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CReader in(pData, nSize);
    g_dwEditionFlags = in.Next<uint8_t>() & 1 ? EDITION_FLAG_CIRN : 0;
    CPerson persons[PERSONS];
    for (CPerson& person : persons)
    {
        // Starting values lie inside the bounds checked at the end: troops 1 to 256, leadership 0
        // to 99, experience 25 to 99.
        person.m_nTroops = in.Next<uint8_t>() + 1;
        person.m_nTroopsType2 = in.Next<uint8_t>();
        person.m_nUnitType = in.Next<uint8_t>() % 4;
        person.m_nLeadership = static_cast<int8_t>(in.Next<uint8_t>() % 100);
        person.m_tblAttributes.m_nExperience = 25 + in.Next<uint8_t>() % 75;
    }
    CBattleResultsArmy army;
    // Each pass takes at least one byte, so the loop ends.
    while (!in.AtEnd())
    {
        int32_t nDivision = in.Next<uint8_t>() % CBattleResultsArmy::DIVISION_SLOTS;
        auto* pDivision = new CBattleResultsDiv;
        // A slot drawn twice drops its earlier record.
        delete army.m_apDivisionResults[nDivision];
        army.m_apDivisionResults[nDivision] = pDivision;
        int32_t nBattalions = in.Next<uint8_t>() % 5;
        for (int32_t i = 0; i < nBattalions; ++i)
        {
            int32_t nSlot = in.Next<uint8_t>() % CBattleResultsDiv::BATTALION_SLOTS;
            delete pDivision->m_apBattalionResults[nSlot];
            pDivision->m_apBattalionResults[nSlot] = new CBattleResults;
            FillCounts(in, *pDivision->m_apBattalionResults[nSlot], persons);
        }
        pDivision->Total();
        // Set after Total, so the input's kind stands whatever Total stores.
        pDivision->m_nUnitKind = in.Next<uint8_t>() % 10;
    }
    // Gives 0 to 32.768. A separate statement fixes the order of the two reads, which call
    // arguments would not.
    double dFactor = std::fabs(double(in.Next<int16_t>()) / 1000.0);
    army.Total(dFactor, in.Next<int16_t>());
    army.ApplyResults(-1);
    for (const CPerson& person : persons)
        if (!InBounds(person))
            __builtin_trap();
    return 0;
}
