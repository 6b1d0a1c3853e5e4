/*
 * Turns a table of strengths, one column per relation level, into a blended row and a single
 * strength band, and saves and loads the whole record. A caller first resets the object, then
 * fills the table, and only then asks for the blend and the assessment, which both read the filled
 * rows. The assessment forms two power ratios and looks the band up in a table of thresholds.
 * Writing and reading list the fields in the same order by hand, so a change to one must be
 * matched in the other.
 */
#include "nations/NationalIntelligence.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"

#include <algorithm>
#include <cmath>

CNationalIntelligence::CNationalIntelligence()
{
    Reset();
}

void CNationalIntelligence::Reset()
{
    for (int32_t& n : m_anReservedA)
        n = 0;
    m_nMaxOtherPower = 0;
    // Starts high so that the first smaller power replaces it. If none does, the matching nation
    // ID keeps its own start value of 9999999, which stands for no nation.
    m_nMinOtherPower = 9999999;
    m_nMaxOtherPowerNationID = 0;
    m_nMinOtherPowerNationID = 9999999;
    m_nReservedB = 0;
    m_nTargetEnemyID = -1;
    m_nReservedC = -1;
    m_nReservedD = 0;
    m_nSecondTargetEnemyID = -1;
    for (int32_t& n : m_anReservedE)
        n = 0;
    m_dwSituationFlags = 0;
    for (auto& row : m_anStrength)
        for (int32_t& n : row)
            n = 0;
    m_listAllArmies.Clear();
    m_listEnemyArmies.Clear();
    m_listAlliedArmies.Clear();
}

void CNationalIntelligence::Blend(double a, double b, double c)
{
    // Only the proportions of the weights count: 2, 1, 1 over powers of 400, 200 and 100 give 200
    // + 50 + 25 = 275.
    const double s = a + b + c;
    // Weights that sum to nothing blend nothing.
    if (s == 0.0)
        return;
    // Stops at the own nation's column; the RELATION_NONE column is left as it was.
    for (int32_t k = 0; k <= RELATION_SELF; ++k)
    {
        const double dBlend = a / s * m_anStrength[STRENGTH_MILITARY_POWER][k] +
                              b / s * m_anStrength[STRENGTH_DEFENCE][k] + c / s * m_anStrength[STRENGTH_LEADERS][k];
        // Clamped before the cast, because converting a double outside the int32_t range is
        // undefined.
        m_anStrength[STRENGTH_BLEND][k] =
            static_cast<int32_t>(std::trunc(std::clamp(dBlend, -2147483648.0, 2147483647.0)));
    }
}

void CNationalIntelligence::Assess(int32_t nDepth, double d)
{
    // Replaces the whole word, so problem bits set earlier are lost and must be diagnosed again
    // afterwards.
    m_dwSituationFlags = 0;
    const int32_t* anPower = m_anStrength[STRENGTH_MILITARY_POWER];
    const double dOwn = anPower[RELATION_SELF];
    const double dEnemies = anPower[RELATION_AT_WAR];
    if (dOwn <= 0 || dEnemies <= 0)
    {
        // Nobody to measure against, or nothing to measure: only the size of the own power counts.
        m_dwSituationFlags = dOwn <= 1000 ? NATION_BAND_WEAKER : NATION_BAND_EVEN;
        return;
    }
    // With own power 2000, enemies 999, friends 1000, friends of enemies 500 and d = 1, both
    // ratios are 2.0. Military allies have a column of their own and enter neither ratio.
    const double dR1 = dOwn * d / (dEnemies + 1);
    const double dR2 = (dOwn + anPower[RELATION_FRIENDLY]) * d / (anPower[RELATION_FRIEND_OF_ENEMY] + dEnemies + 1);
    m_dwSituationFlags = GetBand(dR1, dR2, nDepth);
}

// The first ratio picks a row, and the second is then held against that row's falling limits. For
// ratios of 2.0 and 2.0 the row above 0.85 is taken, since 2.0 is not above 2.0; at depth 5 the
// second ratio passes 0.8, which gives the even band.
DWORD CNationalIntelligence::GetBand(double dR1, double dR2, int32_t nDepth)
{
    struct SRow
    {
        double dAbove;
        DWORD dwShallowBand;
        double adLimits[4];
    };
    // Rows must stay in falling order of dAbove, as the first match wins. The last row takes any
    // finite ratio the others refuse.
    static constexpr SRow aRows[] = {
        {3.0, NATION_BAND_FAR_STRONGER, {3.0, 1.5, 0.85, 0.5}}, {2.0, NATION_BAND_STRONGER, {4.0, 2.0, 0.8, 0.5}},
        {0.85, NATION_BAND_EVEN, {6.0, 3.0, 0.8, 0.6}},         {0.6, NATION_BAND_WEAKER, {6.0, 3.0, 0.8, 0.6}},
        {-HUGE_VAL, NATION_BAND_WEAKER, {8.0, 4.0, 1.5, 0.85}},
    };
    static constexpr DWORD adwBands[] = {NATION_BAND_FAR_STRONGER, NATION_BAND_STRONGER, NATION_BAND_EVEN,
                                         NATION_BAND_WEAKER};
    for (const SRow& row : aRows)
    {
        if (!(dR1 > row.dAbove))
            continue;
        if (nDepth <= 1)
            return row.dwShallowBand;
        for (int32_t i = 0; i < 4; ++i)
            if (dR2 > row.adLimits[i])
                return adwBands[i];
        return NATION_BAND_FAR_WEAKER;
    }
    // Reached only when the first ratio is not a number or is negative infinity, as such a value
    // is above no row's threshold.
    return NATION_BAND_WEAKER;
}

bool CNationalIntelligence::Write(CFileStream& stream)
{
    // A record loaded as version 1 is thus saved as version 2.
    m_nVersion = WRITE_VERSION;
    CRecordFieldWriter writer(stream);
    writer.Values(m_nVersion, m_anReservedA[0], m_anReservedA[2], m_anReservedA[3], m_anReservedA[4], m_anReservedA[5]);
    // Two reserved values go out twice to keep the record's layout; m_anReservedA[1] is not stored
    // at all.
    writer.Values(m_nMaxOtherPower, m_nMinOtherPower, m_nMaxOtherPowerNationID, m_nMinOtherPowerNationID, m_nReservedB,
                  m_anReservedF[0], m_anReservedA[5], m_nTargetEnemyID, m_anReservedF[1], m_nReservedC,
                  m_nSecondTargetEnemyID, m_nReservedD, m_anReservedF[0]);
    writer.Values(m_anReservedE[1], m_anReservedE[0], m_anReservedE[2], m_anReservedE[3], m_anReservedE[4],
                  m_dwSituationFlags);
    // Columns are the outer loop, so the first five numbers are the five rows of RELATION_AT_WAR,
    // not the order in memory.
    for (int32_t nColumn = 0; nColumn < RELATION_LEVEL_COUNT; ++nColumn)
        for (int32_t nRow = 0; nRow < STRENGTH_ROWS; ++nRow)
            writer.Values(m_anStrength[nRow][nColumn]);
    return writer.Record(m_listEnemyArmies).Record(m_listAlliedArmies).Record(m_listAllArmies).IsOk();
}

bool CNationalIntelligence::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    // Read apart from the other fields because it decides how the lists at the end are read.
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != 1 && nVersion != 2)
    {
        LOG_Message(75, "CNationalIntelligence::Read() - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    if (!ReadFields(stream))
        return false;
    // Both versions share the fields up to here. The three old lists are only checked and stepped
    // over, so the army lists of this object keep what they held before.
    if (nVersion == 1)
        return ReadOldArmyList(stream) && ReadOldArmyList(stream) && ReadOldArmyList(stream);
    return CRecordFieldReader(stream)
        .Record(m_listEnemyArmies)
        .Record(m_listAlliedArmies)
        .Record(m_listAllArmies)
        .IsOk();
}

bool CNationalIntelligence::ReadFields(CFileStream& stream)
{
    CRecordFieldReader reader(stream);
    reader.Values(m_anReservedA[0], m_anReservedA[2], m_anReservedA[3], m_anReservedA[4], m_anReservedA[5]);
    // Two members are filled twice here; dropping the repeats would shift each later value.
    reader.Values(m_nMaxOtherPower, m_nMinOtherPower, m_nMaxOtherPowerNationID, m_nMinOtherPowerNationID, m_nReservedB,
                  m_anReservedF[0], m_anReservedA[5], m_nTargetEnemyID, m_anReservedF[1], m_nReservedC,
                  m_nSecondTargetEnemyID, m_nReservedD, m_anReservedF[0]);
    reader.Values(m_anReservedE[1], m_anReservedE[0], m_anReservedE[2], m_anReservedE[3], m_anReservedE[4],
                  m_dwSituationFlags);
    for (int32_t nColumn = 0; nColumn < RELATION_LEVEL_COUNT; ++nColumn)
        for (int32_t nRow = 0; nRow < STRENGTH_ROWS; ++nRow)
            reader.Values(m_anStrength[nRow][nColumn]);
    return reader.IsOk();
}

bool CNationalIntelligence::ReadOldArmyList(CFileStream& stream)
{
    int32_t nVersion = 0;
    int32_t nCount = 0;
    if (!CRecordFieldReader(stream).Values(nVersion, nCount).IsOk())
        return false;
    // Only the version and count are consumed, so a list with armies would leave its records in
    // the stream and misplace whatever is read next.
    if (nVersion != 1 || nCount != 0)
    {
        LOG_Message(75, "CNationalIntelligence::Read() - an old army list (version %d, %d armies) cannot be read\n",
                    nVersion, nCount);
        return false;
    }
    return true;
}
