/*
 * Does the arithmetic of a dial puzzle, apart from its input and its display: checks the bounds,
 * reads a stored counter as a position, turns a dial with its links and compares the result with
 * the answers. Check must have passed first, because Position divides by a dial's number of
 * positions and Turned indexes by link numbers without testing either.
 */
#include "escape/events/DialGameEvent.h"

#include <set>

#include "engine/core/ContentError.h"
#include "engine/object/Registry.h"
#include "escape/events/GameEvent.h"

GH_COMPONENT(Orvo::EscapeFramework::DialGameEvent, "DialGameEvent");

namespace Orvo::EscapeFramework {

void DialGameEvent::Check() const {
    auto fail = [this](size_t i, const std::string& what) {
        std::string where = gameObject() ? gameObject()->name : std::string();
        throw gh::ContentError(where + ": dial " + std::to_string(i) + " " + what);
    };
    if (dials.empty() || dials.size() > kMaxDials)
        throw gh::ContentError((gameObject() ? gameObject()->name : std::string()) + ": " +
                               std::to_string(dials.size()) + " dials, 1 to " + std::to_string(kMaxDials) +
                               " are allowed");
    std::set<std::string> counters;
    for (size_t i = 0; i < dials.size(); ++i) {
        const Dial& d = dials[i];
        int32_t n = d.Positions();
        if (n < 2 || n > kMaxPositions)
            fail(i, "has " + std::to_string(n) + " positions, 2 to " + std::to_string(kMaxPositions) +
                        " are allowed");
        // With positions at 0 the count is the number of pictures itself, so only an explicit
        // count can disagree; a dial without pictures passes.
        if (d.positions > 0 && !d.sprites.empty() && static_cast<int32_t>(d.sprites.size()) != d.positions)
            fail(i, "has " + std::to_string(d.sprites.size()) + " pictures for " + std::to_string(n) +
                        " positions");
        if (d.countName.empty()) fail(i, "names no counter");
        if (!counters.insert(d.countName).second) fail(i, "shares its counter " + d.countName);
        if (d.answer < 0 || d.answer >= n)
            fail(i, "has the answer " + std::to_string(d.answer) + " outside its turn");
        if (d.links.size() > kMaxLinks) fail(i, "has more than " + std::to_string(kMaxLinks) + " links");
        for (const DialLink& link : d.links)
            if (link.dial < 0 || static_cast<size_t>(link.dial) >= dials.size() ||
                static_cast<size_t>(link.dial) == i)
                fail(i, "links to dial " + std::to_string(link.dial) + ", which is not another dial here");
    }
}

int32_t DialGameEvent::Position(size_t dial, int64_t stored) const {
    int64_t n = dials[dial].Positions();
    // The remainder takes the sign of stored, hence the added turn: with 4 positions, -1 becomes
    // -1 + 4 = 3, and 9 becomes 1.
    return static_cast<int32_t>(((stored % n) + n) % n);
}

std::vector<int32_t> DialGameEvent::Turned(std::vector<int32_t> positions, size_t dial) const {
    auto turn = [&](size_t i, int32_t step) {
        positions[i] = Position(i, static_cast<int64_t>(positions[i]) + step);
    };
    turn(dial, dials[dial].step);
    // Links reach one level only: a linked dial moves by link.step, and its own links are not
    // followed.
    for (const DialLink& link : dials[dial].links) turn(static_cast<size_t>(link.dial), link.step);
    return positions;
}

bool DialGameEvent::Solved(const std::vector<int32_t>& positions) const {
    for (size_t i = 0; i < dials.size(); ++i)
        if (positions[i] != dials[i].answer) return false;
    return true;
}

}  // namespace Orvo::EscapeFramework
