// The persons' part of the data tree: the name lists of every culture and region, the portraits of
// every folder the portrait choice searches with their sizes, and the banners; a person generated
// from the tree loads his portrait through the image class.
#include "CampaignTreeFiles.h"
#include "SharedTreeTest.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"

#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/NameListFile.h"
#include "persons/Person.h"
#include "persons/PersonCultures.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "shell/NationColorName.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/MyImage.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace
{
// The tree beside the test program that DataTreeTest builds too, under the same lock.
class PersonTreeTest : public CSharedTreeTest
{
protected:
    static bool LoadsAt(const std::string& treePath, int32_t nWidth, int32_t nHeight)
    {
        CMyImage image;
        const std::string path = PLAT_ResolvePath(treePath.c_str());
        bool bJpeg = path.ends_with(".jpg");
        if ((bJpeg ? image.LoadJpeg(path.c_str()) : image.LoadBmp(path.c_str())) != 0)
            return false;
        return image.GetWidth() == nWidth && image.GetHeight() == nHeight;
    }
};
} // namespace

TEST_F(PersonTreeTest, EveryNameListHoldsPersonalNames)
{
    for (int32_t i = 0; i < PERSON_NUM_NAME_LIST_FILES; ++i)
    {
        std::string path = std::string("data\\cmn\\") + PERSON_GetNameListFileByIndex(i);
        CNameListFile file;
        ASSERT_TRUE(file.Open(path.c_str())) << path;
        std::string name;
        EXPECT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, true, name), CNameListFile::DRAW_NAME) << path;
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(file.Draw(NAMELIST_FAMILY_MALE, true, name), CNameListFile::DRAW_NAME) << path;
    }
}

TEST_F(PersonTreeTest, EveryPortraitFolderHoldsFacesWithTheirSizes)
{
    for (int32_t nCulture = PERSON_FIRST_CULTURE; nCulture <= PERSON_LAST_CULTURE; ++nCulture)
        for (bool bMale : {true, false})
        {
            const std::string culture =
                std::string("Cirn\\images\\cmn\\portraits\\") + PERSON_GetPortraitCultureFolder(nCulture) + "\\";
            const std::string sex = PERSON_GetSexFolder(bMale);
            for (const std::string& folder : {culture + sex + "\\happyFriendly\\", culture + sex + "\\rulerChild\\",
                                              culture + "children\\" + sex + "\\"})
            {
                EXPECT_TRUE(LoadsAt(folder + "Face01.bmp", 80, 100)) << folder;
                EXPECT_TRUE(LoadsAt(folder + "Face01Medium.bmp", 64, 80)) << folder;
                EXPECT_TRUE(LoadsAt(folder + "Face01Small.bmp", 56, 70)) << folder;
                // The mini and tiny faces hold their three looks side by side.
                EXPECT_TRUE(LoadsAt(folder + "Face01Mini.bmp", 3 * 40, 50)) << folder;
                EXPECT_TRUE(LoadsAt(folder + "Face01Tiny.bmp", 3 * 24, 30)) << folder;
            }
        }
    EXPECT_TRUE(LoadsAt("Cirn\\images\\cmn\\portraits\\!Guests\\female\\Face02.bmp", 80, 100));
    EXPECT_TRUE(LoadsAt("Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0Mini.bmp", 3 * 40, 50));
    EXPECT_TRUE(LoadsAt("Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0Medium.bmp", 64, 80));
    EXPECT_TRUE(LoadsAt("Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait12.bmp", 80, 100));
    EXPECT_TRUE(LoadsAt("Cirn\\images\\cmn\\portraits\\cmn_icon_PortraitChild.bmp", 80, 100));
}

// A court of a dozen officers of one culture should not look like twins: every grown man's and
// woman's folder holds eight faces, no two of them the same picture.
TEST_F(PersonTreeTest, EveryGrownPersonsFolderHoldsEightDifferentFaces)
{
    for (int32_t nCulture = PERSON_FIRST_CULTURE; nCulture <= PERSON_LAST_CULTURE; ++nCulture)
        for (bool bMale : {true, false})
        {
            const std::string folder = std::string("Cirn\\images\\cmn\\portraits\\") +
                                       PERSON_GetPortraitCultureFolder(nCulture) + "\\" + PERSON_GetSexFolder(bMale) +
                                       "\\happyFriendly\\";
            std::set<std::string> faces;
            for (int32_t nFace = 1; nFace <= 8; ++nFace)
            {
                char name[16];
                std::snprintf(name, sizeof(name), "Face%02d.bmp", nFace);
                std::ifstream file(PLAT_ResolvePath((folder + name).c_str()), std::ios::binary);
                ASSERT_TRUE(file) << folder << name;
                faces.insert(std::string(std::istreambuf_iterator<char>(file), {}));
            }
            EXPECT_EQ(faces.size(), 8u) << folder;
        }
}

TEST_F(PersonTreeTest, BannersOfEveryColourLoad)
{
    for (int32_t nColor = 0; nColor < NUM_NATION_COLORS; ++nColor)
    {
        const std::string color = GAME_GetNationColorName(nColor);
        EXPECT_TRUE(LoadsAt("Cirn\\Terrain\\MeshTex_FlagBig1_" + color + "_Default.jpg", 128, 64)) << color;
        EXPECT_TRUE(LoadsAt("Cirn\\Terrain\\MeshTex_flagCaptain_Color_" + color + ".bmp", 128, 64)) << color;
    }
}

TEST_F(PersonTreeTest, GeneratedPersonLoadsHisPortraitAndBanner)
{
    for (int32_t nCulture = PERSON_FIRST_CULTURE; nCulture <= PERSON_LAST_CULTURE; ++nCulture)
    {
        CPerson person(true);
        MATH_SeedRandomStream(0, static_cast<DWORD>(nCulture));
        ASSERT_TRUE(
            person.InitRandom(100 + nCulture, "data\\cmn", nullptr, nullptr, nCulture, false, nullptr, 1, -1, nullptr));
        EXPECT_STRNE(person.m_szPersonalName, "");
        std::string portrait = person.GetPortraitFileName();
        EXPECT_EQ(portrait.find("cmn_icon_Portrait0"), std::string::npos) << "a face of the culture's folder";
        EXPECT_TRUE(LoadsAt(portrait, 80, 100)) << portrait;
        // The world map's small sizes beside it.
        EXPECT_TRUE(LoadsAt(portrait.substr(0, portrait.size() - 4) + "Mini.bmp", 3 * 40, 50)) << portrait;
        std::string banner = std::string("Cirn\\Terrain\\") + person.GetBannerTextureNames(false, -1);
        EXPECT_TRUE(LoadsAt(banner, 128, 64)) << banner;
    }
}

// The dialogs call a nation by the text its name finds in the lookup file; a name missing there
// would fall back to a person's text of the same name (a nation shown as one of its lords).
TEST_F(PersonTreeTest, EveryNationOfTheStartListIsCalledByItsOwnName)
{
    GAME_InitLocalText();
    CCampaignDataList campaigns;
    ASSERT_TRUE(campaigns.ReadFile(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)).c_str()));
    int nNations = 0;
    for (CCampaignData* pCampaign : campaigns)
        for (const CNation* pNation : pCampaign->GetNationList())
        {
            const std::string name = pNation->GetName().GetText();
            const CTextBlock* pBlock = g_pLocalTextManager->GetTextBlock(GAME_LookupNationNameId(name.c_str()));
            ASSERT_NE(pBlock, nullptr) << name;
            EXPECT_EQ(pBlock->GetTextString(), std::u16string(name.begin(), name.end())) << name;
            ++nNations;
        }
    EXPECT_GT(nNations, 20);
}
