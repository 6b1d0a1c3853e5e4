// A person's portrait in the sizes the world map shows: each size's picture lies beside his
// portrait file, named with the size's word in place of its extension, and is loaded once into
// the scene under the person's id plus the size's base. A person whose own picture is missing
// shows the default face.
#include "worldmap/DDModeWrld.h"

#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/PortraitLooks.h"
#include "ui/DDScrollScene.h"
#include "ui/ImageSet.h"

#include <string>

namespace
{
constexpr const char* PORTRAIT_SETS_DEFAULT_FACE = "images\\cmn\\portraits\\cmn_icon_Portrait0.bmp";
constexpr int32_t MINI_PORTRAIT_SET_BASE = 53068;
constexpr int32_t TINY_PORTRAIT_SET_BASE = 3067;
constexpr int32_t SMALL_PORTRAIT_SET_BASE = 153070;
constexpr int32_t ROW_PORTRAIT_SET_BASE = 253071;
// A path is cut to this many characters before its size word is put on.
constexpr size_t PORTRAIT_PATH_LIMIT = 520;
constexpr int32_t PORTRAIT_SETS_BLANK_WIDTH = 4;

// "<base>.bmp" becomes "<base><size>.bmp".
std::string SizedPortraitFile(const std::string& path, const char* pSize)
{
    const std::string kept = path.substr(0, PORTRAIT_PATH_LIMIT);
    const size_t nDot = kept.rfind('.');
    return (nDot == std::string::npos ? kept : kept.substr(0, nDot)) + pSize + ".bmp";
}
} // namespace

CDDImageSet* CDDModeWrld::GetPortraitImageSet(CPerson& person, int32_t nBase, const char* pSize)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || person.GetID() < 0 || person.GetID() >= PORTRAIT_FAMILY_SIZE)
        return nullptr;
    const int32_t nSetID = nBase + person.GetID();
    if (CDDImageSet* pSet = pScene->GetImageSet(nSetID))
        return pSet;
    const int32_t nLooks = GAME_GetPortraitLooks(pSize);
    CDDImageSet* pSet = pScene->NewImageSet(SizedPortraitFile(person.GetPortraitFileName(false), pSize).c_str(), nSetID,
                                            1, nLooks, nullptr, false);
    // A missing picture comes back as a blank set, or none.
    if (pSet && pSet->GetCellWidth() > PORTRAIT_SETS_BLANK_WIDTH)
        return pSet;
    if (pSet)
        pScene->RemoveImageSet(nSetID, true);
    return pScene->NewImageSet(SizedPortraitFile(GAME_GetEditionPath(PORTRAIT_SETS_DEFAULT_FACE), pSize).c_str(),
                               nSetID, 1, nLooks, nullptr, false);
}

CDDImageSet* CDDModeWrld::GetMiniPortraitImageSet(CPerson& person)
{
    return GetPortraitImageSet(person, MINI_PORTRAIT_SET_BASE, "Mini");
}

CDDImageSet* CDDModeWrld::GetTinyPortraitImageSet(CPerson& person)
{
    return GetPortraitImageSet(person, TINY_PORTRAIT_SET_BASE, "Tiny");
}

CDDImageSet* CDDModeWrld::GetSmallPortraitImageSet(CPerson& person)
{
    return GetPortraitImageSet(person, SMALL_PORTRAIT_SET_BASE, "Small");
}

CDDImageSet* CDDModeWrld::GetRowPortraitImageSet(CPerson& person)
{
    return GetPortraitImageSet(person, ROW_PORTRAIT_SET_BASE, "TinyRow");
}
