// The pictures of the world map's notices: a sheet per kind with its own sign in the lower left
// corner, where no text runs (a broken crown for a castle risen, a fallen banner for a general who
// left, a chest for a treasure presented, a chest under two rings for a daughter's gift, a cradle for
// a child born to the ruler, a cross for the Christians, a sheaf for the peasants, a clan's seal
// for its story).
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include <string>

namespace
{
// Each picture of the three tables below has this size, and the sign's place is chosen for it, so
// a change here calls for a look at NOTICE_SIGN_X and NOTICE_SIGN_Y.
constexpr int NOTICE_SHEET_WIDTH = 598;
constexpr int NOTICE_SHEET_HEIGHT = 350;
// The painters give their shapes as offsets from this point, so moving it shifts a sign as a
// whole. The banner's pole, which reaches 32 pixels to the left, begins at 48 - 32 = 16.
constexpr float NOTICE_SIGN_X = 48.0f;
constexpr float NOTICE_SIGN_Y = 300.0f;

// Lays the panel over the whole canvas, so a painter must call it before drawing its sign.
void NoticeSheet(CCanvas& c)
{
    DT_PaintPanel(c, 0, 0, NOTICE_SHEET_WIDTH, NOTICE_SHEET_HEIGHT, 0.95f);
}

// The left half is gold and the right half takes the caller's colour, which is all that tells the
// two notices of a risen nation apart.
void NoticeBrokenCrown(CCanvas& c, const SColor& stone)
{
    NoticeSheet(c);
    const float x = NOTICE_SIGN_X;
    const float y = NOTICE_SIGN_Y;
    c.FillPolygon({{x - 30, y + 20}, {x - 30, y - 15}, {x - 15, y + 2}, {x - 4, y - 20}, {x - 4, y + 20}},
                  DT_DialogGold());
    // The break is a gap of 8 pixels, from x - 4 to x + 4, and this half sits 4 pixels lower: its
    // foot is at 300 + 24 = 324, the other's at 320.
    c.FillPolygon({{x + 4, y + 24}, {x + 4, y - 16}, {x + 15, y + 6}, {x + 30, y - 11}, {x + 30, y + 24}}, stone);
}

void NoticeRiseNation(CCanvas& c)
{
    NoticeBrokenCrown(c, DT_Rgb(0xA03030));
}

void NoticeRiseNationJoinUs(CCanvas& c)
{
    NoticeBrokenCrown(c, DT_Rgb(0x3050A0));
}

void NoticeFallenBanner(CCanvas& c)
{
    NoticeSheet(c);
    const float x = NOTICE_SIGN_X;
    const float y = NOTICE_SIGN_Y;
    c.Line(x - 32, y + 22, x + 30, y + 4, 3.0f, DT_Rgb(0x8A6A3A));
    // The cloth's upper edge follows the slanting pole: at x + 6 the pole is at about y + 11 and
    // the cloth begins at y + 10, so no gap shows between them.
    c.FillPolygon({{x + 28, y + 4}, {x + 6, y + 10}, {x + 10, y + 30}, {x + 30, y + 22}}, DT_Rgb(0x3050A0));
}

// Draws the chest alone, at the height the caller chooses, so that something can stand above it.
// The caller paints the sheet first.
void NoticeChest(CCanvas& c, float y)
{
    const float x = NOTICE_SIGN_X;
    c.FillRoundRect(x - 26, y - 10, x + 26, y + 22, 4.0f, DT_Rgb(0x7A4A22));
    // The lid ends at y - 8, 2 pixels below the body's top at y - 10, so no sheet shows between
    // them. The lock comes last because it lies across this seam.
    c.FillRoundRect(x - 26, y - 22, x + 26, y - 8, 8.0f, DT_Rgb(0x8F5A2A));
    c.FillRoundRect(x - 4, y - 12, x + 4, y + 2, 2.0f, DT_DialogGold());
}

void NoticeCitizenGift(CCanvas& c)
{
    NoticeSheet(c);
    NoticeChest(c, NOTICE_SIGN_Y + 4);
}

void NoticeDaughterGift(CCanvas& c)
{
    NoticeSheet(c);
    // 8 pixels lower than in NoticeCitizenGift, to make room for the rings: the lid's top is at
    // 312 - 22 = 290, the rings' centres are at 300 - 28 = 272.
    NoticeChest(c, NOTICE_SIGN_Y + 12);
    // With a radius of 9 and centres only 16 pixels apart the rings overlap, so they read as a
    // linked pair.
    c.Ring(NOTICE_SIGN_X - 8, NOTICE_SIGN_Y - 28, 9.0f, 3.0f, DT_DialogGold());
    c.Ring(NOTICE_SIGN_X + 8, NOTICE_SIGN_Y - 28, 9.0f, 3.0f, DT_Rgb(0xE0E0E8));
}

void NoticeCradle(CCanvas& c)
{
    NoticeSheet(c);
    const float x = NOTICE_SIGN_X;
    const float y = NOTICE_SIGN_Y;
    c.FillPolygon({{x - 30, y - 4}, {x + 30, y - 4}, {x + 22, y + 16}, {x - 22, y + 16}}, DT_Rgb(0x8F5A2A));
    c.Line(x - 24, y + 24, x + 24, y + 24, 4.0f, DT_Rgb(0x7A4A22));
    // The head is drawn after the cradle and reaches down to y - 2, past the rim at y - 4, so that
    // it touches the wood.
    c.FillCircle(x - 10, y - 10, 8.0f, DT_Rgb(0xF0D8C0));
}

void NoticeCross(CCanvas& c)
{
    NoticeSheet(c);
    const float x = NOTICE_SIGN_X;
    const float y = NOTICE_SIGN_Y;
    c.Line(x, y - 30, x, y + 26, 6.0f, DT_DialogGold());
    // The bar crosses at 286, 16 pixels below the upright's top (270) and 40 above its foot (326),
    // so the lower arm is the long one.
    c.Line(x - 18, y - 14, x + 18, y - 14, 6.0f, DT_DialogGold());
}

void NoticeSheaf(CCanvas& c)
{
    NoticeSheet(c);
    const float x = NOTICE_SIGN_X;
    const float y = NOTICE_SIGN_Y;
    // The stalks share one foot and spread upwards: the factor 1.5 puts their tips at 48 - 18 =
    // 30, 48 and 48 + 18 = 66.
    for (float dx : {-12.0f, 0.0f, 12.0f})
        c.Line(x, y + 24, x + dx * 1.5f, y - 26, 3.0f, DT_Rgb(0xC8A048));
    // At this height the outer stalks are about 7 pixels from the middle (two fifths of 18), so a
    // band reaching 12 to each side holds all three. It comes after them to lie on top.
    c.Line(x - 12, y + 4, x + 12, y + 4, 4.0f, DT_Rgb(0x7A4A22));
}

// The same picture as NoticeCitizenGift, but drawn by its own code: a change to one does not reach
// the other.
void NoticeTreasure(CCanvas& c)
{
    NoticeSheet(c);
    NoticeChest(c, NOTICE_SIGN_Y + 4);
}

// The faith's and the land's questions and answers of the edition without a flag, which stands in
// the tree's root folder as well as in the running edition's.
void BuildFaithAndLandPictures(CBuildContext& context)
{
    // Several files may share one painter. A painter is a plain function pointer that takes only
    // the canvas, so one that needs more, such as colours, has to be wrapped in a function of its
    // own.
    const struct
    {
        const char* pPath;
        void (*pPaint)(CCanvas&);
    } pictures[] = {
        {"images\\wrld\\dlgEventWithOptions_bkgndBecomeAChristian.BMP", NoticeCross},
        {"images\\wrld\\dlgEventWithOptions_bkgndPromotingChristian.BMP", NoticeCross},
        {"images\\wrld\\dlgEventWithOptions_bkgndPunishVillagersForChristianMurder.BMP", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgBecameChristian.bmp", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgAcceptChristianMissionary.bmp", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgRefusedChristian.bmp", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgRefusedChristianMissionary.bmp", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgPunishVillagersForChristianMurder.bmp", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgDoNotPunishVillagersForChristianMurder.bmp", NoticeCross},
        {"images\\wrld\\dlgEvent_bkgnd_DlgDossaVeshtNotHappy.bmp", NoticeFallenBanner},
        {"images\\wrld\\dlgEventWithOptions_bkgndExecutePlunderingMarshall.BMP", NoticeFallenBanner},
        {"images\\wrld\\dlgEvent_bkgnd_DlgExecutePlunderingMarshall.bmp", NoticeFallenBanner},
        {"images\\wrld\\dlgEvent_bkgnd_DlgDoNotExecutePlunderingMarshall.bmp", NoticeFallenBanner},
        {"images\\wrld\\dlgEventWithOptions_bkgndAcceptFreeTrade.BMP", NoticeTreasure},
        {"images\\wrld\\dlgEvent_bkgnd_DlgAcceptFreeTrade.bmp", NoticeTreasure},
        {"images\\wrld\\dlgEvent_bkgnd_DlgDoNotAcceptFreeTrade.bmp", NoticeTreasure},
        {"images\\wrld\\dlgEventWithOptions_bkgndGivePoorPeasantsGold.BMP", NoticeSheaf},
        {"images\\wrld\\dlgEvent_bkgnd_DlgGivePoorPeasantsGold.bmp", NoticeSheaf},
        {"images\\wrld\\dlgEvent_bkgnd_DlgDoNotGivePoorPeasantsGold.bmp", NoticeSheaf},
    };
    // Each copy is checked for being up to date under its own path, so one that is already there
    // does not keep the other from being made.
    for (const auto& picture : pictures)
        for (const std::string& path : {DT_EditionPath(picture.pPath), std::string(picture.pPath)})
            DT_BuildDialogPicture(context, path, NOTICE_SHEET_WIDTH, NOTICE_SHEET_HEIGHT, picture.pPaint, false);
}
// A clan's seal: its emblem in its colours in the corner, for the questions and answers of its
// story.
void NoticeClanSeal(CCanvas& c, uint32_t metal, uint32_t field)
{
    NoticeSheet(c);
    c.Emblem(NOTICE_SIGN_X, NOTICE_SIGN_Y, 52, DT_Rgb(metal), DT_Rgb(field));
}

// The first and the third clan share one metal colour and differ in the field alone, so their
// field colours must stay distinct.
void NoticeFirstClan(CCanvas& c)
{
    NoticeClanSeal(c, 0xD8B048, 0x8A2A2A);
}

void NoticeSecondClan(CCanvas& c)
{
    NoticeClanSeal(c, 0xD8D8D0, 0x2A4A8A);
}

void NoticeThirdClan(CCanvas& c)
{
    NoticeClanSeal(c, 0xD8B048, 0x2A6A3A);
}

// The three clans' questions and answers and the chronicle's news, of the edition without a flag:
// in the root folder and the running edition's, as the faith's and the land's.
void BuildClanPictures(CBuildContext& context)
{
    // The rows hold bare file names, unlike the faith and land table with its relative paths. The
    // loop below puts the folder in front, so a row must not carry it already.
    const struct
    {
        const char* pName;
        void (*pPaint)(CCanvas&);
    } pictures[] = {
        {"dlgEventWithOptions_bkgnTreaties.BMP", NoticeThirdClan},
        {"dlgEventWithOptions_bkgnVarosaDeathNews2.BMP", NoticeFallenBanner},
        {"dlgEventWithOptions_bkgnVarosaThiefFound.BMP", NoticeThirdClan},
        {"dlgEventWithOptions_bkgndTrelvamundRebel.BMP", NoticeThirdClan},
        {"dlgEventWithOptions_bkgndUseBodyDouble.BMP", NoticeThirdClan},
        {"dlgEventWithOptions_bkgndVarosaSickness.BMP", NoticeThirdClan},
        {"dlgEventWithOptions_bkgnd_Choice11.BMP", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaAllyWithThrosk.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaNoAlliance.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaNoBodyDouble.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaNoKill.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaSickDied.bmp", NoticeFallenBanner},
        {"dlgEvent_bkgnd_DlgVarosaThiefFree.bmp", NoticeThirdClan},
        {"dlgEventWithOptions_bkgndCapturingPellovrask.BMP", NoticeFirstClan},
        {"dlgEventWithOptions_bkgndReturningPellovrask.BMP", NoticeFirstClan},
        {"dlgEventWithOptions_bkgndSecondDorvelskWarning.BMP", NoticeFirstClan},
        {"dlgEventWithOptions_bkgndZelmarithMarriage.BMP", NoticeFirstClan},
        {"dlgEventWithOptions_bkgndCassimorMarriage.BMP", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgHeskNoCapture.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgHeskNoMarriage.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgHeskNoReturn.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgHeskNoWarning.bmp", NoticeFirstClan},
        {"dlgEventWithOptions_bkgndRevitalizingSeaport.BMP", NoticeSecondClan},
        {"dlgEventWithOptions_bkgndAllyWithThroskAgainstVarosa.BMP", NoticeSecondClan},
        {"dlgEventWithOptions_bkgndAllyWithThroskOrUlvreth.BMP", NoticeSecondClan},
        {"dlgEventWithOptions_bkgndAdoptWystrevan.BMP", NoticeSecondClan},
        {"dlgEventWithOptions_bkgndAdoptWystrolek.BMP", NoticeSecondClan},
        {"dlgEvent_bkgnd_DlgUlvrethNoAdoption.bmp", NoticeSecondClan},
        {"dlgEvent_bkgnd_DlgUlvrethNoAlliance.bmp", NoticeSecondClan},
        {"dlgEvent_bkgnd_DlgUlvrethNoSeaport.bmp", NoticeSecondClan},
        {"dlgEvent_bkgnd_DlgRefusedBuddhistName.bmp", NoticeSheaf},
        // The answers to a Yes and the chronicle's news.
        {"dlgEventWithOptions_bkgnVarosaMarrige.BMP", NoticeThirdClan},
        {"dlgEventWithOptions_bkgnVarosaThiefExecuted.BMP", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgKillTrelvamund.bmp", NoticeFallenBanner},
        {"dlgEvent_bkgnd_DlgUseBodyDouble.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaAllyWithUlvreth.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgVarosaSickAndArmyReturnHome.bmp", NoticeThirdClan},
        {"dorvelsk_alliance_result_y.bmp", NoticeThirdClan},
        {"dlgEvent_bkgnd_DlgAttackFirstDorvelskWarning.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgAttackSecondDorvelskWarning.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgCapturedPellovraskPirvalusk.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgReturnPellovraskPirvalusk.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgCassimorMarriedThyrel.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgZelmarithMarriedYsmerel.bmp", NoticeFirstClan},
        {"dlgEvent_bkgnd_DlgUlvrethWystrevanWoncivilwar.bmp", NoticeSecondClan},
        {"dlgEvent_bkgnd_DlgDorvelskStartCampaignToBrosk.bmp", NoticeFallenBanner},
        {"dlgEvent_bkgnd_DlgBattleOfPristevold.bmp", NoticeFallenBanner},
        {"dlgEvent_bkgnd_DlgSuicidePlayerEvilness.bmp", NoticeFallenBanner},
        {"dlgEventWithOptions_bkgndAdoptBuddhistName.BMP", NoticeSheaf},
        {"dlgEvent_bkgnd_DlgAdoptedBuddhistName.bmp", NoticeSheaf},
        {"dlgEventWithOptions_bkgnRifleIntroduction.BMP", NoticeTreasure},
        {"dlgEventWithOptions_bkgnRifleFirstUsed.BMP", NoticeFallenBanner},
    };
    for (const auto& picture : pictures)
    {
        const std::string path = std::string("images\\wrld\\") + picture.pName;
        for (const std::string& at : {DT_EditionPath(path.c_str()), path})
            DT_BuildDialogPicture(context, at, NOTICE_SHEET_WIDTH, NOTICE_SHEET_HEIGHT, picture.pPaint, false);
    }
}
} // namespace

// Runs the three tables one after another. They name different files, so their order does not
// matter; a new picture goes into the table that writes to the folders it needs.
void DT_BuildEventNoticePictures(CBuildContext& context)
{
    const struct
    {
        const char* pPath;
        void (*pPaint)(CCanvas&);
    } pictures[] = {
        {"images\\wrld\\dlgEventWithOptions_bkgndRiseNation.bmp", NoticeRiseNation},
        {"images\\wrld\\dlgEventWithOptions_bkgndRiseNationJoinUs.bmp", NoticeRiseNationJoinUs},
        {"images\\wrld\\dlgEvent_bkgnd_DlgLeaveClanByLowLoyalty.bmp", NoticeFallenBanner},
        {"images\\wrld\\dlgEvent_bkgnd_DlgReceiveSpecialItemFromCitizen.bmp", NoticeCitizenGift},
        {"images\\wrld\\dlgEvent_bkgnd_DlgReceiveSpecialItemFromDaughter.bmp", NoticeDaughterGift},
        {"images\\wrld\\dlgEventWithOptions_bkgndBabyBorn.bmp", NoticeCradle},
    };
    // Saved in the running edition's folder only. The sheets are not colour-keyed, hence the
    // false: the canvas starts black and the corner pixel stays as painted.
    for (const auto& picture : pictures)
        DT_BuildDialogPicture(context, DT_EditionPath(picture.pPath), NOTICE_SHEET_WIDTH, NOTICE_SHEET_HEIGHT,
                              picture.pPaint, false);
    BuildFaithAndLandPictures(context);
    BuildClanPictures(context);
}
