/*
 * Checks who receives the back key when dialogs and a screen handler are registered together.
 * Handlers form a stack: DispatchBack gives the key to the newest one and returns whether anything
 * took it. Closing, hiding or destroying a dialog must take it off that stack, or the key would
 * never reach what lies below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerComforts.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "story/ui/BaseDialog.h"
#include "story/ui/Dialog.h"
#include "tests/support/Harness.h"

namespace {

Dialog* MakeDialog(const char* name) {
    auto* dialog = gh::GameObject::Create(name, nullptr, true)->AddComponent<Dialog>();
    dialog->tweenTarget = gh::GameObject::Create("Panel", dialog->transform(), true);
    return dialog;
}

}  // namespace

// The back key reaches the most recently opened dialog first; a dialog answers no and closes,
// whichever way it closes it stops answering the key.
TEST(BackKey, ClosesTheTopmostOpenDialogWithANoAnswer) {
    gh::test::Harness h;
    Dialog* below = MakeDialog("Below");
    Dialog* above = MakeDialog("Above");
    int screenBacks = 0;
    // Registered before the dialogs open, so it lies under both and hears the key only once they
    // are gone.
    int screen = Orvo::Comfort::PushBackHandler([&] { ++screenBacks; });
    below->Open();
    above->Open();
    std::vector<DialogSelect> answers;
    above->DealogResult().Subscribe([&](DialogSelect s) { answers.push_back(s); });

    EXPECT_TRUE(Orvo::Comfort::DispatchBack());
    EXPECT_EQ(answers, (std::vector<DialogSelect>{DialogSelect::NEGATIVE}));
    // A closed dialog stays active for a second before it is switched off, so the step has to be
    // longer than that.
    h.Step(1.1);
    EXPECT_FALSE(above->gameObject()->activeSelf()) << "closed by the key";
    EXPECT_TRUE(below->gameObject()->activeSelf());

    below->Close();  // closed by its own button: the key passes on to the screen
    Orvo::Comfort::DispatchBack();
    EXPECT_EQ(screenBacks, 1);
    below->Open();
    below->gameObject()->SetActive(false);  // hidden without Close
    Orvo::Comfort::DispatchBack();
    EXPECT_EQ(screenBacks, 2);

    Orvo::Comfort::RemoveBackHandler(screen);
    EXPECT_FALSE(Orvo::Comfort::DispatchBack()) << "nothing asked for the key";
}

TEST(BackKey, ClosesABaseDialogAndADestroyedOneNoLongerAnswers) {
    gh::test::Harness h;
    auto* notice = gh::GameObject::Create("Notice", nullptr, true)->AddComponent<BaseDialog>();
    int closed = 0;
    notice->Initialize([&] { ++closed; });
    h.Frames(1);
    // The reference turns false when the dialog is destroyed, whereas the plain pointer could no
    // longer be used to ask.
    gh::Ref<BaseDialog> alive = notice;
    EXPECT_TRUE(Orvo::Comfort::DispatchBack());
    h.Step(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(Orvo::Comfort::DispatchBack());

    auto* other = gh::GameObject::Create("Other", nullptr, true)->AddComponent<BaseDialog>();
    h.Frames(1);
    gh::Destroy(other->gameObject());
    // A frame passes after the destroy call before the key is sent.
    h.Frames(1);
    EXPECT_FALSE(Orvo::Comfort::DispatchBack()) << "a destroyed dialog leaves the stack";
}
