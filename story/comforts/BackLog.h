#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace Orvo::ADVGame {

// The lines of the running scenario as they were shown, whole, with their speakers: the newest
// kCapacity of them, oldest first.
class BackLog {
  public:
    static constexpr size_t kCapacity = 100;

    struct Line {
        std::string speaker;
        std::string text;
    };

    void Add(std::string speaker, std::string text) {
        lines.push_back({std::move(speaker), std::move(text)});
        if (lines.size() > kCapacity) lines.pop_front();
    }
    void Clear() { lines.clear(); }
    const std::deque<Line>& Lines() const { return lines; }
    size_t Size() const { return lines.size(); }

  private:
    std::deque<Line> lines;
};

}  // namespace Orvo::ADVGame
