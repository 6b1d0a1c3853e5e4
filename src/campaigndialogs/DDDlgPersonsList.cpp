/*
 * Shows a list of persons as labelled portraits in a paged strip. The layout function supplies the
 * places, sprite numbers and button pictures to the base class, and the constructor starts the
 * building once the list has been copied. The entry builder turns each person into one sprite and
 * returns the distance between neighbours, taken from the first portrait's width.
 */
#include "campaigndialogs/DDDlgPersonsList.h"

#include "campaigndialogs/CampaignDialogFonts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
constexpr int32_t LIST_PORTRAIT_DEPTH = 1;
constexpr int32_t STRIP_GROUND_DEPTH = 0;
const CPoint2i NAME_OFFSET(3, 80);

// Built on first use and kept until the program ends, so the constructor and the static GetPitch
// can share one layout.
const SEntryStripLayout& PersonsLayout()
{
    static const SEntryStripLayout layout{CDDDlgPersonsList::DIALOG_TYPE,
                                          CRect2i(323, 46, 765, 167),
                                          3,
                                          CDDDlgPersonsList::SPRITE_OK,
                                          CDDDlgPersonsList::SPRITE_FORWARD,
                                          CDDDlgPersonsList::SPRITE_BACK,
                                          CDDDlgPersonsList::SPRITE_UPPER_LAYER,
                                          50005,
                                          50006,
                                          CDDDlgPersonsList::FIRST_ENTRY_ID,
                                          CPoint2i(740, 191),
                                          CPoint2i(620, 191),
                                          CPoint2i(500, 191),
                                          "%sImages\\tctc\\tctc_btn_Next_General_Arrow.bmp",
                                          "%sImages\\tctc\\tctc_btn_Prev_General_Arrow.bmp",
                                          3,
                                          2};
    return layout;
}

std::string PersonsListFile(const char* pRelative)
{
    // A path longer than 511 characters is cut there, and the result is always terminated.
    char path[512];
    std::snprintf(path, sizeof(path), "%s%s", GAME_GetEditionDir(), pRelative);
    return path;
}

std::string UpperLayerPath()
{
    return PersonsListFile("Images\\cmn\\dlg_special_items_upper_layer_big.bmp");
}
} // namespace

CDDDlgPersonsList::CDDDlgPersonsList(const CPoint2i& position, const CPersonList& persons, const char* pBackground,
                                     const char* /*pUpperLayer*/, const char* pTitleTag, const CPoint2i& ptTitle)
    : CDDDlgEntryStrip(position, PersonsLayout()), m_lstPersons(persons)
{
    // Called here and not from the base constructor, because virtual calls made there would not
    // reach this class's overrides and m_lstPersons would not exist yet.
    BuildContents(pBackground, UpperLayerPath().c_str(), pTitleTag, ptTitle);
}

int32_t CDDDlgPersonsList::GetPitch(int32_t nPortraitWidth)
{
    const CRect2i& strip = PersonsLayout().rcStrip;
    // The strip is 765 - 323 = 442 wide. With five visible entries, portraits of width 82 get (442
    // - 82) / 4 = 90, while width 42 would allow 100 and is held to PITCH, 95. An unknown width,
    // or one that leaves no room, also gives PITCH.
    const int32_t nFitting = (strip.right - strip.left - nPortraitWidth) / (CStripPaging::VISIBLE_ENTRIES - 1);
    return nPortraitWidth > 0 && nFitting > 0 ? std::min(PITCH, nFitting) : PITCH;
}

void CDDDlgPersonsList::AddDecorations()
{
    const CRect2i& strip = PersonsLayout().rcStrip;
    NewImageSetSprite(PersonsListFile("Images\\cmn\\dlg_persons_list_strip.bmp").c_str(), SPRITE_STRIP_GROUND,
                      SPRITE_STRIP_GROUND, 1, 1, strip.left, strip.top, STRIP_GROUND_DEPTH, false);
}

int32_t CDDDlgPersonsList::BuildEntries()
{
    for (CPerson* pPerson : m_lstPersons)
    {
        // Null entries take no number and no place in the strip.
        if (!pPerson)
            continue;
        const int32_t nID = AllocateEntryID();
        CDDImageSet* pSet = NewImageSet(pPerson->GetPortraitFileName(true), nID, 1, 1, false);
        if (CDDSprite* pSprite = NewLabeledSprite(pSet, nID, pPerson->GetName(), NAME_FONT, 0, 0, LIST_PORTRAIT_DEPTH,
                                                  NAME_OFFSET, true))
            m_lstEntrySprites.Add(pSprite);
    }
    // The first portrait's width stands for all of them; an empty strip passes 0 and gets PITCH.
    const CDDSprite* pFirst = m_lstEntrySprites.GetCount() > 0 ? *m_lstEntrySprites.begin() : nullptr;
    return GetPitch(pFirst ? pFirst->m_nWidth : 0);
}
