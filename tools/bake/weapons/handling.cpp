/*
 * Describes how a weapon moves as a sum of small offsets from rest, then samples that sum into
 * keyframed clips. Handle records the idle, asks Drills for the motions that suit the gun's
 * mechanism, and has Record turn each into tracks. Times stay shares of a clip until Record
 * multiplies them by its length. Several clips begin in the pose where another ends, so those end
 * poses must be changed together.
 */
#include "bake/weapons/handling.h"

namespace bake {
namespace {

// The values index `sums` in Record. A Shift is added to the node's position, a Turn holds Euler
// angles, and a Shrink is taken away from a scale of 1.
enum Aspect { Shift, Turn, Shrink };

/// One joint's departure from rest, eased from key to key. Times are shares of the clip, and the
/// first and last keys hold beyond them.
struct Gesture {
    Joint joint;
    Aspect aspect;
    // Needs at least one key, in order of time, as At reads the first unasked.
    std::vector<Key<Vec3>> keys;

    Vec3 At(float time) const {
        Vec3 value = keys.front().value;
        // A ramp still at 0 leaves the value alone, and one that has reached 1 replaces it with
        // its own key. With keys at 0, 0.45 and 1, time 0.3 thus blends the first two.
        for (std::size_t i = 1; i < keys.size(); ++i) {
            value = Mix(value, keys[i].value, Ramp(keys[i - 1].time, keys[i].time, time));
        }
        return value;
    }
};

/// Gestures add up, so that a reload can be a change of magazine and a turn of the bolt.
using Drill = std::vector<Gesture>;

Drill operator+(Drill drill, const Drill& more) {
    drill.insert(drill.end(), more.begin(), more.end());
    return drill;
}

// Squeezes a drill written for 0..1 into a part of a clip: a key at 0.5 sent to 0.64..1 lands at
// 0.82. End keys hold outside that part, so a drill that does not end at rest goes on offsetting
// what follows.
Drill Between(float from, float to, Drill drill) {
    for (Gesture& gesture : drill) {
        for (Key<Vec3>& key : gesture.keys) key.time = Mix(from, to, key.time);
    }
    return drill;
}

const Vec3 rest{0};
// Leaves a thousandth of the size, as a scale of zero would have no inverse.
const Vec3 gone{0.999f};
/// From the gun, as it is held for loading, to a pouch below the view.
const Vec3 toPouch{0.1f, -0.36f, -0.2f};

/// Brings the gun into a pose by the time `reached`, and back to rest from the time `left`.
Drill Present(Vec3 shift, Vec3 turn, float reached, float left) {
    return {{GunJoint, Shift, {{0, rest}, {reached, shift}, {left, shift}, {1, rest}}},
            {GunJoint, Turn, {{0, rest}, {reached, turn}, {left, turn}, {1, rest}}}};
}

/// The whole gun gives a little when something is slammed home.
Drill Jolt(float time, Vec3 push) {
    // The turn follows from the push: 0.012 upwards gives -2.4 about x, and 0.012 forwards gives
    // 1.8 about z.
    const Vec3 nod{-push.y * 200, 0, push.z * 150};
    return {{GunJoint, Shift, {{time - 0.02f, rest}, {time + 0.02f, push}, {time + 0.12f, rest}}},
            {GunJoint, Turn, {{time - 0.02f, rest}, {time + 0.02f, nod}, {time + 0.12f, rest}}}};
}

// Starts and ends at rest, so the idle can repeat without a jump. The shift and the turn peak at
// different times.
Drill Breathe() {
    return {{GunJoint, Shift, {{0, rest}, {0.45f, {0.001f, 0.004f, -0.002f}}, {1, rest}}},
            {GunJoint,
             Turn,
             {{0, rest}, {0.3f, {-0.25f, 0.1f, 0}}, {0.7f, {0.1f, -0.15f, 0.5f}}, {1, rest}}}};
}

// `kick` scales the blow but not the small settling keys after it. At 2 the gun goes back 0.12 and
// turns by -12 about x, and the turn peaks later than the shift.
Drill Recoil(float kick) {
    return {{GunJoint,
             Shift,
             {{0, rest},
              {0.1f, Vec3(0.004f, 0.01f, -0.06f) * kick},
              {0.65f, {0, -0.002f, 0.004f}},
              {1, rest}}},
            {GunJoint,
             Turn,
             {{0, rest}, {0.18f, Vec3(-6, 0.8f, -2.5f) * kick}, {0.75f, {0.4f, 0, 0}}, {1, rest}}}};
}

// The bolt lifts, draws, waits, closes and turns down, and the right hand's keys share those
// times. Move a time in one and not the other, and the hand slips off the knob.
Drill TurnBolt(const Gun& gun) {
    const Vec3 lifted{0, 0, 62};
    const Vec3 drawn{0, 0, -0.085f};
    // The hand's joint rests at the grip, so the grip is subtracted to get a shift that reaches
    // the handle.
    const Vec3 onKnob = gun.handle - gun.grip + Vec3(0.008f, -0.008f, -0.03f);
    // The action's joint lies on the bore, so lifting the bolt swings the knob round it. The
    // rotated handle less the handle is how far the hand must follow.
    const Vec3 raised = onKnob + Euler(lifted) * gun.handle - gun.handle;
    return Present({-0.015f, 0.012f, 0.06f}, {-4, -7, 20}, 0.25f, 0.72f) +
           Jolt(0.44f, {0, 0, -0.008f}) + Jolt(0.64f, {0, 0, 0.01f}) +
           Drill{
               {ActionJoint,
                Turn,
                {{0.18f, rest}, {0.28f, lifted}, {0.64f, lifted}, {0.74f, rest}}},
               {ActionJoint, Shift, {{0.29f, rest}, {0.44f, drawn}, {0.5f, drawn}, {0.64f, rest}}},
               {RightJoint,
                Shift,
                {{0, rest},
                 {0.18f, onKnob},
                 {0.28f, raised},
                 {0.29f, raised},
                 {0.44f, raised + drawn},
                 {0.5f, raised + drawn},
                 {0.64f, raised},
                 {0.74f, onKnob},
                 {0.95f, rest}}}};
}

Drill Pump() {
    // The action and the left hand share these keys, which keeps the hand on the fore-end. The
    // jolts in the drill fall at 0.35 and 0.68, where the stroke stops.
    const std::vector<Key<Vec3>> stroke{
        {0.1f, rest}, {0.35f, {0, 0, -0.08f}}, {0.45f, {0, 0, -0.08f}}, {0.68f, rest}};
    return Present({0, 0.005f, 0}, {-7, -4, -9}, 0.35f, 0.5f) + Jolt(0.35f, {0, 0, -0.012f}) +
           Jolt(0.68f, {0, 0, 0.012f}) +
           Drill{{ActionJoint, Shift, stroke}, {LeftJoint, Shift, stroke}};
}

// The self-loading shot ends with the action here and its "bolt" starts from here, so the two
// clips meet.
const Vec3 slideTravel{0, 0, -0.075f};

// The hand draws the slide back but stays there until 0.6, while the slide is let go at 0.58 and
// is home at 0.64, where the jolt falls.
Drill RackSlide(const Gun& gun) {
    const Vec3 onHandle = gun.handle - gun.foreEnd + Vec3(-0.02f, 0.012f, 0);
    return Present({-0.01f, 0, 0.03f}, {-5, -8, -14}, 0.3f, 0.7f) + Jolt(0.64f, {0, 0, 0.012f}) +
           Drill{{ActionJoint,
                  Shift,
                  {{0.3f, rest}, {0.5f, slideTravel}, {0.58f, slideTravel}, {0.64f, rest}}},
                 {LeftJoint,
                  Shift,
                  {{0, rest},
                   {0.3f, onHandle},
                   {0.5f, onHandle + slideTravel},
                   {0.6f, onHandle + slideTravel},
                   {1, rest}}}};
}

/// Muzzle up and belly towards the eye.
const Vec3 loadingShift{-0.02f, 0.06f, 0.05f};
const Vec3 loadingTurn{-17, -20, -38};

// The left hand has two shifts that add up: the reach to the magazine, and the magazine's own
// path. It arrives at 0.18, before the magazine moves at 0.2, and lets go at 0.84, after it is
// home at 0.78.
Drill ChangeMagazine(const Gun& gun) {
    const Vec3 clear{0, -0.07f, 0};
    const Vec3 onMagazine = gun.load - gun.foreEnd;
    // Passing through `clear` both ways makes the magazine leave and enter straight along y. The
    // old one and the new are the same mesh, exchanged at the pouch.
    const Gesture magazine{LoadJoint,
                           Shift,
                           {{0.2f, rest},
                            {0.28f, clear},
                            {0.44f, toPouch},
                            {0.52f, toPouch},
                            {0.7f, clear},
                            {0.78f, rest}}};
    return Present(loadingShift, loadingTurn, 0.2f, 0.82f) + Jolt(0.22f, {0, -0.006f, 0}) +
           Jolt(0.78f, {0, 0.012f, 0}) +
           Drill{magazine,
                 {LeftJoint, Shift, magazine.keys},
                 {LeftJoint,
                  Shift,
                  {{0, rest}, {0.18f, onMagazine}, {0.84f, onMagazine}, {1, rest}}}};
}

/// The pose between two shells, taken up from rest or left for it as `from` and `to` are 0 or 1.
Drill ShellPose(const Gun& gun, float from, float to) {
    // (0, 1) takes up the pose, (1, 0) leaves it and (1, 1) holds it, which lets the pump's three
    // reload clips join.
    const auto blend = [&](Vec3 pose) {
        return std::vector<Key<Vec3>>{{0, pose * from}, {0.85f, pose * to}};
    };
    return {{GunJoint, Shift, blend(loadingShift)},
            {GunJoint, Turn, blend(loadingTurn + Vec3(0, 0, -16))},
            {LeftJoint, Shift, blend(gun.load - gun.foreEnd + toPouch * 0.8f)}};
}

// The hand's keys here are added to ShellPose, which already holds it at the pouch, so `pouch` is
// subtracted from its goals. It ends where it began, ready for another shell. The factor 0.8 must
// match ShellPose, or the shell starts away from the hand.
Drill FeedShell(const Gun& gun) {
    const Vec3 pouch = toPouch * 0.8f;
    const Vec3 atGate{0, -0.05f, -0.04f};
    const Vec3 thumbed{0, -0.03f, 0.02f};
    return ShellPose(gun, 1, 1) + Jolt(0.6f, {0, 0.004f, 0.008f}) +
           Drill{{LoadJoint, Shift, {{0, pouch}, {0.4f, atGate}, {0.6f, {0, 0, 0.03f}}}},
                 {LoadJoint, Turn, {{0.4f, {-25, 0, 0}}, {0.6f, rest}}},
                 {LeftJoint,
                  Shift,
                  {{0, rest},
                   {0.4f, atGate - pouch + Vec3(0.01f, -0.015f, -0.035f)},
                   {0.6f, thumbed - pouch},
                   {0.66f, thumbed - pouch},
                   {1, rest}}}};
}

// The string's rest is at the catch, so this forward shift is the loosed string.
const Vec3 stringTravel{0, 0, 0.3f};

// The string overshoots to 0.33, falls back to 0.279 and settles at 0.3. It ends forward with the
// quarrel shrunk away, which is how Span begins.
Drill Loose() {
    return {{ActionJoint,
             Shift,
             {{0, rest},
              {0.08f, stringTravel * 1.1f},
              {0.2f, stringTravel * 0.93f},
              {0.32f, stringTravel * 1.03f},
              {0.45f, stringTravel}}},
            {LoadJoint, Shift, {{0, rest}, {0.1f, {0, 0, 0.9f}}}},
            {LoadJoint, Shrink, {{0.06f, rest}, {0.1f, gone}}}};
}

/// Hauls the string back to its catch, and lays a quarrel in the groove.
Drill Span(const Gun& gun) {
    const Vec3 overhand{-0.045f, 0.01f, -0.01f};
    const Vec3 atCatch = gun.handle - gun.foreEnd + overhand;
    const Vec3 atGroove = gun.load - gun.foreEnd + Vec3(-0.035f, 0.005f, -0.06f);
    const Vec3 quiver{-0.2f, -0.36f, -0.2f};
    const Vec3 above{-0.02f, 0.05f, 0.03f};
    return Present({-0.02f, -0.02f, 0.04f}, {-14, -14, 14}, 0.14f, 0.86f) +
           Jolt(0.42f, {0, 0, -0.014f}) + Jolt(0.84f, {0, -0.004f, 0}) +
           Drill{{ActionJoint, Shift, {{0.16f, stringTravel}, {0.42f, rest}}},
                 {LoadJoint, Shrink, {{0.52f, gone}, {0.56f, rest}}},
                 {LoadJoint, Shift, {{0.58f, quiver}, {0.75f, above}, {0.84f, rest}}},
                 {LeftJoint,
                  Turn,
                  {{0, rest}, {0.14f, {15, 20, -25}}, {0.86f, {15, 20, -25}}, {1, rest}}},
                 {LeftJoint,
                  Shift,
                  {{0, rest},
                   {0.07f, {-0.07f, 0.01f, 0.08f}},
                   {0.16f, atCatch + stringTravel},
                   {0.42f, atCatch},
                   {0.45f, atCatch},
                   {0.58f, atGroove + quiver},
                   {0.75f, atGroove + above},
                   {0.84f, atGroove},
                   {0.92f, {-0.06f, 0.01f, 0}},
                   {1, rest}}}};
}

std::vector<Named<Drill>> Drills(const Gun& gun, float kick) {
    const Drill recoil = Recoil(kick);
    switch (gun.mechanism) {
        case Mechanism::TurnBolt:
            // The two parts overlap between 0.64 and 0.68, so the gun passes from one pose into
            // the next. The right hand reaches the knob at about 0.7, when the left is back.
            return {{"shot", recoil},
                    {"bolt", TurnBolt(gun)},
                    {"reload",
                     Between(0, 0.68f, ChangeMagazine(gun)) + Between(0.64f, 1, TurnBolt(gun))}};
        case Mechanism::SelfLoading:
            // The gas throws the action back and holds it there for the case to fly out; its
            // "bolt" is only the spring running it home.
            return {
                {"shot", recoil + Drill{{ActionJoint, Shift, {{0, rest}, {0.15f, slideTravel}}}}},
                {"bolt", Jolt(0.55f, {0, 0, 0.006f}) +
                             Drill{{ActionJoint, Shift, {{0, slideTravel}, {0.55f, rest}}}}},
                {"reload",
                 Between(0, 0.72f, ChangeMagazine(gun)) + Between(0.64f, 1, RackSlide(gun))}};
        case Mechanism::Pump:
            // In "reload_bolt" the loading pose is gone by 0.38 and the stroke starts at 0.4, so
            // the left hand is back on the fore-end before it pumps.
            return {{"shot", recoil},
                    {"bolt", Pump()},
                    {"reload", ShellPose(gun, 0, 1)},
                    {"reload_one", FeedShell(gun)},
                    {"reload_bolt",
                     Between(0, 0.45f, ShellPose(gun, 1, 0)) + Between(0.33f, 1, Pump())}};
        case Mechanism::Bowstring: break;
    }
    return {{"shot", recoil + Loose()}, {"bolt", Span(gun)}, {"reload", Span(gun)}};
}

Clip Record(const Named<Drill>& drill, float seconds, const Model& model) {
    // A shot is short and sharp, and an idle long and slow: both want about as many keys.
    const int steps = 60;
    Clip clip{.name = std::string(drill.name)};
    // The elbows get no track and stay put. The joint's number serves as the node's index, so the
    // model must begin with the joints in order.
    for (int joint = GunJoint; joint < JointCount; ++joint) {
        Track& track = clip.tracks.emplace_back(Track{.node = joint});
        // Both ends are included, which makes 61 keys.
        for (int step = 0; step <= steps; ++step) {
            const float share = float(step) / steps;
            Vec3 sums[] = {rest, rest, rest};
            for (const Gesture& gesture : drill.value) {
                if (gesture.joint == joint) sums[gesture.aspect] += gesture.At(share);
            }
            // Keys hold whole local values, so the node's own position is added here. Rotations
            // and scales replace the node's, and angles are summed before Euler turns them into a
            // rotation.
            track.positions.push_back({share * seconds, model.nodes[joint].position + sums[Shift]});
            track.rotations.push_back({share * seconds, Euler(sums[Turn])});
            track.scales.push_back({share * seconds, 1.0f - sums[Shrink]});
        }
    }
    return clip;
}

}  // namespace

std::vector<Clip> Handle(const Gun& gun, const Model& model, const Recipe& entry) {
    constexpr float breathSeconds = 4;
    std::vector<Clip> clips{Record({"idle", Breathe()}, breathSeconds, model)};
    for (const Named<Drill>& drill : Drills(gun, entry["kick"].Number(0, 2))) {
        // The drill's name is the key for its length, so renaming a drill means renaming it in the
        // recipe.
        const float seconds = entry["seconds"][drill.name].Number(0.05f, 10);
        Clip& clip = clips.emplace_back(Record(drill, seconds, model));
        if (drill.name == "reload_one") clip.events = {{seconds * 0.97f, "OnLoopAnimation"}};
        // A third of the way in is about where the pumping part begins, at 0.33.
        if (drill.name == "reload_bolt") clip.events = {{seconds / 3, "SoundBolt"}};
    }
    return clips;
}

}  // namespace bake
