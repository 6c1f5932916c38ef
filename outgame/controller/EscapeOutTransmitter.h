/*
 * Holds the home-comment actor as a member and lends out a reference to it, so all callers share
 * the same one for as long as this object lives.
 */
#pragma once
#include "core/OutGameBase.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/home/HomeCharacterCommentGetActor.h"

namespace WVRNEscapeOut {

// Owns the out-game use cases.
class EscapeOutTransmitter : public BaseTransmitter, public IEscapeOutTransmitter {
  public:
    HomeCharacterCommentGetUseCase& HomeCharacterCommentGet() override { return homeCharacterCommentGet; }

  private:
    HomeCharacterCommentGetActor homeCharacterCommentGet;
};

}  // namespace WVRNEscapeOut
