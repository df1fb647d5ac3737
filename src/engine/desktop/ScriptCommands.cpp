/*
 * Turns one JSON array into one action on the game and one JSON reply. runCommand looks the name
 * up in kCommands, checks the leading arguments and whether the game has to be running, and then
 * calls the function in that row. Those functions therefore read their listed arguments without
 * testing the types again, but check ranges and optional extras themselves. wait and measureFrames
 * step the runtime frame by frame; the other commands act between frames.
 */
#include "engine/desktop/ScriptCommands.h"

#include "engine/audio/SoundJudge.h"

#include "engine/core/Clock.h"
#include "engine/core/Journal.h"
#include "engine/core/Scheduler.h"
#include "engine/desktop/Runtime.h"
#include "engine/input/Input.h"
#include "engine/java/Java.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace engine {
namespace {

using json11::Json;

constexpr const char* kScriptClass = "picturewall/host/ScriptSupport";
constexpr double kLongestWaitSeconds = 1e6;
// A signal to end cuts a long run of frames short, so that the game saves at once.
constexpr const char* kEnding = "the game is ending";

// The default null keeps the "value" key in the reply even when a command has nothing to give
// back.
Json success(Json value = nullptr) {
    return Json::object{{"ok", true}, {"value", std::move(value)}};
}
Json failure(const std::string& reason) {
    return Json::object{{"ok", false}, {"error", reason}};
}

// The table checks only the store and the key. A value left out reads as null, and is stored as
// null rather than refused.
Json setValue(Runtime&, const Json& command) {
    const std::string& key = command[2].string_value();
    const Json& value = command[3];
    if (value.is_array() || value.is_object())
        return failure("a stored value is a flag, a number or a text");
    // Java gets a text as it is. Anything else goes as its JSON spelling, so true arrives as
    // "true" and 12 as "12", through a method of its own that keeps the number 12 apart from the
    // text "12".
    if (command[1] == "engine")
        store().set(key, value);
    else if (command[1] != "java")
        return failure("the store is \"engine\" or \"java\"");
    else if (value.is_string())
        java::call(kScriptClass, "setText", key, value.string_value());
    else
        java::call(kScriptClass, "setLiteral", key, value.dump());
    return success();
}

Json getValue(Runtime&, const Json& command) {
    const std::string& key = command[2].string_value();
    if (command[1] == "engine")
        return success(store().get(key));
    if (command[1] == "java")
        return success(Json::parse(java::call<std::string>(kScriptClass, "getAsJson", key)));
    return failure("the store is \"engine\" or \"java\"");
}

// The limit holds on both sides of zero, and the limit itself is still accepted.
Json setClock(Runtime&, const Json& command) {
    constexpr double kFarthestSeconds = 1e12;
    if (std::abs(command[1].number_value()) > kFarthestSeconds)
        return failure("the time is out of range");
    wallClock().set(command[1].number_value());
    return success();
}

Json start(Runtime& runtime, const Json&) {
    if (runtime.hasStarted())
        return failure("the game has started already");
    return runtime.start() ? success() : failure("the game did not start");
}

// The time is rounded to whole frames: less than half a frame runs none, and 2.5 frames run three.
// Quitting is looked at before each frame, so a request made during the last one still gives a
// success.
Json wait(Runtime& runtime, const Json& command) {
    const double seconds = command[1].number_value();
    if (seconds < 0 || seconds > kLongestWaitSeconds)
        return failure("the time is out of range");
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        if (runtime.isQuitRequested())
            return failure(kEnding);
        runtime.step();
    }
    return success();
}

// Each sample covers a step, a draw and the wait for the drawing to finish, so the renderer's work
// is counted and not just the calls that queue it. Nothing is presented, which keeps the display's
// refresh out of the figures. A quit part-way drops the samples taken so far.
Json measureFrames(Runtime& runtime, const Json& command) {
    const int count = command[1].int_value();
    // Also keeps the list below from being empty, which both index calculations rely on.
    if (count < 1)
        return failure("at least one frame is needed");
    std::vector<double> milliseconds;
    for (int frame = 0; frame < count; ++frame) {
        if (runtime.isQuitRequested())
            return failure(kEnding);
        const auto begin = std::chrono::steady_clock::now();
        const double judgingBefore = soundJudge::secondsWaited();
        runtime.step();
        director().draw();
        runtime.window().finishDrawing();
        // A frame in a window never waits for the process that judges a sound; a script's frame does, so that one
        // script gives one result, and that wait is no part of what the frame costs.
        const double judging = soundJudge::secondsWaited() - judgingBefore;
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() -
            judging * 1000);
    }
    std::ranges::sort(milliseconds);
    // With 100 samples the median is index 50 and p99 is (9900 - 1) / 100 = 98, the 99th smallest.
    // With 10 samples p99 is 989 / 100 = 9, the slowest; a single sample serves as both.
    return success(Json::object{{"median_ms", milliseconds[milliseconds.size() / 2]},
                                {"p99_ms", milliseconds[(milliseconds.size() * 99 - 1) / 100]},
                                {"draw_calls", director().drawCalls()},
                                {"live_objects", Object::liveCount()},
                                {"texture_bytes", Texture::totalBytes()}});
}

// The phase is a template argument, so each instance is a plain function that fits Command::run.
// The third number, which tells touches apart, is optional and reads as 0 when left out. In the
// background the touch is dropped, yet the command succeeds.
template <void (Input::*phase)(Vec2, int)>
Json touch(Runtime& runtime, const Json& command) {
    if (!runtime.isInBackground())
        (input().*phase)({command[1].number_value(), command[2].number_value()}, command[3].int_value());
    return success();
}

// Press and release come in the same command, with no frame between them.
Json pressKey(Runtime& runtime, const Json& command) {
    if (command[1] != "back")
        return failure("the only key is \"back\"");
    if (!runtime.isInBackground()) {
        input().keyDown(Key::Back);
        input().keyUp(Key::Back);
    }
    return success();
}

template <void (Runtime::*change)()>
Json lifeCycle(Runtime& runtime, const Json&) {
    (runtime.*change)();
    return success();
}

// The second argument is handed on unchecked, and is null when left out.
Json openScene(Runtime& runtime, const Json& command) {
    const std::string& layout = command[1].string_value();
    return runtime.openScene(layout, command[2]) ? success() : failure("no scene came of " + layout);
}

// Describes a node and, by recursion, everything below it. "visible" is what counts on screen: a
// node that is itself visible reports false beneath a hidden ancestor. "text" and "image" appear
// only on nodes that have them, so a missing key differs from an empty text.
Json describe(const Node& node, bool ancestorsVisible) {
    const bool visible = ancestorsVisible && node.isVisible();
    const Rect box = node.boxInWorld();
    Json::array children;
    for (const auto& child : node.children())
        children.push_back(describe(*child, visible));
    Json::object description{{"class", node.className()},
                             {"name", node.memberName().empty() ? node.name() : node.memberName()},
                             {"box", Json::array{box.minX(), box.minY(), box.size.width, box.size.height}},
                             {"visible", visible},
                             {"children", std::move(children)}};
    if (const std::string* text = node.shownText())
        description["text"] = *text;
    if (const std::string image = node.shownImage(); !image.empty())
        description["image"] = image;
    return description;
}

// The overlay's children are added after the scene's own, as though they belonged to it; the
// overlay itself is not listed. Without a scene the reply is a success with a null value.
Json tree(Runtime&, const Json&) {
    if (!director().scene())
        return success();
    Json::object scene = describe(*director().scene(), true).object_items();
    Json::array children = scene["children"].array_items();
    for (const auto& view : director().overlay()->children())
        children.push_back(describe(*view, true));
    scene["children"] = std::move(children);
    return success(std::move(scene));
}

Json screenshot(Runtime&, const Json& command) {
    std::error_code error;
    // Made absolute against the working directory, so that a failure names the full place.
    const std::string path = std::filesystem::absolute(command[1].string_value(), error);
    return director().saveScreenshot(path) ? success() : failure("cannot write " + path);
}

/// `value` as the Java type with that signature letter; empty when it is of another kind.
java::Value toJavaValue(const Json& value, char type) {
    if (type == 'L' && value.is_string())
        return value.string_value();
    if (type == 'Z' && value.is_bool())
        return value.bool_value();
    // Texts and flags that fit have returned by now. What is left must be a number, so a flag
    // given for an 'I' comes out empty, and a number given for a 'Z' falls to the default below.
    if (!value.is_number())
        return {};
    switch (type) {
    case 'I':
        return value.int_value();
    case 'J':
        return value.int64_value();
    case 'F':
        return value.float_value();
    case 'D':
        return value.number_value();
    default:
        return {};
    }
}

// Walks the signature and the given arguments side by side. For "(ILjava/lang/String;Z)V", 'I'
// takes command[3], 'L' takes command[4] and skips to the ';', 'Z' takes command[5], and ')' ends
// the walk.
Json callNative(Runtime&, const Json& command) {
    constexpr std::size_t kFirstArgument = 3;
    java::Call call{.className = command[1].string_value(), .method = command[2].string_value()};
    call.signature = java::call<std::string>(kScriptClass, "nativeSignature", call.className, call.method);
    if (call.signature.empty())
        return failure("no such native method");

    const std::string mismatch = "the arguments do not fit " + call.signature;
    for (std::size_t at = 1; call.signature[at] != ')'; ++at) {
        const Json& given = command[kFirstArgument + call.arguments.size()];
        const char type = call.signature[at];
        // Null converts to an empty value just as a misfit does, so it has to be told apart here;
        // it is allowed only for an 'L'.
        const bool isNullText = type == 'L' && given.is_null();
        if (call.arguments.emplace_back(toJavaValue(given, type)).index() == 0 && !isNullText)
            return failure(mismatch);
        if (type == 'L')
            at = call.signature.find(';', at);
    }
    // Catches surplus arguments, and also a text left out at the end, which the loop took for a
    // null.
    if (command.array_items().size() != kFirstArgument + call.arguments.size())
        return failure(mismatch);
    return success(java::toJson(java::invokeUnrecorded(call)));
}

Json takeLog(Runtime&, const Json&) {
    return success(journal().take());
}

// One row of the command table. `arguments` covers just the leading ones that are required; a
// function that takes more has to cope with their absence or with another type.
struct Command {
    std::string_view name;
    /// The arguments that must be there: 's' is a text, 'n' a number.
    std::string_view arguments;
    // False for commands that need a started game; runCommand then refuses them, and their
    // functions need not ask.
    bool worksBeforeStart;
    Json (*run)(Runtime&, const Json&);
};

constexpr Command kCommands[] = {
    {"set", "ss", true, setValue},
    {"get", "ss", true, getValue},
    {"clock", "n", true, setClock},
    {"start", "", true, start},
    {"wait", "n", false, wait},
    {"frames", "n", false, measureFrames},
    {"down", "nn", false, touch<&Input::touchDown>},
    {"move", "nn", false, touch<&Input::touchMove>},
    {"up", "nn", false, touch<&Input::touchUp>},
    {"cancel", "nn", false, touch<&Input::touchCancel>},
    {"key", "s", false, pressKey},
    {"background", "", false, lifeCycle<&Runtime::enterBackground>},
    {"foreground", "", false, lifeCycle<&Runtime::enterForeground>},
    {"scene", "s", false, openScene},
    {"tree", "", false, tree},
    {"shot", "s", false, screenshot},
    {"native", "ss", true, callNative},
    {"log", "", true, takeLog},
};

} // namespace

Json runCommand(Runtime& runtime, const Json& command) {
    // Indexing something that is not an array, or is an empty one, gives null, so those are
    // refused here too.
    if (!command[0].is_string())
        return failure("a command is a JSON array that starts with its name");
    const auto* known = std::ranges::find(kCommands, command[0].string_value(), &Command::name);
    if (known == std::end(kCommands))
        return failure("unknown command " + command[0].string_value());
    for (std::size_t index = 0; index < known->arguments.size(); ++index) {
        const bool wantsText = known->arguments[index] == 's';
        // Shifted by one because the name is at 0. A missing argument has the null type and fails
        // the same test.
        if (command[index + 1].type() != (wantsText ? Json::STRING : Json::NUMBER))
            return failure("argument " + std::to_string(index + 1) + " must be a " + (wantsText ? "text" : "number"));
    }
    if (!known->worksBeforeStart && !runtime.hasStarted())
        return failure("the game has not started");
    return known->run(runtime, command);
}

} // namespace engine
