#pragma once
#include <string>

#include "macro_story/cuts/IChoiceVO.h"

namespace Orvo::ADVGame {

// A choice of a cut. The runner builds its choices from SELECT and SELADD commands instead, so
// nothing fills a cut's choice list yet.
class ChoiceVO : public IChoiceVO {
  public:
    const std::string& text() const override { return text_; }
    const std::string& target() const override { return target_; }
    void SetText(std::string value) { text_ = std::move(value); }
    void SetTarget(std::string value) { target_ = std::move(value); }

  private:
    std::string text_;
    std::string target_;
};

}  // namespace Orvo::ADVGame
