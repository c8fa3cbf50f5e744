/*
 * Tests the frame pacer by itself, then the way SDL events reach the engine's touches, keys and
 * frame loop. The event tests queue hand-built events and run an input pump; listeners and a
 * Typist write what arrives into one list of notes, so a single comparison checks both content and
 * order. The fixture opens an offscreen display first, because the pump takes its window from it.
 * The last two tests run the whole loop and check the value it returns.
 */
#include "engine/window/frame_loop.h"

#include <SDL2/SDL.h>

#include "engine/input/back_key.h"
#include "engine/input/held_keys.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/system/device.h"
#include "engine/window/frame_pacer.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Writes down what it is typed, and gives up the keyboard at Escape as an edit box does.
struct Typist : KeyboardClient {
    explicit Typist(std::vector<std::string>& notes) : notes(notes) {}

    void textTyped(std::string_view text) override { notes.emplace_back(text); }
    void compositionChanged(std::string_view text, int caret) override {
        notes.push_back(fmt::format("[{}] at {}", text, caret));
    }
    void keyPressed(EditKey key, EditModifiers modifiers) override {
        if (key == EditKey::paste) notes.emplace_back("paste");
        if (key == EditKey::left && modifiers.shift && modifiers.word) notes.emplace_back("select word");
        // Ending the edit from inside the key handler calls focusLost, so "done" is noted before
        // anything that later events in the same pump bring.
        if (key == EditKey::escape) keyboardFocus().endEditing();
    }
    void focusLost() override { notes.emplace_back("done"); }
    bool ownsTouchAt(Vec2) const override { return true; }
    Rect caretArea() const override { return {0, 0, 100, 20}; }

    std::vector<std::string>& notes;
};

class FrameLoopTest : public PictureTest {
protected:
    FrameLoopTest() { display().open({.offscreen = true, .size = {512, 144}}); }

    // A failed ASSERT_EQ leaves this helper but not the test that called it, which goes on to its
    // own checks.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void pushButton(Uint32 type, Uint8 button, int x, int y) {
        push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void pushMotion(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }
    static void pushKeyUp(SDL_Keycode key) { push({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}); }
    static void pushWindow(Uint8 event) { push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
    // A new InputPump is made for each call, so what must last from one pump to the next, such as
    // the held keys, lives outside it.
    static void pump() { InputPump(*display().window()).pump(); }

    auto note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }

    std::vector<std::string> notes;
};

TEST(FramePacing, KeepsItsRateThroughLateWakingButDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // The interval counts from the last due time, not from the time of the call: 20 ms, then 40,
    // then 60. At 45 ms the frame due at 40 is late, and its past time is returned unchanged,
    // which keeps the rate.
    EXPECT_EQ(pacer.next(start + 3ms, 0.02), start + 20ms);
    EXPECT_EQ(pacer.next(start + 45ms, 0.02), start + 40ms);
    EXPECT_EQ(pacer.next(start + 48ms, 0.02), start + 60ms);
    // The next due time would be 80 ms, so the schedule starts again from now instead of catching
    // up some forty frames, and the frame after it is due at 920.
    EXPECT_EQ(pacer.next(start + 900ms, 0.02), start + 900ms);
    EXPECT_EQ(pacer.next(start + 903ms, 0.02), start + 920ms);
}

TEST_F(FrameLoopTest, TheLeftButtonTouchesInDesignPointsUntilTheWindowIsLeft) {
    touches().addListener(*scene, [this](const Touch& touch) {
        constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
        // The phase serves as an index, so the names must stand in the order of the enum's values.
        notes.push_back(fmt::format("{} {} {}", PHASES[static_cast<int>(touch.phase)], touch.point.x, touch.point.y));
    });
    scene->listen(device().events(), Device::EVENT_ENTER_BACKGROUND, note("background"));
    scene->listen(device().events(), Device::EVENT_ENTER_FOREGROUND, note("foreground"));

    pushMotion(1, 1);
    // The 512 by 144 window maps to design points with x doubled, and y counted from the bottom
    // and multiplied by four: 128, 36 gives 128 * 2 = 256 and (144 - 36) * 4 = 432.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 128, 36);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0);
    pushMotion(256, 72);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 256, 72);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 144);
    // Losing the focus cancels the touch that is down, so the release pushed afterwards adds no
    // "ended". Focus loss and minimising together give one "background".
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 144);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();

    EXPECT_THAT(notes, ElementsAre("began 256 432", "moved 512 288", "ended 512 288", "began 0 0", "cancelled 0 0",
                                   "background", "foreground"));
}

TEST_F(FrameLoopTest, KeysGoToTheEditorAndEscapeIsTheBackKeyOnlyWithoutOne) {
    Typist typist(notes);
    scene->listen(backKey(), BackKey::RELEASED, note("back"));
    InputPump input(*display().window());
    keyboardFocus().focus(typist);
    input.pump();
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event text{.edit = {.type = SDL_TEXTEDITING, .start = 2}};
    SDL_strlcpy(text.edit.text, "yu", sizeof text.edit.text);
    push(text);
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "鱼", sizeof text.text.text);
    push(text);
    pushKey(SDLK_v);
    pushKey(SDLK_v, KMOD_LCTRL);
    pushKey(SDLK_LEFT, KMOD_RCTRL | KMOD_LSHIFT);
    // The first Escape goes to the Typist, which gives up the keyboard; the second finds no editor
    // and becomes the back key.
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_ESCAPE);
    input.pump();

    EXPECT_THAT(notes, ElementsAre("[yu] at 2", "鱼", "paste", "select word", "done", "back"));
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(FrameLoopTest, HeldKeysAreCountedOutsideTextsAndAllLetGoWhenTheWindowLosesTheKeyboard) {
    Typist typist(notes);
    scene->listen(heldKeys(), HeldKeys::KEY_DOWN,
                  [this](HeldKey key) { notes.push_back(fmt::format("down {}", static_cast<int>(key))); });
    scene->listen(heldKeys(), HeldKeys::KEY_UP,
                  [this](HeldKey key) { notes.push_back(fmt::format("up {}", static_cast<int>(key))); });
    pushKey(SDLK_LSHIFT);
    pushKey(SDLK_RCTRL);
    // A second press without a release adds no note, and neither does the release of a key that
    // was not down.
    pushKey(SDLK_RCTRL);
    pushKeyUp(SDLK_LSHIFT);
    pushKeyUp(SDLK_LALT);
    pump();
    EXPECT_TRUE(heldKeys().areExactly({HeldKey::ctrl}));

    pushKey(SDLK_LALT);
    // Ctrl is still held from the first pump, so this lets go of two keys, noted as "up 1" and "up
    // 2".
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_FALSE(heldKeys().any());

    // Keys typed into a text belong to it, and a key let go there is still let go.
    keyboardFocus().focus(typist);
    pushKey(SDLK_z);
    pushKey(SDLK_LSHIFT);
    pushKeyUp(SDLK_z);
    pump();
    keyboardFocus().endEditing();
    EXPECT_FALSE(heldKeys().any());
    EXPECT_THAT(notes, ElementsAre("down 0", "down 1", "up 0", "down 2", "up 1", "up 2", "done"));
}

TEST_F(FrameLoopTest, RunsByTheClockWithItsStatisticsUntilTheWindowIsClosed) {
    int frames = 0;
    display().setShowsStatistics(true);
    engine().setFrameInterval(0.05);
    scene->everyFrame([&](float) { ++frames; });
    // At 0.05 seconds a frame, 0.6 seconds hold about 12 frames, so the limit of 16 checked below
    // leaves some room.
    scene->after(0.6, [] { push({.type = SDL_QUIT}); });

    EXPECT_TRUE(FrameLoop().run());
    // A busy machine may give fewer frames, but never more.
    EXPECT_LE(frames, 16);
    EXPECT_GT(renderer().statistics().quads, 0);
}

TEST_F(FrameLoopTest, QuittingIsNotTakenForClosingTheWindow) {
    scene->nextFrame([] { engine().quit(); });
    EXPECT_FALSE(FrameLoop().run());
}

}  // namespace
}  // namespace reef::test
