/*
 * Keeps the overlay passes in one list sorted by order and runs them, and wraps the ImGui state
 * that UI code draws with. AddPass keeps the list sorted as it inserts, so RunPasses only walks
 * it.
 */
#include "platform/render/Overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <vector>

#include "platform/display/Screen.h"

namespace platform::Overlay {
namespace {

struct Entry {
    int id;
    int order;
    Pass pass;
};

std::vector<Entry>& Entries() {
    // Made on first use, so a pass can be registered even during static initialisation.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

int AddPass(int order, Pass pass) {
    static int nextId = 0;
    auto& entries = Entries();
    const int id = ++nextId;
    // Stable among equal orders: passes added earlier run earlier.
    const auto at = std::upper_bound(entries.begin(), entries.end(), order,
                                     [](int value, const Entry& entry) { return value < entry.order; });
    entries.insert(at, Entry{id, order, std::move(pass)});
    return id;
}

void RemovePass(int id) {
    std::erase_if(Entries(), [id](const Entry& entry) { return entry.id == id; });
}

void RunPasses() {
    // A pass may add or remove passes; run over a snapshot.
    const std::vector<Entry> snapshot = Entries();
    for (const Entry& entry : snapshot) entry.pass();
}

bool inFrame() {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    return context && context->WithinFrameScope;
}

ImDrawList* drawList() { return ImGui::GetForegroundDrawList(); }

ImFont* font() { return ImGui::GetFont(); }

ImFont* boldFont() {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Font 1 is the second one added to the atlas.
    return atlas.Fonts.Size > 1 ? atlas.Fonts[1] : ImGui::GetFont();
}

float fontPixelSize() { return ImGui::GetFontSize(); }

void* untexturedShapes() {
    // Never a GL texture name: those are small integers.
    static char marker;
    return &marker;
}

// The flip is its own inverse: at height 720, 100 becomes 620 and 620 becomes 100.
float ToImGuiY(float bottomUpY) { return static_cast<float>(Screen::height()) - bottomUpY; }

}  // namespace platform::Overlay
