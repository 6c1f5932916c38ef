// glassharbor: plays a content folder in a window, or headless for tests and screenshots.
#include <string>
#include <vector>

#include "app/Player.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    gh::app::Player player;
    return player.Run(args);
}
