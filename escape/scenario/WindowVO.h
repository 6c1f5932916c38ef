/*
 * Holds one line of the message window by value, with an optional character object that it shares.
 * The text getters return references into the object, so these must not be kept beyond its life.
 */
#pragma once
#include <memory>
#include <string>

#include "escape/scenario/IWindowVO.h"

namespace Orvo::ADVGame {

class WindowVO : public IWindowVO {
  public:
    WindowVO() = default;
    WindowVO(std::string windowCharacterName, std::string windowText)
        : windowCharacterName(std::move(windowCharacterName)), windowText(std::move(windowText)) {}

    const std::string& WindowText() const override { return windowText; }
    const std::string& WindowCharacterName() const override { return windowCharacterName; }
    ICaracterVO* WindowNaviCaracterVO() const override { return windowNaviCaracterVO.get(); }

    void SetWindowCharacterName(std::string name) { windowCharacterName = std::move(name); }
    void SetWindowText(std::string text) { windowText = std::move(text); }
    void SetWindowNaviCaracterVO(std::shared_ptr<ICaracterVO> character) {
        windowNaviCaracterVO = std::move(character);
    }

  private:
    std::string windowCharacterName;
    std::string windowText;
    // ICaracterVO is only declared here. A shared pointer can still hold and release it, because
    // the deleter is fixed where the pointer is first made.
    std::shared_ptr<ICaracterVO> windowNaviCaracterVO;
};

}  // namespace Orvo::ADVGame
