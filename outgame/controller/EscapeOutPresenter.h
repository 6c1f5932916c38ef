#pragma once
#include "core/OutGameBase.h"
#include "engine/rx/Subject.h"
#include "outgame/controller/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

// Re-exposes the use cases' streams to the views.
// Without a transmitter the streams are empty ones that never emit.
class EscapeOutPresenter : public BasePresenter, public IEscapeOutPresenter {
  public:
    gh::rx::Observable<HomeCharacterCommentVO> HomeCharacterComment() const override {
        IEscapeOutTransmitter* transmitter = Transmitter();
        return transmitter ? transmitter->HomeCharacterCommentGet().HomeCharacterComment()
                           : gh::rx::Subject<HomeCharacterCommentVO>().AsObservable();
    }
    gh::rx::Observable<HomeCharacterSpriteVO> HomeCharacterSprite() const override {
        IEscapeOutTransmitter* transmitter = Transmitter();
        return transmitter ? transmitter->HomeCharacterCommentGet().HomeCharacterSprite()
                           : gh::rx::Subject<HomeCharacterSpriteVO>().AsObservable();
    }
};

}  // namespace WVRNEscapeOut
