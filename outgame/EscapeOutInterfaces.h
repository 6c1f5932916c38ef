#pragma once
// The out-game layer interfaces. Their operations arrive with the out-game screens.
namespace WVRNEscapeOut {

class IEscapeOutController {
  public:
    virtual ~IEscapeOutController() = default;
};
class IEscapeOutTransmitter {
  public:
    virtual ~IEscapeOutTransmitter() = default;
};
class IEscapeOutRepository {
  public:
    virtual ~IEscapeOutRepository() = default;
};
class IEscapeOutPresenter {
  public:
    virtual ~IEscapeOutPresenter() = default;
};

}  // namespace WVRNEscapeOut
