#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Uuid.h"
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "escape/events/AEvent.h"

namespace Orvo::EscapeFramework {

class GameEvent;

// Another dial turned along with a tap, by `step` positions (negative: the other way round, as a
// meshed gear turns).
class DialLink {
  public:
    int32_t dial = 0;
    int32_t step = -1;

    static void Fields(gh::FieldSet<DialLink>& f) {
        f("dial", &DialLink::dial);
        f("step", &DialLink::step);
    }
};

// One dial: the object a tap turns, its pictures in turning order (the first is how it starts)
// and the counter of the progress record that keeps its position.
class Dial {
  public:
    gh::Ref<gh::GameObject> target;
    // Shows the picture of the position; the target's own image when unset.
    gh::Ref<gh::Image> image;
    std::vector<std::shared_ptr<gh::Sprite>> sprites;
    // How many positions a turn has; 0 takes the number of pictures.
    int32_t positions = 0;
    std::string countName;
    int32_t answer = 0;
    int32_t step = 1;
    std::vector<DialLink> links;

    int32_t Positions() const { return positions > 0 ? positions : static_cast<int32_t>(sprites.size()); }

    static void Fields(gh::FieldSet<Dial>& f) {
        f("target", &Dial::target);
        f("image", &Dial::image);
        f("sprites", &Dial::sprites);
        f("positions", &Dial::positions);
        f("countName", &Dial::countName);
        f("answer", &Dial::answer);
        f("step", &Dial::step);
        f("links", &Dial::links);
    }
};

// A rotating puzzle: dials that taps turn, each turning the dials linked to it as well. The
// positions are counters of the progress record, so the puzzle comes back as it was left and
// other events may test them. A tap turns nothing while the event's restrictions fail (once
// solved, say); after each turn the turn event runs, and the solved event when every dial stands
// at its answer.
class DialGameEvent : public AEvent {
  public:
    static constexpr size_t kMaxDials = 12;
    static constexpr int32_t kMaxPositions = 60;
    static constexpr size_t kMaxLinks = kMaxDials - 1;

    std::vector<Dial> dials;
    gh::Ref<GameEvent> turnEvent;
    gh::Ref<GameEvent> solvedEvent;
    // Made with the object when its scene loads, as a game event's.
    std::string EventToken = gh::Uuid::NewText();

    // Throws gh::ContentError naming the first dial out of bounds: 1 to kMaxDials dials of 2 to
    // kMaxPositions positions, each with its own counter, an answer among its positions, and at
    // most kMaxLinks links to other dials of the event.
    void Check() const;
    // A stored count read as a position of `dial`: any whole number, wrapped into its turn.
    int32_t Position(size_t dial, int64_t stored) const;
    // The positions after a tap on `dial`.
    std::vector<int32_t> Turned(std::vector<int32_t> positions, size_t dial) const;
    bool Solved(const std::vector<int32_t>& positions) const;

    static void Fields(gh::FieldSet<DialGameEvent>& f) {
        f.Inherit<AEvent>();
        f("dials", &DialGameEvent::dials);
        f("turnEvent", &DialGameEvent::turnEvent);
        f("solvedEvent", &DialGameEvent::solvedEvent);
        f("EventToken", &DialGameEvent::EventToken);
    }
};

}  // namespace Orvo::EscapeFramework
