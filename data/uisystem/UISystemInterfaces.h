/*
 * Lets callers reach texts and sprites without the concrete stores: the string use case extends
 * its store's interface with a lookup by Japanese text, while the sprite use case has just one of
 * the package store's calls.
 */
#pragma once
// The interfaces of the user-interface system: localized strings and the asset-package store.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"

namespace Orvo::UISystem {

// Declared without its values: a scoped enum's underlying type is int by default, so it can
// already be passed and returned by value.
enum class Language;
class StringRowVO;

class IStringRowVO {
  public:
    virtual ~IStringRowVO() = default;
    // Returned by reference, so the text must outlive the call rather than be a local of it.
    virtual const std::string& JapaneseText() const = 0;
    virtual const std::string& EnglishText() const = 0;
    virtual const std::string& ChineseText() const = 0;
    virtual const std::string& GetTextFromLanguage(Language language) const = 0;
};

class IStringDataStore {
  public:
    virtual ~IStringDataStore() = default;
    virtual Language SelectedLanguage() const = 0;
    // The row type may be incomplete in this declaration, but a caller needs its full definition.
    virtual std::vector<StringRowVO> StringRowVOs() const = 0;
};

class IStringUseCase : public IStringDataStore {
  public:
    virtual std::string GetSelectedLanguageTextFromJapaneseKeyText(const std::string& japaneseText) const = 0;
};

class IOrvoMediaPackDataStore {
  public:
    virtual ~IOrvoMediaPackDataStore() = default;
    virtual std::shared_ptr<gh::Sprite> GetSpriteFromMediaPack(const std::string& assetName) = 0;
    virtual std::shared_ptr<gh::Sprite> GetTexture2DFromMediaPack(const std::string& assetName) = 0;
    virtual std::vector<std::string> CachedAssetFullNameList() const = 0;
    virtual void ClearAllCashe() = 0;
};

class ISpriteUseCase {
  public:
    virtual ~ISpriteUseCase() = default;
    virtual std::shared_ptr<gh::Sprite> GetSpriteFromMediaPack(const std::string& assetName) = 0;
};

}  // namespace Orvo::UISystem
