#pragma once
#include <cstdint>
#include <string>

namespace Orvo::WVRNEscape {

// A quest: one playable stage sequence, paid for with tickets.
class IQuestVO {
  public:
    virtual ~IQuestVO() = default;
    virtual int32_t ID() const = 0;
    virtual const std::string& Title() const = 0;
    virtual int32_t Chapter() const = 0;
    virtual int32_t Episode() const = 0;
    virtual const std::string& Text() const = 0;
    virtual int32_t NesessaryTicket() const = 0;
};

}  // namespace Orvo::WVRNEscape
