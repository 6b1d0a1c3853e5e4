// What the campaign dialogs' tests share: a fresh game folder holding the tree the build made, the
// screens' text start-up and the null renderer (FrontendTest), and the data tree's first start
// campaign read from its start list, whose nations, castles and persons the dialogs show, with the
// program's lookup of the persons' names installed as its start-up installs it.
#pragma once

#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaigndialogs/PersonNameLookup.h"
#include "castles/Castle.h"
#include "foundation/FileStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "ui/DDDialog.h"

#include <fstream>
#include <iterator>
#include <string>

namespace cdlg
{
constexpr int FILEID_START_LIST = 3738;

struct CampaignDialogsTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        GAME_InstallPersonNameLookup();
        std::ifstream in(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)), std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(m_bytes.empty());
        CFileStream stream;
        ASSERT_TRUE(stream.OpenMemoryForRead(m_bytes.data(), static_cast<DWORD>(m_bytes.size())));
        ASSERT_TRUE(m_campaigns.Read(stream));
        m_pCampaign = m_campaigns.Find(0);
        ASSERT_NE(m_pCampaign, nullptr);
    }
    void TearDown() override
    {
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        FrontendTest::TearDown();
    }

    // The first ruler of a nation in the campaign's persons.
    CPerson* Ruler() const
    {
        for (int32_t n = 1; n <= m_pCampaign->GetPersonList().GetCount(); ++n)
        {
            CPerson* pPerson = m_pCampaign->GetPersonList().GetAt(n);
            if (pPerson && pPerson->m_dwJob == PERSON_JOB_RULER && pPerson->IsRuler())
                return pPerson;
        }
        return nullptr;
    }
    // The first adult whose base castle the campaign knows, who is no ruler and no ruler's family.
    CPerson* General() const
    {
        for (int32_t n = 1; n <= m_pCampaign->GetPersonList().GetCount(); ++n)
        {
            CPerson* pPerson = m_pCampaign->GetPersonList().GetAt(n);
            if (pPerson && pPerson->IsAdult() && pPerson->m_dwJob == PERSON_JOB_GENERAL &&
                m_pCampaign->FindCastle(pPerson->m_nBaseCityID))
                return pPerson;
        }
        return nullptr;
    }
    static std::u16string Text(const CDDDialog& dialog, int32_t nID)
    {
        const CTextBlock* pBlock = dialog.GetTextBlock(nID);
        return pBlock ? pBlock->GetTextString() : u"(none)";
    }
    static std::u16string Number(int32_t n)
    {
        const std::string text = std::to_string(n);
        return std::u16string(text.begin(), text.end());
    }
    static LPARAM Point(int32_t x, int32_t y) { return MAKELPARAM(x, y); }
    static void SendTo(CDDDialog& dialog, UINT nMessage, int32_t x, int32_t y)
    {
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, nMessage, 0, Point(x, y), bPassOn);
    }
    static void ClickOn(CDDDialog& dialog, int32_t x, int32_t y)
    {
        SendTo(dialog, WM_MOUSEMOVE, x, y);
        SendTo(dialog, WM_LBUTTONDOWN, x, y);
        SendTo(dialog, WM_LBUTTONUP, x, y);
    }
    static void ClickOn(CDDDialog& dialog, const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        ClickOn(dialog, pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
    }

    std::string m_bytes;
    CCampaignDataList m_campaigns;
    CCampaignData* m_pCampaign = nullptr;
};
} // namespace cdlg
