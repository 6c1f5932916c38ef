#pragma once
#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

// Fades an audio source in when enabled and out when disabled, one hundredth of full volume per
// frame. The volume is kept between fades, so a fade starts from where the last one stopped.
class AudioFader : public gh::Component {
  public:
    gh::Ref<gh::AudioSource> source;
    int volume = 0;  // hundredths of full volume

    void OnEnable() override;
    void OnDisable() override;

    static void Fields(gh::FieldSet<AudioFader>& f) {
        f("source", &AudioFader::source);
        f("volume", &AudioFader::volume);
    }

  private:
    static gh::Task<void> FadeIn(gh::Ref<AudioFader> self, int fade);
    static gh::Task<void> FadeOut(gh::Ref<AudioFader> self, int fade);
    void ApplyVolume();

    // Each new fade takes a new number; a running fade that sees another number stops.
    int currentFade = 0;
};
