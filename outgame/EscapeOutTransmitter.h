/*
 * Keeps the comment use case as a member and hands it out by reference as its base type, so
 * callers must not hold it longer than the transmitter lives.
 */
#pragma once
#include "core/OutGameBase.h"
#include "outgame/EscapeOutInterfaces.h"
#include "outgame/HomeCharacterCommentGetActor.h"

namespace WVRNEscapeOut {

// Owns the out-game use cases.
class EscapeOutTransmitter : public BaseTransmitter, public IEscapeOutTransmitter {
  public:
    HomeCharacterCommentGetUseCase& HomeCharacterCommentGet() override { return homeCharacterCommentGet; }

  private:
    HomeCharacterCommentGetActor homeCharacterCommentGet;
};

}  // namespace WVRNEscapeOut
