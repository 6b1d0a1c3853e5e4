/*
 * Holds the file catalogue as one constant table of rows and turns a table and a file id into a
 * description of its path. CATALOGUE_Describe finds the row with FindRange, lets FormatRelative
 * build the path below the root folder, and for the edition tables has AddRootFolders put that
 * folder in front and adjust the entry kind. The kind tells the caller whether the text may be
 * kept or has to be made anew, so it matters as much as the path. CATALOGUE_CheckRanges tests the
 * rules about the rows that the lookup itself takes for granted.
 */
#include "shell/FileCatalogueRanges.h"

#include "shell/GameFlags.h"
#include "shell/NationColorName.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace
{
// Which tables have a row.
constexpr unsigned T_J = 1u << CATALOGUE_DEFAULT;
// Each mask is the bit of its ECatalogueTable value, the same shift that FindRange makes from the
// table asked for, so one row can serve several tables.
constexpr unsigned T_Y = 1u << CATALOGUE_YARV;
constexpr unsigned T_B = 1u << CATALOGUE_BEXA;
constexpr unsigned T_B2 = 1u << CATALOGUE_BEXA2;
constexpr unsigned T_C = 1u << CATALOGUE_CIRN;
constexpr unsigned T_D = 1u << CATALOGUE_DOLV;
// Leaves out the second Bexa sub-table. An id whose only row has this mask or T_JBCD, such as the
// portraits from 328 on, has no path while CATALOGUE_BEXA2 is the table in use; rows meant for it
// as well take T_BB2CD.
constexpr unsigned T_BCD = T_B | T_C | T_D;
constexpr unsigned T_BB2CD = T_BCD | T_B2;
constexpr unsigned T_JBCD = T_J | T_BCD;
constexpr unsigned T_EDITIONS = T_Y | T_BB2CD; // every table with a root folder
constexpr unsigned T_ALL = T_J | T_EDITIONS;

// The kind decides how FormatRelative reads pText and nParam, and whether the result counts as
// fixed text. LookUp stores fixed text once per id and thread and does not refresh it, so a kind
// whose text can change between calls has to give CATENTRY_FORMATTED.
enum ERangeKind
{
    RANGE_NAMES,       // folder + the id's name from the list + extension; one name serves every id
    // Id 110 in the row that starts at 108 and counts from 1 gives 110 - 108 + 1 = 3, so
    // multiconnect_civ3_logo.bmp.
    RANGE_NUMBERED,    // a "%d" pattern with n = id - first + nParam, formatted into the buffer
    RANGE_FIXED_RUN,   // a "%d" pattern like RANGE_NUMBERED, but each text is a fixed path
    RANGE_PROFILE,     // two "%d": profile and slot (or clan), nParam ids per profile
    RANGE_COLOUR,      // a "%s" pattern with the colour word of index id - first
    RANGE_UNIT_BLOCKS, // blocks of nParam ids per unit kind, then one empty entry
    RANGE_EMPTY,
    RANGE_SHADOW, // base id = id - nParam; the base path's extension replaced by pText
};

// Row flags; they change the paths of the edition tables only.
constexpr unsigned RF_NO_ROOT = 0x01;      // no root folder in front
constexpr unsigned RF_EDITION_DIR = 0x02;  // the root folder of the edition flags in force, in the buffer
// Works for CATALOGUE_BEXA2 alone; the other tables that share the row keep the folder as written.
constexpr unsigned RF_WRLD2 = 0x04;        // the second Bexa sub-table takes it from images\wrld2\ .
constexpr unsigned RF_OPTION_PAIR = 0x08;  // a normal and a "_High" picture
constexpr unsigned RF_EDITION_CODE = 0x10; // the "%s" of the name is the table's edition code

struct SFileRange
{
    // Both ends belong to the row, so it covers nLast - nFirst + 1 ids.
    int nFirst;
    int nLast;
    unsigned nTables;
    ERangeKind eKind;
    const char* pFolder; // put in front of every name (RANGE_NAMES, RANGE_UNIT_BLOCKS)
    // An empty name gives an empty path without a log line, while a question mark makes LookUp
    // answer and log the id as unknown. A bar at the end of the list adds one more, empty name.
    const char* pText;   // names separated by '|' ("" an empty entry, "?" no entry), or a pattern
    const char* pExt;    // put after every name
    // Read by kind: the first number of a numbered or fixed run, the ids per profile or per unit
    // kind, or the distance from a shadow to its base id. For profiles and unit blocks it is a
    // divisor and must not be zero.
    int nParam;
    unsigned nFlags;
    // Written with its extension, since pExt is not put after it. Null lets MakeHighPath derive
    // the name from the normal one.
    const char* pHighText; // an option pair's own high-detail name, when not the first with "_High"
    // Blocks count from zero; -1 means that no block takes a colour word.
    int nColourBlock;      // unit blocks from this one on put the colour word in place of "Generic"
};

// The path goes in as a list of one name, so it must hold no bar; the empty folder and extension
// leave it as written.
constexpr SFileRange Fixed(int nId, unsigned nTables, const char* pPath, unsigned nFlags = 0)
{
    return {nId, nId, nTables, RANGE_NAMES, "", pPath, "", 0, nFlags, nullptr, -1};
}

// Takes either one name for the entire range or exactly one for each id. NameCountFits turns down
// any other count.
constexpr SFileRange Names(int nFirst, int nLast, unsigned nTables, const char* pFolder, const char* pNames,
                           const char* pExt, unsigned nFlags = 0, const char* pHighText = nullptr)
{
    return {nFirst, nLast, nTables, RANGE_NAMES, pFolder, pNames, pExt, 0, nFlags, pHighText, -1};
}

constexpr SFileRange Numbered(int nFirst, int nLast, unsigned nTables, const char* pPattern, int nFirstNumber,
                              unsigned nFlags = 0)
{
    return {nFirst, nLast, nTables, RANGE_NUMBERED, "", pPattern, "", nFirstNumber, nFlags, nullptr, -1};
}

// Differs from Numbered in the entry kind alone. As fixed text each path of the run is stored
// under its own id, so the pointers to two of them stay valid side by side, where two Numbered
// paths of one table would share a buffer.
constexpr SFileRange FixedRun(int nFirst, int nLast, unsigned nTables, const char* pPattern, int nFirstNumber,
                              unsigned nFlags = 0)
{
    return {nFirst, nLast, nTables, RANGE_FIXED_RUN, "", pPattern, "", nFirstNumber, nFlags, nullptr, -1};
}

// The pattern needs two %d, the profile first and the slot or clan second, in the order
// FormatRelative passes them.
constexpr SFileRange Profile(int nFirst, int nLast, unsigned nTables, const char* pPattern, int nPerProfile)
{
    return {nFirst, nLast, nTables, RANGE_PROFILE, "", pPattern, "", nPerProfile, 0, nullptr, -1};
}

constexpr SFileRange Colour(int nFirst, int nLast, unsigned nTables, const char* pPattern, unsigned nFlags)
{
    return {nFirst, nLast, nTables, RANGE_COLOUR, "", pPattern, "", 0, nFlags, nullptr, -1};
}

// The row must span one id more than the kinds times nBlockIds, because the id after the last
// block is an empty entry: three kinds of 19 ids need 3 * 19 + 1 = 58 ids, as from 9143 to 9200.
constexpr SFileRange UnitBlocks(int nFirst, int nLast, unsigned nTables, const char* pFolder, const char* pKinds,
                                int nBlockIds, unsigned nFlags = 0, int nColourBlock = -1)
{
    return {nFirst,        nLast,     nTables, RANGE_UNIT_BLOCKS, pFolder,     pKinds,
            "Generic.bmp", nBlockIds, nFlags,  nullptr,           nColourBlock};
}

// An empty row is not the same as no row: both lead to an empty path, but only an id without a row
// is logged as unknown.
constexpr SFileRange Empty(int nFirst, int nLast, unsigned nTables)
{
    return {nFirst, nLast, nTables, RANGE_EMPTY, "", "", "", 0, 0, nullptr, -1};
}

// Shadows belong to the default table only, so the mask is fixed here. nBaseOffset is the distance
// back to the picture: 5034 - 1078 and 6035 - 2079 both give 3956, the first terrain-object id, so
// the two shadow rows run alongside the same pictures.
constexpr SFileRange Shadow(int nFirst, int nLast, int nBaseOffset, const char* pEnding)
{
    return {nFirst, nLast, T_J, RANGE_SHADOW, "", pEnding, "", nBaseOffset, 0, nullptr, -1};
}

// The place in this list is the font number: MenuDown is number 2, so its description is id 9804 +
// 2 = 9806 and its picture id 9905 + 2 = 9907. Both font rows share the list, and a name put in
// the middle would move the fonts after it to other ids.
constexpr const char* FONT_NAMES =
    "Default|MenuUp|MenuDown|ExitUp|ExitDn|ExitTitle|CMenuDesc|CMenuTitle|CMenuDescSubtitle|CMenuOKCancel|"
    "TctcOKCancel|WrldDefaultTitle|BttlPanelTabLabelUp|BttlPanelTabLabelDn|CLoadSlotNameDn|CLoadSlotNameUp|"
    "CLoadSlotNameGreyedOut|OptionsSlotNameDn|OptionsSlotNameUp|OptionsSlotNameGreyedOut|Tooltip|PalaceDefault|"
    "New_FontDef|Talk_Dialog|MultiplayChatYellow|MultiplayChatRed|MultiplayChatWhite|DialogText11|"
    "BookAntiqua_italic|CmpgnEnd|Portrait";

// These are 20 kinds; with 19 ids each and the closing empty entry they fill the 381 ids of each
// Belvaskor, Malvorra and Halvenna picture row. The place of a kind sets its ids, so reordering
// the list would give ids the pictures of other units.
constexpr const char* KINDS_BELVASKOR =
    "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall|ElephantRider|ElephantRiderCaptain|"
    "ElephantRiderGeneral|ElephantRiderMarshall|Elephant|ElephantCover|ChariotRider|ChariotRiderCaptain|"
    "ChariotRiderGeneral|ChariotRiderMarshall|ChariotHorses|ChariotCart|ChariotCartTopSprite|Catapult";

// The question marks hold the places of kinds without a file: in the Malvorra row ids 9536 to 9541
// and 9550 are unknown, while the chariot kinds keep their offsets 12 to 18. Dropping the marks
// would shift those kinds and break the count of 21 names for 21 ids.
constexpr const char* KINDS_CHARIOT_SHRINK = "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall|?|?|?|?|?|?|"
                                             "ChariotRider|ChariotRider|ChariotGeneral|ChariotMarshall|ChariotHorses|"
                                             "ChariotCart|ChariotCartTopSprite|Catapult|?";

// The bar at the end makes an eighth, empty name, so the last ids of the two rows that use the
// list, 9650 and 9658, are empty entries and not unknown ones.
constexpr const char* KINDS_COLOURED = "SwordmanGeneric|SpearmanGeneric|ArcherGeneric|CavalryGeneric|SwordmanGeneric|"
                                       "GeneralGeneric|GeneralGeneric|";

// These prefixes are put directly before a name with no separator added, so a folder has to end in
// its backslash. SOUNDS goes further and already holds the start of the file names.
constexpr const char* UNIT_PICTURES = R"(images\bttl\unit sets\)";
constexpr const char* UNIT_SHRINK = R"(data\bttl\unit sets\)";
constexpr const char* WRLD = R"(images\wrld\)";
constexpr const char* EFFECTS = R"(images\bttl\effects\)";
constexpr const char* INTERFACE = R"(images\bttl\interface\)";
constexpr const char* SOUNDS = R"(sound\bttl\effects\bttl_sfx_)";

// The catalogue, range by range. Rows of one table never overlap; where the default table and the
// edition tables differ in more than the root folder, each has its own row.
constexpr SFileRange FILE_RANGES[] = {
    // Movies and start-up files.
    Fixed(0, T_ALL, R"(data\avi\Ending Victory.avi)"),
    Fixed(1, T_ALL, R"(data\avi\Ending Death.avi)"),
    Fixed(2, T_J, R"(data\avi\Orvane Logo.avi)"),
    Fixed(3, T_ALL, R"(data\avi\Intro.avi)"),
    Fixed(4, T_EDITIONS, R"(data\avi\mission_mode_movie.avi)"),
    Fixed(10153, T_EDITIONS, R"(data\avi\promotion.mpg)"),
    Fixed(5, T_ALL, R"(data\cmn\cmn_data_mgl_lookup.txt)"),
    Fixed(10006, T_ALL, R"(Data\cmn\cmn_data_InputParams.ini)"),
    Fixed(10008, T_ALL, R"(data\cmn\fonts\cmn_data_EnglishTextDefs.txt)"),
    Fixed(10152, T_EDITIONS, R"(data\cmn\autosave_tacticInfo.tci)"),
    Fixed(225, T_J, R"(sound\intro\music\bttl_music_WMox.wav)"),

    // Player files kept per profile.
    Fixed(6, T_J, R"(data\cmn\game_profile_list.gpl)"),
    Profile(7, 97, T_J, R"(data\cmn\profile%d\customized_army_formation_clan%d.frm)", 9),
    Fixed(3739, T_J, R"(data\cmn\Profile1\wrld_data_LongSaved.ste)"),
    Fixed(3751, T_J, R"(data\cmn\Profile1\wrld_data_QuesmirAndHalvennaSaved.ste)"),
    Fixed(3764, T_JBCD, R"(data\cmn\Profile1\wrld_data_LongSaved.gs)", RF_NO_ROOT),
    Fixed(3776, T_JBCD, R"(data\cmn\Profile1\wrld_data_QuesmirAndHalvennaSaved.gs)", RF_NO_ROOT),
    Profile(3787, 3837, T_J, R"(data\cmn\profile%d\wrld_data_slot%d_saved_game.gs)", 5),
    Profile(3838, 3888, T_ALL, R"(data\cmn\profile%d\wrld_data_slot%d_saved_game.ste)", 5),
    Profile(3889, 3939, T_ALL, R"(data\cmn\profile%d\save_game_slot%d_info.slt)", 5),

    // Campaign lists and world-map data.
    Fixed(3737, T_JBCD, R"(data\wrld\wrld_data_TempCampaign.ste)"),
    Fixed(3738, T_JBCD, R"(data\wrld\wrld_data_CampaignStartMasterList.ste)"),
    Fixed(3750, T_J, R"(data\wrld\CampaignQuesmirAndHalvenna\wrld_data_QuesmirAndHalvennaStart.ste)"),
    Fixed(3762, T_JBCD, R"(data\wrld\wrld_data_TempCampaign.gs)"),
    Fixed(3763, T_JBCD, R"(data\wrld\CampaignLong\wrld_data_LongStart.gs)"),
    Fixed(3775, T_JBCD, R"(data\wrld\CampaignQuesmirAndHalvenna\wrld_data_QuesmirAndHalvennaStart.gs)"),
    Names(2331, 2332, T_JBCD, R"(images\wrld\CampaignLong\)", "wrld_icon_MiniMap|wrld_icon_InfluenceArea", ".bmp"),
    Names(2333, 2335, T_JBCD, R"(data\wrld\CampaignLong\wrld_data_BigLand)",
          "Pathmap15|Highwaymap15Land|Highwaymap15Sea", ".bmp"),
    Names(2336, 2337, T_JBCD, R"(data\wrld\CampaignLong\wrld_data_PrecomputedHighwayMapVertices)", "Land|Sea", ".tbl"),
    Names(2338, 2339, T_JBCD, R"(data\wrld\CampaignLong\wrld_data_PrecomputedHighwayMap)", "Land|Sea", ".gph"),
    Fixed(2340, T_J, R"(data\wrld\CampaignLong\wrld_data_MountainWaypoints.lst)"),
    Numbered(2341, 2841, T_JBCD, R"(data\wrld\CampaignLong\wrld_data_MoveCostTable%d.tbl)", 0, RF_EDITION_DIR),
    Fixed(2842, T_JBCD, R"(images\wrld\CampaignLong\wrld_icon_MiniMapFrame.bmp)"),

    // Battle set-up data.
    Fixed(3724, T_ALL, R"(data\bttl\bttl_data_TerrainObjDB.tom)"),
    Fixed(3725, T_J, R"(data\cmn\cmn_data_DefaultFormationLists.fed)"),
    Fixed(3725, T_EDITIONS, R"(data\cmn\cmn_data_%sDefaultFormationLists.fed)", RF_EDITION_CODE),
    Names(3726, 3728, T_ALL, R"(data\cmn\cmn_data_)",
          "CurrentFormationLists|DatabaseFormationLists|CurrentDatabaseFormationList", ".fed"),
    // The network army profile in every edition: the lobby and the results screen keep the
    // player's army in it from one network battle to the next.
    Fixed(3729, T_ALL, R"(data\cmn\cmn_saved_multisetup_player_profile.spp)"),
    Names(3730, 3731, T_J, R"(data\cmn\cmn_data_)", "DefaultPersonList|BattleOfQuorvedan_42BC", ".per"),
    Fixed(3732, T_J, R"(Yarv\data\cmn\cmn_data_MultiplayerBattle.per)"),
    Fixed(3732, T_EDITIONS, R"(data\cmn\cmn_data_MultiplayerBattle.per)"),
    Names(3733, 3736, T_J, R"(data\cmn\cmn_data_)",
          "SinglePlayerCustBttls|BattleCampaignTemp|BattleOfMtTesmorven_38BC|BattleOfBelmoravist_30BC", ".per"),
    Fixed(7036, T_J, R"(data\bttl\bttl_data_alphatable.tbl)"),

    // Battlefield map data.
    Names(3940, 3942, T_J, R"(images\bttl\mapdata\bttl_bkgnd_BField)", "Snow1|Desert1|Default", ".bmp"),
    Names(3943, 3945, T_J, R"(images\bttl\mapdata\bttl_icon_BField)", "Snow1Minimap|Desert1Minimap|DefaultMinimap",
          ".bmp"),
    Empty(3946, 3948, T_J),
    Names(3949, 3951, T_J, R"(data\bttl\mapdata\bttl_data_BField)", "DefaultAltmap|Desert1Altmap|DefaultAltmap",
          ".bmp"),
    Names(3952, 3954, T_J, R"(terrain\bttl_data_TerrainData)", "Snow1|Desert1|Default", ".ted"),
    Fixed(3955, T_J, R"(data\bttl\mapdata\bttl_data_BFieldDefaultAlphaTable.tab)"),

    // Pictures of the front end, the dialogs and the after-battle screen.
    Names(98, 100, T_J, R"(images\tctc\dlgsavetaticform_)", "bkgnd|btn_yes|btn_no", ".bmp"),
    Names(101, 102, T_J, R"(images\menu\)", "dlgyesno_bkgnd|dlgipaddress_bkgrnd", ".bmp"),
    Names(103, 107, T_J, R"(images\multiconnect\multiconnect_)",
          "bkgnd|profile_box|games_box|game_setup_box|game_description_box", ".bmp"),
    Numbered(108, 117, T_J, R"(images\multiconnect\multiconnect_civ%d_logo.bmp)", 1),
    Names(118, 120, T_J, R"(images\multiconnect\multiconnect_btn_profile_)", "edit_army|sel_profile|create_profile",
          ".bmp"),
    Names(121, 122, T_J, R"(images\cmn\)", "cmn_btn_small_rectangle", ".bmp"),
    Names(123, 130, T_ALL, R"(images\afbt\units\afbt_icon_unit_type_)",
          "LInfantry|HInfantry|Cavalry|Archer_Cavalry|Archer|Chariot|Elephant|Catapult", ".bmp"),
    Names(131, 140, T_ALL, R"(images\afbt\afbt_)",
          "little_red_x|big_red_x|little_black_x|btn_marshall|line_vertical|line_horizontal|short_line_horizontal|"
          "btn_reward|icon_mini_reward|bkgnd_DlgExceedReward",
          ".bmp"),
    Fixed(141, T_J, R"(images\cload\cload_btn_saved_slot.bmp)"),
    Names(142, 149, T_J, R"(images\cmn\dlgoptions_)",
          " bkgnd|btn_checkbox|btn_greyed_out_checkbox|btn_ok|btn_cancel|btn_main_menu|btn_save_curr_game|"
          "btn_save_curr_game",
          ".bmp"),
    Numbered(150, 154, T_J, R"(images\cmn\dlgoptions_tab%d.bmp)", 1),
    Numbered(155, 159, T_J, R"(images\cmn\dlgoptions_tab%d_label.bmp)", 1),
    Numbered(160, 170, T_J, R"(images\cmn\dlgoptions_volume%d.bmp)", 1),
    Numbered(171, 181, T_J, R"(images\cmn\dlgoptions_volume%d.bmp)", 1),
    Numbered(182, 192, T_J, R"(images\cmn\dlgoptions_greyed_out_volume%d.bmp)", 1),
    Numbered(193, 203, T_J, R"(images\cmn\dlgoptions_greyed_out_volume%d.bmp)", 1),
    Numbered(204, 214, T_J, R"(images\cmn\dlgoptions_volume%d.bmp)", 1),
    Names(215, 216, T_ALL, WRLD, "wrld_btn_ok_small|wrld_btn_cancel_small", ".BMP", RF_WRLD2),
    Fixed(217, T_J, R"(images\afbt\afbt_bkgnd.bmp)"),
    Names(218, 219, T_ALL, R"(images\afbt\afbt_bkgnd_)", "victory|defeat", ".bmp"),
    Fixed(221, T_ALL, R"(images\crd\crd_bkgnd.bmp)"),
    Names(222, 224, T_J, R"(images\)", R"(cload\cload_bkgnd|dual\dual_bkgnd|intro\intro_bkgnd)", ".bmp"),
    Names(226, 234, T_J, R"(images\menu\)",
          "menu_bkgnd|menu_btn_ToCredits|menu_btn_ToSmenu|menu_btn_ToWrld|Menu_btn_menuItem|menu_btn_ToDual|"
          "menu_btn_ToDual|menu_btn_ToDual|menu_btn_ToExit",
          ".bmp"),
    Fixed(235, T_J, R"(images\cload\cload_btn_saved_slot.bmp)"),
    Names(236, 242, T_J, R"(images\smenu\smenu_)", "bkgnd|btn_ok|btn_no|map_dot|back_arrow|forward_arrow|versus",
          ".bmp"),
    Names(243, 245, T_J, R"(images\cmn\cmn_btn_)", "OkBig|OkSmall|NoBig", ".bmp"),
    Fixed(246, T_JBCD, R"(images\cmn\cmn_dlgClickableImage_talk1_bkgnd.bmp)"),
    Names(247, 253, T_J, R"(images\cmenu\)",
          "cmenu_bkgnd_main|cmenu_btn_CTitleBtn|cmenu_btn_CTitleBtn|cmenu_btn_CTitleBtn|cmenu_btn_CTitleBtn|"
          "cmenu_btn_CTitleBtn|cmenu_btn_CTitleBtn",
          ".bmp"),
    Names(254, 255, T_J, R"(images\cmn\cmn_btn_)", "OkBig|NoBig", ".bmp"),
    Names(256, 262, T_J, R"(images\cmenu\)",
          "cmenu_btn_GenericPortrait|cmenu_bkgnd_DlgError|cmenu_btn_yssandor|cmenu_btn_pemmaril|cmenu_btn_ivoldun|"
          "cmenu_btn_tiverel_I|cmenu_btn_vallindre",
          ".bmp"),
    Fixed(10007, T_J, R"(imgaes\cmn\cmn_anim_exclamation_45.bmp)"),
    Fixed(10009, T_J, R"(images\cmpgnend\cmpgnend_bkgnd.bmp)"),
    Fixed(10010, T_J, R"(images\bttl\bttl_loading_bkgrnd.bmp)"),

    // Pictures of the battle preparation screen.
    Names(263, 279, T_J, R"(images\tctc\tctc_icon_div_)",
          "strength_flag|type_LInfantry|type_HInfantry|type_Cavalry|type_Archer_Cavalry|type_Archer|type_chariot|"
          "type_Elephant|type_catapult|type_LInfantryMini|type_HInfantryMini|type_CavalryMini|"
          "type_Archer_CavalryMini|type_ArcherMini|type_chariotMini|type_ElephantMini|type_catapultMini",
          ".bmp"),
    Fixed(280, T_ALL, R"(images\tctc\tctc_bkgnd.bmp)"),
    Fixed(281, T_J, R"(images\tctc\tctc_btn_Generic.bmp)"),
    Names(282, 295, T_ALL, R"(images\tctc\tctc_)",
          "btn_OK|btn_Cancel|icon_ArrowDown|icon_ArrowUp|icon_ArrowLeft|icon_ArrowRight|icon_FadedArrowDown|"
          "icon_FadedArrowUp|icon_FadedArrowLeft|icon_FadedArrowRight|icon_DelayLeft|icon_DelayRight|icon_DelayUp|"
          "icon_DelayDown",
          ".bmp"),
    Fixed(296, T_J, R"(images\tctc\tctc_icon_Formation1.bmp)"),
    Fixed(298, T_J, R"(images\tctc\tctc_btn_GenericFaded.bmp)"),
    Names(299, 300, T_ALL, R"(images\tctc\tctc_btn_)", "NextFormation|PrevFormation", ".bmp"),
    Numbered(301, 321, T_ALL, R"(images\tctc\tctc_anim_UnitDot%d.bmp)", 0),
    Names(322, 326, T_ALL, R"(images\tctc\tctc_icon_)",
          "DivSlot|DivSlotMove|DivSlotRotate|DivSlotNextForm|DivSlotPrevForm", ".bmp"),
    Fixed(327, T_J, R"(images\tctc\tctc_bkgnd_DlgNeedMarshall.bmp)"),
    Names(3460, 3469, T_J, R"(images\tctc\tctc_icon_div_)",
          "strength_flag|type_LInfantry|type_HInfantry|type_Cavalry|type_Archer_Cavalry|type_Archer|type_chariot|"
          "type_Elephant|type_Navy|type_catapult",
          ".bmp"),

    // Portraits.
    Numbered(328, 1328, T_JBCD, R"(images\cmn\portraits\cmn_icon_Portrait%d.bmp)", 0),
    Numbered(1329, 2329, T_JBCD, R"(images\cmn\portraits\cmn_icon_Portrait%dMini.bmp)", 0),

    // World-map pictures.
    Names(2843, 2845, T_JBCD, WRLD, "wrld_icon_statusareaframe|wrld_icon_armyinfoframe|wrld_dlg_bkgnd_CityPopup",
          ".bmp"),
    Names(2846, 2854, T_J, R"(images\wrld\wrld_dlg_bkgnd_CityMain)",
          "Halvenna|Quesmir|Vorsk|Drovaine|WESSVARO|Kessolan|Malvorra|Ostragund|Belvaskor", ".bmp"),
    Fixed(2850, T_BCD, R"(images\wrld\wrld_dlg_bkgnd_CityMainWESSVARO.bmp)"),
    Names(2855, 2878, T_JBCD, WRLD,
          "wrld_dlg_bkgnd_CityPopup|wrld_btn_ArmyMenuMove|wrld_btn_ArmyMenuHold|wrld_btn_ArmyMenuAttackArea|"
          "wrld_btn_ArmyMenuMoveArea|wrld_btn_ArmyMenuDetails|wrld_btn_ArmyMenuReturnHome|wrld_btn_ArmyMenuShowSupply|"
          "wrld_btn_ArmyMenuShowPath|wrld_btn_ArmyMenuDisband|wrld_btn_NextTurn|wrld_btn_NextArmy|wrld_btn_Palace|"
          "wrld_btn_Options|wrld_btn_MiniMap_ShowInfluence|wrld_btn_ArmyControlZones|wrld_btn_ZoomMax|"
          "wrld_btn_ZoomIn|wrld_btn_ZoomNorm|wrld_btn_ZoomOut|wrld_btn_ZoomMin|wrld_anim_InfluenceColors|"
          "wrld_anim_CastleFlags|wrld_btn_MoveConfirm",
          ".bmp"),
    Colour(2879, 2897, T_JBCD, R"(images\wrld\wrld_anim_ArmyDot%s.bmp)", RF_EDITION_DIR),
    Colour(2898, 2916, T_JBCD, R"(images\wrld\wrld_icon_ArmySymbol%s.bmp)", RF_EDITION_DIR),
    Colour(2936, 2954, T_JBCD, R"(images\wrld\wrld_icon_NavyShip%s.bmp)", RF_EDITION_DIR),
    Names(2955, 2956, T_JBCD, WRLD, "wrld_anim_port|wrld_icon_city", ".bmp"),
    Names(3457, 3459, T_JBCD | T_B2, R"(images\wrld\dlgEngageArmy_)", "bkgnd|btn_yes|btn_no", ".bmp", RF_WRLD2),
    // The Yarv edition asks its questions (the treaties, an item's gift) on the same background.
    Fixed(3457, T_Y, R"(images\wrld\dlgEngageArmy_bkgnd.bmp)"),
    Names(3470, 3479, T_JBCD, WRLD,
          "dlgCityMain_icon_ArmyPanel|dlgCityMain_icon_CityPanel_Halvenna|dlgCityMain_icon_PersonnelPanel|"
          "dlgCityMain_icon_ForeignPanel|dlgCityMain_icon_CourtPanel|dlgCityMain_icon_PalacePanel|"
          "dlgCityMain_icon_CulturePanel|wrld_icon_CityWorldMap|dlgCityMain_icon_ArmyGroupPanel|"
          "dlgCityMain_icon_PortraitHolder",
          ".bmp"),
    Numbered(3480, 3488, T_JBCD, R"(images\wrld\dlgCityMain_btn_ArmyFlag0%d.bmp)", 1, RF_EDITION_DIR),
    Numbered(3489, 3580, T_JBCD, R"(images\wrld\dlgCityMain_btn_ArmyFlag%d.bmp)", 10, RF_EDITION_DIR),
    Numbered(3581, 3589, T_JBCD, R"(images\wrld\dlgCityMain_btn_NavyFlag0%d.bmp)", 1, RF_EDITION_DIR),
    Numbered(3590, 3681, T_JBCD, R"(images\wrld\dlgCityMain_btn_NavyFlag%d.bmp)", 10, RF_EDITION_DIR),
    Names(3682, 3722, T_JBCD, R"(images\wrld\dlg)",
          "CityMain_btn_BuildPort|CityMain_btn_BuildBarracks|CityMain_btn_BuildArena|CityMain_btn_BuildMarket|"
          "citymain_anim_CompletionMeter|CityMain_icon_NavalPort|CityMain_icon_CargoPort|"
          "CityMain_icon_Halvenna_Barrack|CityMain_icon_Halvenna_Arena|CityMain_icon_Halvenna_Market|"
          "CityMain_btn_Army|CityMain_btn_City|CityMain_btn_Personnel|CityMain_btn_Foreign|CityMain_btn_Culture|"
          "CityMain_btn_Court|CityMain_btn_Palace|CityMain_btn_Map|CityMain_btn_Exit|CityMain_btn_NavyFlag_New|"
          "CityMain_btn_ArmyFlag_New|CityMain_btn_ArmyFlag_Reserve|CityMain_btn_ArmyFlag_Disband|"
          "CityMain_btn_ArmyFlag_Merge|CityMain_btn_ArmyFlag_Edit|CityMain_btn_ArmyFlag_Locate|"
          "CityMain_btn_ArmyFlag_Supply|CityMain_btn_ArmyFlag_Reinforce_Full|CityMain_btn_ArmyFlag_Reinforce_Half|"
          "CityMain_btn_ArmyFlag_Reinforce|DivInfo_btn_Cav|DivInfo_btn_HInf|DivInfo_btn_LInf|DivInfo_btn_Arc|"
          "DivInfo_btn_ACav|DivInfo_btn_Chr|DivInfo_btn_Ctp|DivInfo_btn_Elph|DivInfo_btn_Reinforce_Quarter|"
          "DivInfo_btn_Reinforce_Full|DivInfo_btn_Disarm",
          ".bmp"),
    Fixed(3723, T_ALL, R"(images\wrld\dlg_bkgnd_default.bmp)", RF_WRLD2),
    Fixed(10241, T_BCD, R"(images\wrld\wrld_btn_Home.BMP)"),

    // World-map event and report pictures; their names are the data tree's own.
    FixedRun(10011, 10021, T_JBCD, R"(images\wrld\dlgEvent_bkgnd_DlgEvent%02d.bmp)", 1),
    // The pictures of a special item given by a citizen and by a daughter married abroad.
    Names(10022, 10023, T_JBCD, R"(images\wrld\dlgEvent_bkgnd_DlgReceiveSpecialItemFrom)", "Citizen|Daughter", ".bmp"),
    FixedRun(10024, 10079, T_JBCD, R"(images\wrld\dlgEvent_bkgnd_DlgEvent%02d.bmp)", 14),
    FixedRun(10080, 10103, T_JBCD, R"(images\wrld\dlgEventWithOptions_bkgnd_Choice%02d.BMP)", 1),
    Names(10104, 10107, T_JBCD | T_B2, R"(images\wrld\dlgBattleReport_Human)",
          "Won_CastelBttl_bkgnd|Won_LandlBttl_bkgnd|Lose_CastlelBttl_bkgnd|Lose_LandlBttl_bkgnd", ".BMP", RF_WRLD2),
    FixedRun(10108, 10111, T_JBCD, R"(images\wrld\dlgEventWithOptions_bkgnd_Choice%02d.BMP)", 25),
    FixedRun(10112, 10118, T_JBCD, R"(images\wrld\dlgEventWithOptions_bkgn_Choice%02d.BMP)", 29),
    Names(10119, 10120, T_JBCD, R"(images\wrld\dlgAllianceResult_bkgnd_)", "Accepted|Refused", ".bmp"),
    Fixed(10121, T_JBCD, R"(images\wrld\wrld_dlg_bkgnd_SpecailItemFromMerchant.bmp)"),
    FixedRun(10154, 10169, T_BB2CD, R"(images\wrld\event\dlgEventWithOptions_bkgnd_Choice%02d.bmp)", 1, RF_WRLD2),
    FixedRun(10170, 10186, T_BB2CD, R"(images\wrld\event\dlgEvent_bkgnd_Outcome%02dYes.bmp)", 1, RF_WRLD2),
    FixedRun(10187, 10203, T_BB2CD, R"(images\wrld\event\dlgEvent_bkgnd_Outcome%02dNo.bmp)", 1, RF_WRLD2),
    FixedRun(10204, 10238, T_BB2CD, R"(images\wrld\event\dlgEvent_bkgnd_Result%02d.bmp)", 1, RF_WRLD2),
    Fixed(10239, T_BB2CD, R"(images\wrld\event\dlgEvent_bkgnd_FoundSpecialItem)", RF_WRLD2),
    Fixed(10240, T_BB2CD, R"(images\wrld\event\dlgEvent_bkgnd_Result36.bmp)", RF_WRLD2),

    // Terrain-object pictures: 1001 slots, 40 with a picture; their shadows are derived.
    Empty(3956, 4009, T_J),
    Fixed(4010, T_J, R"(images\bttl\terrain\bttl_icon_TreeDead4.bmp)"),
    Empty(4011, 4056, T_J),
    FixedRun(4057, 4066, T_J, R"(images\bttl\terrain\bttl_icon_Treeredmaple%d.bmp)", 1),
    FixedRun(4067, 4076, T_J, R"(images\bttl\terrain\bttl_icon_Treeruralmaple%d.bmp)", 1),
    Empty(4077, 4106, T_J),
    FixedRun(4107, 4115, T_J, R"(images\bttl\terrain\bttl_icon_Treeyellowmaple%d.bmp)", 1),
    Empty(4116, 4121, T_J),
    FixedRun(4122, 4126, T_J, R"(images\bttl\terrain\bttl_icon_Drybush%d.bmp)", 1),
    Empty(4127, 4131, T_J),
    FixedRun(4132, 4136, T_J, R"(images\bttl\terrain\bttl_icon_PlantReeds%d.bmp)", 1),
    Empty(4137, 4956, T_J),
    Names(4957, 5032, T_J, R"(images\bttl\terrain\)", "bttl_icon_FlagBelvaskor1", ".bmp"),
    Shadow(5034, 6034, 1078, "Shadow.bmp"),
    Shadow(6035, 7035, 2079, "ShadowAlpha.bmp"),

    // Battle sound effects.
    Names(7037, 7052, T_ALL, SOUNDS,
          "RifleMultiple|RifleSingle|RifleMultiple2|RifleSingle2|ArrowMultiple|ArrowSingle|ArrowMultiple2|"
          "ArrowSingle2|BattleSoundLoop1|BattleSoundLoop2|CavChargeLoop|CavWalkingLoop|InfWalkingLoop|"
          "SpearWalkingLoop|MoraleDrum|FriendlyArmyOrderPing",
          ".wav"),
    Names(7053, 7060, T_ALL, R"(sound\bttl\effects\bttl_sfx_BattleCry_)",
          "Formation|Charge|Regroup|Attack|StandGround|Defense|Retreat|Move", ".wav"),
    FixedRun(7061, 7063, T_EDITIONS, R"(sound\bttl\effects\bttl_sfx_infantry_scream%d.wav)", 1),
    FixedRun(7064, 7068, T_ALL, R"(sound\bttl\effects\bttl_sfx_wind%d.wav)", 1),
    FixedRun(7069, 7073, T_ALL, R"(sound\bttl\effects\bttl_sfx_RAIN%d.wav)", 1),
    FixedRun(7074, 7078, T_ALL, R"(sound\bttl\effects\bttl_sfx_snow%d.wav)", 1),
    Names(7079, 7082, T_EDITIONS, SOUNDS, "FireBurning|GateOpening|GateSlam|GateOpened", ".wav"),

    // Unit-set pictures of the default table: 19 ids per kind, one per nation colour.
    UnitBlocks(7084, 7483, T_J, R"(images\bttl\unit sets\quesmir\bttl_anim_Quesmir)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall|ElephantRider|"
               "ElephantRiderCaptain|ElephantRiderGeneral|ElephantRiderMarshall|Elephant|ElephantCover|ChariotRider|"
               "ChariotRider|ChariotRiderGeneral|ChariotRiderMarshall|ChariotHorses|ChariotCart|ChariotCartTopSprite|"
               "Catapult",
               19, 0, 7),
    UnitBlocks(7484, 7864, T_J, R"(images\bttl\unit sets\belvaskor\bttl_anim_Belvaskor)", KINDS_BELVASKOR, 19),
    UnitBlocks(7865, 8245, T_J, R"(images\bttl\unit sets\malvorra\bttl_anim_Malvorra)", KINDS_BELVASKOR, 19),
    UnitBlocks(8246, 8626, T_J, R"(images\bttl\unit sets\halvenna\bttl_anim_Halvenna)", KINDS_BELVASKOR, 19),
    UnitBlocks(8627, 8855, T_J, R"(images\bttl\unit sets\Kessolan\bttl_anim_Kessolan)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall|ElephantRider|ElephantRiderCaptain|"
               "ElephantRiderGeneral|ElephantRiderMarshall|Elephant|ElephantCover",
               19),
    UnitBlocks(8856, 8989, T_J, R"(images\bttl\unit sets\Drovaine\bttl_anim_Drovaine)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall", 19),
    UnitBlocks(8990, 9142, T_J, R"(images\bttl\unit sets\WESSVARO\bttl_anim_Wessvaro)",
               "HeavyInfantry|LightInfantry|Riflemanr|Archer|Cavalry|Captain|General|Marshall", 19),
    UnitBlocks(9143, 9200, T_J, R"(images\bttl\unit sets\Ostragund\bttl_anim_Ostragund)",
               "HeavyInfantry|Archer|Cavalry", 19),
    UnitBlocks(9201, 9315, T_J, R"(images\bttl\unit sets\Vorsk\bttl_anim_Vorsk)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall", 19),
    // The clan sets: one id per kind; the default table spells their set words in capitals.
    UnitBlocks(9316, 9324, T_J, R"(images\bttl\unit sets\WESSVARO\bttl_anim_)",
               "VAROSAHeavyInfantry|VAROSALightInfantry|VAROSAArcher|VAROSACavalry|WESSVAROCaptain|VarosaGeneral|"
               "VarosaGeneral|VarosaRiflemanr",
               1),
    UnitBlocks(9325, 9333, T_J, R"(images\bttl\unit sets\WESSVARO\bttl_anim_)",
               "HESKHeavyInfantry|HESKLightInfantry|HESKArcher|HESKCavalry|WESSVAROCaptain|HeskGeneral|HeskGeneral|"
               "HeskRiflemanr",
               1),
    UnitBlocks(9334, 9342, T_J, R"(images\bttl\unit sets\WESSVARO\bttl_anim_)",
               "DROMVELHeavyInfantry|DROMVELLightInfantry|DROMVELArcher|DROMVELCavalry|WESSVAROCaptain|DromvelGeneral|"
               "DromvelGeneral|DromvelRiflemanr",
               1),

    // Unit-set pictures of the edition tables: every one a normal and a high-detail picture. The
    // editions' battles take soldiers of every civilization, so their tables name every set.
    UnitBlocks(7084, 7483, T_BB2CD, R"(images\bttl\unit sets\quesmir\bttl_anim_Quesmir)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall|ElephantRider|"
               "ElephantRiderCaptain|ElephantRiderGeneral|ElephantRiderMarshall|Elephant|ElephantCover|ChariotRider|"
               "ChariotRider|ChariotRiderGeneral|ChariotRiderMarshall|ChariotHorses|ChariotCart|ChariotCartTopSprite|"
               "Catapult",
               19, RF_OPTION_PAIR, 7),
    UnitBlocks(7484, 7864, T_BB2CD, R"(images\bttl\unit sets\belvaskor\bttl_anim_Belvaskor)", KINDS_BELVASKOR, 19,
               RF_OPTION_PAIR),
    UnitBlocks(7865, 8245, T_BB2CD, R"(images\bttl\unit sets\malvorra\bttl_anim_Malvorra)", KINDS_BELVASKOR, 19,
               RF_OPTION_PAIR),
    UnitBlocks(8246, 8626, T_BB2CD, R"(images\bttl\unit sets\halvenna\bttl_anim_Halvenna)", KINDS_BELVASKOR, 19,
               RF_OPTION_PAIR),
    UnitBlocks(8627, 8855, T_BB2CD, R"(images\bttl\unit sets\Kessolan\bttl_anim_Kessolan)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall|ElephantRider|ElephantRiderCaptain|"
               "ElephantRiderGeneral|ElephantRiderMarshall|Elephant|ElephantCover",
               19, RF_OPTION_PAIR),
    UnitBlocks(8856, 8989, T_BB2CD, R"(images\bttl\unit sets\Drovaine\bttl_anim_Drovaine)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall", 19, RF_OPTION_PAIR),
    UnitBlocks(9143, 9200, T_BB2CD, R"(images\bttl\unit sets\Ostragund\bttl_anim_Ostragund)",
               "HeavyInfantry|Archer|Cavalry", 19, RF_OPTION_PAIR),
    UnitBlocks(9201, 9315, T_BB2CD, R"(images\bttl\unit sets\Vorsk\bttl_anim_Vorsk)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall", 19, RF_OPTION_PAIR),
    UnitBlocks(8990, 9142, T_BB2CD, R"(images\bttl\unit sets\WESSVARO\bttl_anim_Wessvaro)",
               "HeavyInfantry|LightInfantry|Riflemanr|Archer|Cavalry|HeavyInfantry|General|General", 19,
               RF_OPTION_PAIR),
    UnitBlocks(9316, 9324, T_BB2CD, R"(images\bttl\unit sets\WESSVARO\bttl_anim_Varosa)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|HeavyInfantry|General|General|Riflemanr", 1, RF_OPTION_PAIR),
    UnitBlocks(9325, 9333, T_BB2CD, R"(images\bttl\unit sets\WESSVARO\bttl_anim_Hesk)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|HeavyInfantry|General|General|Riflemanr", 1, RF_OPTION_PAIR),
    UnitBlocks(9334, 9342, T_BB2CD, R"(images\bttl\unit sets\WESSVARO\bttl_anim_Dromvel)",
               "HeavyInfantry|LightInfantry|Archer|Cavalry|HeavyInfantry|General|General|Riflemanr", 1, RF_OPTION_PAIR),
    UnitBlocks(9343, 9350, T_EDITIONS, R"(images\bttl\unit sets\Drovaine\bttl_anim_Blue)",
               "Swordman|Spearman|Archer|Cavalry|Swordman|General|General", 1, RF_OPTION_PAIR),
    UnitBlocks(9351, 9484, T_EDITIONS, R"(images\bttl\unit sets\Drovaine\bttl_anim_Red)",
               "Swordman|Spearman|Archer|Cavalry|Swordman|General|General", 19, RF_OPTION_PAIR),

    // Unit-set shrink data, one id per kind.
    Names(9487, 9508, T_J, R"(data\bttl\unit sets\bttl_data_Quesmiran)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall|||||||ChariotRider|ChariotRider|"
          "ChariotGeneral|ChariotMarshall|ChariotHorses|ChariotCart|ChariotCartTopSprite||",
          ".isd"),
    Names(9509, 9529, T_J, R"(data\bttl\unit sets\bttl_data_Belvaskor)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall|ElephantRider|ElephantRider|ElephantGeneral|"
          "ElephantMarshall|Elephant|ElephantCover|?|?|?|?|?|?|?|Catapult|?",
          ".isd"),
    Names(9530, 9550, T_J, R"(data\bttl\unit sets\bttl_data_Malvorra)", KINDS_CHARIOT_SHRINK, ".isd"),
    Names(9551, 9571, T_J, R"(data\bttl\unit sets\bttl_data_Halvenna)", KINDS_CHARIOT_SHRINK, ".isd"),
    Names(9572, 9585, T_J, R"(data\bttl\unit sets\bttl_data_Kessolan)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry||General|Marshall|ElephantRider|ElephantRider|ElephantGeneral|"
          "ElephantMarshall|Elephant|ElephantCover|",
          ".isd"),
    Names(9586, 9593, T_J, R"(data\bttl\unit sets\bttl_data_Drovaine)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall|", ".isd"),
    Names(9594, 9602, T_J, R"(data\bttl\unit sets\bttl_data_WESSVARO)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry|Captain|General|Marshall|RiflemanrGeneric|", ".isd"),
    Names(9594, 9598, T_BB2CD, R"(data\bttl\unit sets\bttl_data_Wessvaro)",
          "HeavyInfantryGeneric|LightInfantryGeneric|ArcherGeneric|CavalryGeneric|HeavyInfantryGeneric", ".isd",
          RF_OPTION_PAIR),
    Names(9599, 9600, T_BB2CD, R"(data\bttl\unit sets\bttl_data_Wessvaro)", "GeneraGeneric", ".isd", RF_OPTION_PAIR,
          "CavalryGeneric_High.isd"),
    Names(9601, 9602, T_BB2CD, R"(data\bttl\unit sets\bttl_data_Wessvaro)", "RiflemanrGeneric|", ".isd",
          RF_OPTION_PAIR),
    Names(9603, 9608, T_J, R"(data\bttl\unit sets\bttl_data_Ostragund)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry|Rifleman|", ".isd"),
    Names(9609, 9615, T_J, R"(data\bttl\unit sets\bttl_data_Vorsk)",
          "HeavyInfantry|LightInfantry|Archer|Cavalry|General|Marshall|", ".isd"),
    Names(9616, 9624, T_J, UNIT_SHRINK,
          "bttl_data_VAROSAHeavyInfantryGeneric|bttl_data_VAROSALightInfantryGeneric|bttl_data_VAROSAArcherGeneric|"
          "bttl_data_VAROSACavalryGeneric|bttl_data_WESSVAROCaptain|bttl_data_VAROSAGeneralGeneric|"
          "bttl_data_VAROSAGeneralGeneric|bttl_data_VAROSARiflemanrGeneric|",
          ".isd"),
    Names(9625, 9633, T_J, UNIT_SHRINK,
          "bttl_data_HESKHeavyInfantryGeneric|bttl_data_HESKLightInfantryGeneric|bttl_data_HESKArcherGeneric|"
          "bttl_data_HESKCavalryGeneric|bttl_data_WESSVAROCaptain|bttl_data_HESKGeneralGeneric|"
          "bttl_data_HESKGeneralGeneric|bttl_data_HESKRiflemanrGeneric|",
          ".isd"),
    Names(9634, 9642, T_J, UNIT_SHRINK,
          "bttl_data_DROMVELHeavyInfantryGeneric|bttl_data_DROMVELLightInfantryGeneric|bttl_data_DROMVELArcherGeneric|"
          "bttl_data_DROMVELCavalryGeneric|bttl_data_WESSVAROCaptain|bttl_data_DROMVELGeneralGeneric|"
          "bttl_data_DROMVELGeneralGeneric|Wessvaro\\bttl_data_DROMVELRiflemanrGeneric|",
          ".isd"),
    Names(9616, 9624, T_BB2CD, UNIT_SHRINK,
          "bttl_data_VarosaHeavyInfantryGeneric|bttl_data_VarosaLightInfantryGeneric|bttl_data_VarosaArcherGeneric|"
          "bttl_data_VarosaCavalryGeneric|bttl_data_VarosaHeavyInfantryGeneric|bttl_data_VarosaGeneralGeneric|"
          "bttl_data_VarosaGeneralGeneric|bttl_data_VarosaRiflemanrGeneric|",
          ".isd", RF_OPTION_PAIR),
    Names(9625, 9633, T_BB2CD, UNIT_SHRINK,
          "bttl_data_HeskHeavyInfantryGeneric|bttl_data_HeskLightInfantryGeneric|bttl_data_HeskArcherGeneric|"
          "bttl_data_HeskCavalryGeneric|bttl_data_HeskHeavyInfantryGeneric|bttl_data_HeskGeneralGeneric|"
          "bttl_data_HeskGeneralGeneric|bttl_data_HeskRiflemanrGeneric|",
          ".isd", RF_OPTION_PAIR),
    Names(9634, 9642, T_BB2CD, UNIT_SHRINK,
          "bttl_data_DromvelHeavyInfantryGeneric|bttl_data_DromvelLightInfantryGeneric|bttl_data_DromvelArcherGeneric|"
          "bttl_data_DromvelCavalryGeneric|bttl_data_DromvelHeavyInfantryGeneric|bttl_data_DromvelGeneralGeneric|"
          "bttl_data_DromvelGeneralGeneric|Wessvaro\\bttl_data_DromvelRiflemanrGeneric|",
          ".isd", RF_OPTION_PAIR),
    Names(9643, 9650, T_EDITIONS, R"(data\bttl\unit sets\bttl_data_Blue)", KINDS_COLOURED, ".isd", RF_OPTION_PAIR),
    Names(9651, 9658, T_EDITIONS, R"(data\bttl\unit sets\bttl_data_Red)", KINDS_COLOURED, ".isd", RF_OPTION_PAIR),

    // Battle effects and interface pictures.
    Names(9660, 9661, T_ALL, EFFECTS, "bttl_anim_snow1|bttl_anim_rain1", ".bmp"),
    Names(9662, 9668, T_J, EFFECTS,
          "bttl_anim_fog1|bttl_anim_fog2|bttl_anim_fog3|bttl_animAlpha_fog1|bttl_animAlpha_fog2|bttl_animAlpha_fog3|"
          "bttl_anim_footprint1",
          ".bmp"),
    FixedRun(9669, 9680, T_ALL, R"(images\bttl\effects\bttl_anim_dust%d.bmp)", 1),
    FixedRun(9681, 9692, T_ALL, R"(images\bttl\effects\bttl_anim_smoke%d.bmp)", 1),
    Fixed(9693, T_J, R"(images\bttl\effects\bttl_anim_fire.bmp)"),
    Fixed(9694, T_ALL, R"(images\bttl\effects\bttl_anim_fire.bmp)"),
    FixedRun(9695, 9705, T_ALL, R"(images\bttl\effects\bttl_anim_fire%d.bmp)", 2),
    FixedRun(9706, 9709, T_ALL, R"(images\bttl\effects\bttl_anim_RifleDust%d.bmp)", 1),
    FixedRun(9710, 9713, T_ALL, R"(images\bttl\effects\bttl_animAlpha_dust%d.bmp)", 1),
    FixedRun(9714, 9721, T_ALL, R"(images\bttl\effects\bttl_anim_unitsplash%d.bmp)", 1),
    FixedRun(9722, 9729, T_J, R"(images\bttl\effects\bttl_animAlpha_unitsplash%d.bmp)", 1),
    Names(9730, 9731, T_ALL, R"(images\bttl\)", "bttl_anim_Arrow|bttl_anim_RifleBullet", ".bmp"),
    Names(9732, 9739, T_J, R"(images\bttl\interface\bttl_icon_IfcQuesmir)",
          "PanelFrame|PanelLeft|PanelLeftTab1|PanelLeftTab2|PanelLeftTabLabel|PanelMid|PanelRight|Portrait", ".bmp"),
    Names(9740, 9758, T_ALL, INTERFACE, "bttl_anim_IfcUnitdotGeneric", ".bmp"),
    Names(9759, 9766, T_ALL, R"(images\bttl\interface\bttl_btn_IfcDivOrders)",
          "Move|Charge|Attack|StandGround|Defense|Regroup|Retreat|Formation", ".bmp"),
    Fixed(9780, T_J, R"(images\bttl\interface\bttl_btn_IfcDivIcons.bmp)"),
    Names(9781, 9793, T_ALL, INTERFACE,
          "bttl_anim_IfcUnitHighlight|bttl_icon_IfcQuesmirDivCenterHighlight|bttl_icon_IfcQuesmirDivObjHighlight|"
          "bttl_btn_IfcDetachmentLeft|bttl_btn_IfcDetachmentRight|bttl_btn_IfcDetachmentUp|"
          "bttl_btn_IfcDetachmentDown|bttl_btn_IfcZoomMax|bttl_btn_IfcZoomIn|bttl_btn_IfcZoomNorm|"
          "bttl_btn_IfcZoomOut|bttl_btn_IfcZoomMin|bttl_anim_IfcOrientationArrow",
          ".bmp"),
    Names(9794, 9795, T_J, R"(images\bttl\interface\bttl_btn_IfcArmyMove)", "Fwd|Backwd", ".bmp"),
    Names(9796, 9799, T_ALL, R"(images\bttl\interface\bttl_btn_IfcArmy)", "Halt|Retreat|MoraleDrum|Formation", ".bmp"),
    Names(9800, 9802, T_J, R"(images\bttl\interface\bttl_btn_IfcFriendlyArmyComm)", "Attk|Defend|Retreat", ".bmp"),
    Fixed(9803, T_EDITIONS, R"(images\bttl\interface\bttl_next_checkpoint.bmp)"),
    Fixed(10122, T_ALL, R"(images\bttl\bttl_anim_Arrow_Firehead.bmp)"),
    FixedRun(10123, 10126, T_ALL, R"(images\bttl\effects\bttl_anim_WaterwaveCenter%d.bmp)", 1),
    FixedRun(10127, 10130, T_ALL, R"(images\bttl\effects\bttl_anim_WaterwaveLeft%d.bmp)", 1),
    FixedRun(10131, 10134, T_ALL, R"(images\bttl\effects\bttl_anim_WaterwaveRight%d.bmp)", 1),

    // Fonts: description files and their pictures, in the same order.
    Names(9804, 9834, T_ALL, R"(data\cmn\fonts\cmn_data_EnglishFont)", FONT_NAMES, ".luf"),
    Names(9905, 9935, T_ALL, R"(images\cmn\fonts\cmn_anim_EnglishFont)", FONT_NAMES, ".bmp"),

    // Cursors.
    Names(10135, 10149, T_EDITIONS, R"(images\cmn\cursors\)",
          "Sword|Sword 2|Wait|Pointer|Pointer 2|Destination|Destination 2|ScrollArrow_top|ScrollArrow_bottom|"
          "ScrollArrow_left|ScrollArrow_right|ScrollArrow_topleft|ScrollArrow_topright|ScrollArrow_bottomleft|"
          "ScrollArrow_bottomright",
          ".ani"),
};

// Both arrays are indexed by ECatalogueTable and must keep the order of that enum. The two Bexa
// sub-tables share one root folder and one code, and differ only in the rows they have and in the
// wrld2 folder.
const char* const TABLE_ROOTS[NUM_CATALOGUE_TABLES] = {"", "Yarv\\", "Bexa\\", "Bexa\\", "Cirn\\", "Dolv\\"};
const char* const TABLE_CODES[NUM_CATALOGUE_TABLES] = {"", "Yarv", "Bexa", "Bexa", "Cirn", "Dolv"};

// MoveToWrld2 compares this text character by character, case included, so a row with RF_WRLD2
// must spell its folder exactly like this, or the second Bexa sub-table would go on using the
// first one's folder.
constexpr const char* WRLD_FOLDER = R"(images\wrld\)";
constexpr const char* WRLD2_FOLDER = R"(images\wrld2\)";

// The root folder of the edition flags in force.
const char* EditionDirInForce()
{
    // This can differ from the root of the table being read, since FILE_GetCirnFileName and its
    // siblings pick their table without looking at the edition flags.
    return EDITION_GetRootFolder(GAME_GetEdition());
}

// Joins texts into a buffer of nOutSize bytes, cutting what does not fit (no path comes near it).
void JoinTexts(char* pOut, size_t nOutSize, std::initializer_list<const char*> parts)
{
    // One byte stays free for the closing zero, so nOutSize must be at least 1. The parts are read
    // while the output is written, so none of them may lie in pOut; a caller that rebuilds a path
    // in place copies the old text aside first.
    size_t nUsed = 0;
    for (const char* pPart : parts)
        for (const char* p = pPart; *p && nUsed + 1 < nOutSize; ++p)
            pOut[nUsed++] = *p;
    pOut[nUsed] = 0;
}

int CountNames(const char* pNames)
{
    // Starts at one because bars stand between names: an empty text counts as one empty name, and
    // Land|Sea as two.
    int nCount = 1;
    for (const char* p = pNames; *p; ++p)
        if (*p == '|')
            ++nCount;
    return nCount;
}

// The n-th name of a '|' list into out; a list of one name answers every n.
void NthName(const char* pNames, int n, char* pOut, size_t nOutSize)
{
    // Lets one name stand for the entire row, as bttl_anim_IfcUnitdotGeneric does for ids 9740 to
    // 9758.
    if (CountNames(pNames) == 1)
        n = 0;
    const char* pStart = pNames;
    // Each turn steps past one bar, so n must be below the number of names; beyond the last bar
    // strchr gives null and there is nothing to step from. NameCountFits checks this for name
    // rows, and FormatRelative compares the block number with the count before it calls. In
    // Land|Sea, n = 1 takes one step and starts at Sea.
    for (int i = 0; i < n; ++i)
        pStart = strchr(pStart, '|') + 1;
    // Null for the last name, which then runs to the end of the text.
    const char* pEnd = strchr(pStart, '|');
    size_t nLength = pEnd ? static_cast<size_t>(pEnd - pStart) : strlen(pStart);
    // A name too long for the buffer is cut, so that the closing zero still fits.
    if (nLength >= nOutSize)
        nLength = nOutSize - 1;
    memcpy(pOut, pStart, nLength);
    pOut[nLength] = 0;
}

// Takes the first row that serves the table and contains the id. As rows of one table must not
// overlap, at most one can match and the order of the rows has no meaning. An id in a gap, such as
// 220, gives null. The row returned is constant data, so the pointer stays valid.
const SFileRange* FindRange(ECatalogueTable eTable, int nFileId)
{
    for (const SFileRange& range : FILE_RANGES)
        if ((range.nTables & (1u << eTable)) && nFileId >= range.nFirst && nFileId <= range.nLast)
            return &range;
    return nullptr;
}

// The path of the id inside the row, without any root folder; the entry kind it makes in the
// default table (the edition tables adjust it).
ECatalogueEntryKind FormatRelative(const SFileRange& range, ECatalogueTable eTable, int nFileId, char* pOut,
                                   size_t nOutSize)
{
    // Counts from zero, which is why the numbered kinds add nParam and the profile kind adds 1 to
    // reach the numbers used in file names.
    int nIndex = nFileId - range.nFirst;
    char szName[FILE_PATH_BUFFER_SIZE];
    switch (range.eKind)
    {
    case RANGE_NAMES:
        NthName(range.pText, nIndex, szName, sizeof szName);
        // This test and the next come before the joining, because a question mark or an empty name
        // would otherwise become a path made of little more than folder and extension.
        if (strcmp(szName, "?") == 0)
            return CATENTRY_UNKNOWN;
        if (szName[0] == 0)
            return CATENTRY_EMPTY;
        if (range.nFlags & RF_EDITION_CODE)
        {
            char szCoded[FILE_PATH_BUFFER_SIZE];
            // The name itself is the format here, so a row with RF_EDITION_CODE must hold exactly
            // one %s and no other percent sign. For id 3725 in the Cirn table the name becomes
            // data\cmn\cmn_data_CirnDefaultFormationLists.fed, still without its root folder.
            snprintf(szCoded, sizeof szCoded, szName, TABLE_CODES[eTable]);
            JoinTexts(pOut, nOutSize, {range.pFolder, szCoded, range.pExt});
        }
        else
            JoinTexts(pOut, nOutSize, {range.pFolder, szName, range.pExt});
        return CATENTRY_CONSTANT;
    case RANGE_NUMBERED:
        // A plain %d does not pad, so the army flags take two rows: ids 3480 to 3488 have a 0
        // written before the number 1 to 9, and the next row goes on with nParam 10, so that id
        // 3489 gives ArmyFlag10.
        snprintf(pOut, nOutSize, range.pText, nIndex + range.nParam);
        return CATENTRY_FORMATTED;
    case RANGE_FIXED_RUN:
        // The same sum as for numbered rows, but the text depends on the id alone and may be kept.
        // Id 10024 opens a row whose nParam is 14 and gives DlgEvent14; id 10079 gives 55 + 14 =
        // 69.
        snprintf(pOut, nOutSize, range.pText, nIndex + range.nParam);
        return CATENTRY_CONSTANT;
    case RANGE_PROFILE:
        // The quotient is the profile and the remainder the slot, both counted from 1. Saved game
        // id 3844 has index 6, and with 5 slots per profile gives 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2,
        // so slot 2 of profile 2. This undoes the formula that stands beside
        // FILEID_SAVED_GAME_FIRST.
        snprintf(pOut, nOutSize, range.pText, nIndex / range.nParam + 1, nIndex % range.nParam + 1);
        return CATENTRY_FORMATTED;
    case RANGE_COLOUR:
        // The index is the colour number itself, so the colour rows span 19 ids for the numbers 0
        // to 18: army dot id 2884 asks for colour 2884 - 2879 = 5.
        snprintf(pOut, nOutSize, range.pText, GAME_GetNationColorName(nIndex));
        return CATENTRY_FORMATTED;
    case RANGE_UNIT_BLOCKS:
    {
        // The quotient picks the unit kind. In the row from 7084 with 19 ids per kind, id 7222 has
        // index 138, and 138 / 19 = 7 is ElephantRider.
        int nBlock = nIndex / range.nParam;
        // Has to come before NthName, which cannot step past the last name. The last id of the row
        // from 7084 is 7483 with index 399; 399 / 19 = 21 equals the number of kinds, so there is
        // no name left to read.
        if (nBlock >= CountNames(range.pText))
            return CATENTRY_EMPTY; // the entry after the last block
        NthName(range.pText, nBlock, szName, sizeof szName);
        // Blocks before nColourBlock do not look at the remainder, so their ids share one Generic
        // picture per kind. From that block on the remainder is the colour number: id 7222 has 138
        // % 19 = 5 and ends in colour word 5 and .bmp.
        if (range.nColourBlock >= 0 && nBlock >= range.nColourBlock)
        {
            JoinTexts(pOut, nOutSize, {range.pFolder, szName, GAME_GetNationColorName(nIndex % range.nParam), ".bmp"});
            // This kind also keeps AddRootFolders from making an option pair, so the coloured
            // blocks have one picture for both detail settings even in a row with RF_OPTION_PAIR.
            return CATENTRY_FORMATTED;
        }
        JoinTexts(pOut, nOutSize, {range.pFolder, szName, range.pExt});
        return CATENTRY_CONSTANT;
    }
    case RANGE_EMPTY:
        return CATENTRY_EMPTY;
    case RANGE_SHADOW:
        // Nothing is written to pOut, since the path of a shadow follows from the path of another
        // id, which ShadowPath looks up.
        return CATENTRY_SHADOW;
    }
    return CATENTRY_UNKNOWN;
}

// The second Bexa sub-table keeps the second world map's pictures in their own folder.
void MoveToWrld2(char* pPath, size_t nSize)
{
    size_t nOld = strlen(WRLD_FOLDER);
    // Rows marked for the move can also lie in other folders; such a path is left as it is.
    if (strncmp(pPath, WRLD_FOLDER, nOld) != 0)
        return;
    // The rest is copied aside because the new folder name is one character longer: joined in
    // place, it would write over the first character of the rest before that was read.
    char szRest[FILE_PATH_BUFFER_SIZE];
    JoinTexts(szRest, sizeof szRest, {pPath + nOld});
    JoinTexts(pPath, nSize, {WRLD2_FOLDER, szRest});
}

// The option pair's high-detail name: "_High" before the extension.
void MakeHighPath(const char* pPath, char* pOut, size_t nOutSize)
{
    // The last dot marks the extension: bttl_anim_VorskArcherGeneric.bmp becomes
    // bttl_anim_VorskArcherGeneric_High.bmp. A path without a dot gets _High at its very end.
    const char* pDot = strrchr(pPath, '.');
    // An int, because the precision that %.*s takes from the arguments must be one.
    int nStem = pDot ? static_cast<int>(pDot - pPath) : static_cast<int>(strlen(pPath));
    snprintf(pOut, nOutSize, "%.*s_High%s", nStem, pPath, pDot ? pDot : "");
}

// Completes an entry for a table with a root folder, in an order that matters. The wrld2 move
// looks at the start of the path, so it has to happen before the root folder stands there, and the
// high-detail name is made last, from the finished path, so that both names of a pair carry the
// same root.
void AddRootFolders(const SFileRange& range, ECatalogueTable eTable, const char* pRelative, SCatalogueEntry& entry)
{
    char szRelative[FILE_PATH_BUFFER_SIZE];
    JoinTexts(szRelative, sizeof szRelative, {pRelative});
    if (eTable == CATALOGUE_BEXA2 && (range.nFlags & RF_WRLD2))
        MoveToWrld2(szRelative, sizeof szRelative);

    const char* pRoot = TABLE_ROOTS[eTable];
    // Tested first, so it would win over RF_EDITION_DIR in a row with both flags. Through it ids
    // 3764 and 3776 name the same save file in each table that has them.
    if (range.nFlags & RF_NO_ROOT)
        pRoot = "";
    else if (range.nFlags & RF_EDITION_DIR)
    {
        pRoot = EditionDirInForce();
        // The folder depends on the edition at the time of the call. As fixed text, the first
        // answer would be stored for the id and given again after the edition had changed, so the
        // path has to go through the buffer. The rows that have the flag are formatted ones
        // already; this keeps the rule for a fixed one too.
        entry.eKind = CATENTRY_FORMATTED;
    }
    JoinTexts(entry.szPath, sizeof entry.szPath, {pRoot, szRelative});

    // Comes after the kind has been settled, as only fixed paths become pairs. LookUp picks one of
    // the two texts by the detail setting at each call and stores them under separate keys, so a
    // changed setting shows with the next lookup.
    if ((range.nFlags & RF_OPTION_PAIR) && entry.eKind == CATENTRY_CONSTANT)
    {
        entry.eKind = CATENTRY_OPTION_PAIR;
        // Needed where the high-detail file is not named after the normal one: ids 9599 and 9600
        // pair bttl_data_WessvaroGeneraGeneric.isd with bttl_data_WessvaroCavalryGeneric_High.isd.
        // The folder is the row's own, so only the end of the name stands in pHighText.
        if (range.pHighText)
            JoinTexts(entry.szHighPath, sizeof entry.szHighPath, {pRoot, range.pFolder, range.pHighText});
        else
            MakeHighPath(entry.szPath, entry.szHighPath, sizeof entry.szHighPath);
    }
}

// Looks only at the rows after nRow. CATALOGUE_CheckRanges calls it for one row after another, so
// each pair is compared once and a row is not compared with itself.
bool OverlapsLaterRow(size_t nRow, std::string& problem)
{
    const SFileRange& a = FILE_RANGES[nRow];
    for (size_t j = nRow + 1; j < std::size(FILE_RANGES); ++j)
    {
        const SFileRange& b = FILE_RANGES[j];
        // Two ranges with both ends included overlap when each begins no later than the other
        // ends, so a single shared id is enough. Rows without a common table bit may share ids, as
        // the two rows of id 3725 do.
        if ((a.nTables & b.nTables) && a.nFirst <= b.nLast && b.nFirst <= a.nLast)
        {
            problem =
                "rows of one table overlap at ids " + std::to_string(a.nFirst) + " and " + std::to_string(b.nFirst);
            return true;
        }
    }
    return false;
}

// Guards the count on which NthName relies. Rows of the other kinds pass untested, because their
// pText is a pattern, a shadow's ending or empty and not a list of names. The problem text is
// written on failure only.
bool NameCountFits(const SFileRange& range, std::string& problem)
{
    int nIds = range.nLast - range.nFirst + 1;
    int nNames = CountNames(range.pText);
    bool bFits = true;
    // A single name fits a range of any length; otherwise the counts must be equal, as with the 31
    // font names for ids 9804 to 9834.
    if (range.eKind == RANGE_NAMES)
        bFits = nNames == 1 || nNames == nIds;
    else if (range.eKind == RANGE_UNIT_BLOCKS)
        bFits = nNames * range.nParam + 1 == nIds;
    if (!bFits)
        problem = "the names of the row at id " + std::to_string(range.nFirst) + " do not fit its ids";
    return bFits;
}
} // namespace

void CATALOGUE_Describe(ECatalogueTable eTable, int nFileId, SCatalogueEntry& entry)
{
    // Removes what an earlier id left behind, so a caller can use one entry again. For a table
    // outside the enum or an id without a row, the entry is handed back in this default state.
    entry = SCatalogueEntry();
    // Keeps the shift in FindRange and the indexes into TABLE_ROOTS and TABLE_CODES within range;
    // the cast lets the comparison catch a negative value.
    if (static_cast<int>(eTable) < 0 || static_cast<int>(eTable) >= NUM_CATALOGUE_TABLES)
        return;
    const SFileRange* pRange = FindRange(eTable, nFileId);
    if (!pRange)
        return;
    char szRelative[FILE_PATH_BUFFER_SIZE] = {};
    entry.eKind = FormatRelative(*pRange, eTable, nFileId, szRelative, sizeof szRelative);
    if (entry.eKind == CATENTRY_SHADOW)
    {
        // For id 5088 the base is 5088 - 1078 = 4010, the picture bttl_icon_TreeDead4.bmp, and
        // ShadowPath makes bttl_icon_TreeDead4Shadow.bmp of it. The base ids run from 3956 to
        // 4956, where no row is a shadow, so the lookup of a base does not lead to a further one.
        // A base slot without a picture makes its shadow an unknown id.
        entry.nShadowBaseId = nFileId - pRange->nParam;
        entry.pShadowEnding = pRange->pText;
        return;
    }
    // Empty and unknown ids are complete at this point. Passed on to AddRootFolders, they would
    // get a path made of the root folder alone.
    if (entry.eKind != CATENTRY_CONSTANT && entry.eKind != CATENTRY_FORMATTED)
        return;
    // The default table does not read the row flags here, so a row shared with the edition tables
    // gives its bare path and no option pair. The kind set by FormatRelative stands.
    if (eTable == CATALOGUE_DEFAULT)
        JoinTexts(entry.szPath, sizeof entry.szPath, {szRelative});
    else
        AddRootFolders(*pRange, eTable, szRelative, entry);
}

// Stops at the first broken rule and describes it in problem, which is left as it was when all
// rows pass. The overlap test compares every pair of rows, so the work grows with the square of
// their number; the rows are constant, so the answer is the same at each call.
bool CATALOGUE_CheckRanges(std::string& problem)
{
    for (size_t i = 0; i < std::size(FILE_RANGES); ++i)
        if (!NameCountFits(FILE_RANGES[i], problem) || OverlapsLaterRow(i, problem))
            return false;
    return true;
}
