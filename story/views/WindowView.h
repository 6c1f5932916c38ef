#pragma once
#include <string>

#include "engine/media/AudioSource.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "story/views/AWindowView.h"
#include "story/views/TextAnimation.h"

namespace Orvo::ADVGame {

// The story's message window: the speaker's name and the line, typed out, with the page-next
// mark once the line is complete. Imported lines write a line break as "@\n".
class WindowView : public AWindowView {
  public:
    gh::Ref<gh::Text> name;
    gh::Ref<gh::Text> body;
    gh::Ref<TextAnimation> bodyTextAnimation;
    gh::Ref<gh::GameObject> nameDisplay;
    gh::Ref<gh::GameObject> bodyDisplay;
    gh::Ref<gh::GameObject> pageNextAnimation;
    gh::Ref<gh::AudioSource> nextPaugeSeAudioSource;

    void Show() override;
    void Hide() override;
    void SetWindowVO(const IWindowVO& vo) override;
    // Shows `nameText` as the speaker, in place of the line's own name.
    void SetName(const std::string& nameText);
    bool IsTyping() const override;
    void ShowAllText() override;
    void ClearWindowText();

    // "@\n" (the three characters) as a line break.
    static std::string WithLineBreaks(std::string text);

    static void Fields(gh::FieldSet<WindowView>& f) {
        f("name", &WindowView::name);
        f("body", &WindowView::body);
        f("bodyTextAnimation", &WindowView::bodyTextAnimation);
        f("nameDisplay", &WindowView::nameDisplay);
        f("bodyDisplay", &WindowView::bodyDisplay);
        f("pageNextAnimation", &WindowView::pageNextAnimation);
        f("nextPaugeSeAudioSource", &WindowView::nextPaugeSeAudioSource);
    }

  private:
    static gh::Task<void> ShowPageNextWhenComplete(gh::Ref<WindowView> self, int line);
};

}  // namespace Orvo::ADVGame
