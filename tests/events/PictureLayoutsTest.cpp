// The picture dialog's layouts and the special-item dialogs over the tree the build made: where each
// layout puts its stamp, portrait, picture and texts, how the gift of a special item and an item's
// description are shown, and that a click on a won item opens its description.
#include "frontend/FrontendFixture.h"

#include "campaigndialogs/PersonNameLookup.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"

#include "campaign/CampaignFixture.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "dialogs/DDDlgClickableImage.h"
#include "events/DlgSpecialItem.h"
#include "events/DlgSpecialItemInfo.h"
#include "foundation/Edition.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/TextFitting.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "worldmap/WrldNoticeHooks.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The nation whose ruler SetUp looks up to serve as the person in the portraits.
constexpr int32_t LAYOUT_PLAYER = 1;
constexpr const char* LAYOUT_BACKGROUND = "images\\wrld\\dlg_bkgnd_default.bmp";
constexpr const char* LAYOUT_PICTURE = "images\\wrld\\dlgEvent_bkgnd_DlgReceiveSpecialItemFromCitizen.bmp";
// Message key handed to nearly every layout here. The layout table first asserts that
// DLG_GetTextTemplate finds it, so an empty message block later on cannot be blamed on a missing
// text.
constexpr const char* LAYOUT_KEY = "LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_CITIZEN";
// The sprite id that carries the stamp in layout 12 when its list is empty. It differs from
// CDDDlgClickableImage::STAMP_ID though both stamps stand at the same point, so the tests ask for
// each id by itself.
constexpr int32_t LAYOUT_MEDIUM_STAMP_ID = 9;

// Gives each test a filled campaign, a ruler with a known portrait and the Cirn edition. A test
// that needs another edition calls UseEdition before it builds its dialog, since the choice
// between stamp and no stamp is made during construction.
struct PictureLayoutsTest : FrontendTest
{
    void SetUp() override
    {
        // The base goes up first here and comes down last in TearDown, so the name lookups are
        // installed and cleared while the frontend stands.
        FrontendTest::SetUp();
        UseEdition(EDITION_FLAG_CIRN);
        // The lookups installed here are global, not part of the fixture; TearDown has to set both
        // back to null or they would outlast the test.
        GAME_InstallPersonNameLookup();
        FillFixtureCampaign(m_campaign);
        // Relies on the fixture campaign holding nation 1 and its ruler, as both results are used
        // at once.
        m_pRuler = m_campaign.FindPerson(m_campaign.FindNation(LAYOUT_PLAYER)->GetRulerID(false));
        // A fixed portrait path keeps the portrait sprites independent of whatever the filled
        // campaign gave this person.
        CPerson::SetText(m_pRuler->m_szPortrait, "images\\cmn\\portraits\\cmn_icon_Portrait9.bmp");
    }
    void TearDown() override
    {
        // Name text and text index are two separate lookups; clearing one leaves the other in
        // place for the next test in the same process.
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        FrontendTest::TearDown();
    }
    static std::string Path(const char* pRelative) { return GAME_GetEditionPath(pRelative); }
    // The text's place relative to the dialog.
    static CPoint2i At(const CDDDialog& dialog, const CRenderObj& object)
    {
        // Objects keep screen coordinates. With a top left of (213, 171), a stamp at (243, 196)
        // comes out as (30, 25), so expected places hold wherever the dialog opens.
        return CPoint2i(object.m_nX, object.m_nY) - dialog.GetTopLeft();
    }
    // The text as written, without the line breaks its block's width put in.
    static std::u16string Unwrapped(const CTextBlock& block)
    {
        // Works on a copy; the block keeps its breaks. Each break becomes exactly one space, so
        // the result equals the template only if wrapping replaced a space and the template has no
        // line break of its own.
        std::u16string text = block.GetTextString();
        for (char16_t& c : text)
            c = c == u'\n' ? u' ' : c;
        return text;
    }
    // The stamp stands at (30, 25); a status icon of a portrait may carry the same id elsewhere.
    static bool HasStamp(const CDDDialog& dialog, int32_t nID)
    {
        // A missing sprite and a sprite at another place both give false, so callers cannot tell
        // the two apart.
        const CDDSprite* pSprite = dialog.GetSprite(nID);
        return pSprite && At(dialog, *pSprite) == CPoint2i(30, 25);
    }
    // Text indices the text manager holds with some text, the first n.
    static std::vector<int32_t> FilledIndices(size_t n)
    {
        // May return fewer than n when the indices below 5000 run out, which is why callers assert
        // the size before they use the entries. Index 0 is not tried, and texts of 8 characters or
        // fewer are passed over so that the blocks built from the result have something to show.
        std::vector<int32_t> found;
        for (int32_t i = 1; found.size() < n && i < 5000; ++i)
            if (const CTextBlock* pText = g_pLocalTextManager->GetTextBlock(i); pText && pText->GetTextLength() > 8)
                found.push_back(i);
        return found;
    }
    // The item is made on the heap and the list receives its pointer, so the returned reference
    // stays good while later calls add more items. A description key without a text is allowed;
    // one test depends on that.
    CSpecialItem& AddItem(int32_t nType, const char* pName, const char* pDescriptionKey)
    {
        auto* pItem = new CSpecialItem();
        pItem->m_nType = nType;
        pItem->m_strName = pName;
        pItem->m_strDescriptionKey = pDescriptionKey;
        m_campaign.m_SpecialItemList.Add(pItem);
        return *pItem;
    }
    CCampaignData m_campaign;
    CPerson* m_pRuler = nullptr;
};
} // namespace

// One table drives the whole test: a row names the edition, the call that builds the dialog and
// what must be found in it. The loop below applies the same checks to each row, so a new layout
// variant needs a row and no new code.
TEST_F(PictureLayoutsTest, EachLayoutShowsItsStampPortraitPictureAndTextsWhereAsked)
{
    const std::vector<int32_t> none;
    const std::vector<int32_t> three = FilledIndices(3);
    ASSERT_EQ(three.size(), 3u);
    // Both paths are resolved once, under the Cirn edition from SetUp, and are then reused for
    // rows that run under other editions.
    const std::string background = Path(LAYOUT_BACKGROUND);
    const std::string picture = Path(LAYOUT_PICTURE);
    // A dialog position other than (0, 0) makes a mix-up of screen and dialog coordinates show up
    // as a wrong place.
    const CPoint2i at(213, 171);
    const CPoint2i portraitAt(50, 180);
    const CPoint2i pictureAt(200, 40);
    const CPoint2i textAt(180, 53);
    // Kept apart from -1, which one row passes to a layout as its text index, and from 0, which is
    // a real block id.
    constexpr int32_t NO_TEXT = -2;
    struct SCase
    {
        const char* pWhat;
        DWORD dwEdition;
        // A callable and not a finished dialog, because the dialog must be built after the loop
        // has switched to the row's edition. The lambdas capture the locals above by reference, so
        // those have to outlive the loop.
        std::function<CDDDlgClickableImage*()> make;
        int32_t nStampID; // -1: none
        bool bPortrait;   // sprite 0, labelled
        bool bPicture;    // sprite 8
        int32_t nTextID;  // the text block the layout ends with, NO_TEXT for none
        // Place of that text block relative to the dialog; not looked at when nTextID is NO_TEXT.
        CPoint2i textWhere;
    };
    const SCase cases[] = {
        {"5, Cirn", EDITION_FLAG_CIRN,
         [&] { return CDDDlgClickableImage::ConstructLayout5(at, LAYOUT_KEY, background.c_str(), textAt, false); },
         CDDDlgClickableImage::STAMP_ID, false, false, 0, textAt},
        {"5, Yarv: no stamp; the default text point", EDITION_FLAG_YARV,
         [&] {
             // A text point of (-1, -1) asks for the default place, which the row expects at (5,
             // 20).
             return CDDDlgClickableImage::ConstructLayout5(at, LAYOUT_KEY, background.c_str(), CPoint2i(-1, -1), false);
         },
         -1, false, false, 0, CPoint2i(5, 20)},
        {"8, standard portrait, text -1", EDITION_FLAG_CIRN,
         [&]
         {
             // The text index -1 makes no block even though a text point is passed along with it.
             return CDDDlgClickableImage::ConstructLayout8FromFileID(CDlgSpecialItem::FILEID_CITIZEN_GIFT, at,
                                                                     portraitAt, m_pRuler, 7, -1, textAt, false, false);
         },
         CDDDlgClickableImage::STAMP_ID, true, false, NO_TEXT, textAt},
        {"8, medium portrait, a text at (0, 0)", EDITION_FLAG_CIRN,
         [&]
         {
             // Here (0, 0) must be taken as a real point and not as a request for the default,
             // unlike (-1, -1) in the layout 5 row.
             return CDDDlgClickableImage::ConstructLayout8FromFileID(CDlgSpecialItem::FILEID_CITIZEN_GIFT, at,
                                                                     portraitAt, m_pRuler, 7, three[0], CPoint2i(0, 0),
                                                                     true, false);
         },
         CDDDlgClickableImage::STAMP_ID, true, false, 0, CPoint2i(0, 0)},
        {"9 by file id", EDITION_FLAG_DOLV,
         [&]
         {
             return CDDDlgClickableImage::ConstructLayout9FromFileID(
                 CDlgSpecialItem::FILEID_DAUGHTER_GIFT, at, portraitAt, m_pRuler, 0, LAYOUT_KEY, textAt, true, false);
         },
         CDDDlgClickableImage::STAMP_ID, true, false, 0, textAt},
        {"9 without a person, Yarv", EDITION_FLAG_YARV,
         [&]
         {
             // Without a person there must be no sprite 0, although a portrait point is given.
             return CDDDlgClickableImage::ConstructLayout9(background.c_str(), at, portraitAt, nullptr, 0, LAYOUT_KEY,
                                                           textAt, false, false);
         },
         -1, false, false, 0, textAt},
        {"10", EDITION_FLAG_BEXA,
         [&]
         {
             return CDDDlgClickableImage::ConstructLayout10(background.c_str(), picture.c_str(), at, pictureAt,
                                                            portraitAt, textAt, LAYOUT_KEY, m_pRuler, 0, true, true);
         },
         CDDDlgClickableImage::STAMP_ID, true, true, 0, textAt},
        {"12, no list, medium portrait, Yarv: the stamp all the same", EDITION_FLAG_YARV,
         [&]
         {
             // With an empty list no column blocks are made, so the message itself is block 0.
             return CDDDlgClickableImage::ConstructLayout12(background.c_str(), picture.c_str(), at, none,
                                                            CPoint2i(20, 20), pictureAt, portraitAt, textAt, LAYOUT_KEY,
                                                            m_pRuler, 0, true, false);
         },
         LAYOUT_MEDIUM_STAMP_ID, true, true, 0, textAt},
        {"12, three entries, standard portrait, Yarv", EDITION_FLAG_YARV,
         [&]
         {
             // The three column entries take blocks 0 to 2 and push the message to block 3. The
             // standard portrait also drops the stamp under Yarv, while the medium portrait of the
             // row above keeps one.
             return CDDDlgClickableImage::ConstructLayout12(background.c_str(), picture.c_str(), at, three,
                                                            CPoint2i(20, 20), pictureAt, portraitAt, textAt, LAYOUT_KEY,
                                                            m_pRuler, 0, false, false);
         },
         -1, true, true, 3, textAt},
    };
    const CTextBlock* pKeyText = DLG_GetTextTemplate(LAYOUT_KEY);
    ASSERT_NE(pKeyText, nullptr);
    for (const SCase& c : cases)
    {
        // Has to come before make(): the same layout 5 call yields a stamp under Cirn and none
        // under Yarv.
        UseEdition(c.dwEdition);
        // The factories return a dialog the caller must delete, so each one is gone before the
        // next row switches the edition.
        std::unique_ptr<CDDDlgClickableImage> pDialog(c.make());
        // Both stamp ids are checked on each row. A row with -1 therefore demands that neither id
        // stands at (30, 25), and a row with one id also rules out the other.
        EXPECT_EQ(HasStamp(*pDialog, CDDDlgClickableImage::STAMP_ID), c.nStampID == CDDDlgClickableImage::STAMP_ID)
            << c.pWhat;
        EXPECT_EQ(HasStamp(*pDialog, LAYOUT_MEDIUM_STAMP_ID), c.nStampID == LAYOUT_MEDIUM_STAMP_ID) << c.pWhat;
        const CDDSprite* pPortrait = pDialog->GetSprite(0);
        EXPECT_EQ(pPortrait != nullptr, c.bPortrait) << c.pWhat;
        // The place is compared when a portrait is both found and expected; the line above has
        // already reported any mismatch, and a null sprite must not be read.
        if (pPortrait && c.bPortrait)
        {
            EXPECT_EQ(At(*pDialog, *pPortrait), portraitAt) << c.pWhat;
        }
        const CDDSprite* pPicture = pDialog->GetSprite(8);
        // Sprite 8 has to be the very object in m_pPictureSprite. The null test is needed as well,
        // since without it two null pointers would compare equal and pass for a picture.
        EXPECT_EQ(pPicture == pDialog->m_pPictureSprite && pPicture != nullptr, c.bPicture) << c.pWhat;
        if (c.nTextID == NO_TEXT)
        {
            // Block 0 is where a lone message would go, so its absence shows that none was made.
            // The continue skips the checks below, which need a block to read.
            EXPECT_EQ(pDialog->GetTextBlock(0), nullptr) << c.pWhat;
            continue;
        }
        const CTextBlock* pText = pDialog->GetTextBlock(c.nTextID);
        // An assert, because the lines below read through the pointer; a failure here ends the
        // test and leaves the remaining rows unchecked.
        ASSERT_NE(pText, nullptr) << c.pWhat;
        EXPECT_EQ(At(*pDialog, *pText), c.textWhere) << c.pWhat;
        EXPECT_FALSE(pText->GetTextString().empty()) << c.pWhat;
        if (c.bPicture)
        {
            // The text written on the picture keeps 45 pixels clear of its right edge.
            EXPECT_EQ(pText->m_nWidth, pPicture->m_nWidth - 45) << c.pWhat;
            EXPECT_EQ(pText->m_nHeight, pPicture->m_nHeight) << c.pWhat;
            EXPECT_GT(pText->m_nDepth, pPicture->m_nDepth) << c.pWhat;
        }
    }
}

// Layout 7 stacks a list of text indices. Block ids follow the position in the list and not the
// number of blocks made, so the entry after the gap is block 2 and not block 1.
TEST_F(PictureLayoutsTest, ATextColumnPassesOverMissingEntriesAndStacksTheOthersByTheirHeight)
{
    const std::vector<int32_t> found = FilledIndices(2);
    ASSERT_EQ(found.size(), 2u);
    const std::vector<int32_t> texts = {found[0], -1, found[1]};
    const std::string background = Path(LAYOUT_BACKGROUND);
    std::unique_ptr<CDDDlgClickableImage> pDialog(
        CDDDlgClickableImage::ConstructLayout7(background.c_str(), CPoint2i(213, 171), &texts, CPoint2i(40, 60)));
    const CTextBlock* pFirst = pDialog->GetTextBlock(0);
    const CTextBlock* pThird = pDialog->GetTextBlock(2);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pDialog->GetTextBlock(1), nullptr) << "-1 makes no block";
    EXPECT_EQ(At(*pDialog, *pFirst), CPoint2i(40, 60));
    EXPECT_EQ(pThird->m_nX, pFirst->m_nX);
    // The gap of 20 and at least one line of the first text; the missing entry adds nothing.
    const int32_t nStep = pThird->m_nY - pFirst->m_nY;
    // The limits are loose because the height depends on the font and on which text the search
    // happened to find. A first text 30 high gives a step of 20 + 30 = 50, well inside the range
    // from 28 to 220.
    EXPECT_GT(nStep, 20 + 8);
    EXPECT_LT(nStep, 20 + 200) << "one entry's height, not two";

    // The list comes in as a pointer, and null is a valid argument that stands for no column at
    // all.
    std::unique_ptr<CDDDlgClickableImage> pEmpty(
        CDDDlgClickableImage::ConstructLayout7(background.c_str(), CPoint2i(213, 171), nullptr, CPoint2i(40, 60)));
    EXPECT_EQ(pEmpty->GetTextBlock(0), nullptr) << "no list, no texts";
}

// Layout 9 adds a second block for this one message key. The same call with another key, further
// down, shows that the key alone brings the block in.
TEST_F(PictureLayoutsTest, TheWarriorMonksAttackNamesItsLossesUnderItsMessage)
{
    // Runs with no edition flag set, so the extra block does not hang on one of the editions.
    UseEdition(0);
    const char* pKey = "LOCALTEXT_JUSK_EVENTS_GENERAL_ARMY_ATTACKED_BY_WARRIOR_MONK";
    std::unique_ptr<CDDDlgClickableImage> pDialog(
        CDDDlgClickableImage::ConstructLayout9(Path(LAYOUT_BACKGROUND).c_str(), CPoint2i(213, 171), CPoint2i(50, 180),
                                               m_pRuler, 0, pKey, CPoint2i(180, 53), false, false));
    const CTextBlock* pMessage = pDialog->GetTextBlock(0);
    const CTextBlock* pLosses = pDialog->GetTextBlock(CDDDlgClickableImage::MONK_LOSSES_TEXT_ID);
    ASSERT_NE(pMessage, nullptr);
    ASSERT_NE(pLosses, nullptr);
    // The height of the losses depends on the message: x is fixed at 135, and y is the message's
    // height plus 5, counted from the top of the dialog. A message 60 high puts the losses at
    // (135, 65).
    EXPECT_EQ(At(*pDialog, *pLosses), CPoint2i(135, pMessage->m_nHeight + 5));

    std::unique_ptr<CDDDlgClickableImage> pOther(
        CDDDlgClickableImage::ConstructLayout9(Path(LAYOUT_BACKGROUND).c_str(), CPoint2i(213, 171), CPoint2i(50, 180),
                                               m_pRuler, 0, LAYOUT_KEY, CPoint2i(180, 53), false, false));
    EXPECT_EQ(pOther->GetTextBlock(CDDDlgClickableImage::MONK_LOSSES_TEXT_ID), nullptr);
}

TEST_F(PictureLayoutsTest, ALongPicturePathIsCutToItsField)
{
    // Longer than the 255 characters the dialog keeps, so the cut must take place. The cut path
    // names no file, which also exercises the blank sprite.
    const std::string longPath(400, 'x');
    std::unique_ptr<CDDDlgClickableImage> pDialog(CDDDlgClickableImage::ConstructLayout10(
        Path(LAYOUT_BACKGROUND).c_str(), longPath.c_str(), CPoint2i(0, 0), CPoint2i(0, 0), CPoint2i(0, 0),
        CPoint2i(0, 0), LAYOUT_KEY, nullptr, 0, false, false));
    EXPECT_EQ(pDialog->m_strPicturePath.size(), 255u);
    ASSERT_NE(pDialog->m_pPictureSprite, nullptr) << "the missing picture is a blank one";
}

// Ties the numeric file ids to names in the file catalogue. A change in the catalogue's order or
// in an id would make a dialog show a different picture without any error, and this is where it
// would surface.
TEST_F(PictureLayoutsTest, TheGiftPicturesAreNamedByTheirFileIdsAndExistInTheTree)
{
    const struct
    {
        int32_t nFileID;
        const char* pEnd;
    } cases[] = {
        {CDlgSpecialItem::FILEID_CITIZEN_GIFT, "dlgEvent_bkgnd_DlgReceiveSpecialItemFromCitizen.bmp"},
        {CDlgSpecialItem::FILEID_DAUGHTER_GIFT, "dlgEvent_bkgnd_DlgReceiveSpecialItemFromDaughter.bmp"},
        {10021, "dlgEvent_bkgnd_DlgEvent11.bmp"},
        {10024, "dlgEvent_bkgnd_DlgEvent14.bmp"},
        {10079, "dlgEvent_bkgnd_DlgEvent69.bmp"},
    };
    for (const auto& c : cases)
    {
        const std::string path = FILE_GetFileName(c.nFileID);
        // Guards the substr below: for a name shorter than its expected end the unsigned
        // subtraction would wrap to a huge offset and substr would throw.
        ASSERT_GE(path.size(), std::strlen(c.pEnd)) << c.nFileID;
        // The end alone is compared, which leaves the folder in front free to differ.
        EXPECT_EQ(path.substr(path.size() - std::strlen(c.pEnd)), c.pEnd) << c.nFileID;
    }
    // Existence on disk is asked of the two gift pictures; the three event pictures above are
    // checked by name alone.
    for (int32_t nFileID : {CDlgSpecialItem::FILEID_CITIZEN_GIFT, CDlgSpecialItem::FILEID_DAUGHTER_GIFT})
        EXPECT_TRUE(PLAT_FileExists(FILE_GetPath(FILE_GetFileName(nFileID)).c_str())) << nFileID;
}

// First a gift without a giver, under two editions that may differ in the stamp but not in the
// places, then a gift with a giver and a description too long for its box.
TEST_F(PictureLayoutsTest, AGiftShowsTheItemItsBonusMarkAndItsDescriptionFittedBesideIt)
{
    // The banner's text must contain the phrase searched for below, and the tale's must be too
    // long for the description box; the checks on fitting rest on that length.
    CSpecialItem& banner = AddItem(1, "Fennwatch Banner", "LOCALTEXT_PALACE_ITEM_DESCRIPTION_1");
    CSpecialItem& tale = AddItem(2, "Long Tale", "LOCALTEXT_JUSK_PERSON_FICTIONAL_DESC");
    for (DWORD dwEdition : {DWORD(EDITION_FLAG_CIRN), DWORD(EDITION_FLAG_YARV)})
    {
        UseEdition(dwEdition);
        CDlgSpecialItem citizen(CDlgSpecialItem::FILEID_CITIZEN_GIFT, &banner);
        EXPECT_EQ(citizen.m_nDialogID, CDlgSpecialItem::DIALOG_TYPE);
        EXPECT_EQ(HasStamp(citizen, CDDDlgClickableImage::STAMP_ID), dwEdition == EDITION_FLAG_CIRN);
        // Built without a message key, so the dialog leaves this block out.
        EXPECT_EQ(citizen.GetTextBlock(CDlgSpecialItem::TEXT_MESSAGE), nullptr) << "the opener writes it";
        EXPECT_EQ(citizen.GetSprite(0), nullptr) << "no giver";
        const CDDSprite* pIcon = citizen.GetSprite(CDlgSpecialItem::ICON_ID);
        const CDDSprite* pBonus = citizen.GetSprite(CDlgSpecialItem::BONUS_ID);
        const CTextBlock* pDescription = citizen.GetTextBlock(CDlgSpecialItem::TEXT_DESCRIPTION);
        ASSERT_NE(pIcon, nullptr);
        ASSERT_NE(pBonus, nullptr);
        ASSERT_NE(pDescription, nullptr);
        EXPECT_EQ(At(citizen, *pIcon), CPoint2i(55, 55));
        // The mark stands 30 below the icon. With an icon 64 high its y is 55 + 64 + 30 = 149, and
        // a mark 40 wide puts the description at x = 55 + 40 + 5 = 100, on the same y.
        EXPECT_EQ(At(citizen, *pBonus), CPoint2i(55, 55 + pIcon->m_nHeight + 30));
        EXPECT_EQ(At(citizen, *pDescription), CPoint2i(55 + pBonus->m_nWidth + 5, 55 + pIcon->m_nHeight + 30));
        // Unwrapped first, since a line break may fall inside the phrase and hide it from find.
        EXPECT_NE(Unwrapped(*pDescription).find(u"war banner of Fennwatch"), std::u16string::npos);
    }
    // The loop ended on Yarv, so Cirn is chosen again for the second half.
    UseEdition(EDITION_FLAG_CIRN);
    CDlgSpecialItem daughter(CDlgSpecialItem::FILEID_DAUGHTER_GIFT, &tale, m_pRuler, 0,
                             "LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_DAUGHTER");
    const CTextBlock* pMessage = daughter.GetTextBlock(CDlgSpecialItem::TEXT_MESSAGE);
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(At(daughter, *pMessage), CPoint2i(180, 53));
    EXPECT_NE(pMessage->GetTextString().find(u"daughter"), std::u16string::npos);
    const CDDSprite* pGiver = daughter.GetSprite(0);
    ASSERT_NE(pGiver, nullptr);
    EXPECT_EQ(At(daughter, *pGiver), CPoint2i(50, 180));
    EXPECT_NE(pGiver->GetLabel(), nullptr) << "her name under her portrait";
    EXPECT_NE(daughter.GetSprite(CDlgSpecialItem::ICON_ID), nullptr) << "the item beside the giver";
    // The long description is cut to its box with dots; the item's own sheet shows it whole.
    CTextBlock* pFitted = daughter.GetTextBlock(CDlgSpecialItem::TEXT_DESCRIPTION);
    ASSERT_NE(pFitted, nullptr);
    // Measures the text again at the width of its box, so the limit applies to the wrapped height
    // and not to a count of characters.
    const CSize2i fitted = GAME_GetTextBlockSize(pFitted, CDlgSpecialItem::DESCRIPTION_WIDTH);
    EXPECT_LE(fitted.cy, CDlgSpecialItem::DESCRIPTION_HEIGHT);
    CDlgSpecialItemInfo sheet(&tale);
    const CTextBlock* pWhole = sheet.GetTextBlock(CDlgSpecialItemInfo::TEXT_DESCRIPTION);
    ASSERT_NE(pWhole, nullptr);
    // The sheet must hold the template complete, so its line breaks are taken out before the two
    // are compared.
    EXPECT_EQ(Unwrapped(*pWhole), DLG_GetTextTemplate("LOCALTEXT_JUSK_PERSON_FICTIONAL_DESC")->GetTextString());
    // Being shorter and carrying dots together prove a cut; a text that had fitted by itself would
    // fail here.
    EXPECT_LT(pFitted->GetTextString().size(), pWhole->GetTextString().size());
    EXPECT_NE(pFitted->GetTextString().find(u"..."), std::u16string::npos);
}

TEST_F(PictureLayoutsTest, AnItemsSheetShowsItsIconNameAndDescription)
{
    CSpecialItem& banner = AddItem(1, "Fennwatch Banner", "LOCALTEXT_PALACE_ITEM_DESCRIPTION_1");
    // Its description key is meant to find no text.
    CSpecialItem& unknown = AddItem(3, "No Such Item", "LOCALTEXT_NO_SUCH_DESCRIPTION");
    CDlgSpecialItemInfo sheet(&banner);
    const CDDSprite* pIcon = sheet.GetSprite(CDlgSpecialItemInfo::ICON_ID);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(At(sheet, *pIcon), CPoint2i(50, 50));
    const CTextBlock* pName = sheet.GetTextBlock(CDlgSpecialItemInfo::TEXT_NAME);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(At(sheet, *pName), CPoint2i(170, 50));
    EXPECT_EQ(pName->GetTextString(), u"Fennwatch Banner") << "the item's own name where the tables have none";
    EXPECT_EQ(Unwrapped(*sheet.GetTextBlock(CDlgSpecialItemInfo::TEXT_DESCRIPTION)),
              DLG_GetTextTemplate("LOCALTEXT_PALACE_ITEM_DESCRIPTION_1")->GetTextString());
    // The sheet goes by the type id of CDDDlgClickableImage, so code that looks at m_nDialogID
    // sees a clickable image.
    EXPECT_EQ(sheet.m_nDialogID, CDDDlgClickableImage::DIALOG_TYPE);
    // Without a text for its name or description the sheet still opens; nothing of the banner shows.
    CDlgSpecialItemInfo bare(&unknown);
    // The block exists even without a text, so callers may read it; the assert covers the
    // dereference that follows.
    ASSERT_NE(bare.GetTextBlock(CDlgSpecialItemInfo::TEXT_DESCRIPTION), nullptr);
    EXPECT_EQ(Unwrapped(*bare.GetTextBlock(CDlgSpecialItemInfo::TEXT_DESCRIPTION)).find(u"Fennwatch"),
              std::u16string::npos);
}

TEST_F(PictureLayoutsTest, AClickOnAWonItemOpensItsSheetAndAClickElsewhereDoesNot)
{
    CSpecialItemList won;
    // The won list receives pointers to the same items the campaign holds, which lets the check at
    // the end compare by identity.
    won.Add(&AddItem(1, "Fennwatch Banner", "LOCALTEXT_PALACE_ITEM_DESCRIPTION_1"));
    won.Add(&AddItem(2, "Mirefield Crown", "LOCALTEXT_PALACE_ITEM_DESCRIPTION_2"));
    CDDDlgSpecialItemsList list(CPoint2i(213, 171), won, Path("images\\wrld\\dlg_bkgnd_default.bmp").c_str(), "", "",
                                CPoint2i(0, 0));
    // Plays a left button release into the list's own handler without a window. The value of
    // bPassOn is not examined.
    auto release = [&](const CPoint2i& point)
    {
        bool bPassOn = false;
        // A mouse message packs y into the high and x into the low 16 bits: (215, 173) becomes 173
        // * 65536 + 215 = 11337943. The mask keeps a negative x from spilling into the half that
        // holds y.
        const LPARAM lParam = static_cast<LPARAM>((point.y << 16) | (point.x & 0xFFFF));
        list.SpecificHandleMessage(nullptr, WM_LBUTTONUP, 0, lParam, bPassOn);
    };
    // This click has to come first, while no sheet is open; after the other one m_pSubDialog is
    // set and the check for null would mean nothing.
    release(list.GetTopLeft() + CPoint2i(2, 2));
    EXPECT_EQ(list.m_pSubDialog, nullptr) << "the background is no item";
    // Copied into a vector so that the entries can be picked by position.
    std::vector<const CDDSprite*> entries(list.GetEntrySprites().begin(), list.GetEntrySprites().end());
    ASSERT_EQ(entries.size(), 2u);
    const CDDSprite* pSecond = entries[1];
    // Sprite positions are screen coordinates already, as the click needs them, so the dialog's
    // top left is not added again. The middle of the sprite stays clear of its edges.
    release(CPoint2i(pSecond->m_nX + pSecond->m_nWidth / 2, pSecond->m_nY + pSecond->m_nHeight / 2));
    // Null both when nothing was opened and when another kind of dialog was, so the one assert
    // covers either case.
    auto* pSheet = dynamic_cast<CDlgSpecialItemInfo*>(list.m_pSubDialog);
    ASSERT_NE(pSheet, nullptr);
    // GetAt counts from zero in this list: index 1 is the second item added, the same as
    // entries[1].
    EXPECT_EQ(pSheet->m_pSpecialItem, won.GetAt(1));
    EXPECT_FALSE(list.m_bCloseRequested) << "the list stays open under the sheet";
}
