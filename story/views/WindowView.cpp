/*
 * Fills the message window from a line's data and raises the page-next mark once the typing is
 * over. SetWindowVO hides the mark, starts the text, then starts a coroutine that polls the typing
 * component. The number from CurrentLine ties each wait to its line, so an outdated wait ends
 * without touching the mark.
 */
#include "story/views/WindowView.h"

#include "data/strings/ContentTranslations.h"
#include "engine/media/AudioSource.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Text.h"

GH_COMPONENT(Orvo::ADVGame::WindowView, "WindowView");

namespace Orvo::ADVGame {

namespace {

void SetActive(const gh::Ref<gh::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void WindowView::Show() { gameObject()->SetActive(true); }

void WindowView::Hide() { gameObject()->SetActive(false); }

std::string WindowView::WithLineBreaks(std::string text) {
    static constexpr std::string_view kMark = "@\\n";
    // Each mark shrinks to one character and the search resumes behind it: in "a@\nb" the mark is
    // at 1, and the next search starts at 2, on the "b".
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + 1))
        text.replace(at, kMark.size(), 1, '\n');
    return text;
}

void WindowView::SetWindowVO(const IWindowVO& vo) {
    if (nextPaugeSeAudioSource) nextPaugeSeAudioSource->Play();
    SetActive(pageNextAnimation, false);
    // Breaks are put in after the translation, so marks in the translated text count too.
    if (bodyTextAnimation)
        bodyTextAnimation->SetNextLine(WithLineBreaks(UISystem::ContentTranslations::Of(vo.WindowText())));
    if (name) name->text = vo.WindowCharacterName();
    SetActive(nameDisplay, !vo.WindowCharacterName().empty());
    SetActive(bodyDisplay, !vo.WindowText().empty());
    // The number is read after SetNextLine so that it belongs to the new text. A window inactive
    // in the hierarchy starts no wait.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(
            ShowPageNextWhenComplete(this, bodyTextAnimation ? bodyTextAnimation->CurrentLine() : 0));
}

gh::Task<void> WindowView::ShowPageNextWhenComplete(gh::Ref<WindowView> self, int line) {
    // A destroyed window, a hidden frame or a lacking typing component also ends the wait, which
    // could otherwise poll on without end.
    auto complete = gh::WaitUntil([self] {
        const WindowView* w = self.get();
        if (!w) return true;
        bool frameShown = w->bodyDisplay && w->bodyDisplay->activeInHierarchy();
        return !frameShown || !w->bodyTextAnimation || w->bodyTextAnimation->IsCompleteDisplayText();
    });
    co_await complete;
    // A later line has its own wait.
    WindowView* w = self.get();
    if (!w || (w->bodyTextAnimation && w->bodyTextAnimation->CurrentLine() != line)) co_return;
    SetActive(w->pageNextAnimation, true);
}

// The name frame is shown with it: a name given for a line without speaker must still appear.
void WindowView::SetName(const std::string& nameText) {
    if (name) {
        name->text = nameText;
        name->gameObject()->SetActive(true);
    }
    SetActive(nameDisplay, true);
}

bool WindowView::IsTyping() const {
    bool frameShown = bodyDisplay && bodyDisplay->activeInHierarchy();
    return frameShown && bodyTextAnimation && !bodyTextAnimation->IsCompleteDisplayText();
}

void WindowView::ShowAllText() {
    if (bodyTextAnimation) bodyTextAnimation->ShowAllText();
}

void WindowView::ClearWindowText() {
    // Without a typing component the body text stays as it is.
    if (!bodyTextAnimation) return;
    bodyTextAnimation->SetNextLine("");
    if (body) body->text.clear();
}

}  // namespace Orvo::ADVGame
