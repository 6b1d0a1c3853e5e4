/*
 * Gives a person his defaults and answers the basic questions about him: age, whether he is alive
 * and grown, rank, nation, family ties and trust. The age tests rest on GetAge and
 * GetSpecialAdultAge, and the ruler tests on GetNation, which gives null without a campaign or a
 * castle. TrustsPerson builds on the family tests. Several answers also depend on the global
 * edition flags, so the same values can give another result in another edition.
 */
#include "persons/Person.h"

#include "persons/PersonCampaign.h"
#include "persons/PersonThresholds.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <algorithm>

namespace
{
// A ninja is known by his category flag alone while this bit of the edition flag word is set.
constexpr DWORD FEATURE_NINJA_BY_CATEGORY = 0x1000000;
// Thresholds of the trust rules.
constexpr int32_t TRUSTED_HONOUR = 70;
constexpr int32_t TRUSTING_AMBITION = 75;
constexpr int32_t TRUSTED_ABILITY = 65;
// The ambition bits of the personality flags.
constexpr int32_t AMBITIOUS_ABOVE = 75;
constexpr int32_t UNAMBITIOUS_BELOW = 35;
constexpr int32_t PERSONALITY_AMBITIOUS = 0x100;
constexpr int32_t PERSONALITY_UNAMBITIOUS = 0x200;

// True only when none of the mask's bits is set.
bool IsEditionWithoutFlag()
{
    return (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
}

bool IsCirnEdition()
{
    return (g_dwEditionFlags & EDITION_FLAG_CIRN) != 0;
}
} // namespace

CPerson::CPerson(bool bFullInit)
{
    // Set in both forms of construction; the class cannot be copied, so the memory's owner pointer
    // does not go stale through a copy.
    m_Memory.m_pOwner = this;
    if (bFullInit)
        SetFullDefaults();
}

CPerson::~CPerson()
{
    // The head-taken records have no other owner; the reign records belong to the campaign.
    m_lstHistory.Clear(true);
    m_lstHistoryRefs.Clear(false);
}

// Overrides the in-class initial values, many of which differ: ambition is 0 there and 50 here.
// Members not named here, such as the skill timers and m_nLevel, keep their in-class values.
void CPerson::SetFullDefaults()
{
    m_nKillCause = 0;
    m_nAwayState = 0;
    m_nPhilosophy = 0;
    m_nAmbition = m_nBoldness = m_nCharisma = m_nHonour = m_nIntelligence = 50;
    m_nTrait6 = m_nTrait7 = m_nVirtue = 50;
    m_bListed = false;
    m_nCulture = PERSON_CULTURE_NONE;
    m_bRareFlag = false;
    m_nCreatedYear = -1;
    m_nCreatedMonth = -1;
    m_nPersonType = -1;
    std::fill(std::begin(m_anTypeValues), std::end(m_anTypeValues), -1);
    std::fill(std::begin(m_anRandomValues), std::end(m_anRandomValues), 50);
    m_nSatisfaction = 75;
    m_nLoyalty = 75;
    m_nValue1 = -1;
    m_nStartPopularity = 75;
    m_nPopularity = 75;
    std::fill(std::begin(m_anCounters), std::end(m_anCounters), 0);
    std::fill(std::begin(m_anLinkIDs), std::end(m_anLinkIDs), -1);
    m_nRegionID = -1;
    m_nNameListCulture = 0;
    m_nWorldArmyID = -1;
    m_nTroopsB = m_nTroopsType3 = m_nTroopsType2 = 0;
    m_nTroops = 1;
    // Three values get none from the record's rules; these match no person and change nothing.
    m_nValue3 = 0;
    m_nValue14 = 0;
    m_nBondID = -1;
    std::fill(std::begin(m_abFlags), std::end(m_abFlags), false);
    m_bFlag1 = false;
    m_dwNoticeFlags = m_nValue5 = m_nValue6 = 0;
    m_nStartHonour = -1;
    m_nID = 0;
    m_bMale = 1;
    m_nBirthYear = -70;
    m_nBirthMonth = 0;
    m_nDeathValue = -1;
    m_nLuck = m_nValue7 = 65;
    m_bAlive = true;
    m_bAssigned = false;
    m_nLeadership = 45;
    m_nUnitType = 0;
    m_nCommanderID = 0;
    m_nRankPoints = 500;
    m_dwJob = PERSON_JOB_GENERAL;
    m_nBackground = PERSON_BACKGROUND_SAMURAI;
    m_nValue8 = 0;
    m_nValue9 = 60;
    m_nValue10 = 50;
    m_nValue11 = 60;
    m_dwExtraFlags = 0;
    m_nCombatSkill = m_nNinjaExperience = m_nValue12 = m_nValue13 = m_nPoliticalSkill = 45;
    m_nSpecialUnitSkill = m_nValue16 = 45;
    m_nValue17 = 60;
    m_nValue18 = 10;
    m_fBoldness = 1.0f;
    m_dwTraits = m_dwAbilities = 0;
    m_nFatherID = m_nMotherID = m_nSpouseID = -1;
    m_nValue19 = 0;
    m_nHomeCityID = 0;
    m_nBaseCityID = -1;
    m_pBaseCity = nullptr;
    m_nValue20 = -1;
    m_nNationID = 0;
    m_nValue21 = 0;
    m_dwPersonalityFlags = m_dwTypeTraits = m_dwCategory = 0;
    m_nPersonRef = -1;
    m_dwPersonalityFlagsInit = 0;
    m_nOriginCityID = -1;
    m_nTextID = -1;
    // Must follow the setting of m_nLeadership, which enters the sum together with the skills of
    // m_tblSkills.
    m_nOverallRating = ComputeOverallRating();
}

void CPerson::CopyText(char* pBuffer, size_t nSize, const char* pText)
{
    if (!pBuffer || nSize == 0)
        return;
    // One place is kept for the terminator: a 257-character buffer takes at most 256 characters of
    // text. A null text counts as length 0 and leaves an empty string.
    size_t nLength = pText ? strnlen(pText, nSize - 1) : 0;
    if (nLength)
        memcpy(pBuffer, pText, nLength);
    pBuffer[nLength] = '\0';
}

int32_t CPerson::GetCurrentYear() const
{
    return m_pCampaign ? m_pCampaign->GetCurrentYear() : FREE_STANDING_YEAR;
}

// Only years are compared, not the birth month: born in 1530, a person is 18 throughout 1548.
int32_t CPerson::GetAge(int32_t nYear) const
{
    if (nYear == CURRENT_YEAR)
        nYear = GetCurrentYear();
    // Kept in the int range for the years of a damaged record.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(nYear) - m_nBirthYear, INT32_MIN, INT32_MAX));
}

// The id alone is not enough: the same id in another edition is an ordinary person. Callers test
// for a result of 0 or more, so -1 means the usual ADULT_AGE applies.
int32_t CPerson::GetSpecialAdultAge() const
{
    if (IsEditionWithoutFlag() && m_nID == SPECIAL_PERSON_JUSK)
        return 9;
    if (IsCirnEdition() && m_nID == SPECIAL_PERSON_CIRN)
        return 3;
    return -1;
}

bool CPerson::IsChild(bool bCountUnborn) const
{
    const int32_t nAge = GetAge();
    const int32_t nSpecialAge = GetSpecialAdultAge();
    // For a special person bCountUnborn plays no part: a negative age is below the limit and
    // counts as a child either way.
    if (nSpecialAge >= 0)
        return nAge < nSpecialAge;
    if (bCountUnborn)
        return nAge < ADULT_AGE;
    // An unborn person is no child here, and IsAdult refuses him too, so by default he is neither.
    return nAge >= 0 && nAge < ADULT_AGE;
}

bool CPerson::IsAdult() const
{
    const int32_t nSpecialAge = GetSpecialAdultAge();
    return GetAge() >= (nSpecialAge >= 0 ? nSpecialAge : ADULT_AGE);
}

// While alive, the edition's special person passes at any age, even one at which IsAdult still
// says no.
bool CPerson::IsAliveAdult() const
{
    if (!IsEditionWithoutFlag())
    {
        if (m_bAlive && IsAdult())
            return true;
        return IsCirnEdition() && m_bAlive && m_nID == SPECIAL_PERSON_CIRN;
    }
    if (!m_bAlive)
        return false;
    return IsAdult() || m_nID == SPECIAL_PERSON_JUSK;
}

bool CPerson::IsActiveAdult() const
{
    return IsAliveAdult() && m_nAwayState == 0;
}

bool CPerson::IsRuler() const
{
    const CNation* pNation = GetNation();
    // A nation was found, so m_pCampaign is not null: GetNation returns null without a campaign.
    return pNation && m_pCampaign->GetRulerID(*pNation) == m_nID;
}

bool CPerson::IsAppointable() const
{
    if (!m_bAlive || m_dwJob == PERSON_JOB_VISITOR || m_dwJob == PERSON_JOB_RULER_SPOUSE || !IsAdult())
        return false;
    // In this edition the marriage itself rules out the ruler's spouse, whatever job she holds.
    if (IsEditionWithoutFlag())
    {
        const CNation* pNation = GetNation();
        if (pNation && m_nSpouseID == m_pCampaign->GetRulerID(*pNation))
            return false;
    }
    return true;
}

bool CPerson::IsNinja() const
{
    const bool bRecruited = (m_dwCategory & PERSON_CATEGORY_RECRUITED) != 0;
    if (g_dwEditionFlags & FEATURE_NINJA_BY_CATEGORY)
        return bRecruited;
    // Here the job must agree as well: a recruit serving as a general is no ninja.
    return bRecruited && m_dwJob == PERSON_JOB_NINJA;
}

bool CPerson::HasValidCategory() const
{
    // Whole values are compared, not bits, so both flags together (0x2800) are not valid, nor is
    // either one with a further bit.
    return m_dwCategory == 0 || m_dwCategory == PERSON_CATEGORY_MESSENGER || m_dwCategory == PERSON_CATEGORY_RECRUITED;
}

// Matches single job flags only; a combination of flags, a visitor or a ruler's spouse gets 0.
int32_t CPerson::GetRankOfJob(int32_t dwJob)
{
    switch (dwJob)
    {
    case PERSON_JOB_GENERAL:
        return 400;
    case PERSON_JOB_NINJA:
        return 300;
    case PERSON_JOB_RULER:
        return 1000;
    case PERSON_JOB_GOVERNOR:
        return 500;
    case PERSON_JOB_PRIME_MINISTER:
        return 900;
    case PERSON_JOB_ECONOMIC_MINISTER:
        return 702;
    case PERSON_JOB_MILITARY_MINISTER:
        return 703;
    case PERSON_JOB_CULTURE_MINISTER:
        return 701;
    case PERSON_JOB_MINISTER_OF_OFFICE2:
        return 700;
    default:
        return 0;
    }
}

int32_t CPerson::GetJobRank(int32_t dwJob) const
{
    return GetRankOfJob(dwJob == 0 ? m_dwJob : dwJob);
}

CNation* CPerson::GetNation() const
{
    // The castle is required and m_nNationID is not consulted: a person who has a nation id but no
    // castle gets null.
    if (!m_pCampaign || !m_pBaseCity)
        return nullptr;
    return m_pCampaign->GetNationOfPerson(*this);
}

CCastle* CPerson::GetCastle() const
{
    // A castle set on a person without a campaign stays hidden.
    return m_pCampaign ? m_pBaseCity : nullptr;
}

int32_t CPerson::GetFirstNationID() const
{
    int32_t nFirst = -1;
    // The -1 set above is the answer when GetAt stores nothing.
    m_Memory.m_lstFormerNationIDs.GetAt(1, nFirst);
    return nFirst;
}

int32_t CPerson::GetPopularity() const
{
    // The division drops the remainder: popularity 75 with a score of 48 gives 75 + 4 = 79. The
    // sum is limited by the int range, not by MAX_POPULARITY, so it can pass 5000.
    int64_t nPopularity = static_cast<int64_t>(m_nPopularity) + m_Reward.GetScore(true) / 10;
    return static_cast<int32_t>(std::clamp<int64_t>(nPopularity, 1, INT32_MAX));
}

bool CPerson::HasStatAbove(int32_t nThreshold) const
{
    if (m_bListed || IsRuler())
        return true;
    // All comparisons are strict: at a threshold of 60 a skill must be at least 61 and the
    // popularity at least 301.
    if (m_nPoliticalSkill > nThreshold || m_nCombatSkill > nThreshold || m_nIntelligence > nThreshold ||
        m_nLeadership > nThreshold || static_cast<int64_t>(m_nPopularity) > 5 * static_cast<int64_t>(nThreshold))
        return true;
    for (int32_t nKind : {2, 6, 1, 0})
        if (m_tblSkills.GetUnitValue(nKind) > nThreshold)
            return true;
    return false;
}

bool CPerson::IsChildOf(int32_t nPersonID) const
{
    // Unknown parents are stored as -1 by default; without the test for a positive id, a query for
    // -1 would match them.
    return nPersonID > 0 && (m_nFatherID == nPersonID || m_nMotherID == nPersonID);
}

bool CPerson::IsGeneralWithUnit() const
{
    if (m_nUnitType == -1 || !HasGeneralRank())
        return false;
    return (g_dwEditionFlags & FEATURE_NINJA_BY_CATEGORY) || !IsRecruitedLocal();
}

int32_t CPerson::GetDivisionTypeSkill(int32_t nDivisionType) const
{
    switch (nDivisionType)
    {
    case 0:
        return m_tblSkills.m_nSkillHeavyInfantry;
    case 1:
        return m_tblSkills.m_nSkillLightInfantry;
    case 2:
        return m_tblSkills.m_nSkillCavalry;
    case 3:
        return m_tblSkills.m_nSkillRifle;
    case 4:
        return m_tblSkills.m_nSkillArcher;
    default:
        return -1;
    }
}

bool CPerson::SharesParentWith(const CPerson& other) const
{
    // Testing only the other's ids for being positive is enough, since an equal id here is then
    // positive too.
    return (other.m_nFatherID > 0 && (other.m_nFatherID == m_nFatherID || other.m_nFatherID == m_nMotherID)) ||
           (other.m_nMotherID > 0 && (other.m_nMotherID == m_nFatherID || other.m_nMotherID == m_nMotherID));
}

bool CPerson::IsCloseRelativeOf(const CPerson& other) const
{
    // The marriage is read from this person's side only; the other's m_nSpouseID is not looked at.
    return other.IsChildOf(m_nID) || SharesParentWith(other) || IsChildOf(other.m_nID) || m_nSpouseID == other.m_nID;
}

bool CPerson::TrustsPerson(const CPerson& other) const
{
    // The order decides: someone on both lists is trusted, while a brother on the enemy list is
    // not.
    if (m_Memory.m_lstFriendIDs.Contains(other.m_nID))
        return true;
    if (m_Memory.m_lstEnemyIDs.Contains(other.m_nID))
        return false;
    if (IsCloseRelativeOf(other) || other.m_nID == m_nBondID)
        return true;
    // Ambition up to and including 75 looks at honour alone. With honour 50 and leadership 66, the
    // other is refused at ambition 75 but trusted at 76.
    if (m_nAmbition <= TRUSTING_AMBITION)
        return other.m_nHonour > TRUSTED_HONOUR;
    if (other.m_nLeadership > TRUSTED_ABILITY || other.m_nPoliticalSkill > TRUSTED_ABILITY)
        return true;
    // The special unit must belong to the castle of the person who judges, not of the one judged.
    // The pointer tests come first because the call goes through the campaign.
    if (other.m_nSpecialUnitSkill > TRUSTED_ABILITY && m_pCampaign && GetCastle() &&
        m_pCampaign->GetCastleSpecialUnitID(*this) > 0)
        return true;
    return other.m_nHonour > TRUSTED_HONOUR;
}

void CPerson::BackupTables()
{
    m_tblSkillsBackup.CopyFrom(m_tblSkills);
    m_tblAttributesBackup.CopyFrom(m_tblAttributes);
}

void CPerson::UpdateDerivedTraits()
{
    m_fBoldness = static_cast<float>(m_nBoldness / 100.0);
    // Ambition from 35 to 75 adds neither bit, and bits already in the word stay as they are.
    if (m_nAmbition > AMBITIOUS_ABOVE)
        m_dwPersonalityFlags |= PERSONALITY_AMBITIOUS;
    else if (m_nAmbition < UNAMBITIOUS_BELOW)
        m_dwPersonalityFlags |= PERSONALITY_UNAMBITIOUS;
}

float CPerson::GetAggressiveness() const
{
    // The added 100 keeps the sum from going negative for values of 0 to 100, so the result runs
    // from 0 to 1; the defaults of 50 give 150 / 300 = 0.5.
    return static_cast<float>((m_nBoldness + m_nAmbition - m_nCharisma + 100) / 300.0);
}

int32_t CPerson::ComputeOverallRating() const
{
    int32_t nSum = m_nLeadership;
    // The range must match the types GetDivisionTypeSkill knows, as an unknown type would add -1.
    // Leadership 45 and five skills of 50 give 295.
    for (int32_t nType = 0; nType <= 4; ++nType)
        nSum += GetDivisionTypeSkill(nType);
    // The rating is only returned; m_nOverallRating changes when the caller stores it, as
    // SetFullDefaults does.
    return std::clamp(nSum, 0, MAX_OVERALL_RATING);
}
