// What the story-event dialogs put on their pictures: texts by tag in the edition's spelling,
// plain texts, a nation's flag on its colour, a nation's or city's name and a person's medium
// portrait labelled with his name.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <string>

class CCastle;
class CDDDialog;
class CNation;
class CPerson;
class CDDSprite;
class CTextBlock;

// The label under a portrait and the values beside the labels.
constexpr int32_t EVENT_NAME_FONT = 30;
constexpr int32_t EVENT_VALUE_FONT = 28;
// Texts stand above the pictures they are written on.
constexpr int32_t EVENT_TEXT_DEPTH = 32717;
// A text written on a panel picture keeps clear of its right edge by this much.
constexpr int32_t EVENT_PANEL_TEXT_MARGIN = 45;

// Any edition with a flag of its own (Yarv, Bexa, Cirn, Dolv): the boxed layouts and their texts.
bool EVT_IsFlagEdition();
// "LOCALTEXT_STD_<rest>" in the Cirn, Bexa and Dolv editions, else "LOCALTEXT_JUSK_<rest>".
std::string EVT_Tag(const char* pRest);
CTextBlock* EVT_AddText(CDDDialog& dialog, int32_t nID, const std::string& tag, const CPoint2i& point);
// A text written on a panel picture: it wraps to the panel's width less its right margin and fills the
// panel's height, and stands on top. Without a panel it keeps its template's size. A wider margin keeps
// the words clear of what stands on the panel's right.
CTextBlock* EVT_AddTextOnPanel(CDDDialog& dialog, int32_t nID, const CTextBlock* pTemplate, const CPoint2i& point,
                               const CDDSprite* pPanel, int32_t nRightMargin = EVENT_PANEL_TEXT_MARGIN);
CTextBlock* EVT_AddPlainText(CDDDialog& dialog, int32_t nID, const std::u16string& text, const CPoint2i& point,
                             int32_t nFont);
// The flag on its colour background: the background from the set of the id, the flag from the next.
void EVT_AddNationFlag(CDDDialog& dialog, const CNation& nation, int32_t nImageSetID, const CPoint2i& point);
// The nation's name from the text tables; its ruler's name when the tables have none.
CTextBlock* EVT_AddNationName(CDDDialog& dialog, int32_t nID, const CNation& nation, const CPoint2i& point);
CTextBlock* EVT_AddCityName(CDDDialog& dialog, int32_t nID, const CCastle& castle, const CPoint2i& point);
// The path of the person's picture of the size ("" the full picture, "Medium", "Small", "Mini").
std::string EVT_GetSizedPortraitPath(CPerson& person, const char* pSize, bool bChildPicture = true);
// The person's picture of the size ("" the full picture, "Medium", "Small") labelled with his name;
// the child's picture when asked.
void EVT_AddPortrait(CDDDialog& dialog, CPerson& person, int32_t nImageSetID, const CPoint2i& point, bool bChildPicture,
                     const char* pSize);
void EVT_AddMediumPortrait(CDDDialog& dialog, CPerson& person, int32_t nImageSetID, const CPoint2i& point,
                           bool bChildPicture);
