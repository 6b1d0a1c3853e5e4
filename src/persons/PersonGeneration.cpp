// Generated persons: the generals raised in a castle, the captains of a division, guests and the
// children of married couples, drawn from fixed random rules on the default stream.
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/PersonThresholds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The drawn index is kept in m_nPersonType and saved with the person, so reordering the table
// would change which row a saved number points to.
constexpr int32_t NUM_PERSON_TYPES = 14;
constexpr int32_t NUM_TYPE_TRAITS = 6;

struct SRange
{
    int32_t nLow, nHigh;
};

// Per person type: the ranges of ambition, boldness, charisma, trait 6, virtue and trait 7, the
// code of the type values, and the thresholds of the six type-trait bits.
struct SPersonType
{
    // The column order is tied to apTraits in InitRandom; swapping two columns here without
    // swapping them there would give a trait the range of another.
    SRange aTraits[NUM_TYPE_TRAITS];
    int32_t nCode;
    double adBitThresholds[NUM_TYPE_TRAITS];
};

constexpr SRange ANY = {1, 100};
// The code is not the row's index: row 4 has code 6, and the codes 5, 9 and 10 don't occur.
constexpr SPersonType PERSON_TYPES[NUM_PERSON_TYPES] = {
    {{{51, 100}, {71, 100}, {71, 100}, ANY, ANY, ANY}, 1, {0.25, 0.5, 0.1, 0.5, 0.1, 0.25}},
    {{ANY, {71, 100}, ANY, {71, 100}, ANY, ANY}, 2, {0.1, 0.25, 0.1, 0.9, 0.1, 0.9}},
    {{ANY, {71, 100}, {51, 100}, {71, 100}, ANY, ANY}, 3, {0.1, 0.5, 0.25, 0.9, 0.25, 0.75}},
    {{{71, 100}, ANY, {1, 50}, {1, 50}, ANY, ANY}, 4, {0.75, 0.5, 0.1, 0.5, 0.5, 0.25}},
    {{ANY, ANY, {1, 50}, {71, 100}, ANY, ANY}, 6, {0.5, 0.5, 0.5, 0.1, 0.75, 0.5}},
    {{{1, 50}, {1, 50}, {1, 50}, {71, 100}, ANY, ANY}, 7, {0.5, 0.25, 0.25, 0.25, 0.5, 0.0}},
    {{ANY, ANY, {31, 100}, {71, 100}, ANY, ANY}, 8, {0.5, 0.75, 0.5, 0.5, 0.9, 0.25}},
    {{{1, 50}, {31, 70}, {71, 100}, {1, 50}, ANY, ANY}, 11, {0.25, 0.25, 0.1, 0.5, 0.1, 0.75}},
    {{{71, 100}, {71, 100}, {1, 30}, ANY, ANY, ANY}, 12, {0.25, 0.5, 0.1, 0.75, 0.5, 0.75}},
    {{{71, 100}, {71, 100}, {31, 70}, ANY, ANY, ANY}, 13, {0.25, 0.5, 0.1, 0.25, 0.5, 0.75}},
    {{{71, 100}, ANY, ANY, {1, 50}, ANY, ANY}, 14, {0.5, 0.1, 0.1, 0.1, 0.5, 0.5}},
    {{{71, 100}, ANY, ANY, {1, 50}, ANY, ANY}, 15, {0.75, 0.5, 0.1, 0.1, 0.75, 0.5}},
    {{{71, 100}, {51, 100}, {1, 50}, {1, 70}, ANY, ANY}, 16, {0.1, 0.75, 0.1, 0.5, 0.1, 0.5}},
    {{{71, 100}, {51, 100}, {51, 100}, {1, 70}, ANY, ANY}, 17, {0.5, 0.5, 0.1, 0.5, 0.1, 0.75}},
};

// The personality bits of a trait by its band: above 75, 51..75, 26..50, 25 or less.
constexpr uint32_t AMBITION_BITS[4] = {0x5000110, 0x9000110, 0x11000240, 0x21000280};
constexpr uint32_t BOLDNESS_BITS[4] = {0x6000100, 0xa000100, 0x11000200, 0x5000200};
constexpr uint32_t CHARISMA_BITS[4] = {0xf, 0x4, 0x8, 0x1};
constexpr uint32_t TRAIT6_HIGH_BITS = 0x21;
constexpr uint32_t FIRST_CHOICE_BITS[4] = {0x400, 0x800, 0x1000, 0x2000};
constexpr uint32_t SECOND_CHOICE_BITS[5] = {0x4000, 0x8000, 0x10000, 0x20000, 0x40000};

// Whole-number draws go through here and the bell-shaped ones through Gaussian, both on stream 0.
// Adding, dropping or moving a draw changes what is generated after it from the same starting
// state.
int32_t DrawGeneration(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

double Gaussian(double dMean, double dSigma, double dMin, double dMax)
{
    return MATH_RandomGaussian(dMean, dSigma, 0, __FILE__, __LINE__, true, dMin, dMax);
}

// A clamped Gaussian truncated toward zero.
int32_t GaussianInt(double dMean, double dSigma, double dMin, double dMax)
{
    return static_cast<int32_t>(Gaussian(dMean, dSigma, dMin, dMax));
}

// A draw in [1, 100] divided by 100 below a threshold.
bool Chance(double dThreshold)
{
    // The comparison is strict, so 0.25 passes for draws 1 to 24 and fails at 25, and a threshold
    // of 0.0 can't pass at all.
    return DrawGeneration(1, 100) / 100.0 < dThreshold;
}

// Gives the index into the four-entry bit tables: 76 is band 0, 75 band 1, 50 band 2 and 25 band
// 3.
int32_t TraitBand(int32_t nValue)
{
    if (nValue > 75)
        return 0;
    if (nValue > 50)
        return 1;
    return nValue > 25 ? 2 : 3;
}

// The fraction is cut off before the bounds are applied, so 0.9 becomes 0 and is then raised to a
// lower bound of 1.
int32_t ClampTrunc(double dValue, int32_t nLow, int32_t nHigh)
{
    return std::clamp(static_cast<int32_t>(dValue), nLow, nHigh);
}

// M x p / 100 x factor with its own p in [85, 105], truncated and clamped.
int32_t Scaled(int32_t nModel, double dFactor, int32_t nLow, int32_t nHigh)
{
    // A model of 60 with p = 90 and a factor of 1.2 gives 54 x 1.2 = 64.8, so 64. Dividing by
    // 100.0 keeps the fraction until that last cut.
    int32_t p = DrawGeneration(85, 105);
    return ClampTrunc(nModel * p / 100.0 * dFactor, nLow, nHigh);
}

bool IsWorldMapEdition()
{
    EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}

int8_t AsByte(int32_t n)
{
    return static_cast<int8_t>(n);
}
} // namespace

// Fills a person in a fixed order: dates and sex, place and nation, name, then character, skills,
// job, parents and portrait. An age or a sex of -1 is drawn; otherwise sex 0 is male and any other
// value female. The job must be set before the call if it is to influence the sex, and again
// afterwards if the person isn't to stay a general.
bool CPerson::InitRandom(int32_t nID, const char* pDataFolder, CCastle* pCastle, CPersonCampaign* pCampaign,
                         int32_t nCulture, bool bLoyaltyFromRulers, const char* pPortraitRoot, int32_t nSex,
                         int32_t nAge, CPerson* pFather)
{
    m_nID = nID;
    m_pCampaign = pCampaign;
    m_bListed = false;
    const CDate today = pCampaign ? pCampaign->GetCurrentDate() : CDate(FREE_STANDING_YEAR, 0, 1, 0, 0);
    m_nCreatedYear = pCampaign ? pCampaign->GetCurrentYear() : FREE_STANDING_YEAR;
    // A drawn age is at least ADULT_AGE and at most 17 years more, so a minor comes about only
    // when the caller passes the age.
    if (nAge == -1)
        nAge = ADULT_AGE + DrawGeneration(0, 17);
    m_nCreatedMonth = 1;
    m_nBirthYear = m_nCreatedYear - nAge;
    m_nBirthMonth = DrawGeneration(0, 3);
    m_nValue17 = DrawGeneration(50, 70);

    if (nSex == -1)
    {
        // Ninjas and visitors are men seven times in ten; everybody else always.
        int32_t nThreshold = (m_dwJob == PERSON_JOB_NINJA || m_dwJob == PERSON_JOB_VISITOR) ? 70 : 100;
        // With a threshold of 100 the result is certain, yet the draw is still made, so the stream
        // moves on by the same amount for all jobs.
        m_bMale = DrawGeneration(1, 100) <= nThreshold ? 1 : 0;
    }
    else
        m_bMale = nSex == 0 ? 1 : 0;

    // The castle is known only through the campaign that holds it.
    SPersonCastleInfo castle;
    // Without a campaign the castle passed in is ignored and the person is made as one without a
    // castle.
    const bool bCastle = pCastle && pCampaign && pCampaign->GetCastleInfo(*pCastle, castle);
    bool bNamed = false;
    if (bCastle)
    {
        m_nHomeCityID = castle.nID;
        pCampaign->MovePersonToCastle(*this, castle.nID);
        SetNationID(castle.nNationID);
        m_nRegionID = castle.nRegionID;
        m_nCulture = castle.nCulture;
        // A minor has unit type -1, an adult starts with 0; the branch without a castle follows
        // the same rule.
        m_nUnitType = nAge < ADULT_AGE ? -1 : 0;
        pCampaign->MarkPersonChanged(*this);
        bNamed = GenerateName(pCastle, pDataFolder, pFather, -1);
    }
    else
    {
        // A culture outside 1 to 9 leaves the person's own culture as it was, though the number is
        // still handed to GenerateName.
        if (nCulture >= 1 && nCulture <= 9)
            m_nCulture = nCulture;
        m_nUnitType = nAge < ADULT_AGE ? -1 : 0;
        if (pCampaign)
            pCampaign->MarkPersonChanged(*this);
        bNamed = GenerateName(nullptr, pDataFolder, nullptr, nCulture);
    }
    // A person without a name is given up here, with dates, sex and place already set but no
    // traits, skills, job or parents. CreateChild goes on with such a person and fills in what it
    // needs itself.
    if (!bNamed)
        return false;

    const CPerson* pRuler = nullptr;
    const CPerson* pGovernor = nullptr;
    // Unless the caller asks for it both pointers stay null, and the loyalty below then comes from
    // the plain draw.
    if (bLoyaltyFromRulers)
    {
        CNation* pNation = GetNation();
        pRuler = pNation ? pCampaign->FindPerson(pCampaign->GetRulerID(*pNation)) : nullptr;
        pGovernor = pCampaign ? pCampaign->GetCastleGovernor(m_nBaseCityID) : nullptr;
    }

    // True for the draws 1 to 4, so for four persons in a hundred.
    m_bRareFlag = DrawGeneration(1, 100) < 5;
    if (pCampaign)
        snprintf(m_szNotes, sizeof(m_szNotes),
                 "This character was randomly generated (year:%d, month:%d, basecityid:%d).\n", today.GetYear(),
                 today.GetMonth(), m_nBaseCityID);
    else
        snprintf(m_szNotes, sizeof(m_szNotes),
                 "This character was randomly generated (year:?, month:?, basecityid:%d).\n", m_nBaseCityID);

    m_nPersonType = DrawGeneration(0, NUM_PERSON_TYPES - 1);
    const SPersonType& type = PERSON_TYPES[m_nPersonType];
    int32_t* apTraits[NUM_TYPE_TRAITS] = {&m_nAmbition, &m_nBoldness, &m_nCharisma, &m_nTrait6, &m_nVirtue, &m_nTrait7};
    for (int32_t i = 0; i < NUM_TYPE_TRAITS; ++i)
        *apTraits[i] = DrawGeneration(type.aTraits[i].nLow, type.aTraits[i].nHigh);
    // All the type values get the same code, that of the drawn row.
    std::fill(std::begin(m_anTypeValues), std::end(m_anTypeValues), type.nCode);
    m_dwTypeTraits = 0;
    for (int32_t i = 0; i < NUM_TYPE_TRAITS; ++i)
        if (Chance(type.adBitThresholds[i]))
            m_dwTypeTraits |= 1 << i;

    for (int32_t& nValue : m_anRandomValues)
        nValue = DrawGeneration(1, 100);

    // Both the governor and the ruler are needed. With popularities of 600 and 1200 the
    // whole-number steps give 1800 / 50 = 36, 36 / 6 = 6 and 6 + 47 = 53, so the loyalty falls
    // between 48 and 58.
    if (bCastle && pRuler && pGovernor)
    {
        int32_t nBase = (pGovernor->m_nPopularity + pRuler->m_nPopularity) / 50 / 6 + 47;
        m_nLoyalty = std::clamp(nBase + DrawGeneration(-5, 5), 1, 85);
    }
    else
        m_nLoyalty = DrawGeneration(50, 70);
    m_nSatisfaction = std::clamp(m_nLoyalty + DrawGeneration(-5, 5), 1, 99);

    // World-map editions take a fixed 1 and draw nothing. In the others one person in a thousand
    // is drawn evenly from 1 to 2500, and the rest lie around 65.
    if (IsWorldMapEdition())
        m_nPopularity = 1;
    else if (DrawGeneration(1, 1000) == 1)
        m_nPopularity = DrawGeneration(1, 2500);
    else
        m_nPopularity = GaussianInt(65, 15, 1, MAX_POPULARITY);
    // Cut toward zero, so a popularity of 1 with a factor below 1 gives a start popularity of 0.
    m_nStartPopularity = static_cast<int32_t>(m_nPopularity * Gaussian(1, 0.05, 0.05, 1.95));

    m_nLuck = GaussianInt(75, 15, 1, 100);
    m_nValue7 = GaussianInt(65, 15, 1, 100);
    m_nCombatSkill = GaussianInt(25, 10, 1, 50);
    m_nNinjaExperience = GaussianInt(30, 10, 1, 50);
    m_nLeadership = AsByte(GaussianInt(30, 5, 1, 50));
    m_nValue12 = GaussianInt(15, 10, 1, 50);
    m_nValue13 = GaussianInt(15, 10, 1, 50);
    m_nPoliticalSkill = GaussianInt(10, 3, 1, 50);
    m_nValue14 = GaussianInt(10, 3, 1, 50);
    // The mean of 55 lies above the upper bound of 50, so in a castle with a special unit the
    // results crowd the top of the range.
    const double dSpecialMean = (bCastle && castle.nSpecialUnitID != -1) ? 55 : 25;
    m_nSpecialUnitSkill = GaussianInt(dSpecialMean, 10, 1, 50);
    m_nValue16 = GaussianInt(dSpecialMean, 10, 1, 50);
    // Rounded to the nearest number, where GaussianInt would cut: 20.6 gives 21 here.
    m_nIntelligence = static_cast<int32_t>(std::lround(Gaussian(20, 10, 1, 75)));

    m_nTroops = 1;
    m_tblSkills.SetDefaults(true);
    m_tblAttributes.SetDefaults(true);
    // Must follow SetDefaults on the attributes, which would otherwise have the last word on this
    // value.
    m_tblAttributes.m_nExperience = m_nCharisma;
    m_nValue8 = static_cast<int32_t>(m_nIntelligence * 1.4);

    // This even draw is the fallback. In a castle the three shares are then tried in turn, each
    // with a new draw, and the first to pass wins: shares of 0.5, 0.3 and 0.2 win in 50, 15 and 7
    // cases of a hundred, and the other 28 keep the fallback.
    m_nPhilosophy = DrawGeneration(0, 2);
    if (bCastle)
        for (int32_t i = 0; i < 3; ++i)
            if (DrawGeneration(1, 100) <= castle.adPhilosophyShares[i] * 100)
            {
                m_nPhilosophy = i;
                break;
            }

    // Replaces the job that the sex draw read above, so the two steps can't change places.
    m_dwJob = PERSON_JOB_GENERAL;
    if (pCampaign)
        pCampaign->MarkPersonChanged(*this);
    m_nHonour = GaussianInt(25, 20, 1, 95);
    // The honour he starts with, against which his later rise is scored; set here so that reading
    // the scores never changes a saved person.
    m_nStartHonour = m_nHonour;
    m_fBoldness = static_cast<float>(m_nBoldness / 100.0);
    // Reads ambition, boldness, charisma and trait 6, so it has to come after the trait draws.
    InitPersonalityFlags();
    if (!HasValidCategory())
        ClearCategory();
    // The mother is taken from the father's marriage; if he has no spouse, m_nMotherID stays as it
    // was.
    if (pFather)
    {
        m_nFatherID = pFather->m_nID;
        if (pFather->m_nSpouseID != -1)
            m_nMotherID = pFather->m_nSpouseID;
    }
    ChoosePortrait(pPortraitRoot && *pPortraitRoot ? pPortraitRoot : nullptr, false, false);
    return true;
}

// Joins one table entry per trait by OR, so bits shared by two entries simply overlap. Ambition
// 80, boldness 60 and charisma 30 give 0x5000110, 0xa000100 and 0x8, together 0xf000118. A second
// copy of the finished word goes into m_dwPersonalityFlagsInit.
void CPerson::InitPersonalityFlags()
{
    uint32_t dwFlags = AMBITION_BITS[TraitBand(m_nAmbition)] | BOLDNESS_BITS[TraitBand(m_nBoldness)] |
                       CHARISMA_BITS[TraitBand(m_nCharisma)];
    if (m_nTrait6 > 75)
        dwFlags |= TRAIT6_HIGH_BITS;
    // Exactly one bit of four and one of five are added whatever the traits are, at the cost of
    // two draws.
    dwFlags |= FIRST_CHOICE_BITS[DrawGeneration(1, 4) - 1];
    dwFlags |= SECOND_CHOICE_BITS[DrawGeneration(1, 5) - 1];
    m_dwPersonalityFlags = static_cast<int32_t>(dwFlags);
    m_dwPersonalityFlagsInit = m_dwPersonalityFlags;
}

// A name passed in comes first, then the two fixed IDs, then the random list. A draw is used up in
// the last case alone.
void CPerson::PickRandomGivenName(CMyString name)
{
    static const char* const RELIGIOUS_NAMES[8] = {"Elbrin", "Threm",   "Pherv", "Uthrenn",
                                                   "Brisel", "Gwemmel", "Dwenn", "Pralk"};
    if (name.GetLength() > 0)
        return SetOtherName(name.GetText());
    if (m_nID == 312 || m_nID == 495)
        return ApplyNewPersonalName();
    SetOtherName(RELIGIOUS_NAMES[DrawGeneration(1, 8) - 1]);
}

// Makes this person a varied copy of the model: the attributes are scaled from the model's, then
// the skills mix the model's skills with the new attributes. Without a model nothing changes and
// nothing is drawn.
void CPerson::GenerateRandomAttributes(const CPerson* pModel, double dFactor)
{
    if (!pModel)
        return;
    const CTable& ma = pModel->m_tblAttributes;
    CTable& a = m_tblAttributes;
    // The attributes first: the skills below read this person's new values.
    int8_t* apSkills[] = {&a.m_nSkillArcher, &a.m_nSkillHeavyInfantry, &a.m_nSkillLightInfantry, &a.m_nSkillCavalry,
                          &a.m_nSkillExtra1, &a.m_nSkillKind4,         &a.m_nSkillKind7,         &a.m_nSkillRifle};
    // Paired with apSkills by position, so the two lists must keep the same order.
    const int8_t anModelSkills[] = {ma.m_nSkillArcher,  ma.m_nSkillHeavyInfantry, ma.m_nSkillLightInfantry,
                                    ma.m_nSkillCavalry, ma.m_nSkillExtra1,        ma.m_nSkillKind4,
                                    ma.m_nSkillKind7,   ma.m_nSkillRifle};
    for (size_t i = 0; i < std::size(apSkills); ++i)
        *apSkills[i] = AsByte(Scaled(anModelSkills[i], dFactor, 25, 100));
    a.m_nBaseValue5 = 1;
    // This value and the next two vary by their draw alone and leave the factor out: 50 with a
    // draw of 97 gives 4850 / 100 = 48.
    a.m_nExperience = ma.m_nExperience * DrawGeneration(85, 105) / 100;
    a.m_nBaseValue1 = AsByte(ma.m_nBaseValue1 * DrawGeneration(85, 105) / 100);
    a.m_nSkillExtra4 = AsByte(ma.m_nSkillExtra4 * DrawGeneration(85, 105) / 100);
    a.m_nBaseValue6 = 100;
    a.m_nBattleValue = AsByte(Scaled(ma.m_nBattleValue, dFactor, 35, 99));
    a.m_nBaseValue2 = AsByte(Scaled(ma.m_nBaseValue2, dFactor, 35, 99));
    a.m_nBaseValue3 = AsByte(Scaled(ma.m_nBaseValue3, dFactor, 35, 99));
    a.m_nTraining = AsByte(Scaled(ma.m_nTraining, dFactor, 35, 99));
    // Passes 1.0 in place of the factor, so this value doesn't rise or fall with it, and its lower
    // bound is 1, not 35.
    a.m_nBaseValue4 = AsByte(Scaled(ma.m_nBaseValue4, 1.0, 1, 99));
    int32_t q = DrawGeneration(70, 105);
    // The whole-number division comes before the factor: q = 90 and a model value of 55 give 4950
    // / 100 = 49, and a factor of 1.5 then gives 73.
    a.m_nBaseValue7 = AsByte(static_cast<int32_t>(dFactor * (q * ma.m_nBaseValue7 / 100)));

    const CTable& ms = pModel->m_tblSkills;
    CTable& s = m_tblSkills;
    // A weighted mean times the factor. Model 60 and own 45 at factor 1.0 give (120 + 45) / 3 = 55
    // with weight 2, and (180 + 45) / 4 = 56.25, so 56, with weight 3.
    auto blend = [&](int32_t nModel, int32_t nOwn, int32_t nModelWeight, int32_t nHigh)
    { return AsByte(ClampTrunc(dFactor * (nModelWeight * nModel + nOwn) / (nModelWeight + 1), 1, nHigh)); };
    s.m_nSkillArcher = blend(ms.m_nSkillArcher, a.m_nSkillArcher, 2, 100);
    s.m_nSkillHeavyInfantry = blend(ms.m_nSkillHeavyInfantry, a.m_nSkillHeavyInfantry, 2, 100);
    s.m_nSkillLightInfantry = blend(ms.m_nSkillLightInfantry, a.m_nSkillLightInfantry, 2, 100);
    s.m_nSkillCavalry = blend(ms.m_nSkillCavalry, a.m_nSkillCavalry, 2, 100);
    s.m_nSkillExtra1 = blend(ms.m_nSkillExtra1, a.m_nSkillExtra1, 2, 100);
    s.m_nSkillKind4 = blend(ms.m_nSkillKind4, a.m_nSkillKind4, 2, 100);
    s.m_nSkillKind7 = blend(ms.m_nSkillKind7, a.m_nSkillKind7, 2, 100);
    s.m_nSkillRifle = blend(ms.m_nSkillRifle, a.m_nSkillRifle, 2, 100);
    s.m_nBaseValue7 = blend(ms.m_nBaseValue7, a.m_nBaseValue7, 2, 100);
    s.m_nBaseValue5 = ms.m_nBaseValue5;
    // This value and the next two come from the model and the factor without a draw or a share of
    // the new attributes. The lower bound lifts a product of 20 to 25.
    s.m_nExperience = ClampTrunc(dFactor * ms.m_nExperience, 25, 99);
    s.m_nBattleValue = AsByte(ClampTrunc(dFactor * ms.m_nBattleValue, 1, 99));
    s.m_nTraining = AsByte(ClampTrunc(dFactor * ms.m_nTraining, 1, 99));
    s.m_nBaseValue2 = blend(ms.m_nBaseValue2, a.m_nBaseValue2, 3, 99);
    s.m_nBaseValue3 = blend(ms.m_nBaseValue3, a.m_nBaseValue3, 3, 99);
    s.m_nBaseValue4 = blend(ms.m_nBaseValue4, a.m_nBaseValue4, 3, 99);
    m_nLeadership = AsByte(Scaled(pModel->m_nLeadership, dFactor, 25, 99));
}

// Decides whether the couple has a child now and changes no person; CreateChild does the making. A
// draw is used up only when all the conditions before it hold.
bool CPerson::CheckForNewChild()
{
    if (!m_pCampaign || m_nSpouseID == -1)
        return false;
    CPersonList present;
    m_pCampaign->CollectCastlePersons(*this, present);
    // The spouse is looked up among the persons of this person's castle, so a couple living apart
    // gets no child.
    CPerson* pSpouse = present.FindByID(m_nSpouseID);
    if (!pSpouse)
        return false;
    const CDate today = m_pCampaign->GetCurrentDate();
    // The wedding date is read from the spouse's record, and nine full months are enough.
    if (today.GetMonthsSince(pSpouse->m_dateMarried) < 9)
        return false;
    const CPerson& woman = m_bMale ? *pSpouse : *this;
    // Both partners are tested, each by the limit of his own sex: a man of 70 and a woman of 55
    // still pass.
    for (const CPerson* pPartner : {static_cast<const CPerson*>(this), static_cast<const CPerson*>(pSpouse)})
        if (pPartner->GetAge() > (pPartner->m_bMale ? 70 : 55))
            return false;
    const CPersonList* pPersons = m_pCampaign->GetPersons();
    int32_t nChildren = 0;
    // The list counts from 1 to its count, both included.
    for (int32_t i = 1; pPersons && i <= pPersons->GetCount(); ++i)
    {
        const CPerson* pOther = pPersons->GetAt(i);
        if (!pOther)
            continue;
        for (const CPerson* pParent : {static_cast<const CPerson*>(this), static_cast<const CPerson*>(pSpouse)})
        {
            // The test above 0 keeps an unset parent ID from being taken for a match.
            bool bChild = (pOther->m_nFatherID > 0 && pOther->m_nFatherID == pParent->m_nID) ||
                          (pOther->m_nMotherID > 0 && pOther->m_nMotherID == pParent->m_nID);
            if (!bChild)
                continue;
            // A baby of the wife's holds her back; a man's child of another marriage does not.
            if (pParent == &woman && pOther->GetAge() >= 0 && pOther->GetAge() <= 1)
                return false;
            // Counts this person's children and not those the spouse has from elsewhere; the fifth
            // one found ends the search with no.
            if (pParent == this && ++nChildren >= 5)
                return false;
        }
    }
    double p = woman.GetAge() <= 35 ? 0.4 : 0.2;
    // 0.4 gives 40000, which is above the draws 1 to 39999, so close to four chances in ten; 0.2
    // gives about two in ten.
    return p * 100000 > DrawGeneration(1, 100000);
}

// Lets InitRandom make a complete person first, then overwrites what a child takes from his
// parents: nation, castle, job, parent IDs, inherited values and popularity. The inheritance must
// therefore stay behind InitRandom, or the random values would replace it.
CPerson* CPerson::CreateChild(int32_t nAge)
{
    if (!m_pCampaign)
        return nullptr;
    CPerson* pSpouse = m_pCampaign->FindPerson(m_nSpouseID);
    if (!pSpouse || m_nSpouseID == -1)
        return nullptr;
    CPerson* pFather = m_bMale ? this : pSpouse;
    CPerson* pMother = m_bMale ? pSpouse : this;
    CPerson* pChild = m_pCampaign->CreatePerson(-1);
    if (!pChild)
        return nullptr;
    // 0 is a boy and 1 a girl, as InitRandom reads the number.
    int32_t nSex = DrawGeneration(0, 1);
    // The child is kept whatever the naming gave.
    pChild->InitRandom(pChild->m_nID, "data\\cmn", m_pBaseCity, m_pCampaign, -1, true, nullptr, nSex, nAge, pFather);
    LOG_Message(100, "Creating child.  Id:%d\n", pChild->m_nID);
    // A child born in a castle of another nation takes his parent's nation as a newcomer does.
    pChild->SetNationID(m_nNationID);
    m_pCampaign->MovePersonToCastle(*pChild, m_nBaseCityID);
    // InitRandom gives a general's job at any age, so a minor is taken out of the castle's
    // generals and given another job here.
    if (nAge < ADULT_AGE)
    {
        m_pCampaign->RemoveFromCastleGenerals(*pChild, m_nBaseCityID);
        pChild->m_dwJob = PERSON_JOB_RULER_SPOUSE;
    }
    else
        pChild->m_dwJob = PERSON_JOB_GENERAL;
    m_pCampaign->MarkPersonChanged(*pChild);
    // Both parents are set again because InitRandom returns before it reaches them when the naming
    // fails.
    pChild->m_nMotherID = pMother->m_nID;
    pChild->m_nFatherID = pFather->m_nID;
    m_pCampaign->AddToCastlePresent(*pChild, m_nBaseCityID);

    auto inherit = [&](int32_t nFather, int32_t nMother)
    {
        // A father's 40 and a mother's 45 have the mean 42.5, rounded to 43; a deviation of 2.4
        // gives 45.4, so 45. The deviation stays within 5 either way, and the result within 1 to
        // 99.
        double dMean = std::round((nFather + nMother) / 2.0);
        return std::clamp(static_cast<int32_t>(std::lround(dMean + Gaussian(0, 3, -5, 5))), 1, 99);
    };
    int32_t CPerson::*apTraits[] = {&CPerson::m_nCombatSkill, &CPerson::m_nSpecialUnitSkill};
    for (auto pMember : apTraits)
        pChild->*pMember = inherit(pFather->*pMember, pMother->*pMember);
    // Narrowed to a byte, so it is handled apart from the int32_t members in the two lists.
    pChild->m_nLeadership = AsByte(inherit(pFather->m_nLeadership, pMother->m_nLeadership));
    int32_t CPerson::*apRest[] = {&CPerson::m_nPoliticalSkill, &CPerson::m_nIntelligence, &CPerson::m_nAmbition,
                                  &CPerson::m_nTrait6,         &CPerson::m_nVirtue,       &CPerson::m_nTrait7,
                                  &CPerson::m_nHonour,         &CPerson::m_nBoldness,     &CPerson::m_nCharisma};
    for (auto pMember : apRest)
        pChild->*pMember = inherit(pFather->*pMember, pMother->*pMember);

    // The popularity follows this person's youngest child (the new one included).
    const CPerson* pYoungest = nullptr;
    const CPersonList* pPersons = m_pCampaign->GetPersons();
    for (int32_t i = 1; pPersons && i <= pPersons->GetCount(); ++i)
    {
        const CPerson* pOther = pPersons->GetAt(i);
        // A later birth year alone replaces the pick, so among children of the same year the one
        // nearer the start of the list stays.
        if (pOther && (pOther->m_nFatherID == m_nID || pOther->m_nMotherID == m_nID) &&
            (!pYoungest || pOther->m_nBirthYear > pYoungest->m_nBirthYear))
            pYoungest = pOther;
    }
    // A youngest child with a popularity of 65 gives 52. If no child is found in the list, a
    // quarter of this person's own popularity is taken, 50 for a parent with 200.
    pChild->m_nPopularity = static_cast<int32_t>(
        std::lround((pYoungest ? pYoungest->m_nPopularity : m_nPopularity) * (pYoungest ? 0.8 : 0.25)));
    return pChild;
}
