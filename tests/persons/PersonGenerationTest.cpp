// Generated persons: the same seed gives the same person, the draws come in the stated number and
// order, names come from the lists of the culture, region or father, and failures end cleanly.
#include "GenerationCampaign.h"

#include "foundation/RandStream.h"
#include "persons/PersonCultures.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Writes the name lists of every culture and region into "data\cmn" of the current folder, each
// with one name per section tagged with its culture word.
void WriteNameLists(const char* pFolder = "data/cmn")
{
    std::filesystem::create_directories(pFolder);
    for (int32_t i = 0; i < PERSON_NUM_NAME_LIST_FILES; ++i)
    {
        std::string file = PERSON_GetNameListFileByIndex(i);
        // For "name list pelks.txt", 19 characters long, this takes 19 - 14 = 5 characters from
        // position 10 and gives "pelks". The 14 are the 10 of the prefix and the 4 of the
        // extension, so the tag holds only if the file names keep that shape. The expected names
        // in the tests below end in this tag.
        std::string tag = file.substr(10, file.size() - 14); // "name list " ... ".txt"
        // A failed ASSERT only returns from this helper. Called from SetUp, that still keeps the
        // test body from running; called from within a test, the body goes on after it.
        ASSERT_TRUE(CNameListFile::Write((std::string(pFolder) + "/" + file).c_str(), SingleNameList(tag)));
    }
}

// The kinds of draws, in their order: a range draw takes one value of the stream, a Gaussian as
// many as its rejection loop needs.
void Replay(const std::string& draws)
{
    // The drawn values are thrown away, since only the state in which the stream is left matters.
    // The order of the letters counts as well as their number: a Gaussian takes a varying number
    // of values, so swapping an R and a G can leave another state. Any letter other than R is
    // replayed as a Gaussian.
    for (char c : draws)
        if (c == 'R')
            MATH_RandomInRange(0, 1, 0, __FILE__, __LINE__);
        else
            MATH_RandomGaussian(0, 1, 0, __FILE__, __LINE__, true, -1, 1);
}

// The count must not be negative, as the cast to size_t would turn it into a huge length.
std::string Repeat(char c, int n)
{
    return std::string(static_cast<size_t>(n), c);
}

// What InitRandom draws for a person without castle, campaign or portrait folder, whose culture
// draws one name: age, birth month, value 17; sex; the name; the rare flag; the type, its six
// traits and six bits; three random values; loyalty and satisfaction; the start popularity;
// twelve values; the two tables; the philosophy; the honour; the two personality choices.
std::string FreeStandingDraws()
{
    // In all 65 draws, 27 of them range draws and 38 Gaussian. The string has to change together
    // with InitRandom: a draw added, dropped or moved there belongs at the same place here.
    return "RRR"
           "R"
           "R"
           "R"
           "R" +
           Repeat('R', 6) + Repeat('R', 6) +
           "RRR"
           "RR"
           "G" +
           Repeat('G', 12) + Repeat('G', 24) +
           "R"
           "G"
           "RR";
}

// The test framework builds a new fixture for each test, so each starts with its own temporary
// folder object and newly written lists. That lets single tests delete or move the lists without
// disturbing the others.
class PersonGenerationTest : public testing::Test
{
protected:
    // The folder member is already constructed when SetUp runs, so it is in place before the lists
    // are written.
    void SetUp() override { WriteNameLists(); }
    CTempFolder m_folder;
};
} // namespace

// Compares whole persons in their written form, so a difference in any written field shows, not
// just in the few that a test would name.
TEST_F(PersonGenerationTest, SameSeedGivesTheSamePerson)
{
    std::string bytes[2];
    for (std::string& written : bytes)
    {
        // The constructor draws the tables too.
        MATH_SeedRandomStream(0, 4242);
        CPerson person(true);
        // Without castle, campaign or father, the culture must be given, here 3. The two -1 stand
        // for sex and age and leave both to the draws.
        ASSERT_TRUE(person.InitRandom(7, "data\\cmn", nullptr, nullptr, 3, false, nullptr, -1, -1, nullptr));
        written = WrittenBytes(person);
    }
    EXPECT_EQ(bytes[0], bytes[1]);
    // Id, culture and the other arguments stay the same, so the seed alone can make this person
    // differ. Without this second half the test would also pass if the draws never reached the
    // written bytes.
    MATH_SeedRandomStream(0, 4243);
    CPerson other(true);
    ASSERT_TRUE(other.InitRandom(7, "data\\cmn", nullptr, nullptr, 3, false, nullptr, -1, -1, nullptr));
    EXPECT_NE(WrittenBytes(other), bytes[0]);
}

TEST_F(PersonGenerationTest, DrawsComeInTheStatedNumberAndOrder)
{
    // Built before the stream is seeded, unlike in the test above, because the tables drawn by the
    // constructor are not part of the sequence being checked.
    CPerson person(true);
    MATH_SeedRandomStream(0, 99);
    ASSERT_TRUE(person.InitRandom(7, "data\\cmn", nullptr, nullptr, 2, false, nullptr, -1, -1, nullptr));
    // Has to be read before the stream is seeded again for the replay, which starts over from the
    // same seed.
    const DWORD nAfter = MATH_GetRandomStream(0).GetState();

    MATH_SeedRandomStream(0, 99);
    Replay(FreeStandingDraws());
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), nAfter);

    // With a portrait folder of two faces, the choice of one is one draw more.
    for (const char* pFace : {"a.bmp", "b.bmp", "aMini.bmp"})
        m_folder.WriteBytes(std::string("Cirn/images/cmn/portraits/belvaskor/male/happyFriendly/") + pFace, "x");
    // Seed and arguments are those of the first person, which leaves the folder of faces as the
    // one difference. The additional draw comes last, after the two personality choices.
    CPerson portrayed(true);
    MATH_SeedRandomStream(0, 99);
    ASSERT_TRUE(portrayed.InitRandom(7, "data\\cmn", nullptr, nullptr, 2, false, nullptr, -1, -1, nullptr));
    const DWORD nWithFace = MATH_GetRandomStream(0).GetState();
    MATH_SeedRandomStream(0, 99);
    Replay(FreeStandingDraws() + "R");
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), nWithFace);
}

TEST_F(PersonGenerationTest, FreeStandingPersonGetsTheRulesValues)
{
    CPerson person(true);
    MATH_SeedRandomStream(0, 5);
    // Here the age is fixed at 20 instead of drawn, which makes the birth year predictable: 1548 -
    // 20 = 1528.
    ASSERT_TRUE(person.InitRandom(12, "data\\cmn", nullptr, nullptr, 2, false, nullptr, -1, 20, nullptr));
    EXPECT_EQ(person.m_nID, 12);
    // The year a person gets when there is no campaign to ask. The notes checked below show a
    // question mark for it all the same.
    EXPECT_EQ(person.m_nCreatedYear, 1548);
    EXPECT_EQ(person.m_nBirthYear, 1528);
    EXPECT_EQ(person.m_nCreatedMonth, 1);
    EXPECT_EQ(person.m_bMale, 1) << "job 1 always gives a man";
    EXPECT_EQ(person.m_nCulture, 2);
    EXPECT_EQ(person.m_nNameListCulture, 2);
    EXPECT_EQ(person.m_nPopularity, 1) << "the running edition";
    EXPECT_EQ(person.m_dwJob, PERSON_JOB_GENERAL);
    EXPECT_EQ(person.m_nTroops, 1);
    EXPECT_EQ(person.m_tblAttributes.m_nExperience, person.m_nCharisma);
    // The cast cuts off the fraction: an intelligence of 52 gives 72.8 and so 72.
    EXPECT_EQ(person.m_nValue8, static_cast<int32_t>(person.m_nIntelligence * 1.4));
    EXPECT_GE(person.m_nPersonType, 0);
    EXPECT_LE(person.m_nPersonType, 13);
    EXPECT_GE(person.m_nLoyalty, 50);
    EXPECT_LE(person.m_nLoyalty, 70);
    EXPECT_STREQ(person.m_szNotes, "This character was randomly generated (year:?, month:?, basecityid:-1).\n");
    // No portrait folder is written in this test, so the person ends up with this general icon.
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0.bmp");
    EXPECT_EQ(person.m_dwPersonalityFlags, person.m_dwPersonalityFlagsInit);
}

TEST_F(PersonGenerationTest, NamesFollowTheCulturesPatterns)
{
    // One row per naming pattern: which list and sex go in, and which name fields must come out.
    // The prefixes of the expected names show the section they were taken from: P for the
    // personal, F for the family and O for the other name, then m or f for the sex.
    struct SCase
    {
        int32_t nCulture;
        int32_t nSex;
        const char* pName;
        const char* pCommon;
        // A long name is cut to six letters and a full stop, so "Pmbelvaskor" becomes "Pmbelv.".
        // "Pmpelks" has seven letters, no more than the cut form would have, and stays whole.
        const char* pShort;
        const char* pFamily;
    };
    // The cultures differ in the order of the names and in what a person is commonly called.
    // Culture 5 puts the personal name first and uses it alone, while 6 and 9 put the family name
    // first and use both. The short name is made from the personal name, except for the man of
    // culture 1, whose other name is used.
    const SCase cases[] = {
        // A person of culture 2 without a castle has a personal name, no family name and no full name.
        {2, 0, "", "Pmbelvaskor", "Pmbelv.", ""},
        {1, 0, "Pmquesmiran Fmquesmiran Omquesmiran", "Omquesmiran", "Omques.", "Fmquesmiran"},
        // A woman of the three names, without an other name, is called by her family and her own name.
        {1, 1, "Ffquesmiran Pfquesmiran", "Pfquesmiran", "Pfques.", "Ffquesmiran"},
        {5, 0, "Pmkessolani Fmkessolani", "Pmkessolani", "Pmkess.", "Fmkessolani"},
        {6, 1, "Ffdrovanic Pfdrovanic", "Ffdrovanic Pfdrovanic", "Pfdrov.", "Ffdrovanic"},
        {9, 0, "Fmwessvaran Pmwessvaran", "Fmwessvaran Pmwessvaran", "Pmwess.", "Fmwessvaran"},
        {7, 0, "", "Pmpelks", "Pmpelks", ""},
    };
    for (const SCase& c : cases)
    {
        // No seed is needed: every section of a list holds a single name, so the result is the
        // same whatever is drawn.
        CPerson person(true);
        ASSERT_TRUE(
            person.InitRandom(3, "data\\cmn", nullptr, nullptr, c.nCulture, false, nullptr, c.nSex, 30, nullptr))
            << c.nCulture;
        EXPECT_STREQ(person.m_szName, c.pName) << c.nCulture;
        EXPECT_STREQ(person.m_szCommonName, c.pCommon) << c.nCulture;
        EXPECT_STREQ(person.m_strShortName.GetText(), c.pShort) << c.nCulture;
        EXPECT_STREQ(person.m_szFamilyName, c.pFamily) << c.nCulture;
        EXPECT_EQ(person.m_nNameListCulture, c.nCulture);
    }
}

TEST_F(PersonGenerationTest, NameListIsFoundInTheDataSubfolderToo)
{
    // The lists written by SetUp must go first, or the person could be named from them and the
    // subfolder would not be tested.
    std::filesystem::remove_all("data");
    WriteNameLists("names/data");
    CPerson person(true);
    // The folder passed is "names", one level above the lists.
    ASSERT_TRUE(person.InitRandom(3, "names", nullptr, nullptr, 8, false, nullptr, 0, 30, nullptr));
    EXPECT_STREQ(person.m_szPersonalName, "Pmtorvic");
}

TEST_F(PersonGenerationTest, NoListOrNoCultureFailsTheNaming)
{
    // With neither castle nor father to supply a culture, -1 cannot be resolved and fails like the
    // numbers 0 and 10.
    for (int32_t nCulture : {0, 10, -1})
    {
        CPerson person(true);
        EXPECT_FALSE(person.InitRandom(3, "data\\cmn", nullptr, nullptr, nCulture, false, nullptr, 0, 30, nullptr))
            << nCulture;
    }
    // Culture 7 is a valid one, and the same call succeeds in the test of the name patterns.
    // Taking away its file is what makes the naming fail here.
    std::filesystem::remove("data/cmn/name list pelks.txt");
    CPerson person(true);
    EXPECT_FALSE(person.InitRandom(3, "data\\cmn", nullptr, nullptr, 7, false, nullptr, 0, 30, nullptr));
    EXPECT_STREQ(person.m_szPersonalName, "");
}

TEST_F(PersonGenerationTest, CastleGivesRegionCultureNationAndFullName)
{
    CGenerationCampaign campaign;
    SPersonCastleInfo info;
    info.nID = 40;
    info.nNationID = 3;
    info.nRegionID = 44;
    info.nCulture = 6;
    info.name = "Harrowgate";
    CCastle* pCastle = campaign.AddCastle(info);
    // The same info is reused for the next castles, so fields not set again carry over: all three
    // belong to nation 3 and are called Harrowgate, and the third also keeps culture 7.
    info.nID = 41;
    info.nRegionID = 37;
    info.nCulture = 7;
    CCastle* pPelkCastle = campaign.AddCastle(info);
    info.nID = 42;
    info.nRegionID = 54;
    CCastle* pNowhere = campaign.AddCastle(info);

    CPerson person(true);
    // Culture 1 is passed on purpose although the castle has 6: the checks below show that the
    // castle's culture wins.
    ASSERT_TRUE(person.InitRandom(8, "data\\cmn", pCastle, &campaign, 1, false, nullptr, 0, 30, nullptr));
    EXPECT_EQ(person.m_nHomeCityID, 40);
    EXPECT_EQ(person.m_nBaseCityID, 40);
    EXPECT_EQ(person.m_nNationID, 3);
    EXPECT_EQ(person.m_nRegionID, 44);
    EXPECT_EQ(person.m_nCulture, 6);
    EXPECT_EQ(person.m_nNameListCulture, 6);
    EXPECT_STREQ(person.m_szName, "Fmdrovanic Pmdrovanic");
    EXPECT_EQ(person.m_nCreatedYear, 1560);
    EXPECT_STREQ(person.m_szNotes, "This character was randomly generated (year:1560, month:4, basecityid:40).\n");

    CPerson pelk(true);
    ASSERT_TRUE(pelk.InitRandom(9, "data\\cmn", pPelkCastle, &campaign, 1, false, nullptr, 0, 30, nullptr));
    EXPECT_STREQ(pelk.m_szName, "Pmpelks of Harrowgate");

    CPerson lost(true);
    // This castle has the same culture 7 as the one before, which gave a name, and differs in its
    // region, 54. The culture alone is therefore not enough when the castle's region yields no
    // list.
    EXPECT_FALSE(lost.InitRandom(10, "data\\cmn", pNowhere, &campaign, 1, false, nullptr, 0, 30, nullptr));
}

TEST_F(PersonGenerationTest, FathersCultureAndFamilyNameGoToTheChild)
{
    CGenerationCampaign campaign;
    SPersonCastleInfo info;
    info.nID = 40;
    info.nRegionID = 3; // the region's list would be Sollvadic
    info.nCulture = 8;
    CCastle* pCastle = campaign.AddCastle(info);
    CPerson father(true);
    father.m_nID = 70;
    father.m_nCulture = 5;
    // Neither the father nor a person 71 is added to the campaign. The child's mother is simply
    // the id in the father's spouse field.
    father.m_nSpouseID = 71;
    // A name that is in none of the written lists, so the child can only have it from the father.
    CPerson::SetText(father.m_szFamilyName, "Oakes");
    CPerson child(true);
    // The culture is left open with -1, while castle and father offer different ones, 8 and 5. The
    // father's has to win, which the personal name and the list culture confirm.
    ASSERT_TRUE(child.InitRandom(72, "data\\cmn", pCastle, &campaign, -1, false, nullptr, 1, 2, &father));
    EXPECT_STREQ(child.m_szPersonalName, "Pfkessolani");
    EXPECT_STREQ(child.m_szFamilyName, "Oakes");
    EXPECT_EQ(child.m_nNameListCulture, 5);
    EXPECT_EQ(child.m_nFatherID, 70);
    EXPECT_EQ(child.m_nMotherID, 71);
    EXPECT_EQ(child.m_nUnitType, -1) << "younger than 15";
}

TEST_F(PersonGenerationTest, CaptainsAttributesFollowTheModel)
{
    CPerson model(true);
    model.m_tblAttributes.m_nSkillCavalry = 80;
    model.m_tblAttributes.m_nTraining = 10;
    model.m_tblSkills.m_nSkillCavalry = 60;
    model.m_tblSkills.m_nExperience = 10;
    model.m_nLeadership = 90;
    CPerson captain(true);
    // Seeded after both persons are built, so that the count of draws covers
    // GenerateRandomAttributes alone and not the tables drawn by the constructors.
    MATH_SeedRandomStream(0, 11);
    captain.GenerateRandomAttributes(&model, 1.0);
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 18) << "eight skills, three values, four, one, q, leadership";
    // The bounds are 85 and 105 percent of the model's 80. For the leadership of 90 further down
    // they are 76.5 and 94.5, cut to 76 and 94.
    EXPECT_GE(captain.m_tblAttributes.m_nSkillCavalry, 68);
    EXPECT_LE(captain.m_tblAttributes.m_nSkillCavalry, 84);
    EXPECT_EQ(captain.m_tblAttributes.m_nTraining, 35) << "clamped up";
    EXPECT_EQ(captain.m_tblAttributes.m_nBaseValue5, 1);
    EXPECT_EQ(captain.m_tblAttributes.m_nBaseValue6, 100);
    // Two parts of the model's skill and one part of the captain's new attribute, in whole
    // numbers: with an attribute of 80 it is (120 + 80) / 3 = 66.
    EXPECT_EQ(captain.m_tblSkills.m_nSkillCavalry, (2 * 60 + captain.m_tblAttributes.m_nSkillCavalry) / 3);
    EXPECT_EQ(captain.m_tblSkills.m_nExperience, 25) << "clamped up";
    EXPECT_GE(captain.m_nLeadership, 76);
    EXPECT_LE(captain.m_nLeadership, 94);
}

TEST_F(PersonGenerationTest, GivenNameTakesTheNameOrOneOfTheEight)
{
    CPerson person(true);
    person.PickRandomGivenName(CMyString("Aldric"));
    EXPECT_STREQ(person.m_szOtherName, "Aldric");
    MATH_SeedRandomStream(0, 2);
    person.PickRandomGivenName(CMyString(""));
    // Held as std::string so that the search below compares the text and not the addresses.
    const std::string names[] = {"Elbrin", "Threm", "Pherv", "Uthrenn", "Brisel", "Gwemmel", "Dwenn", "Pralk"};
    EXPECT_NE(std::find(std::begin(names), std::end(names), person.m_szOtherName), std::end(names));
}

TEST_F(PersonGenerationTest, ChildComesOfACoupleInTheCampaign)
{
    CGenerationCampaign campaign;
    SPersonCastleInfo info;
    info.nID = 40;
    info.nRegionID = 13;
    info.nCulture = 2;
    CCastle* pCastle = campaign.AddCastle(info);
    CPerson* pHusband = campaign.AddPerson(1);
    CPerson* pWife = campaign.AddPerson(2);
    pWife->m_bMale = 0;
    pHusband->m_nCulture = 2;
    // The couple is set up to be able to have a child: both live in castle 40 and are 30 years old
    // in the campaign's year 1560.
    for (CPerson* p : {pHusband, pWife})
    {
        campaign.MovePersonToCastle(*p, 40);
        p->m_nBirthYear = 1530;
    }
    // The link is needed in both directions, since CreateChild and CheckForNewChild are called on
    // either partner and reach the other through it.
    pHusband->m_nSpouseID = 2;
    pWife->m_nSpouseID = 1;
    pWife->m_dateMarried = CDate(1550, 0, 1, 0, 0);
    pHusband->m_nIntelligence = 60;
    pWife->m_nIntelligence = 40;
    (void)pCastle;

    // Called on the wife, yet the child must get the husband as father and her as mother: the
    // roles go by sex and not by who is asked.
    CPerson* pChild = pWife->CreateChild(0);
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->m_nFatherID, 1);
    EXPECT_EQ(pChild->m_nMotherID, 2);
    EXPECT_EQ(pChild->m_dwJob, PERSON_JOB_RULER_SPOUSE) << "a young child is a family member";
    EXPECT_EQ(pChild->m_nBaseCityID, 40);
    // The parents' average is (60 + 40) / 2 = 50, and the child may differ from it by up to 5.
    EXPECT_GE(pChild->m_nIntelligence, 45);
    EXPECT_LE(pChild->m_nIntelligence, 55);
    // The wife's baby of age 0 holds the couple back.
    EXPECT_FALSE(pHusband->CheckForNewChild());
    // No person 99 was added to the campaign, so the spouse cannot be found and no child is made.
    pWife->m_nSpouseID = 99;
    EXPECT_EQ(pWife->CreateChild(0), nullptr) << "no such spouse";
}

TEST_F(PersonGenerationTest, LoyaltyFollowsTheRulersPopularity)
{
    CGenerationCampaign campaign;
    SPersonCastleInfo info;
    info.nID = 40;
    info.nNationID = 3;
    info.nRegionID = 0;
    info.nCulture = 8;
    CCastle* pCastle = campaign.AddCastle(info);
    campaign.AddNation(3, {1, 0, 40, {40}});
    CPerson* pRuler = campaign.AddPerson(1);
    CPerson* pGovernor = campaign.AddPerson(2);
    // Ruler and governor count together: 3000 + 600 is the 3600 in the calculation below.
    pRuler->m_nPopularity = 3000;
    pGovernor->m_nPopularity = 600;
    campaign.m_governors[40] = 2;
    // Several seeds are tried because the loyalty contains a draw, and each result must stay
    // within the bounds.
    for (DWORD nSeed = 1; nSeed <= 10; ++nSeed)
    {
        CPerson person(true);
        MATH_SeedRandomStream(0, nSeed);
        ASSERT_TRUE(person.InitRandom(9, "data\\cmn", pCastle, &campaign, -1, true, nullptr, 0, 30, nullptr));
        // (3600 / 50) / 6 + 47 = 59, and one draw in [-5, 5].
        EXPECT_GE(person.m_nLoyalty, 54);
        EXPECT_LE(person.m_nLoyalty, 64);
        // Satisfaction is bounded by the person's own loyalty, not by the 59, so over all it can
        // lie between 49 and 69.
        EXPECT_GE(person.m_nSatisfaction, person.m_nLoyalty - 5);
        EXPECT_LE(person.m_nSatisfaction, person.m_nLoyalty + 5);
    }
}

TEST_F(PersonGenerationTest, HusbandsBabyOfAnotherMarriageDoesNotHoldTheCoupleBack)
{
    CGenerationCampaign campaign;
    CPerson* pHusband = campaign.AddPerson(1);
    CPerson* pWife = campaign.AddPerson(2);
    CPerson* pBaby = campaign.AddPerson(3);
    pWife->m_bMale = 0;
    for (CPerson* p : {pHusband, pWife})
    {
        campaign.MovePersonToCastle(*p, 40);
        p->m_nBirthYear = 1530;
    }
    pHusband->m_nSpouseID = 2;
    pWife->m_nSpouseID = 1;
    pWife->m_dateMarried = CDate(1550, 0, 1, 0, 0);
    // Born in the campaign's current year, the baby has age 0, the age that holds a couple back
    // when the child is the wife's own. Its mother here is 77, not the wife.
    pBaby->m_nBirthYear = campaign.m_date.GetYear();
    pBaby->m_nFatherID = 1;
    pBaby->m_nMotherID = 77;
    bool bChild = false;
    // Whether a child comes is a matter of chance, so seeds are tried until one succeeds. The loop
    // stops there, and at most 40 are used.
    for (DWORD nSeed = 1; nSeed <= 40 && !bChild; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        bChild = pHusband->CheckForNewChild();
    }
    EXPECT_TRUE(bChild);
    // Married too recently, or the spouse away: no child.
    pWife->m_dateMarried = CDate(1560, 0, 1, 0, 0);
    // Here a single success would be wrong, so all the seeds are run. The wedding now falls in the
    // campaign's own year.
    for (DWORD nSeed = 1; nSeed <= 40; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_FALSE(pHusband->CheckForNewChild());
    }
    // The old wedding date is put back so that a recent marriage is not what prevents the child in
    // the last check.
    pWife->m_dateMarried = CDate(1550, 0, 1, 0, 0);
    campaign.MovePersonToCastle(*pWife, 41);
    EXPECT_FALSE(pHusband->CheckForNewChild());
}

TEST_F(PersonGenerationTest, CastleBornPersonJoinsTheCastlesNationAsANewcomer)
{
    CGenerationCampaign campaign;
    SPersonCastleInfo info;
    info.nID = 40;
    info.nNationID = 3;
    info.nRegionID = 44;
    info.nCulture = 6;
    CCastle* pCastle = campaign.AddCastle(info);
    CPerson person(true);
    // The person starts without a nation of his own and takes the castle's during InitRandom,
    // which also dates his record with the campaign's year.
    ASSERT_TRUE(person.InitRandom(8, "data\\cmn", pCastle, &campaign, 1, false, nullptr, 0, 30, nullptr));
    EXPECT_EQ(person.m_nNationID, 3);
    EXPECT_EQ(person.m_dateRecord.GetYear(), campaign.GetCurrentYear());
    // The nation he had before his birth castle's is his former one.
    EXPECT_EQ(person.GetFirstNationID(), 0);
}

TEST_F(PersonGenerationTest, ChildOfAnotherNationThanTheCastlesIsHalved)
{
    // Builds a complete campaign for each call, so two runs differ only in the nation of the
    // parents. The castle belongs to nation 3 in both.
    auto childPopularity = [](int32_t nParentsNation)
    {
        CGenerationCampaign campaign;
        SPersonCastleInfo info;
        info.nID = 40;
        info.nNationID = 3;
        info.nCulture = 2;
        campaign.AddCastle(info);
        CPerson* pHusband = campaign.AddPerson(1);
        CPerson* pWife = campaign.AddPerson(2);
        pWife->m_bMale = 0;
        for (CPerson* p : {pHusband, pWife})
        {
            campaign.MovePersonToCastle(*p, 40);
            p->m_nBirthYear = 1530;
            p->m_nNationID = nParentsNation;
        }
        pHusband->m_nSpouseID = 2;
        pWife->m_nSpouseID = 1;
        // Seeding comes right before the birth, after all persons have been added, so both runs
        // make the child from the same draws.
        MATH_SeedRandomStream(0, 5);
        CPerson* pChild = pWife->CreateChild(0);
        EXPECT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->m_nNationID, nParentsNation);
        // The two numbers are copied out because the campaign ends with this call.
        return std::make_pair(pChild->m_nPopularity, pChild->m_nStartPopularity);
    };
    // Parents of nation 3 match the castle and those of nation 5 do not. The half is taken in
    // whole numbers, so a start popularity of 7 would become 3.
    const auto same = childPopularity(3);
    const auto other = childPopularity(5);
    // The popularity at creation is halved; the popularity then follows the youngest child's (his own).
    EXPECT_EQ(other.second, same.second / 2);
    EXPECT_LT(other.first, same.first);
}
