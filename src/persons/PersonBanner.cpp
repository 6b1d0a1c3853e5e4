// The banner texture that a person's units carry in the battle: named after his family (and in
// some editions his given name) and his nation's colour, falling back to his ruler's banner and to
// the colour's default flag.
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "platform/FolderSearch.h"
#include "shell/EditionPaths.h"
#include "shell/NationColorName.h"

#include <string>

namespace
{
// Builds the file name of a banner texture and looks at the disk only to choose between
// candidates. CPerson::GetBannerTextureNames calls BannerName, which puts together a first
// candidate for the running edition and then replaces it in up to two steps while TextureExists
// finds no such file. One replacement goes through RulerBanner, which calls BannerName again for
// the ruler; the step count passed along ends that recursion. The finished name is copied to a
// buffer of the calling thread.
constexpr const char* BIG_FLAG = "MeshTex_FlagBig1_";
constexpr const char* GENERAL_FLAG = "MeshTex_flagGeneral_";
constexpr const char* CAPTAIN_FLAG = "MeshTex_flagCaptain_";
constexpr const char* COLOR_WORD = "Color_";
// A ruler's banner may lead to his own ruler's; broken data must not lead round for ever.
constexpr int32_t MAX_RULER_STEPS = 8;

struct SFamilyKey
{
    const char* pKey;
    // A full row has no closing 0: Horsk_B uses all six places, so a seventh ID needs a larger
    // array.
    int32_t anIDs[6];
};

// The family flags of the Cirn edition's listed persons; 0 ends a row.
constexpr SFamilyKey CIRN_FAMILY_KEYS[] = {
    {"Tharl_A", {10004, 10005, 10006, 10089}},
    {"Tharl_B", {10257}},
    {"Phrask_A", {10010, 10050, 10204}},
    {"Phrask_B", {10047, 10109, 10172}},
    {"Thress_A", {10019}},
    {"Thress_B", {10012, 10077, 10106, 10186}},
    {"Hurv", {10013}},
    {"Molk_A", {10032}},
    {"Molk_B", {10092}},
    {"Skeln", {10051}},
    {"Vosp_A", {10052, 10259}},
    {"Vosp_B", {10217}},
    {"Telv_A", {10227, 10234}},
    {"Telv_B", {10086, 10167, 10214}},
    {"Telv_C", {10091}},
    {"Horsk_A", {10183, 10207}},
    {"Horsk_B", {10094, 10095, 10118, 10185, 10211, 10216}},
    {"Horsk_C", {10187}},
    {"Pruv", {10107}},
    {"Drimm_A", {10190}},
    {"Drimm_B", {10201, 10225}},
    {"Gurrek", {10228}},
    {"Skorv_A", {10247, 10248, 10249}},
    {"Skorv_B", {10254}},
};

// The first row holding the ID wins: 10006 gives Tharl_A, an unlisted person gives his family
// name. Zeros are skipped so that a person with ID 0 does not match the padding.
const char* FamilyKey(const CPerson& person)
{
    for (const SFamilyKey& row : CIRN_FAMILY_KEYS)
        for (int32_t nID : row.anIDs)
            if (nID != 0 && nID == person.m_nID)
                return row.pKey;
    return person.m_szFamilyName;
}

bool TextureExists(const std::string& name)
{
    // The parts are joined as they are, so the edition directory has to end in its own separator.
    std::string path = std::string(GAME_GetEditionDir()) + "Terrain\\" + name;
    WIN32_FIND_DATAA data;
    HFINDFILE hFind = PLAT_FindFirstFile(path.c_str(), &data);
    if (hFind == INVALID_FIND_HANDLE)
        return false;
    PLAT_FindClose(hFind);
    return true;
}

// A colour index of -1 stands for the colour of the person's nation; nRulerSteps is 0 for the
// person asked about and grows by one with each ruler followed.
std::string BannerName(CPerson& person, bool bCaptain, int32_t nColorIndex, int32_t nRulerSteps);

// The banner of the person's ruler, when the ruler is another person of the campaign.
bool RulerBanner(CPerson& person, CNation& nation, int32_t nRulerSteps, std::string& name)
{
    CPerson* pRuler = person.m_pCampaign->FindPerson(person.m_pCampaign->GetRulerID(nation));
    // On false the name stays untouched and the caller uses the plain colour flag. Steps 0 to 7
    // may go on, so at most eight rulers are followed.
    if (!pRuler || pRuler == &person || nRulerSteps >= MAX_RULER_STEPS)
        return false;
    // The ruler is asked as a general and with -1, so his own nation's colour applies even when
    // the caller gave another.
    name = BannerName(*pRuler, false, -1, nRulerSteps + 1);
    return true;
}

std::string BannerName(CPerson& person, bool bCaptain, int32_t nColorIndex, int32_t nRulerSteps)
{
    const EEdition edition = GAME_GetEdition();
    const std::string prefix = bCaptain ? CAPTAIN_FLAG : GENERAL_FLAG;
    const std::string extension =
        (edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV) ? ".jpg" : ".bmp";
    CNation* pNation = person.GetNation();
    if (nColorIndex == -1)
        nColorIndex = pNation ? person.m_pCampaign->GetNationColorIndex(*pNation) : 0;
    const std::string color = GAME_GetNationColorName(nColorIndex);
    const std::string family = person.m_szFamilyName, personal = person.m_szPersonalName;

    std::string name;
    const std::string given = person.m_szText3;
    // This name is returned without a look at the disk. ABCDEFGHTharl.bmp loses four characters at
    // the end and eight at the front, leaving Tharl; the colour word and the edition's extension
    // follow.
    if ((edition == EDITION_CIRN || edition == EDITION_YARV) && !given.empty())
    {
        // The start data's texture name less its extension and its 8-character prefix.
        std::string stem = given.size() > 4 ? given.substr(0, given.size() - 4) : std::string();
        stem = stem.size() > 8 ? stem.substr(8) : std::string();
        return stem + "_" + color + extension;
    }
    // In Cirn, person 10013 gets MeshTex_FlagBig1_, the colour word and _Hurv1.jpg.
    if (edition == EDITION_BEXA)
        name = prefix + family + "_" + personal + ".bmp";
    else if (edition == EDITION_YARV)
        name = BIG_FLAG + color + "_" + family + "1" + extension;
    else if (edition == EDITION_CIRN)
        name = BIG_FLAG + color + "_" + FamilyKey(person) + "1" + extension;
    else
        name = prefix + family + "_" + personal + extension;

    // A person with a nation must also have a campaign, as m_pCampaign is used here untested. Yarv
    // borrows only the ruler's family name and keeps the colour already chosen.
    if (!TextureExists(name) && pNation)
    {
        CPerson* pRuler = person.m_pCampaign->FindPerson(person.m_pCampaign->GetRulerID(*pNation));
        if (edition == EDITION_YARV && pRuler)
            name = BIG_FLAG + color + "_" + pRuler->m_szFamilyName + "1" + extension;
        else if (!((edition == EDITION_CIRN || edition == EDITION_DOLV) &&
                   RulerBanner(person, *pNation, nRulerSteps, name)))
            name = prefix + COLOR_WORD + color + ".bmp";
    }
    // Tests the replacement as well as a first name that had no nation to fall back on. Editions
    // without a branch here return their name even when no file bears it.
    if (!TextureExists(name))
    {
        if (edition == EDITION_YARV)
            name = BIG_FLAG + color + "_default.bmp";
        else if (edition == EDITION_CIRN || edition == EDITION_DOLV)
            name = BIG_FLAG + color + "_Default" + extension;
    }
    return name;
}
} // namespace

const char* CPerson::GetBannerTextureNames(bool bCaptain, int32_t nColorIndex)
{
    // The returned pointer holds its text until the next call on the same thread, for whichever
    // person; a caller that needs two names at once must copy the first.
    thread_local char s_szName[TEXT_SIZE];
    CopyText(s_szName, sizeof(s_szName), BannerName(*this, bCaptain, nColorIndex, 0).c_str());
    return s_szName;
}
