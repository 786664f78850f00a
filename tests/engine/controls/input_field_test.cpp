/*
 * Drives a text field through queued key, text and pointer events and compares its value
 * afterwards. The helpers queue events without running a frame; Result then steps the host once
 * and reads the value, so a whole series of keys can be handled in one frame in the order it was
 * pushed. Caret and selection are checked indirectly, through what the next edit changes.
 */
#include "engine/controls/input_field.h"

#include "controls_fixture.h"
#include "engine/controls/focus.h"

namespace {

class Typing : public ControlsFixture {
protected:
    static void Press(Key key, bool shift = false, bool control = false) {
        Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key, .shift = shift, .control = control});
    }

    static void Shortcut(Key key) { Press(key, false, true); }
    static void Write(std::string text) { Input::Push({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

    const std::string& Result() {
        host.Step();
        return field.Value();
    }

    InputField& field = Box(*canvas, "Title", {200, 50}).Add<InputField>();
};

TEST_F(Typing, EditsByWholeCharactersAndWords) {
    host.WaitFor("Title").Type("Für 月光 <b>");
    Press(Key::Left);
    // The caret stands between b and the closing bracket, so deleting a word takes the b and
    // leaves the bracket before it.
    Shortcut(Key::Backspace);
    EXPECT_EQ(Result(), "Für 月光 <>");

    // The two Lefts put the caret behind 光, which Backspace removes as one character. Backspace
    // after Home finds nothing to delete, and Right then Delete takes out the ü.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete}) {
        Press(key);
    }
    EXPECT_EQ(Result(), "Fr 月 <>");

    Press(Key::End, true);
    Write("é");
    EXPECT_EQ(Result(), "Fé");
}

TEST_F(Typing, CutsAndPastesOneValidLine) {
    host.WaitFor("Title").Type("one two");
    Press(Key::Left, true, true);
    Shortcut(Key::X);
    // With nothing selected after the cut, copying must leave "two" on the clipboard.
    Shortcut(Key::C);
    EXPECT_EQ(Result(), "one ");
    EXPECT_EQ(host.clipboard, "two");

    // The line break in the middle becomes one space, the invalid byte a replacement character,
    // and the control character and final line break vanish.
    host.clipboard = "a\r\nb\xFF\x01\n";
    Shortcut(Key::V);
    EXPECT_EQ(Result(), "one a b\uFFFD");

    host.clipboard = std::string(100'000, 'x');
    Shortcut(Key::V);
    EXPECT_LE(Result().size(), 4096u);
}

TEST_F(Typing, ShowsACompositionAndKeepsOnlyWhatIsCommitted) {
    host.WaitFor("Title").Type("a");
    Input::Push({.kind = InputEvent::Kind::Composition, .text = "つき"});
    // While a composition is open, Backspace must not reach the committed "a".
    Press(Key::Backspace);
    EXPECT_EQ(Result(), "a");
    EXPECT_EQ(host.WaitFor("Title/Viewport").Text(), "aつき");

    Write("月");
    EXPECT_EQ(Result(), "a月");
    EXPECT_EQ(host.WaitFor("Title/Viewport").Text(), "a月");
}

TEST_F(Typing, ThePointerPlacesTheCaretAndSelects) {
    field.SetValue("first second");
    // The field spans -100 to 100, so this click lands at its left edge, before the first letter.
    ClickAt({-95, 0});
    Write(">");
    EXPECT_EQ(Result(), ">first second");

    ClickAt({0, 0});
    // The second click at the same place selects the word there, which the typed 2 replaces.
    ClickAt({0, 0});
    Write("2");
    EXPECT_EQ(Result(), ">first 2");

    host.PointerDown({90, 0});
    // The release lies outside the field, yet the selection must reach back to the start.
    host.PointerUp({-200, 0});
    Press(Key::Delete);
    EXPECT_EQ(Result(), "");
}

TEST_F(Typing, KeepsTheCaretOfALongTextInSight) {
    host.WaitFor("Title").Type(std::string(80, 'm'));
    EXPECT_NEAR(host.Find("Caret").Position().x, 100 - field.inset, 3);
    Press(Key::Home);
    host.Step();
    EXPECT_NEAR(host.Find("Caret").Position().x, -100 + field.inset, 3);
}

TEST_F(Typing, TheKeyboardMovesOnWithTabAndLeavesWithEnterAClickOrTheField) {
    Box(*canvas, "Locked", {200, 50}, {0, -60}).Add<InputField>().interactable = false;
    auto& artist = Box(*canvas, "Artist", {200, 50}, {0, -120}).Add<InputField>();
    artist.SetValue("old");
    field.Select();
    Press(Key::Tab);
    Write("new");
    // The first Tab skips the locked field and selects the old text of the next one, which "new"
    // replaces. This second Tab wraps round to the first field.
    Press(Key::Tab);
    Write("round");
    EXPECT_EQ(Result(), "round");
    EXPECT_EQ(artist.Value(), "new");

    int endings = 0;
    field.onEndEdit.Subscribe([&](const std::string&) { ++endings; });
    // Switching the canvas off comes last because nothing switches it on again.
    const Action ways[] = {[] { Press(Key::Enter); }, [&] { ClickAt({0, 300}); }, [&] { canvas->SetActive(false); }};
    for (const Action& leave : ways) {
        field.Select();
        EXPECT_TRUE(Focus::IsTyping());
        leave();
        Write("lost");
        EXPECT_EQ(Result(), "round");
        EXPECT_FALSE(Focus::IsTyping());
    }
    EXPECT_EQ(endings, 3);
}

}  // namespace
