#pragma once
#include <optional>

#include "outgame/home/HomeCharacterCommentVO.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "story/stage/CharacterBodySpriteVO.h"
#include "story/stage/CharacterFaceSpriteVO.h"
#include "story/stage/CharacterPostionVO.h"

namespace WVRNEscapeOut {

// The pictures for one home comment, each the first match in the story picture store; a member
// without a match stays empty.
class HomeCharacterSpriteVO {
  public:
    HomeCharacterSpriteVO() = default;
    HomeCharacterSpriteVO(std::optional<Orvo::ADVGame::CharacterBodySpriteVO> body,
                          std::optional<Orvo::ADVGame::CharacterFaceSpriteVO> face,
                          std::optional<Orvo::ADVGame::CharacterPostionVO> bodyPosition,
                          std::optional<Orvo::ADVGame::CharacterPostionVO> facePosition)
        : CharacterBodySpriteVO(std::move(body)),
          CharacterFaceSpriteVO(std::move(face)),
          CharacterBodyPostionVO(std::move(bodyPosition)),
          CharacterFacePostionVO(std::move(facePosition)) {}

    static HomeCharacterSpriteVO For(const Orvo::ADVGame::ADVSpriteDataStore& store,
                                     const HomeCharacterCommentVO& comment);

    // Whether every picture and position was found, so the set can be drawn.
    bool IsComplete() const {
        return CharacterBodySpriteVO && CharacterFaceSpriteVO && CharacterBodyPostionVO &&
               CharacterFacePostionVO;
    }

    std::optional<Orvo::ADVGame::CharacterBodySpriteVO> CharacterBodySpriteVO;
    std::optional<Orvo::ADVGame::CharacterFaceSpriteVO> CharacterFaceSpriteVO;
    std::optional<Orvo::ADVGame::CharacterPostionVO> CharacterBodyPostionVO;
    std::optional<Orvo::ADVGame::CharacterPostionVO> CharacterFacePostionVO;
};

}  // namespace WVRNEscapeOut
