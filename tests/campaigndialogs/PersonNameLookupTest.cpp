// The persons' names through the name texts of the data tree: every person of the start campaigns
// shows the name he was given (not "Unknown"), names of the name lists are found as themselves,
// a full name the texts lack falls back to the family and given names, and anything else is
// "Unknown"; before the maps exist the name lookup file itself answers.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/PersonNameLookup.h"
#include "foundation/FlagWords.h"
#include "persons/PersonNameText.h"
#include "shell/EditionPaths.h"
#include "support/EditionScope.h"
#include "ui/LocalTextManager.h"

#include <map>
#include <memory>
#include <string>

using namespace cdlg;

namespace
{
std::u16string Widen(const char* pText)
{
    std::u16string text;
    for (const char* p = pText; *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

struct PersonNameLookupTest : CampaignDialogsTest
{
    static std::u16string Lookup(const char* pTag, const CPerson* pPerson, const char16_t* pBefore = u"")
    {
        WCHAR buffer[64] = {};
        std::u16string(pBefore).copy(buffer, 63);
        GAME_GetPersonNameText(pTag, pPerson, buffer, 64);
        return buffer;
    }
    // A person of no campaign whose names come from the first name list.
    static void NameStranger(CPerson& person, const char* pFullName)
    {
        person.m_nID = 987654;
        CPerson::SetText(person.m_szFamilyName, "Mionsae");
        CPerson::SetText(person.m_szPersonalName, "Quesdor");
        CPerson::SetText(person.m_szName, pFullName);
    }
};
} // namespace

TEST_F(PersonNameLookupTest, EveryPersonOfTheStartCampaignsShowsHisOwnName)
{
    int32_t nChecked = 0;
    for (CCampaignData* pCampaign : m_campaigns)
        for (int32_t n = 1; n <= pCampaign->GetPersonList().GetCount(); ++n)
        {
            CPerson* pPerson = pCampaign->GetPersonList().GetAt(n);
            ASSERT_NE(pPerson, nullptr);
            SCOPED_TRACE(pPerson->m_szName);
            // Persons of two campaigns share ids; their names are told apart all the same.
            EXPECT_EQ(Lookup(pPerson->GetCommonNameKey(), pPerson), Widen(pPerson->m_szCommonName));
            EXPECT_EQ(Lookup(pPerson->GetNameTextKey(), pPerson), Widen(pPerson->m_szName));
            const std::u16string shown = pPerson->GetName();
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(shown.find(u"Unknown"), std::u16string::npos);
            ++nChecked;
        }
    EXPECT_GE(nChecked, 4 * 48);
}

// Every edition names every person of the start campaigns, and the general a castle makes during
// the campaign (he has no name texts of his own): the Yarv edition asks the texts by key for every
// person, and a key they lack must not leave the generated persons "Unknown".
TEST_F(PersonNameLookupTest, EveryEditionNamesTheStartPersonsAndTheGeneralsTheCastlesMake)
{
    const struct
    {
        const char* pEdition;
        DWORD dwFlags;
    } editions[] = {
        {"game", g_dwEditionFlags},
        {"Yarv", (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV},
        {"Bexa", (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA},
        {"Dolv", (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_DOLV},
        {"no flag", GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED},
    };
    for (CCampaignData* pCampaign : m_campaigns)
    {
        CCastle* pCastle = pCampaign->GetCastleList().GetAt(1);
        ASSERT_NE(pCastle, nullptr);
        const CPerson* pMade = pCastle->CreatePerson(-1, PERSON_JOB_GENERAL, 0.0);
        ASSERT_NE(pMade, nullptr);
        ASSERT_FALSE(pMade->m_bListed);
    }
    for (const auto& edition : editions)
    {
        SCOPED_TRACE(edition.pEdition);
        CEditionScope scope(edition.dwFlags);
        int32_t nGenerated = 0;
        for (CCampaignData* pCampaign : m_campaigns)
            for (int32_t n = 1; n <= pCampaign->GetPersonList().GetCount(); ++n)
            {
                CPerson* pPerson = pCampaign->GetPersonList().GetAt(n);
                ASSERT_NE(pPerson, nullptr);
                const std::u16string shown = pPerson->GetName();
                EXPECT_FALSE(shown.empty()) << pPerson->m_szName;
                EXPECT_EQ(shown.find(u"Unknown"), std::u16string::npos) << pPerson->m_szName;
                nGenerated += pPerson->m_bListed ? 0 : 1;
            }
        EXPECT_EQ(nGenerated, m_campaigns.GetCount());
    }
}

TEST_F(PersonNameLookupTest, TheDisplayNameIsTheCalledNameCutToSevenCharacters)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    CPerson::SetText(pGeneral->m_szCommonName, "Ignored"); // the key's text counts, not the stored name
    const std::u16string called = Lookup(pGeneral->GetCommonNameKey(), pGeneral);
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(std::u16string(pGeneral->GetName()), called.substr(0, 7));
}

TEST_F(PersonNameLookupTest, TheCardShowsTheNameInsteadOfDashes)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    CDDDlgPersonnelInfo::SOptions options;
    options.pCampaign = m_pCampaign;
    CDDDlgPersonnelInfo card(GAME_GetEditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"), CPoint2i(213, 171),
                             pGeneral, options);
    EXPECT_EQ(Text(card, CDDDlgPersonnelInfo::TEXT_FULL_NAME), std::u16string(pGeneral->GetName()));
    EXPECT_NE(Text(card, CDDDlgPersonnelInfo::TEXT_FULL_NAME), u"--");
}

// A general made during the campaign has no name texts under his keys: the card of the editions that
// ask by key names him all the same, by his own names.
TEST_F(PersonNameLookupTest, TheCardNamesAGeneralTheCastleMadeInTheEditionsThatAskByKey)
{
    CCastle* pCastle = m_pCampaign->GetCastleList().GetAt(1);
    ASSERT_NE(pCastle, nullptr);
    CPerson* pMade = pCastle->CreatePerson(-1, PERSON_JOB_GENERAL, 0.0);
    ASSERT_NE(pMade, nullptr);
    CPerson::SetText(pMade->m_szOtherName, "Orulin");
    for (const DWORD dwEdition : {EDITION_FLAG_YARV, EDITION_FLAG_BEXA, EDITION_FLAG_CIRN})
    {
        SCOPED_TRACE(dwEdition);
        CEditionScope scope((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | dwEdition);
        CDDDlgPersonnelInfo::SOptions options;
        options.pCampaign = m_pCampaign;
        CDDDlgPersonnelInfo card(GAME_GetEditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"), CPoint2i(213, 171),
                                 pMade, options);
        EXPECT_EQ(Text(card, CDDDlgPersonnelInfo::TEXT_FULL_NAME), std::u16string(pMade->GetName()));
        EXPECT_EQ(Text(card, CDDDlgPersonnelInfo::TEXT_OTHER_NAME), u"Orulin");
    }
}

TEST_F(PersonNameLookupTest, NamesKeysAndFallbacks)
{
    CPerson stranger(true);
    NameStranger(stranger, "Quesdor Mionsae Orulin");
    const DWORD dwFlags = g_dwEditionFlags;
    const struct
    {
        const char* pTag;
        bool bVariants;
        const char16_t* pBefore;
        const char16_t* pExpected;
    } cases[] = {
        {"Quesdor", true, u"", u"Quesdor"},                         // a name of the lists is itself
        {"Quesdor", true, u"Sir ", u"Sir Quesdor"},                 // appended to what is there
        {"Quesdor Mionsae Orulin", true, u"", u"MionsaeQuesdor"},   // own full name: family, given
        {"Quesdor Mionsae Orulin", false, u"", u"Mionsae Quesdor"}, // with a blank without variants
        {"Nobody At All", true, u"Sir ", u"Unknown"},               // anything else replaces the text
        {"", true, u"", u"Unknown"},
        {nullptr, true, u"", u"Unknown"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pTag ? c.pTag : "(null)");
        g_dwEditionFlags =
            c.bVariants ? (dwFlags | EDITION_FLAG_TEXT_VARIANTS) : (dwFlags & ~EDITION_FLAG_TEXT_VARIANTS);
        EXPECT_EQ(Lookup(c.pTag, &stranger, c.pBefore), c.pExpected);
    }
    g_dwEditionFlags = dwFlags;
    EXPECT_EQ(Lookup("Quesdor Mionsae Orulin", nullptr), u"Unknown") << "no person, no fallback";
}

TEST_F(PersonNameLookupTest, ATextLongerThanTheBufferIsCutAndEnded)
{
    WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
    buffer[0] = 0;
    GAME_GetPersonNameText("Quesdor", nullptr, buffer, 4);
    EXPECT_EQ(std::u16string(buffer), u"Que");
    GAME_GetPersonNameText("Nobody", nullptr, buffer, 4);
    EXPECT_EQ(std::u16string(buffer), u"Unk");
}

TEST_F(PersonNameLookupTest, BeforeTheMapsTheLookupFileAnswers)
{
    CStrToIntMap* pMap = g_pLocalTextManager->GetPersonNameMap();
    g_pLocalTextManager->SetPersonNameMap(nullptr);
    CPerson stranger(true);
    NameStranger(stranger, "Quesdor");
    const DWORD dwFlags = g_dwEditionFlags;
    EXPECT_EQ(Lookup("QUESDOR", nullptr), u"Quesdor") << "names compared without regard to case";
    EXPECT_EQ(Lookup("Nobody", nullptr), u"Unknown");
    // Without the variants a full name of the file gives way to the joined names.
    g_dwEditionFlags = dwFlags & ~EDITION_FLAG_TEXT_VARIANTS;
    EXPECT_EQ(Lookup("Quesdor", &stranger), u"Mionsae Quesdor");
    g_dwEditionFlags = dwFlags;
    EXPECT_EQ(Lookup("Quesdor", &stranger), u"Quesdor");
    g_pLocalTextManager->SetPersonNameMap(pMap);
}

TEST_F(PersonNameLookupTest, ThePersonsAskTheInstalledLookup)
{
    CPerson stranger(true);
    NameStranger(stranger, "Quesdor Mionsae Orulin");
    WCHAR buffer[32] = {};
    PERSON_GetNameText("Orulin", &stranger, buffer, 32);
    EXPECT_EQ(std::u16string(buffer), u"Orulin");
    PERSON_SetNameTextLookup(nullptr);
    buffer[0] = 0;
    PERSON_GetNameText("1040", &stranger, buffer, 32);
    EXPECT_EQ(std::u16string(buffer), u"Unknown") << "the headless lookup knows no keys";
    GAME_InstallPersonNameLookup();
}

TEST_F(PersonNameLookupTest, TheNamesTakeOnlyBlocksOfTheirOwn)
{
    const CStrToIntMap* pNames = g_pLocalTextManager->GetPersonNameMap();
    const CStrToIntMap* pTags = g_pLocalTextManager->GetTextDefinitionMap();
    ASSERT_TRUE(pNames && pTags);
    EXPECT_GT(pNames->GetCount(), 500) << "the names of every list and the start campaigns' keys";
    std::map<int32_t, std::string> tagOfIndex;
    for (const auto& [tag, nIndex] : *pTags)
        tagOfIndex[nIndex] = tag;
    for (const auto& [name, nIndex] : *pNames)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(tagOfIndex[nIndex].rfind("LOCALTEXT_PERSON_NAME_", 0), 0u) << "a name over another text";
        ASSERT_NE(g_pLocalTextManager->GetTextBlock(nIndex), nullptr);
    }
    int32_t nIndex = 0;
    ASSERT_TRUE(pNames->Get("Quesdor", nIndex));
    EXPECT_EQ(g_pLocalTextManager->GetTextBlock(nIndex)->GetTextString(), u"Quesdor");
}
