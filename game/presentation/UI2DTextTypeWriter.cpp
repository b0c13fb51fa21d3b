/*
 * Reveals a story in its label through a coroutine that adds one character per wait. starter
 * replaces the story, locks the button and begins typing; PlayText unlocks it at the end.
 */
#include "game/presentation/UI2DTextTypeWriter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudManager.h"

#include <algorithm>

namespace {
// Length of the UTF-8 sequence a lead byte starts, so a letter is never typed in halves.
size_t sequenceLength(unsigned char lead) {
    // Tested from the highest range down, since each lower bound also admits the larger values.
    // The lead byte 0xC3 of "é" gives 2, so both its bytes are appended together.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void showConfirmation(bool on) {
    if (HudManager* hud = HudManager::instance; hud && hud->ObjectiveOK) hud->ObjectiveOK->SetActive(on);
}
} // namespace

void UI2DTextTypeWriter::Awake() {
    txt = GetComponent<engine::Text>();
    if (!txt) return;
    story = txt->text;
    txt->text.clear();
}

void UI2DTextTypeWriter::starter(const std::string& stor, engine::GameObject* button) {
    story = stor;
    butto = button;
    if (txt) txt->text.clear();
    // Needs butto set already, as lockButton acts on that object.
    lockButton(true);
    showConfirmation(false);
    // Two coroutines typing at once would mix their characters in the label.
    if (typing) StopCoroutine(typing);
    typing = StartCoroutine(PlayText());
}

engine::Routine UI2DTextTypeWriter::PlayText() {
    for (size_t i = 0; i < story.size();) {
        // Clamped to the bytes left, so a story cut off inside a sequence still ends the loop. An
        // empty story skips the loop and unlocks without a wait.
        const size_t n = std::min(sequenceLength(static_cast<unsigned char>(story[i])), story.size() - i);
        if (txt) txt->text.append(story, i, n);
        i += n;
        co_await engine::WaitForSeconds(secondsPerCharacter);
    }
    lockButton(false);
    showConfirmation(true);
    typing = {};
}

void UI2DTextTypeWriter::lockButton(bool locked) {
    if (!butto) return;
    if (auto* b = butto->GetComponentInChildren<engine::Button>(true)) b->interactable = !locked;
}
