// The battle screen's water: every water box of the battle map becomes a surface of the scene,
// textured with the box's picture (each picture loaded once) and laid over the ground. The
// surfaces are drawn after the ground and before the soldiers, write no depth and are never left
// out of view; the battle itself knows nothing of them.
#include "battle/DDModeBattle3D.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldInfo.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/WaterBoxList.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{
constexpr int32_t WATER_TEXTURES_PER_PICTURE = 1500;
// The boxes' mesh ids stay below the screen's other meshes (the flags' from 35090): a map asking
// for more has the rest left out.
constexpr int32_t MOST_WATER_BOXES = 20000;
// Pictures of water a map may name (their texture ids stay clear of the others').
constexpr size_t MOST_WATER_PICTURES = 64;
} // namespace

void CDDModeBattle3D::InitWaterBoxes()
{
    CWaterBoxList& boxes = m_pBattle->GetBattlefield()->GetBattlefieldInfo().m_WaterBoxList;
    // The pictures are numbered afresh for the water boxes, in the order the boxes first name them.
    std::map<std::string, int32_t> textures;
    if (boxes.GetCount() > MOST_WATER_BOXES)
        LOG_Message(200, "CDDModeBattle3D: the map has %d water boxes, the first %d are drawn\n", boxes.GetCount(),
                    MOST_WATER_BOXES);
    for (int32_t i = 0; i < std::min(boxes.GetCount(), MOST_WATER_BOXES); ++i)
    {
        CWaterBox& box = *boxes.GetAt(i);
        const std::string name = box.m_acTextureName;
        auto found = textures.find(name);
        if (found == textures.end() && textures.size() >= MOST_WATER_PICTURES)
        {
            LOG_Message(200, "CDDModeBattle3D: water box %d names a picture past the first %d, it is left out\n", i,
                        static_cast<int32_t>(MOST_WATER_PICTURES));
            continue;
        }
        if (found == textures.end())
        {
            const int32_t nTexture =
                (WATER_TEXTURE_BASE + static_cast<int32_t>(textures.size())) * WATER_TEXTURES_PER_PICTURE;
            found = textures.emplace(name, nTexture).first;
            const std::string path = std::string(GAME_GetEditionPath("terrain\\")) + name;
            // A picture that cannot be loaded leaves its water the material's colour.
            if (g_pRenderer &&
                !g_pRenderer->LoadTexture(FILE_GetPath(path.c_str()).c_str(), nTexture, 0, nullptr, true))
                LOG_Message(200, "CDDModeBattle3D: the water picture %s cannot be loaded\n", path.c_str());
        }
        box.m_nTextureId = found->second;
        const int32_t nId = WATER_BOX_MESH_BASE + i;
        CMesh* pMesh = m_p3DScene->NewMesh(nId);
        if (!pMesh)
            continue;
        pMesh->SetSingleGroupAndMaterial();
        pMesh->SetMaterialTexture(box.m_nTextureId, 0);
        CMeshInst* pInst = m_p3DScene->NewMeshInst(nId, nId, true, true);
        if (!pInst)
            continue;
        m_p3DScene->BuildWaterBoxMesh(box, pInst);
    }
}
