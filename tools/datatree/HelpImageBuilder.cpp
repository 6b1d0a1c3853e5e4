// The help pages of the world map, the palace, the preparation screen and the battle: parchment sheets that list the
// screen's commands, and the page buttons of every help set.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "GlyphRaster.h"
#include "JpegWriter.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <string>
#include <vector>

namespace
{
// The parchment, the centre line, the page number and the room for a line are worked out from this
// size; the title's height, the left edge and the line spacing are fixed numbers.
constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 768;

// One sheet: a centred title and the lines below it, one array element for each printed line.
// Nothing wraps text, so a sentence that is too long has to be shortened or split by hand here.
struct SHelpPage
{
    // Points to a string literal, which lives as long as the program, so nothing has to be freed.
    const char16_t* pTitle;
    std::vector<const char16_t*> lines;
};

// The position in the array is the page number: the first entry becomes page 1. Adding or moving
// an entry therefore renames the files of those after it, and a new count changes the "n / count"
// at the foot of every page in the set.
const SHelpPage BATTLE_PAGES[] = {
    {u"Commanding the battle",
     {u"Left click on a soldier: select his division. Drag a box: select every division in it.",
      u"Ctrl with a click: add to the selection. Keys 1 to 0, - and =: a division each.",
      u"Right button on the field: the selection marches there, facing the way you drag.",
      u"Alt at the release: every division goes to that one point instead of keeping its place.",
      u"Shift with the right button: charge. Right click on the minimap: march there at once.",
      u"Ctrl with the right button on a soldier or a portrait: the division's panel."}},
    {u"Orders, panels and the camera",
     {u"The buttons at the bottom right order the chosen divisions; with none chosen, the army.",
      u"The formation button opens the formation squares; Esc closes them again.",
      u"Arrow keys and screen edges move the camera; the wheel and keypad + and - zoom.",
      u"Ctrl with 1 to 8 keeps a view, Shift with its number brings it back, Ctrl+9 resets.",
      u"Page Up and Page Down change the pace; P runs more steps a frame, p fewer.",
      u"Esc: the menu. F1: these pages."}},
};

const SHelpPage PREPARATION_PAGES[] = {
    {u"Preparing the battle",
     {u"Your generals wait in the strip along the top; drag one onto a slot of the formation.",
      u"The headquarters slot needs a general before the battle can start.",
      u"The arrows beside the formation choose another one; Up and Down do the same.",
      u"The sort buttons order the generals; the page arrows show the others.",
      u"The behaviour button, or Left and Right, sets how the divisions open the battle.",
      u"OK or Enter: to battle. F1: these pages."}},
    {u"The map and the weather",
     {u"Drag a division on the map to move it inside your deployment band.",
      u"Right click on a slot: the handles that move and turn it on the map appear.",
      u"Right click on a general's portrait: his details.",
      u"The weather report tells the chances of fog, rain and snow.",
      u"The time of day changes the weather; fog casting hides your army from the enemy.",
      u"Auto deploy: the army takes its places by itself."}},
};

// Three entries, so this set gives wrld_mode_pg1.jpg to wrld_mode_pg3.jpg, with "1 / 3" to "3 / 3"
// at the foot.
const SHelpPage WORLD_MAP_PAGES[] = {
    {u"Your realm on the world map",
     {u"The map shows every castle and army of the known world in its nation's colours.",
      u"A screen edge under the pointer scrolls the map; the wheel and keypad + and - zoom.",
      u"Left and Right step through your own castles and bring each into view.",
      u"A click on the mini-map takes the view there.",
      u"Each turn is a month of the campaign; the year and whose turn it is stand at the top.",
      u"Enter or the hourglass button ends your turn. Esc: the menu, to save, load or leave."}},
    {u"Castles and armies",
     {u"A click on one of your castles, or C, opens its panel: soldiers, supplies, buildings.",
      u"Armies on the castle's panel, or A, opens the army panel: choose officers and troops.",
      u"Give each officer a unit type and soldiers, set the supplies, then Raise the army.",
      u"Click your army, then a place or a castle on the map: it marches there.",
      u"A right click drops an order; the army's menu holds Return home, Disband and Fortify.",
      u"When your army meets an enemy you choose: command the battle, or let it be reckoned."}},
    {u"The court and the other ways to play",
     {u"P: the palace, for governors, diplomacy, marriages, learning and treasures.",
      u"N: negotiate with the nation of the chosen castle. F2: the court's advisor.",
      u"T: the castles' names. Ctrl+E: their plates. F1: these pages.",
      u"On the main menu, Ctrl+L: a quick battle on a map you name.",
      u"On the main menu, Ctrl+S: a mission by its number. Ctrl+R: the replays.",
      u"On the main menu, T: the tournament of the nations' capitals."}},
};

// The palace: its general pages, then one page for each tab's first visit.
const SHelpPage PALACE_PAGES[] = {
    {u"The palace",
     {u"Here you govern your nation: its persons, cities, treaties, treasures and marriages.",
      u"The buttons along the bottom choose a tab; Tab and Shift with Tab step through them.",
      u"Every change asks you first: nothing is done until you answer Yes.",
      u"A right click on a portrait shows the person's card.",
      u"Up, Down, Page Up and Page Down scroll the lists; Left and Right turn their pages.",
      u"Esc or the Return button: back to the world map. F1: these pages."}},
    {u"Persons and portraits",
     {u"Click a row to choose a person; Ctrl with a click adds to the choice.",
      u"Drag a portrait onto a city of the map to send the person there.",
      u"The advisor's button asks your counsellor about the tab in view.",
      u"Hold Ctrl over a castle: the map shows how its nation stands with the others.",
      u"The sort buttons above a list order it; a second click reverses the order.",
      u"Your choices wait for your answer; a No leaves everything as it was."}},
};
// Written under the prefix palace_mode_transfer_pg, not under a name like that of the array.
const SHelpPage PALACE_MAIN_PAGES[] = {
    {u"Overview",
     {u"The map shows your cities and the routes between them.",
      u"The table lists your cities: Left and Right show its other pages.",
      u"Drag the chosen generals onto a city to transfer them there.",
      u"The figures on the right count your supplies, cities, generals, soldiers and armies."}},
};
const SHelpPage PALACE_DIPLOMACY_PAGES[] = {
    {u"Diplomacy",
     {u"Choose a nation from the row of flags, then a messenger from your persons.",
      u"Press an errand, or drop his portrait on the nation's flag, castle or army.",
      u"The arrows beside the flags show the other nations.",
      u"The castles and armies of the chosen nation are listed below its flag."}},
};
// Goes out as palace_mode_governor_pg1.jpg. As in the other sets of one page, the foot reads "1 /
// 1".
const SHelpPage PALACE_CITIES_PAGES[] = {
    {u"Cities and governors",
     {u"Choose one of your cities, then a candidate from the list to govern it.",
      u"A governor who is replaced goes back to the capital.",
      u"You are warned when a change may make a city rise against you."}},
};
const SHelpPage PALACE_ITEMS_PAGES[] = {
    {u"Treasures",
     {u"Your special items are listed with their bearers.",
      u"Drag an item onto a person to give it to him; the card tells what it does.",
      u"An item may also be sent to another nation as a gift."}},
};
const SHelpPage PALACE_MARRIAGE_PAGES[] = {
    {u"Marriages",
     {u"Choose a suitor among your persons, then a candidate in the list, and press OK.",
      u"A flag of the row lists that nation's candidates; your own nation comes first.",
      u"A marriage into another nation may bring peace or an alliance; a refusal may bring war."}},
};
const SHelpPage PALACE_TECH_PAGES[] = {
    {u"Learning",
     {u"Your nation learns one branch of abilities at a time.",
      u"Click an ability that is open to you and confirm: it is learned at once.",
      u"Once a branch is begun, the others stay closed."}},
};
// Goes out under the prefix palace_mode_foreign_info_pg.
const SHelpPage PALACE_NATIONS_PAGES[] = {
    {u"Nations",
     {u"Choose a flag to see that nation's cities, persons and figures.",
      u"Foreign persons show only what your spies have found out.",
      u"The map shows the chosen nation's castles and treaties."}},
};

// Makes the style for one size and a 0xRRGGBB colour, leaving the other fields at their defaults.
// The font file is looked up again on each call, and fontFile is empty when DT_FindSystemFont
// finds none.
STextStyle Style(int size, uint32_t colour)
{
    STextStyle style;
    style.fontFile = DT_FindSystemFont("DejaVuSerif.ttf");
    style.pixelSize = size;
    style.color = DT_Rgb(colour);
    return style;
}

// The widest line that stays on the parchment, from the text's left edge.
constexpr int LINE_LEFT = 90;
// 1024 - 60 - 90 = 874 pixels. A line that fills it ends at x = 964, which is 20 pixels inside the
// parchment's right edge at 984.
constexpr int LINE_ROOM = PAGE_WIDTH - 60 - LINE_LEFT;

// Measures the lines at size 19, the size Page draws them in; the two must change together or the
// test no longer speaks for the drawn page. The colour does not matter for a width, so 0 is
// passed. The title is not measured.
bool LinesFit(const SHelpPage& page)
{
    for (const char16_t* pLine : page.lines)
        if (CCanvas::MeasureText(pLine, Style(19, 0)) > LINE_ROOM)
            return false;
    return true;
}

// Draws one sheet from back to front: dark ground, parchment, its bevelled edge, then the text,
// which would be covered if it came earlier. It takes for granted that the lines fit, so
// BuildPages calls LinesFit first. nNumber counts from 1.
CCanvas Page(const SHelpPage& page, int nNumber, int nCount)
{
    CCanvas c(PAGE_WIDTH, PAGE_HEIGHT, DT_Rgb(0x2A2418));
    DT_PaintParchment(c, 40, 40, PAGE_WIDTH - 40, PAGE_HEIGHT - 80);
    c.Bevel(40, 40, PAGE_WIDTH - 40, PAGE_HEIGHT - 80, 4, 0.45f, false);
    c.DrawTextCentred(page.pTitle, PAGE_WIDTH / 2, 120, Style(34, 0x3A2410));
    // Line k, counted from 0, is placed at 200 + 56k: six lines run from 200 to 480. The page
    // number is at 668 and a ninth line would already be at 648, so the lists have to stay short.
    int y = 200;
    for (const char16_t* pLine : page.lines)
    {
        c.DrawText(pLine, LINE_LEFT, y, Style(19, 0x2A1A08));
        y += 56;
    }
    const std::string number = std::to_string(nNumber) + " / " + std::to_string(nCount);
    // The string holds only digits, spaces and a slash, so widening it character by character
    // gives correct UTF-16.
    c.DrawTextCentred(std::u16string(number.begin(), number.end()), PAGE_WIDTH / 2, PAGE_HEIGHT - 100,
                      Style(16, 0x5A4020));
    return c;
}

// The page buttons: a plain and a lit plate of one row.
CCanvas PageButtons()
{
    // Size of one plate; the sheet holds two side by side and is 400 x 36.
    constexpr int W = 200, H = 36;
    CCanvas c(2 * W, H, DT_Rgb(0x000000));
    for (int cell = 0; cell < 2; ++cell)
    {
        // Cell 0 is the plain plate and cell 1 the lit one, in the lighter brown. Each is inset by
        // 2 pixels: they span x 2 to 198 and 202 to 398, with the black ground showing between and
        // around them.
        c.FillRoundRect(cell * W + 2.0f, 2, cell * W + W - 2.0f, H - 2.0f, 6, DT_Rgb(cell ? 0x7A5A30 : 0x5A4020));
        c.Bevel(cell * W + 2, 2, cell * W + W - 2, H - 2, 2, 0.45f, false);
    }
    return c;
}

// The pages of one set, "images\help\<prefix><n>.jpg" from 1.
template <size_t N> bool BuildPages(CBuildContext& context, const char* pPrefix, const SHelpPage (&pages)[N])
{
    // N is deduced from the array, so the count cannot get out of step with the table.
    const int nCount = static_cast<int>(N);
    for (int k = 0; k < nCount; ++k)
    {
        // With the prefix "bttl_mode_pg" and k = 0 the name passed on is
        // images\help\bttl_mode_pg1.jpg. The joined string is a temporary, but it lives until the
        // end of the statement, so its c_str() is valid during the call.
        const std::string path =
            DT_EditionPath(("images\\help\\" + std::string(pPrefix) + std::to_string(k + 1) + ".jpg").c_str());
        // Asked before measuring and drawing, so a page that is up to date costs neither. The
        // second list is empty because the text is compiled in and no source file is read.
        if (context.IsUpToDate({path}, {}))
            continue;
        // Checked before the page is written, so a line that is too wide stops the build instead
        // of giving a clipped picture. Pages written earlier in the run stay on disk.
        if (!LinesFit(pages[k]))
        {
            context.Fail("a line of " + path + " runs past the page");
            return false;
        }
        // k + 1 is both the number in the file name and the one printed on the sheet.
        if (!DT_SaveJpeg(Page(pages[k], k + 1, nCount), CBuildContext::PrepareOutput(path)))
        {
            context.Fail("cannot write " + path);
            return false;
        }
        // Reached only after a successful save; skipped pages are not counted.
        context.CountWritten();
    }
    return true;
}
} // namespace

// Builds every set and then the button sheet. Nothing is returned: a failure in a set is reported
// through context.Fail inside BuildPages.
void DT_BuildHelpImages(CBuildContext& context)
{
    // The || chain runs the sets in this order and stops at the first that fails, so neither the
    // later sets nor the buttons are then built. The prefixes must stay distinct, since page
    // numbers start at 1 in each set and equal prefixes would overwrite each other's files.
    if (!BuildPages(context, "wrld_mode_pg", WORLD_MAP_PAGES) ||
        !BuildPages(context, "tctc_mode_pg", PREPARATION_PAGES) || !BuildPages(context, "bttl_mode_pg", BATTLE_PAGES) ||
        !BuildPages(context, "palace_mode_pg", PALACE_PAGES) ||
        !BuildPages(context, "palace_mode_transfer_pg", PALACE_MAIN_PAGES) ||
        !BuildPages(context, "palace_mode_diplomacy_pg", PALACE_DIPLOMACY_PAGES) ||
        !BuildPages(context, "palace_mode_governor_pg", PALACE_CITIES_PAGES) ||
        !BuildPages(context, "palace_mode_specialitem_pg", PALACE_ITEMS_PAGES) ||
        !BuildPages(context, "palace_mode_marriage_pg", PALACE_MARRIAGE_PAGES) ||
        !BuildPages(context, "palace_mode_techtree_pg", PALACE_TECH_PAGES) ||
        !BuildPages(context, "palace_mode_foreign_info_pg", PALACE_NATIONS_PAGES))
        return;
    const std::string buttons = DT_EditionPath("images\\menu\\menu_btn_ToCLoad.bmp");
    // Only the button sheet is left at this point, so returning here skips nothing else.
    if (context.IsUpToDate({buttons}, {}))
        return;
    // DT_SavePicture is given the context and the path itself, unlike DT_SaveJpeg, whose result
    // BuildPages reports and counts.
    DT_SavePicture(context, buttons, PageButtons());
}
