// The notice that the player's nation received a special item: the item's icon, the bonus mark and
// the item's description; from a married daughter it also shows her portrait and her message.
// The opener of the citizen's gift writes its own message as text 0.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include <string>

class CSpecialItem;

class CDlgSpecialItem : public CDDDlgClickableImage
{
public:
    static constexpr int32_t DIALOG_TYPE = 65;
    // The catalogue's pictures of a citizen's and of a daughter's gift.
    static constexpr int32_t FILEID_CITIZEN_GIFT = 10022;
    static constexpr int32_t FILEID_DAUGHTER_GIFT = 10023;
    // The icon and the bonus mark keep clear of the giver's portrait (image set and sprite 0).
    static constexpr int32_t ICON_ID = 10;
    static constexpr int32_t BONUS_ID = 11;
    static constexpr int32_t TEXT_MESSAGE = 0;
    static constexpr int32_t TEXT_DESCRIPTION = 1;
    static constexpr int32_t DESCRIPTION_WIDTH = 210;
    static constexpr int32_t DESCRIPTION_HEIGHT = 100;

    CDlgSpecialItem(int32_t nFileID, CSpecialItem* pItem);
    CDlgSpecialItem(int32_t nFileID, CSpecialItem* pItem, CPerson* pGiver, int32_t nValue, const char* pKey);

    // An item's icon under the edition's folder, where our items' icons lie; the stand-in icon is
    // rooted there already and gets no second folder.
    static std::string GetIconPath(const char* pIconFile);

    CSpecialItem* m_pSpecialItem = nullptr;

private:
    void BuildContents();
};
