// Portraits and banners: the folders are searched in the stated order, size variants are never
// drawn, a tree without the folder gives the defaults, and the stored path is turned back into
// the base bitmap under the edition's root.
#include "GenerationCampaign.h"

#include "foundation/RandStream.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace
{
// Written with forward slashes for the files on disk; the paths the persons store use backslashes,
// so the expected strings spell the folder out again.
const std::string PORTRAITS = "Cirn/images/cmn/portraits/";

// The files hold a single byte, so a choice can rest only on folder and file names, never on the
// picture. Each test gets its own fixture and with it its own folder, so a test must create every
// file it expects to be found.
class PersonPortraitTest : public testing::Test
{
protected:
    void Face(const std::string& relative) { m_folder.WriteBytes(PORTRAITS + relative, "x"); }
    void Texture(const std::string& name) { m_folder.WriteBytes("Cirn/Terrain/" + name, "x"); }
    CTempFolder m_folder;
};
} // namespace

// Five of the six files are size variants of the same face. Twenty seeds give a variant that
// slipped into the pool many chances to be drawn. One draw is used even though only one candidate
// is left, which keeps the random stream's position predictable.
TEST_F(PersonPortraitTest, OnlyBaseBitmapsAreDrawn)
{
    for (const char* pName :
         {"face.bmp", "faceSmall.bmp", "faceMedium.bmp", "faceTiny.bmp", "faceMini.bmp", "faceBttl.bmp"})
        Face(std::string("malvorra/female/happyFriendly/") + pName);
    for (DWORD nSeed = 1; nSeed <= 20; ++nSeed)
    {
        CPerson person(true);
        person.m_nCulture = 3;
        person.m_bMale = 0;
        MATH_SeedRandomStream(0, nSeed);
        person.ChoosePortrait(nullptr, false, false);
        EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\malvorra\\female\\happyFriendly\\face.bmp");
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 1);
    }
}

// A folder holding nothing but variants counts as empty. The default is then set without touching
// the random stream, hence 0 draws. The second half asks for a child's portrait of a culture that
// has no folder at all.
TEST_F(PersonPortraitTest, FolderWithOnlyVariantsOrNoFolderGivesTheDefault)
{
    Face("vorsk/male/happyFriendly/faceMini.bmp");
    CPerson person(true);
    person.m_nCulture = 8;
    MATH_SeedRandomStream(0, 1);
    person.ChoosePortrait(nullptr, false, false);
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0.bmp");
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 0);
    person.m_nCulture = 4;
    person.ChoosePortrait(nullptr, true, false);
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0.bmp") << "children too";
}

// The son's father number equals the ruler of his nation, so rulerChild is tried first even though
// the caller's flag is false. The title rank is set along the way. The second call must find the
// folder that was missing in the first, so a missing folder may not be remembered as missing.
TEST_F(PersonPortraitTest, RulersSonSearchesRulerChildThenHappyFriendly)
{
    CGenerationCampaign campaign;
    campaign.AddNation(5, {30, 0, -1, {}});
    CPerson* pSon = campaign.AddPerson(31);
    campaign.Place(*pSon, 40, 5);
    pSon->m_nFatherID = 30;
    pSon->m_nCulture = 2;
    Face("belvaskor/male/happyFriendly/calm.bmp");
    pSon->ChoosePortrait(nullptr, false, false);
    EXPECT_STREQ(pSon->m_szPortrait, "Cirn\\images\\cmn\\portraits\\belvaskor\\male\\happyFriendly\\calm.bmp")
        << "no ruler's child folder: the friendly one";
    EXPECT_EQ(pSon->m_nTitleRank, 42);
    Face("belvaskor/male/rulerChild/proud.bmp");
    pSon->ChoosePortrait(nullptr, false, false);
    EXPECT_STREQ(pSon->m_szPortrait, "Cirn\\images\\cmn\\portraits\\belvaskor\\male\\rulerChild\\proud.bmp");
}

// The daughter's father is 12 while the nation's ruler is 30, so the caller's flag is not enough
// and the friendly face is taken although a rulerChild folder exists. The person outside any
// campaign has no ruler to compare with, and there the flag decides.
TEST_F(PersonPortraitTest, RulerChildFlagNeedsASonOrNoNation)
{
    CGenerationCampaign campaign;
    campaign.AddNation(5, {30, 0, -1, {}});
    Face("quesmir/female/happyFriendly/smile.bmp");
    Face("quesmir/female/rulerChild/crown.bmp");
    CPerson* pDaughter = campaign.AddPerson(32);
    campaign.Place(*pDaughter, 40, 5);
    pDaughter->m_nFatherID = 12;
    pDaughter->m_bMale = 0;
    pDaughter->m_nCulture = 1;
    pDaughter->ChoosePortrait(nullptr, false, true);
    EXPECT_STREQ(pDaughter->m_szPortrait, "Cirn\\images\\cmn\\portraits\\quesmir\\female\\happyFriendly\\smile.bmp");
    CPerson free(true);
    free.m_bMale = 0;
    free.m_nCulture = 1;
    free.ChoosePortrait(nullptr, false, true);
    EXPECT_STREQ(free.m_szPortrait, "Cirn\\images\\cmn\\portraits\\quesmir\\female\\rulerChild\\crown.bmp");
}

// The picture exists only below "other", yet the stored path begins with the edition's root. For
// children the folder order differs too: children comes before the sex.
TEST_F(PersonPortraitTest, CallersRootIsSearchedButTheEditionRootIsStored)
{
    m_folder.WriteBytes("other/images/cmn/portraits/wessvaro/children/male/kid.bmp", "x");
    CPerson person(true);
    person.m_nCulture = 9;
    person.ChoosePortrait("other", true, false);
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\wessvaro\\children\\male\\kid.bmp");
}

// Unlike ChoosePortrait, the guest's default keeps the root the caller passed and carries a number
// from 1 to 12.
TEST_F(PersonPortraitTest, GuestsHaveTheirOwnFolderAndNumberedDefaults)
{
    CPerson guest(true);
    MATH_SeedRandomStream(0, 3);
    guest.ChooseGuestPortrait("root");
    std::string path = guest.m_szPortrait;
    EXPECT_EQ(path.rfind("root\\images\\cmn\\portraits\\cmn_icon_Portrait", 0), 0u) << path;
    // The 8 skips the length of "Portrait". The search is case-sensitive and runs from the end, so
    // the folder "portraits" is not mistaken for it.
    int n = atoi(path.c_str() + path.rfind("Portrait") + 8);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 12);
    Face("!Guests/male/walker.bmp");
    Face("!Guests/male/walkerBttl.bmp");
    Face("!Guests/male/walkerTiny.bmp");
    int nBattle = 0;
    for (DWORD nSeed = 1; nSeed <= 20; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        guest.ChooseGuestPortrait(nullptr);
        nBattle += std::string(guest.m_szPortrait).find("Bttl") != std::string::npos;
        EXPECT_EQ(std::string(guest.m_szPortrait).find("Tiny"), std::string::npos);
    }
    EXPECT_GT(nBattle, 0) << "a guest's battle picture counts as a base bitmap";
}

TEST_F(PersonPortraitTest, PortraitFileNameTurnsVariantsBackAndAddsTheRoot)
{
    CPerson person(true);
    EXPECT_STREQ(person.GetPortraitFileName(), "Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0.bmp");
    CPerson::SetText(person.m_szPortrait, "images\\cmn\\portraits\\vorsk\\male\\happyFriendly\\faceTiny.bmp");
    EXPECT_STREQ(person.GetPortraitFileName(), "Cirn\\images\\cmn\\portraits\\vorsk\\male\\happyFriendly\\face.bmp");
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\vorsk\\male\\happyFriendly\\face.bmp");
    CPerson::SetText(person.m_szPortrait, "Cirn\\x\\oneMini.bmp");
    EXPECT_STREQ(person.GetPortraitFileName(true), "Cirn\\x\\one.bmp") << "a free-standing person gets no icon";
}

// Backslashes and forward slashes both count as separators, and a step up is refused at the start,
// in the middle or at the very end of the path. A leading separator and a drive letter are refused
// as well. Only a part that is exactly two dots is a step up, so a..b passes.
TEST_F(PersonPortraitTest, APortraitPathOutOfTheGameFolderGivesTheDefault)
{
    CPerson person(true);
    for (const char* pPath : {"..\\..\\secret.bmp", "images\\..\\..\\x.bmp", "images/../../x.bmp", "\\etc\\x.bmp",
                              "/etc/x.bmp", "C:\\x.bmp", "images\\cmn\\.."})
    {
        CPerson::SetText(person.m_szPortrait, pPath);
        EXPECT_STREQ(person.GetPortraitFileName(), "Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0.bmp") << pPath;
    }
    CPerson::SetText(person.m_szPortrait, "images\\a..b\\face.bmp");
    EXPECT_STREQ(person.GetPortraitFileName(), "Cirn\\images\\a..b\\face.bmp") << "dots inside a name stay";
}

// Three years old gives the child icon, twenty-three the person's own picture. The stored path
// gets its root even in the call that returns the icon, and the icon itself is never stored.
TEST_F(PersonPortraitTest, ChildIconOnlyForAChildOfACampaign)
{
    CGenerationCampaign campaign;
    CPerson* pChild = campaign.AddPerson(4);
    pChild->m_nBirthYear = campaign.m_date.GetYear() - 3;
    CPerson::SetText(pChild->m_szPortrait, "images\\a\\kid.bmp");
    EXPECT_STREQ(pChild->GetPortraitFileName(true), "Cirn\\images\\cmn\\portraits\\cmn_icon_PortraitChild.bmp");
    EXPECT_STREQ(pChild->m_szPortrait, "Cirn\\images\\a\\kid.bmp");
    EXPECT_STREQ(pChild->GetPortraitFileName(false), "Cirn\\images\\a\\kid.bmp");
    pChild->m_nBirthYear -= 20;
    EXPECT_STREQ(pChild->GetPortraitFileName(true), "Cirn\\images\\a\\kid.bmp");
}

// The textures are added one at a time to show the order: the person's own banner, then the
// ruler's, then the default of the colour. A colour of -1 means the nation's, here yellow; any
// other number asked for replaces it.
TEST_F(PersonPortraitTest, CirnBannerFallsBackToTheRulerAndTheDefault)
{
    CGenerationCampaign campaign;
    campaign.AddNation(5, {-1, 2, -1, {}}); // yellow, no ruler
    CPerson* pPerson = campaign.AddPerson(10092);
    campaign.Place(*pPerson, 40, 5);
    EXPECT_STREQ(pPerson->GetBannerTextureNames(false, -1), "MeshTex_FlagBig1_yellow_Default.jpg")
        << "no texture at all: the default, whether it exists or not";
    Texture("MeshTex_FlagBig1_yellow_Molk_B1.jpg");
    EXPECT_STREQ(pPerson->GetBannerTextureNames(false, -1), "MeshTex_FlagBig1_yellow_Molk_B1.jpg");
    EXPECT_STREQ(pPerson->GetBannerTextureNames(true, 0), "MeshTex_FlagBig1_red_Default.jpg") << "asked colour";

    // Another person of the nation takes his ruler's banner.
    campaign.m_nations[5].nRulerID = 10092;
    CPerson* pGeneral = campaign.AddPerson(500);
    campaign.Place(*pGeneral, 40, 5);
    CPerson::SetText(pGeneral->m_szFamilyName, "Brant");
    EXPECT_STREQ(pGeneral->GetBannerTextureNames(false, -1), "MeshTex_FlagBig1_yellow_Molk_B1.jpg");
    Texture("MeshTex_FlagBig1_yellow_Brant1.jpg");
    EXPECT_STREQ(pGeneral->GetBannerTextureNames(false, -1), "MeshTex_FlagBig1_yellow_Brant1.jpg");

    // The start data's name decides at once.
    CPerson::SetText(pGeneral->m_szText3, "MeshTex_Lion.bmp");
    // The prefix and the extension are cut from the stored name and the colour is added. No file
    // Lion_yellow.jpg was created, so this name is used without looking for it.
    EXPECT_STREQ(pGeneral->GetBannerTextureNames(false, -1), "Lion_yellow.jpg");
}

// The nation has no ruler whose banner could be borrowed, so the plain flag in its colour is taken
// before the default. A person without a nation falls back to colour 0, red.
TEST_F(PersonPortraitTest, RulerWithoutBannerFallsBackToTheColourFlag)
{
    CGenerationCampaign campaign;
    campaign.AddNation(5, {-1, 4, -1, {}});
    CPerson* pPerson = campaign.AddPerson(600);
    campaign.Place(*pPerson, 40, 5);
    Texture("MeshTex_flagCaptain_Color_blue.bmp");
    EXPECT_STREQ(pPerson->GetBannerTextureNames(true, -1), "MeshTex_flagCaptain_Color_blue.bmp");
    CPerson free(true);
    EXPECT_STREQ(free.GetBannerTextureNames(false, -1), "MeshTex_FlagBig1_red_Default.jpg") << "colour 0";
}

// No texture files are created, so these names are built whether or not a file exists. Colour 1
// shows only in the Yarv name; the other two are made from the family and personal names. Each
// scope closes before the next opens, so one edition's flags do not reach the next.
TEST_F(PersonPortraitTest, BannerNamesByEdition)
{
    CPerson person(true);
    CPerson::SetText(person.m_szFamilyName, "Vane");
    CPerson::SetText(person.m_szPersonalName, "Orin");
    {
        CEditionScope bexa(EDITION_FLAG_BEXA);
        EXPECT_STREQ(person.GetBannerTextureNames(true, 1), "MeshTex_flagCaptain_Vane_Orin.bmp");
    }
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        EXPECT_STREQ(person.GetBannerTextureNames(false, 1), "MeshTex_FlagBig1_orange_default.bmp");
    }
    {
        CEditionScope jusk(0);
        EXPECT_STREQ(person.GetBannerTextureNames(false, 1), "MeshTex_flagGeneral_Vane_Orin.bmp");
    }
}

// Adding or removing a file changes the folder's write time, and that must make a kept list stale.
// The first loop asks twice so that the second answer can come from the kept list.
TEST_F(PersonPortraitTest, AListedFolderIsListedAgainWhenAFileComesOrGoes)
{
    const std::string folder = PORTRAITS + "drovaine/male/happyFriendly/";
    Face("drovaine/male/happyFriendly/first.bmp");
    // Still for an hour: its list is kept.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(m_folder.File(folder), hourAgo);
    CPerson person(true);
    person.m_nCulture = 6;
    for (int32_t nTime = 0; nTime < 2; ++nTime)
    {
        person.ChoosePortrait(nullptr, false, false);
        EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\drovaine\\male\\happyFriendly\\first.bmp");
    }
    std::filesystem::remove(m_folder.File(folder + "first.bmp"));
    Face("drovaine/male/happyFriendly/second.bmp");
    person.ChoosePortrait(nullptr, false, false);
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\drovaine\\male\\happyFriendly\\second.bmp");
    // Changed, then still again with another time: the new list is kept.
    std::filesystem::last_write_time(m_folder.File(folder), hourAgo + std::chrono::minutes(1));
    // The folder's time is now a minute later than the one the first list was kept under. With the
    // same time again, the old list naming first.bmp could pass for current.
    person.ChoosePortrait(nullptr, false, false);
    EXPECT_STREQ(person.m_szPortrait, "Cirn\\images\\cmn\\portraits\\drovaine\\male\\happyFriendly\\second.bmp");
}
