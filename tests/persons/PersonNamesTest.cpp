// Display names and name keys: the cut to seven characters with and without the text variants,
// the keys' person numbers, and the renaming event's steps down the family.
#include "GenerationCampaign.h"

#include "foundation/FlagWords.h"
#include "persons/PersonNameText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The texts know the common name "common" as the answer the test sets, and nothing else.
std::u16string g_answer;
void AnswerLookup(const char* pKey, const CPerson*, WCHAR* pOut, size_t nOutChars)
{
    std::u16string text = std::string(pKey) == "common" ? g_answer : u"Unknown";
    size_t n = std::min(text.size(), nOutChars - 1);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), pOut);
    pOut[n] = 0;
}

class PersonNamesTest : public testing::Test
{
protected:
    PersonNamesTest() : m_dwSaved(g_dwEditionFlags) { PERSON_SetNameTextLookup(AnswerLookup); }
    ~PersonNamesTest() override
    {
        PERSON_SetNameTextLookup(nullptr);
        g_dwEditionFlags = m_dwSaved;
    }
    static void SetVariants(bool bOn)
    {
        g_dwEditionFlags =
            bOn ? (g_dwEditionFlags | EDITION_FLAG_TEXT_VARIANTS) : (g_dwEditionFlags & ~EDITION_FLAG_TEXT_VARIANTS);
    }
    DWORD m_dwSaved;
};
} // namespace

TEST_F(PersonNamesTest, DisplayNameIsCutToSevenCharacters)
{
    struct SCase
    {
        bool bVariants;
        const char16_t* pLookedUp;
        const char16_t* pShown;
    };
    const SCase cases[] = {
        {true, u"Aldebaran", u"Aldebar"},  // nine letters, no space: cut, no full stop
        {true, u"De Morvane", u"DeMorv."}, // the space goes, then a full stop
        {true, u"Aldo", u"Aldo"},          // short names stay whole
        {false, u"Aldebaran", u"Aldeba."}, // without the variants: a full stop at once
    };
    for (const SCase& c : cases)
    {
        SetVariants(c.bVariants);
        g_answer = c.pLookedUp;
        CPerson person(true);
        // The short name is unknown to the texts, so the common name is asked for too.
        CPerson::SetText(person.m_szCommonName, "common");
        person.m_strShortName.SetText("short");
        EXPECT_EQ(std::u16string(person.GetName()), c.pShown);
    }
}

TEST_F(PersonNamesTest, HeadlessLookupShowsTheStoredName)
{
    PERSON_SetNameTextLookup(nullptr);
    CPerson person(true);
    CPerson::SetText(person.m_szCommonName, "Brannoch");
    person.MakeShortName();
    EXPECT_EQ(std::u16string(person.GetName()), u"Brannoc");
    EXPECT_EQ(std::u16string(person.GetLocalizedName()), u"Brannoc");
}

TEST_F(PersonNamesTest, NameKeysUseTheTextIdOrTheId)
{
    CPerson person(true);
    person.m_nID = 57;
    person.m_nTextID = -1;
    EXPECT_STREQ(person.GetNameTextKey(), "57060");
    EXPECT_STREQ(person.GetShortNameKey(), "57050");
    person.m_nTextID = 0;
    EXPECT_STREQ(person.GetNameTextKey(), "57060");
    EXPECT_STREQ(person.GetShortNameKey(), "0050");
    EXPECT_STREQ(person.GetCommonNameKey(), "0040");
    EXPECT_STREQ(person.GetOtherNameKey(), "0030");
    EXPECT_STREQ(person.GetCampaignEndNameKey(), "0010");
}

TEST_F(PersonNamesTest, ShortNameKeepsSevenAndCutsEight)
{
    CPerson person(true);
    CPerson::SetText(person.m_szCommonName, "Abcdefg");
    person.MakeShortName();
    EXPECT_STREQ(person.m_strShortName.GetText(), "Abcdefg");
    CPerson::SetText(person.m_szCommonName, "Abcdefgh");
    person.MakeShortName();
    EXPECT_STREQ(person.m_strShortName.GetText(), "Abcdef.");
}

TEST_F(PersonNamesTest, RenamingReachesTheChildrenOfTheNation)
{
    CGenerationCampaign campaign;
    CPerson* pFather = campaign.AddPerson(1);
    CPerson* pSon = campaign.AddPerson(2);
    CPerson* pAbroad = campaign.AddPerson(3);
    for (CPerson* p : {pFather, pSon, pAbroad})
    {
        CPerson::SetText(p->m_szFamilyName, "Old");
        CPerson::SetText(p->m_szNewFamilyName, "New%s");
        CPerson::SetText(p->m_szName, "Old One");
        p->m_strText.SetText("Newbie");
        p->m_nNationID = 4;
    }
    CPerson::SetText(pFather->m_szPersonalName, "Arn");
    CPerson::SetText(pSon->m_szPersonalName, "Bo");
    pSon->m_nFatherID = 1;
    pAbroad->m_nFatherID = 1;
    pAbroad->m_nNationID = 9;
    pFather->ApplyNewFamilyName(true);
    EXPECT_STREQ(pFather->m_szName, "New%s Arn") << "texts are names, never formats";
    EXPECT_STREQ(pFather->m_szOtherName, "Old One");
    EXPECT_STREQ(pFather->m_szCommonName, "New%s Arn");
    EXPECT_STREQ(pFather->m_strShortName.GetText(), "Newbie");
    EXPECT_STREQ(pSon->m_szName, "New%s Bo");
    EXPECT_STREQ(pAbroad->m_szName, "Old One");

    // A family tree that loops in broken data still ends.
    pFather->m_nFatherID = 2;
    pFather->ApplyNewFamilyName(true);
    EXPECT_STREQ(pSon->m_szName, "New%s Bo");

    CPerson::SetText(pSon->m_szNewPersonalName, "Cai");
    pSon->ApplyNewPersonalName();
    EXPECT_STREQ(pSon->m_szName, "New%s Cai");
    EXPECT_STREQ(pSon->m_szOtherName, "New%s Bo");
}

TEST_F(PersonNamesTest, TheFourNameSettersCopyCutToTheirBufferAndEmptyOnNull)
{
    CPerson person(false);
    const std::string longName(400, 'k');
    void (CPerson::*apSetters[4])(const char*) = {&CPerson::SetFamilyName, &CPerson::SetPersonalName,
                                                  &CPerson::SetCommonName, &CPerson::SetOtherName};
    const char* apBuffers[4] = {person.m_szFamilyName, person.m_szPersonalName, person.m_szCommonName,
                                person.m_szOtherName};
    for (int i = 0; i < 4; ++i)
    {
        (person.*apSetters[i])("Arvel");
        EXPECT_STREQ(apBuffers[i], "Arvel") << i;
        // The text is copied: the caller's buffer may go.
        std::string temporary = "Brisk";
        (person.*apSetters[i])(temporary.c_str());
        temporary.assign("xxxxx");
        EXPECT_STREQ(apBuffers[i], "Brisk") << i;
        (person.*apSetters[i])(longName.c_str());
        EXPECT_EQ(std::string(apBuffers[i]), longName.substr(0, CPerson::TEXT_SIZE - 1)) << i;
        (person.*apSetters[i])(nullptr);
        EXPECT_STREQ(apBuffers[i], "") << i;
    }
    // Each setter writes its own buffer only.
    person.SetFamilyName("Family");
    person.SetOtherName("Other");
    EXPECT_STREQ(person.m_szFamilyName, "Family");
    EXPECT_STREQ(person.m_szPersonalName, "");
    EXPECT_STREQ(person.m_szOtherName, "Other");
}
