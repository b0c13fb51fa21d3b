#include "../support/MatchSceneFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/ItemSelectionUIManager.h"
#include "game/match/MatchTags.h"

using engine::GameObject;

namespace {
class BatInHandTest : public MatchSceneTest {};

// The texture on the mesh of the batsman's bat.
std::string batsmansBat() {
    GameObject* batsman = GameObject::FindWithTag(MatchTags::Batsman);
    if (!batsman) return "no batsman";
    for (engine::MeshRenderer* r : engine::MeshRenderer::all()) {
        if (!r->sharedMaterial || r->sharedMaterial->name != "bat") continue;
        for (engine::Transform* t = &r->transform(); t; t = t->parent())
            if (&t->gameObject() == batsman)
                return r->sharedMaterial->mainTexture ? r->sharedMaterial->mainTexture->name() : "none";
    }
    return "no bat in his hands";
}
} // namespace

// A bat put on in the menu is the one the batsman walks out with; the default bat is bat 0.
TEST_F(BatInHandTest, TheBatsmanHoldsTheBatLastPutOnInTheMenu) {
    loadMatch(MenuManger::GAMEMODE::OFF);
    EXPECT_EQ(batsmansBat(), "bat/0");

    MenuManger& mm = *MenuManger::instancee;
    engine::PlayerPrefs::SetInt("Item6", 1);
    mm.ItemSelectionPanel->SetActive(true);
    mm.ItemSelectionPanel->GetComponent<ItemSelectionUIManager>()->ShowItem(6);
    mm.ItemSelectionPanel->SetActive(false);
    engine::SceneManager::LoadScene("cricket ground plane stadium");
    frames(2);
    EXPECT_EQ(batsmansBat(), "bat/6");
}
