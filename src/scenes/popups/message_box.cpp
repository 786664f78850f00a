/*
 * Builds one card that holds the texts, the rating stars, the video offer and the answers of the
 * message box, and stores them in PopupMesBox. Each row of buttons watches whether its main button
 * is active, so a kind of message is chosen by switching buttons on and off, not by building
 * another card. Two fading panels are nested: the outer one carries the scrim and the component,
 * the inner one the card, so that they can fade at different speeds.
 */
#include "scenes/popups/message_box.h"

#include "base/number_format.h"
#include "flow/popups/popup_mes_box.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"

namespace {

constexpr float width = Theme::popupInnerWidth;
constexpr int bestRating = 5;

void BuildTexts(SceneObject& card, PopupMesBox& box) {
    // Narrow enough to clear the close button.
    constexpr float textWidth = width - 64;
    // So that the card, with its heading and its buttons, stays on the screen however long the message.
    constexpr float tallestMessage = 560;
    // The labels have a height of 0 because the column sizes them by their text, up to the limit.
    SceneObject& title = Column(
        card, "Title", {.place = Sized(width, 0), .spacing = 12, .sizesTexts = true, .tallestText = tallestMessage});
    Text& heading = Label(title, "Heading", Sized(textWidth, 0), Theme::title.Wrapped());
    Text& message = Label(title, "Message", Sized(textWidth, 0), Theme::body.At(21).In(Theme::popupInk).Wrapped());
    box.title = Headline(Floating(title.AddChild("Source")), heading, message);
    box.note = Label(card, "Note", Sized(width, 0), Theme::caption.At(17).In(Theme::amber).Wrapped());
    // An empty note is hidden, so that it leaves no gap in the card.
    ShowWhile(box.note->Object(), [&box] { return !box.note->text.empty(); });
}

// A row takes room only while the button that every use of it has is there.
SceneObject& ButtonRow(SceneObject& card, std::string name, float spacing, const Ref<Button>& essential) {
    SceneObject& row = Row(card, std::move(name), {.spacing = spacing, .padding = {.top = 10}});
    // Holds a reference to the field, not to a button, because callers make the row first and the
    // button inside it afterwards. The field must be set before this condition is first checked,
    // and must live as long as the row.
    ShowWhile(row, [&essential] { return essential->Object().IsActive(); });
    return row;
}

void BuildRatingStars(SceneObject& card, PopupMesBox& box) {
    SceneObject& row = ButtonRow(card, "Rating", 6, box.rateButtonHigh);
    // The order from left to right matters to the loop that colours the stars. It also fills
    // rateButtonLows by rating, so that index 0 is one star and index 3 is four; the fifth goes to
    // rateButtonHigh.
    std::vector<std::pair<Button*, Image*>> stars;
    for (int rating = 1; rating <= bestRating; ++rating) {
        Button& button = TapArea(row, "RateButton" + ToText(rating), Sized(68));
        stars.emplace_back(&button, &StarShape(button.Object(), "Star", Fill(6)));
        (rating == bestRating ? box.rateButtonHigh : box.rateButtonLows.emplace_back()) = button;
    }
    // Each star is coloured before its own button is checked, so the one under the pointer is
    // still lit. With the pointer on the third, stars one to three are amber and the last two
    // unlit; with no star hovered, all five are amber.
    EveryFrame(row, [stars] {
        bool isBeyondThePointer = false;
        for (const auto& [button, star] : stars) {
            star->color = isBeyondThePointer ? Theme::unlit : Theme::amber;
            isBeyondThePointer |= button->IsHovered();
        }
    });
}

void BuildVideoOffer(SceneObject& card, PopupMesBox& box) {
    SceneObject& row = ButtonRow(card, "VideoOffer", 0, box.watchAdsToUnlockButton);
    box.watchAdsToUnlockButton = TapArea(row, "WatchVideoButton", Sized(width, 96));
    SceneObject& button = box.watchAdsToUnlockButton->Object();
    Card(button, "Card", Fill());
    Badge(button, Icon::Play, Left(18, Vec2(64)));
    // The left inset of 100 clears the badge, which ends at 18 + 64 = 82.
    box.watchAdsToUnlockInfo = Label(button, "Info", Fill({100, 18, 10, 10}), Theme::heading.Left());
}

void BuildAnswers(SceneObject& card, PopupMesBox& box) {
    SceneObject& row = ButtonRow(card, "Answers", Theme::gap, box.okButton);
    // Two halves and the gap between them add up to the inner width of the card.
    const Place half = Sized((width - Theme::gap) / 2, Theme::buttonHeight);
    box.cancelButton = PillButton(row, "CancelButton", half, "Cancel");
    box.okButton = PillButton(row, "OkButton", half, "Ok", {}, Emphasis::Accent);
}

}  // namespace

PopupMesBox& BuildMessageBox(SceneObject& ui) {
    // The scrim comes first and its content follows; on the way out the content has already faded with it.
    UIAnimation& panel = FadingPanel(ui, "MessageBox", PanelRole::Popup);
    panel.timeAnimationIn = 0.1f;
    Scrim(panel.Object());
    UIAnimation& content = FadingPanel(panel.Object(), "Content");
    content.timeAnimationOut = 0;

    // Sits on the outer panel, so that it spans both the scrim and the content.
    auto& box = panel.Object().Add<PopupMesBox>();
    box.anim = panel;
    box.contentAnim = content;
    SceneObject& card = PopupCard(content);
    BuildTexts(card, box);
    BuildRatingStars(card, box);
    BuildVideoOffer(card, box);
    BuildAnswers(card, box);
    box.closeButton = CloseButton(card, "CloseButton");
    return box;
}
