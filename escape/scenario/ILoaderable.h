#pragma once
#include <functional>

namespace Orvo::ADVGame {

// A data store that fills itself from its sheet at authoring time.
class ILoaderable {
  public:
    virtual ~ILoaderable() = default;
    virtual void LoadDataFromServer(std::function<void()> loadedCallback) = 0;
};

}  // namespace Orvo::ADVGame
