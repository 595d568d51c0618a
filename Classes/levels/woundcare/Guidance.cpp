#include "Classes/levels/woundcare/Phase2.h"

namespace pellinwick {
namespace {

struct VoiceLine {
    std::string_view file;
    std::string_view alternative = {};
};

// By voice step, from 0.
constexpr auto kVoiceLines = std::to_array<VoiceLine>({
    {"There something wrong with my body,Can you examinate properly.mp3"},
    {"Remove the throwns.mp3"},
    {"Use the ice cube on the wound.mp3"},
    {"Apply the bandage on the wound.mp3", "Apply the bandage.mp3"},
    {"Apply some ointment here.mp3"},
    {"Clean the entire area with the swab.mp3"},
    {"Tap on the green button again and again.mp3"},
    {"Keep on taping on the green button.mp3"},
    {"Aaauch be careful.mp3"},
    {"Aaauu.mp3"},
    {"Awwww.mp3"},
    {"Be careful.mp3"},
    {"I am feeling much better.mp3"},
    {"Select the bandage you like.mp3", "Time to select the most colorful bandage for me.mp3"},
    {"I feel good now.mp3"},
    {"Use that swab.mp3"},
    {"Thank you for your help my friend,Ho Ho Ho.mp3"},
});

}  // namespace

// A hand slides from the tool of the first open task to its next wound.
void Phase2::ShowOneWayHint() {
    if (isAnythingOpen()) return;
    for (int tool = 1; tool <= kTools; ++tool) {
        if (checklistPopup->isDone(tool)) continue;
        if (const Sprite* mark = firstUntreated(tool))
            hintLayer[1]->OneWayHintAnimation(1.5f, toolHome[tool] - design(20, 20),
                                              mark->position() - design(0, 50));
        return;
    }
}

// A ring pulses on every wound that the tool in hand can treat.
void Phase2::ShowHint() {
    for (int number = 1; const Sprite* mark : marksOf(currentTool)) {
        if (mark->opacity() == kUntreated) hintLayer[number]->RoundHint(mark->position(), 0.1f);
        ++number;
    }
}

void Phase2::HideHint() {
    for (HintAnimation* layer : hintLayer) {
        layer->HideHint();
        layer->HideRoundHint();
    }
}

// A request made while another waits takes that one's place, and its time.
void Phase2::say(int step, float wait) {
    voiceStep = step;
    scheduleOnce(&Phase2::Start_Vocal, wait);
}

void Phase2::Start_Vocal() {
    const VoiceLine& line = kVoiceLines.at(static_cast<std::size_t>(voiceStep));
    const bool takesAlternative = !line.alternative.empty() && randomBelow(2) == 1;
    const bool isOnceOnly = voiceStep >= 1 && voiceStep <= voicePlayed.size();
    if (isOnceOnly && std::exchange(voicePlayed[voiceStep], true)) {
        audio().stopEffect(voiceSoundId);
    } else {
        speak(takesAlternative ? line.alternative : line.file);
    }
}

}  // namespace pellinwick
