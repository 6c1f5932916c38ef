#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace gh {

// Plays sound clips through the mixer in use. With playOnAwake the clip starts each time the
// source is enabled; disabling or destroying the source stops what it plays.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0..1; changes reach playing sounds within the frame
    bool mute = false;
    bool playOnAwake = true;
    std::string mixerGroup;  // the mixer group its sounds play in ("" is the default group)

    static void Fields(FieldSet<AudioSource>& f) {
        f("clip", &AudioSource::clip);
        f("loop", &AudioSource::loop);
        f("volume", &AudioSource::volume);
        f("mute", &AudioSource::mute);
        f("playOnAwake", &AudioSource::playOnAwake);
        f("mixerGroup", &AudioSource::mixerGroup);
    }

    // Starts `clip` from its beginning (stopping what the source played before).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays a clip once over whatever the source plays, at volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // The clip or a one-shot of this source is playing.
    bool isPlaying() const;
    // Seconds into the clip started by Play.
    double time() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

  private:
    float Effective(float scale) const;

    int voice_ = 0;
    struct OneShot {
        int voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace gh
