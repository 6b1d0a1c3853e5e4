// The data of generated persons: the name lists of data/persons/names/ written in the name-list
// format into the folder the generation reads ("data\cmn\name list <culture>.txt"), and the
// battle's banner textures of every nation colour: the big flags of the generals (JPEG, as the
// running edition names them) and the plain colour flags of generals and captains.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "JpegWriter.h"
#include "NationFlagColours.h"
#include "PersonNameTexts.h"
#include "PictureFile.h"

#include "persons/NameListFile.h"
#include "persons/PersonCultures.h"
#include "shell/NationColorName.h"

namespace
{
constexpr const char* NAME_LIST_FOLDER = "data\\cmn\\";
constexpr int BANNER_WIDTH = 128;
constexpr int BANNER_HEIGHT = 64;

void BuildNameList(CBuildContext& context, const char* pFileName)
{
    const std::string file = pFileName;
    const std::filesystem::path source = DT_NameListSource(context, file);
    const std::string output = std::string(NAME_LIST_FOLDER) + file;
    if (context.IsUpToDate({output}, {source}))
        return;
    std::vector<SNameListSection> sections;
    if (!DT_ReadNameSource(source, sections))
        return context.Fail("cannot read the name list " + source.string());
    if (!CNameListFile::Write(CBuildContext::PrepareOutput(output).c_str(), sections))
        return context.Fail("cannot write " + output);
    context.CountWritten();
}

// A flag on its pole's side: the nation's colour with a pale border, and for the big flags a
// crest in the middle.
void PaintBanner(CCanvas& canvas, int nColor, bool bBig)
{
    const SColor field = DT_Rgb(NATION_RGB[nColor]);
    canvas.VerticalGradient(0, 0, canvas.Width(), canvas.Height(), field, DT_Mix(field, DT_Rgb(0x000000), 0.35f));
    canvas.Bevel(0, 0, canvas.Width(), canvas.Height(), 4, 0.4f);
    if (bBig)
        canvas.Emblem(canvas.Width() * 0.5f, canvas.Height() * 0.5f, canvas.Height() * 0.7f, DT_Rgb(0xE8D090),
                      DT_Mix(field, DT_Rgb(0xFFFFFF), 0.25f));
}

void BuildBanner(CBuildContext& context, const std::string& treePath, int nColor, bool bBig)
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(BANNER_WIDTH, BANNER_HEIGHT);
    PaintBanner(canvas, nColor, bBig);
    const bool bOk = treePath.ends_with(".jpg") ? DT_SaveJpeg(canvas, CBuildContext::PrepareOutput(treePath))
                                                : DT_WriteBitmap(treePath, canvas);
    if (!bOk)
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}
} // namespace

std::filesystem::path DT_NameListSource(const CBuildContext& context, const std::string& treeFileName)
{
    return context.Source("persons/names/" + treeFileName.substr(treeFileName.rfind(' ') + 1));
}

void DT_BuildPersonData(CBuildContext& context)
{
    for (int i = 0; i < PERSON_NUM_NAME_LIST_FILES; ++i)
        BuildNameList(context, PERSON_GetNameListFileByIndex(i));
    const std::string terrain = DT_EditionPath("terrain\\");
    for (int nColor = 0; nColor < NUM_NATION_COLORS; ++nColor)
    {
        const std::string color = GAME_GetNationColorName(nColor);
        BuildBanner(context, terrain + "MeshTex_FlagBig1_" + color + "_Default.jpg", nColor, true);
        BuildBanner(context, terrain + "MeshTex_flagGeneral_Color_" + color + ".bmp", nColor, false);
        BuildBanner(context, terrain + "MeshTex_flagCaptain_Color_" + color + ".bmp", nColor, false);
    }
    DT_BuildPortraits(context);
}
