// The nation record on a stream: written in version 36, read in every version from 16 on. Each
// version is the one before with items added; versions up to 21 and 22 hold a few ints that later
// versions dropped, which the reader skips. Office holders, persons and armies are stored as ids.
#include "nations/Nation.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <iterator>

namespace
{
// The three pairs of second-choice colour and capital: one value pair written three times.
constexpr int32_t CAPITAL_PAIR_COPIES = 3;
// The empty lists that versions 19 and later hold at one place.
constexpr int32_t SCRATCH_LIST_COUNT = 6;
// The shortest dated entry: an id and a version-1 date.
constexpr DWORD MIN_DATED_ENTRY_BYTES = 4 + 12;

bool WriteDateMap(CFileStream& stream, std::map<int32_t, CDate>& dates)
{
    // The count goes first, since ReadDateMap needs it to know how many pairs of id and date
    // follow. An empty map is written as a count of zero alone.
    CRecordFieldWriter writer(stream);
    writer.Values(static_cast<int32_t>(dates.size()));
    for (auto& [nID, date] : dates)
        writer.Values(nID).Record(date);
    return writer.IsOk();
}

bool ReadDateMap(CFileStream& stream, std::map<int32_t, CDate>& dates)
{
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, MIN_DATED_ENTRY_BYTES, "CNation dates"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nID = 0;
        CDate date;
        // A failure part way ends the reading, and the entries read before it remain in the map.
        if (!stream.ReadValue(nID) || !date.Read(stream))
            return false;
        // Should an id occur twice in the stream, its later date replaces the earlier one.
        dates[nID] = date;
    }
    return true;
}
} // namespace

bool CNation::WriteTreatyDates(CFileStream& stream)
{
    // The three maps carry no mark of their own in the stream; only their order tells them apart,
    // and ReadTreatyDates must keep to the same one.
    bool bOk = WriteDateMap(stream, m_mapMilitaryTreatyDates);
    bOk &= WriteDateMap(stream, m_mapPoliticalTreatyDates);
    bOk &= WriteDateMap(stream, m_mapTradeTreatyDates);
    return bOk;
}

bool CNation::ReadTreatyDates(CFileStream& stream)
{
    // Reading stops at the first map that fails, because the start of the next one is then
    // unknown.
    return ReadDateMap(stream, m_mapMilitaryTreatyDates) && ReadDateMap(stream, m_mapPoliticalTreatyDates) &&
           ReadDateMap(stream, m_mapTradeTreatyDates);
}

bool CNation::Write(CFileStream& stream)
{
    // A nation loaded from an older save takes on the current version here. This must come before
    // WriteGovernment, which puts m_nVersion at the head of a record that is laid out in the
    // newest form.
    m_nVersion = WRITE_VERSION;
    // Every part is written, in order, whatever the stream answered before.
    bool bOk = WriteGovernment(stream);
    bOk &= WriteDiplomacy(stream);
    bOk &= WriteLaterFields(stream);
    return bOk;
}

bool CNation::WriteGovernment(CFileStream& stream)
{
    // Read takes the version off the stream itself, so ReadGovernment begins with the nation's id.
    // The offices follow the order of the record, with the second minister before the prime
    // minister.
    return CRecordFieldWriter(stream)
        .Values(m_nVersion, m_nID)
        .Record(m_listReservedA)
        .Record(m_listReservedB)
        .Values(GetStoredOfficeID(NATION_OFFICE_RULER), GetStoredOfficeID(NATION_OFFICE_MINISTER2),
                GetStoredOfficeID(NATION_OFFICE_PRIME_MINISTER), GetStoredOfficeID(NATION_OFFICE_ECONOMY),
                GetStoredOfficeID(NATION_OFFICE_MILITARY), GetStoredOfficeID(NATION_OFFICE_CULTURE))
        .Values(m_nColorIndex)
        .Text(m_strName)
        .Text(m_strPeopleName)
        .Text(m_strAdjective)
        .Text(m_strTitle)
        .IsOk();
}

bool CNation::WriteDiplomacy(CFileStream& stream)
{
    // The order of these calls is the file format. An item moved here must be moved in
    // ReadDiplomacy too, or everything after it is read from the wrong place.
    CRecordFieldWriter writer(stream);
    writer.Record(m_setTradeTreaties).Record(m_setMilitaryTreaties).Record(m_setPoliticalTreaties);
    writer.Values(m_dwPolicyFlags, m_nReservedA, m_dNationalTax, m_nReservedC, m_nArmyType, m_nReservedB);
    writer.Array(m_anReserved);
    for (int32_t i = 0; i < CAPITAL_PAIR_COPIES; ++i)
        writer.Values(m_nAltColorIndex, m_nCapitalID);
    // The joint attack is stored as a plain list of ints, which ReadDiplomacy unpacks again.
    CIntList jointAttack = m_JointAttack.Pack();
    writer.Record(m_Intelligence).Record(m_setAtWar).Record(jointAttack).Record(m_listTreaties);
    writer.Record(m_mapFriendliness).Record(m_mapReserved);
    writer.Values(m_nNationFlagID, m_nAltNationFlagID, m_nCastlePolicyCode);
    return writer.IsOk();
}

bool CNation::WriteLaterFields(CFileStream& stream)
{
    CRecordFieldWriter writer(stream);
    // The persons' list takes a second argument when written, so it goes through a step of its own
    // instead of Record.
    writer.Record(m_listArmies).Step([this](CFileStream& s) { return m_listPersons.Write(s, true); });
    writer.Values(m_nTargetCastleID, m_nSecondTargetCastleID).Array(m_anReservedIDs).Array(m_anReservedMax);
    writer.Values(m_nOffensiveTurns, m_nReservedD);
    // These lists carry nothing but hold their place, since the reader expects six of them from
    // version 19 on.
    CIntList empty;
    for (int32_t i = 0; i < SCRATCH_LIST_COUNT; ++i)
        writer.Record(empty);
    writer.Record(m_AIData).Values(m_nRewardPoints).Record(m_listReservedD).Record(m_listReservedE);
    writer.Step([this](CFileStream& s) { return WriteTreatyDates(s); });
    writer.Record(m_setBrokenMilitaryTreaties).Record(m_setBrokenPoliticalTreaties).Record(m_setBrokenTradeTreaties);
    writer.Values(m_bVisitedEmperor, m_nImperialFavour, m_nTradePoints, m_bAcceptsMarriage);
    // m_anReserved goes out a second time, after its copy in WriteDiplomacy. A reader of version
    // 29 or later takes both, and the second overwrites the first.
    writer.Array(m_anReserved).Array(m_adReserved).Array(m_anReservedCastleIDs);
    // These values are written together but entered the format one version at a time, from 31 to
    // 35. Their order must match the separate tests in ReadLaterFields.
    writer.Values(m_nReservedF, m_nTradeCounter, m_dwLearnedAbilities, m_dwActiveAbilities, m_nTechExperience);
    writer.Array(m_anBattleTallies);
    return writer.IsOk();
}

bool CNation::Read(CFileStream& stream)
{
    // The flags and armies are reset before anything can fail, so even a stream without a readable
    // version leaves them cleared.
    m_nNationFlagID = -1;
    m_nAltNationFlagID = -1;
    m_listArmies.Clear();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // Versions 16 to 36 pass. Any other is refused before a further field is touched, as its
    // layout is not known here.
    if (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(75, "CNation::Read() - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    // Each part starts where the one before it ended, so the first failure ends the reading.
    // Fields filled until then are not restored, and a false result leaves a nation that is partly
    // read.
    if (ReadGovernment(stream, nVersion) && ReadDiplomacy(stream, nVersion) && ReadLaterFields(stream, nVersion))
        return true;
    LOG_Message(75, "CNation::Read() - the record of version %d is cut short or damaged\n", nVersion);
    return false;
}

bool CNation::ReadGovernment(CFileStream& stream, int32_t nVersion)
{
    // Office holders come as ids: they stand for the holders until the campaign links them.
    for (int32_t nOffice = 0; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        OfficeSlot(nOffice) = nullptr;
    // The ids land in the slots of their offices, indexed by the same constants as the holders,
    // although the stream has them in another order.
    int32_t* anIDs = m_anOfficeLinkIDs;
    CRecordFieldReader reader(stream);
    reader.Values(m_nID).Record(m_listReservedA).Record(m_listReservedB);
    reader.Values(anIDs[NATION_OFFICE_RULER], anIDs[NATION_OFFICE_MINISTER2]);
    // Up to version 21 one more int stands between the second minister and the prime minister. It
    // must be skipped at this very point, or each later id would go to the wrong office.
    if (nVersion <= 21)
        reader.SkipInts(1);
    reader.Values(anIDs[NATION_OFFICE_PRIME_MINISTER], anIDs[NATION_OFFICE_ECONOMY], anIDs[NATION_OFFICE_MILITARY],
                  anIDs[NATION_OFFICE_CULTURE]);
    reader.Values(m_nColorIndex).Text(m_strName).Text(m_strPeopleName).Text(m_strAdjective).Text(m_strTitle);
    return reader.IsOk();
}

bool CNation::ReadDiplomacy(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader reader(stream);
    reader.Record(m_setTradeTreaties).Record(m_setMilitaryTreaties).Record(m_setPoliticalTreaties);
    reader.Values(m_dwPolicyFlags, m_nReservedA, m_dNationalTax);
    // Versions up to 22 hold seven more ints here and three more before the castle policy code
    // below.
    if (nVersion <= 22)
        reader.SkipInts(7);
    reader.Values(m_nReservedC, m_nArmyType, m_nReservedB).Array(m_anReserved);
    // The same pair three times: the last one read stands.
    for (int32_t i = 0; i < CAPITAL_PAIR_COPIES; ++i)
        reader.Values(m_nAltColorIndex, m_nCapitalID);
    CIntList jointAttack;
    reader.Record(m_Intelligence).Record(m_setAtWar).Record(jointAttack).Record(m_listTreaties);
    m_JointAttack.Unpack(jointAttack);
    reader.Record(m_mapFriendliness).Record(m_mapReserved);
    reader.Values(m_nNationFlagID, m_nAltNationFlagID);
    if (nVersion <= 22)
        reader.SkipInts(3);
    reader.Values(m_nCastlePolicyCode);
    return reader.IsOk();
}

// The tests stand in the order of the stream, and each version adds its items after those of the
// one before. A version 20 record thus ends with the reward points, and no later test reads from
// it. A new item belongs at the end, with a higher version and a matching line in
// WriteLaterFields.
bool CNation::ReadLaterFields(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader reader(stream);
    reader.Record(m_listArmies);
    // A version 16 record ends with the armies. Fields that an older record lacks are not set here
    // and keep the values the nation had before reading.
    if (nVersion >= 17)
        reader.Step([this](CFileStream& s) { return m_listPersons.Read(s, true); });
    if (nVersion >= 18)
    {
        reader.Values(m_nTargetCastleID, m_nSecondTargetCastleID).Array(m_anReservedIDs).Array(m_anReservedMax);
        reader.Values(m_nOffensiveTurns, m_nReservedD);
    }
    if (nVersion >= 19)
    {
        // Lists that no version fills; read and let go.
        CIntList scratch;
        for (int32_t i = 0; i < SCRATCH_LIST_COUNT; ++i)
            reader.Record(scratch);
    }
    if (nVersion >= 20)
        reader.Record(m_AIData).Values(m_nRewardPoints);
    if (nVersion >= 21)
        reader.Record(m_listReservedD).Record(m_listReservedE);
    if (nVersion >= 24)
        reader.Step([this](CFileStream& s) { return ReadTreatyDates(s); });
    if (nVersion >= 25)
        reader.Record(m_setBrokenMilitaryTreaties)
            .Record(m_setBrokenPoliticalTreaties)
            .Record(m_setBrokenTradeTreaties);
    if (nVersion >= 26)
        reader.Values(m_bVisitedEmperor, m_nImperialFavour);
    if (nVersion >= 27)
        reader.Values(m_nTradePoints);
    if (nVersion >= 28)
        reader.Values(m_bAcceptsMarriage);
    if (nVersion >= 29)
        reader.Array(m_anReserved).Array(m_adReserved);
    if (nVersion >= 30)
        reader.Array(m_anReservedCastleIDs);
    if (nVersion >= 31)
        reader.Values(m_nReservedF);
    if (nVersion >= 32)
        reader.Values(m_nTradeCounter);
    if (nVersion >= 33)
        reader.Values(m_dwLearnedAbilities);
    if (nVersion >= 34)
        reader.Values(m_dwActiveAbilities);
    if (nVersion >= 35)
        reader.Values(m_nTechExperience);
    // Older saves kept no battle tallies: they start from none.
    std::fill(std::begin(m_anBattleTallies), std::end(m_anBattleTallies), 0);
    // The tallies were set to zero just before, so this is the one place where they get other
    // values, and the order of the two steps matters.
    if (nVersion >= 36)
        reader.Array(m_anBattleTallies);
    return reader.IsOk();
}
