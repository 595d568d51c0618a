#include "tests/Classes/levels/checkup/CheckupTest.h"

namespace checkup {
namespace {

// All that Santa says in the checkup, each line at a moment of its own.
const std::vector<std::string> kSantasLines = {
    "Ho Ho,Christmas is approaching soon,and i am not feeling too well.Can you help me.mp3",
    "Could you check my temperature.mp3",
    "Give me an injection.mp3",
    "Can you check my blood pressure.mp3",
    "Time to give me the Saline.mp3",
    "Ohhh my temperature is high.mp3",
    "Ohhhh it's very high.mp3",
    "It's time for an injection.mp3",
    "It's time to check my blood pressure.mp3",
    "Be careful with the needle.mp3",
    "Use the swab.mp3",
    "Be careful don't hurt me.mp3",
    "Apply a bandade.mp3",
    "Apply a bandade on the wound.mp3",
    "Pump it well.mp3",
    "Ohhh that's high blood pressure.mp3",
    kFarewell,
    "Santa_Apply_Blood_Pressure_Monitor.mp3",
    "Santa_Apply_Ice.mp3",
    "Santa_Apply_Injuction.mp3",
    "Santa_Apply_Thermometer.mp3",
    "Santa_Pain_2.mp3",
};

class CheckupHeard;

// A moment, the move that brings it, and what is heard then: one of each list.
struct Heard {
    const char* name;
    const char* moment;
    std::function<void(CheckupHeard&)> lead;    // up to the moment
    std::function<double(CheckupHeard&)> move;  // brings it, and returns from when its sounds count
    std::vector<std::vector<std::string>> sounds;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << heard.moment;
}

class CheckupHeard : public Checkup, public WithParamInterface<Heard> {
public:
    using Checkup::tapCloseUpButton;

    Vec2 finger;  // that holds a tool from the lead to the move

    std::vector<std::string> heardSince(double since) const {
        std::vector<std::string> files;
        for (const replay::Event& event : events) {
            if (event.kind == replay::Event::Kind::Effect && event.time >= since)
                files.push_back(event.subject);
        }
        return files;
    }
};

// Brings the tool, held until Santa may speak, to its spot.
Heard arrival(const char* name, const char* moment, Tool tool, std::vector<std::string> lines) {
    return {name,
            moment,
            [tool](CheckupHeard& test) { test.finger = holdUntilSantaCanSpeak(test, tool); },
            [tool](CheckupHeard& test) {
                const double since = test.time();
                bringToSpot(test, tool, test.finger);
                return since;
            },
            {std::move(lines), {"pop up open.mp3"}}};
}

Heard takingUp(const char* name, const char* moment, Tool tool, const char* picture, const char* line) {
    return {name,
            moment,
            [tool, picture](CheckupHeard& test) {
                openCloseUp(test, tool);
                if (test.sees(picture)) return;
                rubWithSwab(test, tool);
                insertNeedle(test, tool);
                test.waitToSee(picture);
            },
            [picture, line](CheckupHeard& test) {
                const double since = test.time();
                takeUpUntilSantaSays(test, picture, {line});
                return since;
            },
            {{line}, {"Tap Button.mp3"}}};
}

constexpr const char* kInjectionSwab = "phase1_layer2_Cotton.png";

INSTANTIATE_TEST_SUITE_P(
    Checkup, CheckupHeard,
    Values(arrival("ThermometerOnItsSpot", "the thermometer brought to its spot", Tool::Thermometer,
                   {"Ohhh my temperature is high.mp3", "Ohhhh it's very high.mp3"}),
           arrival("SyringeOnItsSpot", "the syringe brought to its spot", Tool::Injection,
                   {"It's time for an injection.mp3"}),
           arrival("CuffOnItsSpot", "the cuff brought to its spot", Tool::Pressure,
                   {"It's time to check my blood pressure.mp3"}),
           arrival("SalineOnItsSpot", "the saline brought to its spot", Tool::Saline,
                   {"Be careful with the needle.mp3"}),
           takingUp("InjectionSwabTakenUp", "the injection's swab taken up", Tool::Injection, kInjectionSwab,
                    "Use the swab.mp3"),
           takingUp("SalineSwabTakenUp", "the saline's swab taken up", Tool::Saline,
                    "phase1_layer4_Cotton.png", "Use the swab.mp3"),
           Heard{"ArmRubbed",
                 "the arm rubbed with the swab",
                 [](CheckupHeard& test) {
                     openCloseUp(test, Tool::Injection);
                     takeUpUntilSantaSays(test, kInjectionSwab, {"Use the swab.mp3"});
                 },
                 [](CheckupHeard& test) {
                     const double since = test.time();
                     rubUntilSantaSays(test, Tool::Injection, {"Be careful don't hurt me.mp3"});
                     return since;
                 },
                 {{"Be careful don't hurt me.mp3"}, {"Cotton rub.mp3"}}},
           takingUp("InjectionBandAidTakenUp", "the injection's band-aid taken up", Tool::Injection,
                    "phase1_layer2Band-aid-on-hand.png", "Apply a bandade.mp3"),
           takingUp("SalineBandAidTakenUp", "the saline's band-aid taken up", Tool::Saline,
                    "phase1_layer4_bandaid-on-hand.png", "Apply a bandade on the wound.mp3"),
           Heard{"PumpPressed",
                 "the pump pressed",
                 [](CheckupHeard& test) { openCloseUp(test, Tool::Pressure); },
                 [](CheckupHeard& test) {
                     const double since = test.time();
                     pumpUntilSantaSays(test, {"Pump it well.mp3"});
                     return since;
                 },
                 {{"Pump it well.mp3"}, {"blood pressure tool press.mp3"}}},
           Heard{"PressureRead",
                 "the blood pressure read",
                 [](CheckupHeard&) {},
                 [](CheckupHeard& test) {
                     return readPressureUntilSantaSays(test, {"Ohhh that's high blood pressure.mp3"});
                 },
                 {{"Ohhh that's high blood pressure.mp3"}, {"particle 1.mp3"}}},
           Heard{"CloseUpShutByItsButton",
                 "a close-up shut by its button",
                 [](CheckupHeard& test) { openCloseUp(test, Tool::Injection); },
                 [](CheckupHeard& test) {
                     const double since = test.time();
                     test.tapCloseUpButton();
                     return since;
                 },
                 {{"Tap Button.mp3"}, {"Other button.mp3"}, {"pop up close.mp3"}}}),
    [](const auto& heard) { return std::string(heard.param.name); });

TEST_P(CheckupHeard, AreSantasLinesAndTheSoundsOfTheMomentAndNoLineOfAnother) {
    const Heard& expected = GetParam();
    expected.lead(*this);
    const auto heard = heardSince(expected.move(*this));
    for (const auto& sound : expected.sounds) {
        EXPECT_THAT(heard, Contains(AnyOfArray(sound))) << "at " << expected.moment;
    }
    for (const std::string& line : kSantasLines) {
        const bool isOfTheMoment = std::ranges::any_of(expected.sounds, [&](const auto& sound) {
            return std::ranges::find(sound, line) != sound.end();
        });
        if (!isOfTheMoment) {
            EXPECT_THAT(heard, Not(Contains(line))) << "at " << expected.moment;
        }
    }
}

}  // namespace
}  // namespace checkup
