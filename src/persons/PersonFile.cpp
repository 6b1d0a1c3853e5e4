// The person record on a stream: written in version 67, read in every version from 27 on. Each
// version is the one before with a few fields added or dropped; the reader follows the version's
// layout field by field. Texts go in and out exactly as they are held.
#include "persons/Person.h"

#include "foundation/Log.h"
#include "foundation/RecordFields.h"

#include <algorithm>
#include <string>

namespace
{
// The honour at the start of the campaign is a value of 0..100 from this version on.
constexpr int32_t VERSION_CHECKS_START_HONOUR = 57;
// The same version that adds m_nTroopsType3 and m_nTroopsB to the record in ReadNewestFields.
constexpr int32_t VERSION_KEEPS_TROOPS_POSITIVE = 66;
} // namespace

// The four part writers put out one unbroken run of fields, and Read takes it back in the same
// order but cuts it differently: WriteCareer is matched by ReadCareer, ReadTables and ReadOrigins,
// WriteTraitsAndSkills by ReadTraits and ReadSkills, WriteLaterFields by ReadLaterFields and
// ReadNewestFields. A field added on one side needs the same place on the other, behind a new
// version number.
bool CPerson::Write(CFileStream& stream)
{
    // The number at the head of the record must describe the layout that follows, so a person read
    // as version 40 is raised to the written version here, in memory as well as on the stream.
    m_nVersion = WRITE_VERSION;
    // Has to come before WriteCareer, which puts the start honour on the stream.
    SettleStartHonour();
    CRecordFieldWriter out(stream);
    out.Values(m_nVersion, m_nID, m_nNationID, m_nValue19, m_nHomeCityID, m_dwPersonalityFlags);
    // Every part is written; a write the stream refused is reported.
    bool bOk = out.IsOk();
    bOk &= WriteNames(stream);
    bOk &= WriteCareer(stream);
    bOk &= WriteTraitsAndSkills(stream);
    bOk &= WriteLaterFields(stream);
    return bOk;
}

bool CPerson::WriteNames(CFileStream& stream)
{
    CRecordFieldWriter out(stream);
    for (const char* pText : {m_szFamilyName, m_szPersonalName, m_szCommonName, m_szOtherName, m_szName, m_szNameText1,
                              m_szNameText2, m_szNameText3})
        out.Text(pText);
    // The empty texts hold places that ReadNames skips; dropping one would shift all the fields
    // behind it.
    out.Text("").Text("").Text(m_szText3).Text("");
    return out.IsOk();
}

bool CPerson::WriteCareer(CFileStream& stream)
{
    CRecordFieldWriter out(stream);
    // The typed zero after m_nTroopsType2 fills the place that ReadCareer takes into a local and
    // drops.
    out.Values(m_nRankPoints, m_dwJob, m_nValue7, m_nLuck, m_nTroops, m_nTroopsType2, int32_t{0}, m_nUnitType,
               m_nLeadership, m_nBirthYear, m_bMale, m_bAlive, m_nCommanderID, m_nFatherID, m_nMotherID, m_nValue8,
               m_nValue9, m_nValue10, m_nValue11, m_nNinjaExperience, m_nValue17, m_fBoldness, m_nValue18,
               m_dwExtraFlags, m_dwPersonalityFlagsInit, m_nDeathValue);
    out.Record(m_lstValues).Record(m_tblAttributes).FlagWords(m_abFlags).Values(m_bFlag1);
    out.Record(m_tblSkills).Record(m_tblAttributesBackup).Record(m_tblSkillsBackup).Record(m_Reward);
    out.Values(m_nStartHonour, m_bListed, m_nBaseCityID, m_nCulture, m_bRareFlag).Text(m_szPortrait);
    out.Values(m_nSpouseID, m_nCreatedYear, m_nCreatedMonth, m_nBirthMonth).Text(m_szNotes).Values(m_nPersonType);
    return out.IsOk();
}

bool CPerson::WriteTraitsAndSkills(CFileStream& stream)
{
    CRecordFieldWriter out(stream);
    out.Values(m_nAmbition, m_nBoldness, m_nCharisma, m_nTrait6, m_nHonour, m_nIntelligence).Text(m_szText1);
    out.Array(m_anRandomValues).Values(m_nSatisfaction, m_nLoyalty, m_nValue1, m_nPopularity).Array(m_anCounters);
    out.Values(m_nCombatSkill, m_nValue12, m_nValue13, m_nPoliticalSkill, m_nValue14, m_nSpecialUnitSkill, m_nValue16,
               m_dwTraits, m_dwTypeTraits, m_nRegionID);
    // The 0.0 is a double because ReadSkills skips eight bytes at this place from version 39 on.
    out.Array(m_anLinkIDs).Values(m_nPhilosophy, m_nStartPopularity, 0.0).Array(m_anTypeValues);
    out.Text(m_szText2).Text(m_strDescription.GetText()).Values(m_dwCategory, m_dwNoticeFlags, m_nNameListCulture);
    return out.IsOk();
}

bool CPerson::WriteLaterFields(CFileStream& stream)
{
    CRecordFieldWriter out(stream);
    out.Text(m_strShortName.GetText()).Values(m_nOriginCityID, m_nAwayState, m_nValue20);
    // The flag passed with a list must be the one its reader passes: true for the history
    // references here, false for m_lstHistory below.
    out.ListOf(m_lstHistoryRefs, true);
    out.Values(m_nBondID, m_nValue3).Record(m_Memory).Values(m_nValue5, m_nValue6);
    out.Record(m_dateRecord).Record(m_dateMarried).Record(m_lstSpecialItems).Record(m_wstrName);
    out.Values(m_nWorldArmyID, m_nKillCause).Text(m_strExtraText.GetText()).Values(m_bFlag3);
    out.Values(m_nBackground, m_nValue21, m_nVirtue, m_nTrait7).Text(m_szNotes2).Record(m_lstJobs);
    out.Values(m_nEventCooldown, m_bFlag2, m_nTitleRank).Text(m_szNewFamilyName).Text(m_szNewPersonalName);
    out.Text(m_strText.GetText());
    out.ListOf(m_lstHistory, false);
    out.Values(m_nTextID, m_nOverallRating, m_dwAbilities, m_nLevelUpPoints, m_nLevel, m_bLevelUpNotice);
    out.Values(m_nSkillTimer3, m_nSkillTimer4, m_nTroopsType3, m_nTroopsB, m_nPersonRef);
    return out.IsOk();
}

// Fields go straight into the members, so after a false return the person is partly overwritten
// and can't be used as if nothing had been read.
bool CPerson::Read(CFileStream& stream)
{
    if (!stream.ReadValue(m_nVersion))
        return false;
    const int32_t nVersion = m_nVersion;
    // Refused before any further field is taken, since the layout of such a record isn't known. By
    // now m_nVersion already holds the refused number.
    if (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(75, "CPerson::Read() - unknown version %d\n", nVersion);
        return false;
    }
    CRecordFieldReader in(stream);
    in.Values(m_nID, m_nNationID, m_nValue19, m_nHomeCityID, m_dwPersonalityFlags);
    // The parts run from left to right in stream order, each going on where the one before
    // stopped. The first failure ends the chain, because after a short read the later fields would
    // be taken from the wrong places.
    const bool bOk = in.IsOk() && ReadNames(stream, nVersion) && ReadCareer(stream, nVersion) && ReadTables(stream) &&
                     ReadOrigins(stream) && ReadTraits(stream, nVersion) && ReadSkills(stream, nVersion) &&
                     ReadLaterFields(stream, nVersion) && ReadNewestFields(stream, nVersion);
    if (!bOk)
    {
        LOG_Message(75, "CPerson::Read() - the record of person %d (version %d) is cut short or damaged\n", m_nID,
                    nVersion);
        return false;
    }
    // Waits for the whole record: the start honour comes in with ReadOrigins, but the honour that
    // may replace it only with ReadTraits.
    CheckAfterReading(nVersion);
    return true;
}

bool CPerson::ReadNames(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    in.Text(m_szFamilyName).Text(m_szPersonalName).Text(m_szCommonName).Text(m_szOtherName).Text(m_szName);
    in.Text(m_szNameText1).Text(m_szNameText2).Text(m_szNameText3).SkipText().SkipText();
    // The banner texture's name is kept from version 58 on.
    if (nVersion >= 58)
        in.Text(m_szText3);
    else
        in.SkipText();
    // Takes the last of the writer's empty texts, so that ReadCareer begins at the rank points.
    return in.SkipText().IsOk();
}

bool CPerson::ReadCareer(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    int32_t nReserved = 0;
    in.Values(m_nRankPoints, m_dwJob, m_nValue7, m_nLuck, m_nTroops, m_nTroopsType2, nReserved, m_nUnitType);
    in.Values(m_nLeadership, m_nBirthYear, m_bMale, m_bAlive);
    // Versions 27 to 41 hold one more byte after m_bAlive.
    if (nVersion < 42)
        in.SkipBytes(1);
    in.Values(m_nCommanderID, m_nFatherID, m_nMotherID, m_nValue8, m_nValue9, m_nValue10, m_nValue11,
              m_nNinjaExperience, m_nValue17, m_fBoldness, m_nValue18, m_dwExtraFlags, m_dwPersonalityFlagsInit,
              m_nDeathValue);
    // Up to version 45 another list stands before m_lstValues. It is read into a local and thrown
    // away, which brings the stream to the list that is kept.
    if (nVersion < 46)
    {
        CIntList dropped;
        in.Record(dropped);
    }
    return in.Record(m_lstValues).IsOk();
}

// This stretch and the one in ReadOrigins have the same layout in all versions that Read accepts,
// so neither takes a version.
bool CPerson::ReadTables(CFileStream& stream)
{
    CRecordFieldReader in(stream);
    in.Record(m_tblAttributes).FlagWords(m_abFlags).Values(m_bFlag1);
    in.Record(m_tblSkills).Record(m_tblAttributesBackup).Record(m_tblSkillsBackup).Record(m_Reward);
    return in.IsOk();
}

bool CPerson::ReadOrigins(CFileStream& stream)
{
    CRecordFieldReader in(stream);
    in.Values(m_nStartHonour, m_bListed, m_nBaseCityID, m_nCulture, m_bRareFlag).Text(m_szPortrait);
    in.Values(m_nSpouseID, m_nCreatedYear, m_nCreatedMonth, m_nBirthMonth).Text(m_szNotes).Values(m_nPersonType);
    return in.IsOk();
}

bool CPerson::ReadTraits(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    // Before version 50 the sixth trait came after the intelligence.
    if (nVersion >= 50)
        in.Values(m_nAmbition, m_nBoldness, m_nCharisma, m_nTrait6, m_nHonour, m_nIntelligence);
    else
        in.Values(m_nAmbition, m_nBoldness, m_nCharisma, m_nHonour, m_nIntelligence, m_nTrait6);
    in.Text(m_szText1).Array(m_anRandomValues).Values(m_nSatisfaction, m_nLoyalty, m_nValue1, m_nPopularity);
    return in.Array(m_anCounters).IsOk();
}

bool CPerson::ReadSkills(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    in.Values(m_nCombatSkill, m_nValue12, m_nValue13, m_nPoliticalSkill, m_nValue14, m_nSpecialUnitSkill, m_nValue16,
              m_dwTraits);
    // The skips in this method depend on the version one by one. Version 28 drops four bytes here,
    // four after the link IDs and four after the start popularity; version 47 drops nothing but
    // the eight after the start popularity.
    if (nVersion < 29)
        in.SkipBytes(4);
    in.Values(m_dwTypeTraits, m_nRegionID).Array(m_anLinkIDs);
    if (nVersion < 47)
        in.SkipBytes(4);
    in.Values(m_nPhilosophy, m_nStartPopularity).SkipBytes(nVersion < 39 ? 4 : 8).Array(m_anTypeValues);
    in.Text(m_szText2).Text(m_strDescription).Values(m_dwCategory, m_dwNoticeFlags, m_nNameListCulture);
    return in.IsOk();
}

// A field that the version lacks is left alone and keeps the value it had before Read. The tests
// stand in stream order, so a new one belongs where its field lies in the record.
bool CPerson::ReadLaterFields(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    if (nVersion >= 28)
        in.Text(m_strShortName);
    // Versions 30 to 34 kept a word before the origin castle.
    if (nVersion >= 30 && nVersion < 35)
        in.SkipBytes(4);
    if (nVersion >= 30)
        in.Values(m_nOriginCityID);
    // Version 31 kept one byte where version 32 began to keep the away state.
    if (nVersion == 31)
        in.SkipBytes(1);
    if (nVersion >= 32)
        in.Values(m_nAwayState);
    if (nVersion >= 33)
        in.Values(m_nValue20);
    // The list is read past the field reader, so the reader's state is checked first and the
    // list's own failure is returned at once, as the reader wouldn't know of it. If the reader has
    // already failed, the list is passed over and the last line returns false.
    if (nVersion >= 34 && in.IsOk() && !m_lstHistoryRefs.Read(stream, true))
        return false;
    if (nVersion >= 36)
        in.Values(m_nBondID, m_nValue3);
    if (nVersion >= 37)
        in.Record(m_Memory).Values(m_nValue5, m_nValue6);
    if (nVersion >= 38)
        in.Record(m_dateRecord);
    if (nVersion >= 40)
        in.Record(m_dateMarried);
    if (nVersion >= 41)
        in.Record(m_lstSpecialItems);
    if (nVersion >= 43 && in.IsOk())
    {
        // The writer puts the name out as a record of its own; here it comes back through a zeroed
        // buffer of fixed size and is then handed to the member.
        WCHAR name[WIDE_NAME_SIZE] = {};
        if (!stream.ReadWString(name, static_cast<DWORD>(WIDE_NAME_SIZE)))
            return false;
        m_wstrName.SetText(name);
    }
    if (nVersion >= 44)
        in.Values(m_nWorldArmyID);
    if (nVersion >= 45)
        in.Values(m_nKillCause);
    if (nVersion >= 48)
        in.Text(m_strExtraText);
    if (nVersion >= 49)
        in.Values(m_bFlag3);
    if (nVersion >= 50)
        in.Values(m_nBackground, m_nValue21, m_nVirtue, m_nTrait7).Text(m_szNotes2);
    return in.IsOk();
}

bool CPerson::ReadNewestFields(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    if (nVersion >= 51)
        in.Record(m_lstJobs);
    if (nVersion >= 52)
        in.Values(m_nEventCooldown);
    if (nVersion >= 53)
        in.Values(m_bFlag2);
    if (nVersion >= 54)
        in.Values(m_nTitleRank);
    if (nVersion >= 55)
        in.Text(m_szNewFamilyName).Text(m_szNewPersonalName);
    if (nVersion >= 56)
        in.Text(m_strText);
    if (nVersion >= 57 && in.IsOk() && !m_lstHistory.Read(stream, false))
        return false;
    // Each later version adds its fields at the end.
    const struct
    {
        // Each row pairs the first version that has a field with the member it fills, and the rows
        // stand in stream order. A record of version 60 fills the text ID, the overall rating and
        // the abilities and stops there. The pointer admits int32_t members only.
        int32_t nVersion;
        int32_t* pValue;
    } added[] = {
        {59, &m_nTextID}, {59, &m_nOverallRating}, {60, &m_dwAbilities}, {61, &m_nLevelUpPoints}, {62, &m_nLevel}};
    for (const auto& field : added)
        if (nVersion >= field.nVersion)
            in.Values(*field.pValue);
    if (nVersion >= 63)
        in.Values(m_bLevelUpNotice);
    if (nVersion >= 64)
        in.Values(m_nSkillTimer3);
    if (nVersion >= 65)
        in.Values(m_nSkillTimer4);
    if (nVersion >= 66)
        in.Values(m_nTroopsType3, m_nTroopsB);
    if (nVersion >= 67)
        in.Values(m_nPersonRef);
    return in.IsOk();
}

// Runs on saving and after loading. Values from 0 to 100, both ends included, stay as they are; a
// start honour of -1 with a present honour of 40 becomes 40.
void CPerson::SettleStartHonour()
{
    // A person who entered the campaign without a start honour (a newborn, a new general) would read
    // back with his present honour in its place: he takes it now, so that the campaign that goes on
    // after a save and the one read back from it are the same.
    if (m_nStartHonour < 0 || m_nStartHonour > 100)
        m_nStartHonour = m_nHonour;
}

void CPerson::CheckAfterReading(int32_t nVersion)
{
    // An older record keeps the start honour it was read with, even one out of range, until the
    // next Write settles it.
    if (nVersion >= VERSION_CHECKS_START_HONOUR)
        SettleStartHonour();
    if (nVersion >= VERSION_KEEPS_TROOPS_POSITIVE)
    {
        // Raises a negative count to 0. Records before this version don't hold the two fields, so
        // whatever the object had in them is left unchanged.
        m_nTroopsType3 = std::max(m_nTroopsType3, 0);
        m_nTroopsB = std::max(m_nTroopsB, 0);
    }
}
