/*
 * Runs the game at a fixed 60 steps a second and turns SDL events into touches, keys and
 * life-cycle changes. Each pass of runInWindow hands on the waiting events, runs the steps that
 * are due, draws once unless in the background, and sleeps until the next step. Events come before
 * steps, so a step sees the newest input. Drawing may fall behind stepping, but only by a few
 * steps before the lost time is given up.
 */
#include "engine/desktop/WindowLoop.h"

#include "engine/desktop/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// After a longer hitch the game slows down, rather than jump ahead.
constexpr int kMostStepsPerDraw = 4;

// More than one event can announce the same change, so either life-cycle call may come twice in a
// row.
void handleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return runtime.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return runtime.enterForeground();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return runtime.window().fitViewport();
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be released over another window, and that release would never arrive here
        // to end the touch.
        return input().cancelTouches();
    }
}

// A press counts only inside the picture, but a release counts anywhere; otherwise a drag that
// ends on the bars would leave the finger down.
void handleButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = window.toDesignPoint(event.x, event.y);
    if (event.state == SDL_RELEASED)
        input().touchUp(point);
    else if (Rect({}, director().windowSize()).contains(point))
        input().touchDown(point);
}

// Handles only keys that yield no text; typed characters arrive as SDL_TEXTINPUT and go through
// handleText.
void handleEditingKey(EditBox& box, SDL_Keycode code) {
    if (code == SDLK_BACKSPACE)
        box.eraseLastCharacter();
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        box.endEditing();
}

void handleText(const SDL_TextInputEvent& event) {
    if (EditBox* box = EditBox::editing())
        box->type(event.text);
}

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Comes before the test for repeats, so that holding Backspace goes on erasing. Escape still
    // reaches the game as the back key while a box is being edited.
    if (EditBox* box = EditBox::editing(); box && event.state == SDL_PRESSED)
        handleEditingKey(*box, code);
    if (event.repeat || (code != SDLK_ESCAPE && code != SDLK_APPLICATION))
        return;
    const Key key = code == SDLK_ESCAPE ? Key::Back : Key::Menu;
    if (event.state == SDL_PRESSED)
        input().keyDown(key);
    else
        input().keyUp(key);
}

void handleEvent(Runtime& runtime, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return runtime.requestQuit();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(runtime, event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(runtime.window(), event.button);
    case SDL_MOUSEMOTION:
        return input().touchMove(runtime.window().toDesignPoint(event.motion.x, event.motion.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return handleText(event.text);
    }
}

/// A mouse reports up to a thousand moves a second, a touch screen one a frame. Flicks are measured over the last few
/// moves, so of a run of them only the last is passed on.
void handleWaitingEvents(Runtime& runtime) {
    std::optional<SDL_Event> move;
    const auto passOnMove = [&] {
        // Emptied as it is read, so one move is never passed on twice.
        if (const auto last = std::exchange(move, std::nullopt))
            handleEvent(runtime, *last);
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_MOUSEMOTION) {
            move = event;
        } else {
            // Keeps the order of events: for move, move, press, the press follows the second move,
            // and so happens where the pointer really was.
            passOnMove();
            handleEvent(runtime, event);
        }
    }
    passOnMove();
}

/// Runs the steps that are due, and gives the time of the next.
SteadyClock::time_point catchUp(Runtime& runtime, SteadyClock::time_point due) {
    // Runs at least one step. If 40 ms have passed since `due`, three steps move it by 16.7, 33.3
    // and then 50 ms, which lies ahead and is returned. If four steps do not catch up, the rest of
    // the delay is forgotten by starting again from now.
    for (int steps = 0; steps < kMostStepsPerDraw; ++steps) {
        runtime.step();
        due += kFrameTime;
        if (SteadyClock::now() < due)
            return due;
    }
    return SteadyClock::now();
}

} // namespace

int runInWindow(Runtime& runtime) {
    if (!runtime.start())
        return 1;
    runtime.window().setIcon("icon.png");

    for (auto due = SteadyClock::now(); !runtime.isQuitRequested();) {
        handleWaitingEvents(runtime);
        due = catchUp(runtime, due);
        // In the background only drawing stops; step is still called at the same pace.
        if (!runtime.isInBackground()) {
            director().draw();
            runtime.window().present();
        }
        // Returns at once when `due` has already passed.
        std::this_thread::sleep_until(due);
    }
    return runtime.shutDown();
}

} // namespace engine
