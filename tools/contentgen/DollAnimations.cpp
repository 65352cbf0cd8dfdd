/*
 * Builds the doll's Idle and Touch clips as JSON, each holding a duration, key lists per bone and
 * attachment swaps per slot. Idle samples its bone curves through Rotate and Scale, while Touch
 * lists its poses by hand and adds an event. Both then pass through Blink, which adds the eye keys
 * to the same clip. Of the anatomy only the girl flag is read, to choose the sway.
 */
#include "tools/contentgen/DollAnimations.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace contentgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double R3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// Keys sampled from a smooth curve so the runtime's linear interpolation looks eased.
nlohmann::ordered_json Rotate(double duration, int steps, const std::function<double(double)>& f) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    // Both ends are included, so 24 steps over 6 s give 25 keys 0.25 s apart, the last exactly on
    // the duration. steps must be above zero, since it is the divisor.
    for (int i = 0; i <= steps; ++i) {
        const double t = duration * i / steps;
        keys.push_back({{"time", R3(t)}, {"angle", R3(f(t))}});
    }
    return keys;
}

nlohmann::ordered_json Scale(double duration, int steps,
                             const std::function<void(double, double&, double&)>& f) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (int i = 0; i <= steps; ++i) {
        const double t = duration * i / steps;
        // Both axes start at rest, so a curve may set just one of them.
        double x = 1, y = 1;
        f(t, x, y);
        keys.push_back({{"time", R3(t)}, {"x", R3(x)}, {"y", R3(y)}});
    }
    return keys;
}

// A blink: the eye bones squash the open eye towards the lower lid, the closed lid is swapped in
// for a moment, and the eye opens the same way.
void Blink(nlohmann::ordered_json& anim, std::initializer_list<double> starts) {
    using nlohmann::ordered_json;
    // The key at time 0 holds the eye open until the first blink. Starts must be above zero,
    // ascending and more than 0.19 s apart to keep the keys in time order.
    ordered_json scale = ordered_json::array({{{"time", 0}, {"x", 1}, {"y", 1}}});
    for (double s : starts) {
        // Scale jumps back to 1 within a millisecond, at the moment the lid is swapped in, so the
        // closed lid is drawn unsquashed. It drops to 0.3 again as the open eye returns. A start
        // of 1.8 shows the closed lid from 1.851 to 1.92.
        for (const auto& [t, y] : std::initializer_list<std::pair<double, double>>{
                 {0, 1}, {0.05, 0.3}, {0.051, 1}, {0.119, 1}, {0.12, 0.3}, {0.19, 1}}) {
            scale.push_back({{"time", R3(s + t)}, {"x", 1}, {"y", y}});
        }
    }
    anim["bones"]["leftEye"]["scale"] = scale;
    anim["bones"]["rightEye"]["scale"] = scale;
    for (const char* side : {"Left", "Right"}) {
        const std::string s = side;
        ordered_json open = ordered_json::array(), lash = ordered_json::array();
        open.push_back({{"time", 0}, {"name", s + "EyeWhite"}});
        lash.push_back({{"time", 0}, {"name", s + "EyeLash"}});
        for (double t : starts) {
            // A null name empties the slot, hiding the white while the lid is shut.
            open.push_back({{"time", R3(t + 0.051)}, {"name", nullptr}});
            open.push_back({{"time", R3(t + 0.12)}, {"name", s + "EyeWhite"}});
            lash.push_back({{"time", R3(t + 0.051)}, {"name", s + "EyeShut"}});
            lash.push_back({{"time", R3(t + 0.12)}, {"name", s + "EyeLash"}});
        }
        anim["slots"][s + "EyeWhite"]["attachment"] = open;
        // The iris reuses the white's timing, so the two vanish and return together; null entries
        // stay null and only the names are replaced.
        ordered_json iris = open;
        for (auto& k : iris) {
            if (k["name"].is_string()) {
                k["name"] = s + "Iris";
            }
        }
        anim["slots"][s + "Iris"]["attachment"] = iris;
        anim["slots"][s + "EyeLash"]["attachment"] = lash;
    }
}

}  // namespace

nlohmann::ordered_json DollAnimations::Build(const DollAnatomy& a) {
    using nlohmann::ordered_json;
    ordered_json anims = ordered_json::object();

    // Idle: six seconds, two breaths, one slow sway of the head with the hair trailing it.
    const double d = 6.0;
    // Amplitude in degrees for the head; the hair curves scale from it, so they follow any change.
    const double sway = a.girl ? 1.6 : 1.2;
    ordered_json idle;
    idle["duration"] = d;
    ordered_json& ib = idle["bones"];
    // Breath runs from 0 to 1 and back every 3 s, so y peaks at 1.012 at 1.5 s. The period divides
    // the duration evenly, which lets the loop close without a jump.
    ib["chest"]["scale"] = Scale(d, 24, [&](double t, double& x, double& y) {
        const double breath = 0.5 - 0.5 * std::cos(2 * kPi * t / 3.0);
        x = 1 + 0.004 * breath;
        y = 1 + 0.012 * breath;
    });
    ib["head"]["rotate"] =
        Rotate(d, 24, [&](double t) { return sway * std::sin(2 * kPi * t / d); });
    // The delay means the hair does not start at zero: for the girl the first key is about 0.654.
    // The last key has the same value because the sine spans exactly one duration.
    ib["hairBack"]["rotate"] =
        Rotate(d, 24, [&](double t) { return -0.9 * sway * std::sin(2 * kPi * (t - 0.45) / d); });
    ib["hairFront"]["rotate"] =
        Rotate(d, 24, [&](double t) { return -0.25 * sway * std::sin(2 * kPi * (t - 0.3) / d); });
    ib["leftArm"]["rotate"] =
        Rotate(d, 12, [&](double t) { return 0.5 * std::sin(2 * kPi * t / 3.0); });
    ib["rightArm"]["rotate"] =
        Rotate(d, 12, [&](double t) { return -0.5 * std::sin(2 * kPi * t / 3.0); });
    // Blink comes after the last use of ib: ordered_json stores members in a vector, so adding
    // "slots" can move "bones" and leave the reference dangling. The same order holds for tb
    // below.
    Blink(idle, {1.8, 4.6});
    anims["Idle"] = std::move(idle);

    // Touch: crouch, hop, land with a little bounce, head tilted happily; the heart at the top.
    const double td = 1.2;
    ordered_json touch;
    touch["duration"] = td;
    ordered_json& tb = touch["bones"];
    // Y points down, so the crouch is +10 and the top of the hop is -58, at 0.36 s.
    tb["hips"]["translate"] = ordered_json::array({
        {{"time", 0}, {"x", 0}, {"y", 0}},
        {{"time", 0.12}, {"x", 0}, {"y", 10}},
        {{"time", 0.26}, {"x", 0}, {"y", -46}},
        {{"time", 0.36}, {"x", 0}, {"y", -58}},
        {{"time", 0.5}, {"x", 0}, {"y", -30}},
        {{"time", 0.6}, {"x", 0}, {"y", 6}},
        {{"time", 0.72}, {"x", 0}, {"y", -8}},
        {{"time", 0.86}, {"x", 0}, {"y", 0}},
    });
    tb["chest"]["scale"] = ordered_json::array({
        {{"time", 0}, {"x", 1}, {"y", 1}},
        {{"time", 0.12}, {"x", 1.02}, {"y", 0.975}},
        {{"time", 0.3}, {"x", 0.99}, {"y", 1.02}},
        {{"time", 0.6}, {"x", 1.015}, {"y", 0.985}},
        {{"time", 0.8}, {"x", 1}, {"y", 1}},
    });
    // Equal angles at 0.3 and 0.85 hold the tilt through the landing before it eases back to zero.
    tb["head"]["rotate"] = ordered_json::array({
        {{"time", 0}, {"angle", 0}},
        {{"time", 0.3}, {"angle", 6}},
        {{"time", 0.85}, {"angle", 6}},
        {{"time", td}, {"angle", 0}},
    });
    tb["hairBack"]["rotate"] = ordered_json::array({
        {{"time", 0}, {"angle", 0}},
        {{"time", 0.36}, {"angle", -3}},
        {{"time", 0.62}, {"angle", 2}},
        {{"time", 0.9}, {"angle", -1}},
        {{"time", td}, {"angle", 0}},
    });
    tb["leftArm"]["rotate"] = ordered_json::array({{{"time", 0}, {"angle", 0}},
                                                   {{"time", 0.3}, {"angle", 5}},
                                                   {{"time", 0.8}, {"angle", 0}}});
    tb["rightArm"]["rotate"] = ordered_json::array({{{"time", 0}, {"angle", 0}},
                                                    {{"time", 0.3}, {"angle", -5}},
                                                    {{"time", 0.8}, {"angle", 0}}});
    // This blink ends at 1.09 s, inside the 1.2 s clip; a start later than 1.01 would run past its
    // end.
    Blink(touch, {0.9});
    touch["events"] = ordered_json::array({{{"time", 0.32}, {"name", "EventHeart"}}});
    anims["Touch"] = std::move(touch);
    return anims;
}

}  // namespace contentgen
